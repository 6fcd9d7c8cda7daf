// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson strip: while a lesson runs, the window grows by this strip below the frame, as it
// does by the practice strip. Places in twips from the strip's top-left; the step's sentence
// and the answer to the last move have two lines each; Next is large, at the right of the
// sentence, and Next lesson takes its place at the lesson's end, Practise this the places of
// Again and Show me. The answer box and Check show in a step answered in the strip.

#pragma once

#include <array>

#include "layout.h"
#include "practice_strip.h"

inline constexpr int kLessonStripHeight = 2190;  // 146 px

struct LessonStripLayout {
    StripControl control;
    TwipRect rect;
};
inline constexpr std::array<LessonStripLayout, 12> kLessonStripControls{{
    {StripControl::Task, {120, 90, 7200, 720}},
    {StripControl::Progress, {7440, 90, 1920, 360}},
    {StripControl::Next, {7440, 570, 1920, 720}},
    {StripControl::NextLesson, {7440, 570, 1920, 720}},
    {StripControl::AnswerLabel, {120, 900, 1200, 390}},
    {StripControl::AnswerBox, {1320, 900, 1080, 390}},
    {StripControl::Check, {2520, 900, 1080, 390}},
    {StripControl::Back, {3720, 900, 1080, 390}},
    {StripControl::StepAgain, {4920, 900, 1080, 390}},
    {StripControl::ShowMe, {6120, 900, 1200, 390}},
    {StripControl::PractiseThis, {4920, 900, 2400, 390}},
    {StripControl::Feedback, {120, 1380, 9240, 720}},
}};
constexpr TwipRect lessonStripRect(StripControl control)
{
    for (const LessonStripLayout& entry : kLessonStripControls) {
        if (entry.control == control) {
            return entry.rect;
        }
    }
    return {0, 0, 0, 0};
}
// Next and Next lesson in a larger face than the strip's other words: the step's one way on.
inline constexpr FontStyle kLessonNextFont{"Liberation Sans", 16, true, false};  // 12 pt

// The keyboard order of the lesson strip, after the frame's.
inline constexpr std::array<StripControl, 8> kLessonStripTabOrder{
    StripControl::AnswerBox, StripControl::Check,      StripControl::Next,         StripControl::NextLesson,
    StripControl::ShowMe,    StripControl::StepAgain,  StripControl::Back,         StripControl::PractiseThis};
