// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The parts of the strip below the frame while a round runs, and the one name each face
// knows a part by (the desktop's object name, the page's element and data key).
enum class StripControl {
    Task, Progress, AnswerLabel, AnswerBox, Check, ShowMe, Feedback, Again, NextLevel,
    ListTitle,   // a teacher's list: its title, in a row above the task
    Result,      // a teacher's list's end: its result line, in the feedback's place
    CopyResult,  // a teacher's list's end: in Next level's place
    // A lesson's strip (the task its step's sentence, Show me its moves), and besides:
    Back,          // the step before, from its start
    StepAgain,     // this step from its start
    Next,          // the next step, once this one is done
    NextLesson,    // at a lesson's end: the lesson after it
    PractiseThis,  // at a lesson's end: a practice round of what it taught
    // In every round's strip:
    ReadAloud,   // the switch that has the computer's voice read the round aloud
    SayAgain,    // says the last sentences once more
};
inline constexpr std::size_t kStripControlCount = 19;

inline constexpr std::array<std::string_view, kStripControlCount> kStripControlNames{
    "Task",  "Progress", "AnswerLabel", "AnswerBox", "Check",  "ShowMe",
    "Feedback", "Again", "NextLevel",   "ListTitle", "Result", "CopyResult",
    "Back", "StepAgain", "Next", "NextLesson", "PractiseThis", "ReadAloud", "SayAgain"};

constexpr std::size_t stripSlot(StripControl control)
{
    return static_cast<std::size_t>(control);
}
constexpr std::string_view stripControlName(StripControl control)
{
    return kStripControlNames[stripSlot(control)];
}
static_assert(stripControlName(StripControl::SayAgain) == "SayAgain", "one name per part, in the enum's order");
