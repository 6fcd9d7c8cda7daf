// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>

#include "centring.h"

namespace {

// Checks centreOffset() against a table of screen size, window size and expected offset, where the
// offset is half the difference, as in (15360 - 9615) / 2 = 2872.5, and goes below zero when the
// window is the larger.
struct CentringCase {
    const char* name;
    float screen;
    float window;
    float offset;
};

// GoogleTest prints a parameter through this operator, so a failure names the row instead of
// dumping its bytes.
std::ostream& operator<<(std::ostream& out, const CentringCase& row)
{
    return out << row.name;
}

class CentreOffsetTest : public ::testing::TestWithParam<CentringCase> {};

TEST_P(CentreOffsetTest, HalvesAndSubtracts)
{
    // Exact comparison works here, as halves of this size have an exact float form.
    EXPECT_EQ(centreOffset(GetParam().screen, GetParam().window), GetParam().offset);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CentreOffsetTest,
    ::testing::Values(CentringCase{"HalfTheScreenGivesAQuarter", 11520.0f, 5760.0f, 2880.0f},
                      CentringCase{"AsWideAsTheScreenGivesZero", 15360.0f, 15360.0f, 0.0f},
                      CentringCase{"OddDifferenceGivesHalfATwip", 15360.0f, 9615.0f, 2872.5f},
                      CentringCase{"OddScreenGivesHalfATwip", 11521.0f, 7020.0f, 2250.5f},
                      CentringCase{"TallerThanTheScreenGoesNegative", 11520.0f, 12000.0f, -240.0f},
                      CentringCase{"MuchWiderThanTheScreen", 9600.0f, 28801.0f, -9600.5f}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
