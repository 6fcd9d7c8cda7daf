// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "utf8.h"

namespace {

// Bytes, and the characters the reader takes off them one after another, each with the
// bytes left behind it.
struct Utf8Case {
    const char* name;
    std::string bytes;
    std::vector<char32_t> characters;
};

std::ostream& operator<<(std::ostream& out, const Utf8Case& row)
{
    return out << row.name;
}

class TakeCharacterTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(TakeCharacterTest, TakesEachCharacterOrOneBadByte)
{
    const Utf8Case& row = GetParam();
    std::string_view text = row.bytes;
    std::vector<char32_t> taken;
    while (!text.empty()) {
        const std::size_t before = text.size();
        taken.push_back(takeCharacter(text));
        ASSERT_LT(text.size(), before) << "nothing taken";
    }
    EXPECT_EQ(taken, row.characters);
}

constexpr char32_t kBad = kNotUtf8;

INSTANTIATE_TEST_SUITE_P(
    Table, TakeCharacterTest,
    ::testing::Values(
        Utf8Case{"Ascii", "7a", {U'7', U'a'}},
        Utf8Case{"EveryLength", "\xD9\xA3\xE0\xA5\xAA\xF0\x9F\x99\x82", {0x0663, 0x096A, 0x1F642}},
        Utf8Case{"LastCodePoint", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
        Utf8Case{"PastLastCodePoint", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
        Utf8Case{"StrayContinuation", "\x80" "7", {kBad, U'7'}},
        Utf8Case{"OverlongTwoBytes", "\xC0\xAF", {kBad, kBad}},
        Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", {kBad, kBad, kBad}},
        Utf8Case{"OverlongFourBytes", "\xF0\x80\x80\xAF", {kBad, kBad, kBad, kBad}},
        Utf8Case{"Surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
        // A sequence cut short costs its first byte only: what follows is read afresh.
        Utf8Case{"CutShortBeforeAscii", "\xE0\xA5" "5", {kBad, kBad, U'5'}},
        Utf8Case{"CutShortAtTheEnd", "5\xF0\x9F\x99", {U'5', kBad, kBad, kBad}},
        Utf8Case{"FirstByteTooLarge", "\xF5\x80\x80\x80", {kBad, kBad, kBad, kBad}}),
    [](const ::testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.name); });

} // namespace
