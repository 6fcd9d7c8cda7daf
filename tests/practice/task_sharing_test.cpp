// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A list shared: the page saved with its code, and the link.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "task_code.h"
#include "task_sharing.h"
#include "teacher_task.h"

namespace {

using teacher_task::teacherTask;

TEST(SavedPage, CarriesTheCodeAndIsOtherwiseTheSame)
{
    // Other quoted attributes stand before the place for the code and a quoted string after it, so
    // a replacement that took the wrong quotes would show.
    const std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\">\n"
                             "<meta name=\"korvinel-tasks\" content=\"\">\n<script>var a = \"x\";</script></head></html>\n";
    const std::string code = writeTaskCode({"", {teacherTask(TaskKind::SetRod, 2, 7)}});
    const std::optional<std::string> saved = pageWithTasks(page, code);
    ASSERT_TRUE(saved);
    std::string expected = page;
    // The 9 is the length of content=" and puts the code between the two quotes.
    expected.insert(expected.find("content=\"\"") + 9, code);
    EXPECT_EQ(*saved, expected);
    // Saved again with another list: the old code goes.
    const std::string other = writeTaskCode({"", {teacherTask(TaskKind::SetRod, 3, 9)}});
    EXPECT_EQ(pageWithTasks(*saved, other), pageWithTasks(page, other));
    // An empty code takes the old one out and gives back the page byte for byte.
    EXPECT_EQ(pageWithTasks(*saved, ""), page);
}

// No page results when the place for the code is absent, when its quote is never closed, or when
// the code holds characters that could end the attribute.
TEST(SavedPage, NeedsKorvinelsPageAndACode)
{
    EXPECT_FALSE(pageWithTasks("<html><head></head></html>", "1A0"));
    EXPECT_FALSE(pageWithTasks("<meta name=\"korvinel-tasks\" content=\"\">", "1A0\"><script>alert(1)</script>"));
    EXPECT_FALSE(pageWithTasks("<meta name=\"korvinel-tasks\" content=\"", "1A0"));
}

// The query before the fragment stays; only what follows the # is replaced.
TEST(Links, DropTheOldFragment)
{
    EXPECT_EQ(taskLink("https://school.example/k.html", "1AB"), "https://school.example/k.html#tasks=1AB");
    EXPECT_EQ(taskLink("https://school.example/k.html?lang=de#tasks=1XY", "1AB"), "https://school.example/k.html?lang=de#tasks=1AB");
}

} // namespace
