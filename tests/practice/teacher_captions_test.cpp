// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The captions of a teacher's own tasks: one for each control, each with a name of its own.

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "teacher_captions.h"

namespace {

// Each control has one caption and one name of its own, by which the page finds its caption:
// a control added without its row has no caption on either face.
TEST(TeacherCaptions, EachControlHasOneCaptionAndItsOwnName)
{
    std::set<std::string_view> names;
    for (int c = 0; c <= static_cast<int>(TeacherControl::PageNotSaved); ++c) {
        const auto control = static_cast<TeacherControl>(c);
        int rows = 0;
        for (const TeacherCaption& entry : kTeacherCaptions) {
            if (entry.control == control) {
                ++rows;
                EXPECT_FALSE(entry.caption.empty()) << entry.name;
                EXPECT_TRUE(names.insert(entry.name).second) << "the name " << entry.name << " twice";
            }
        }
        EXPECT_EQ(rows, 1) << "control " << c;
    }
}

} // namespace
