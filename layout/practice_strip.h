// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "layout.h"
#include "practice_words.h"

// The practice strip: while a round runs, the window grows by this strip below the frame.
// The frame's client area above it is untouched; the strip spans its width. Places are
// in twips from the strip's top-left, like the frame's. The Again and Next level buttons
// take the places of Check and Show me at the round's end.
inline constexpr int kStripHeight = 1500;  // 100 px
inline constexpr int kStripWidth = kClientWidth;

struct StripControlLayout {
    StripControl control;
    TwipRect rect;
};
inline constexpr std::array<StripControlLayout, 11> kStripControls{{
    {StripControl::Task, {120, 90, 7200, 360}},
    {StripControl::Progress, {7440, 90, 1920, 360}},  // its text ends at the right edge
    {StripControl::AnswerLabel, {120, 540, 1200, 390}},
    {StripControl::AnswerBox, {1320, 540, 1800, 390}},
    {StripControl::Check, {3240, 540, 1800, 390}},
    {StripControl::ShowMe, {5160, 540, 1800, 390}},
    {StripControl::Feedback, {120, 1020, 9240, 390}},
    {StripControl::Again, {3240, 540, 1800, 390}},
    {StripControl::NextLevel, {5160, 540, 1800, 390}},
    // Read aloud (a speaker's picture before its name) and Say again, at the row's end.
    {StripControl::ReadAloud, {7020, 540, 1320, 390}},
    {StripControl::SayAgain, {8400, 540, 960, 390}},
}};
constexpr TwipRect stripRect(StripControl control)
{
    for (const StripControlLayout& entry : kStripControls) {
        if (entry.control == control) {
            return entry.rect;
        }
    }
    return {0, 0, 0, 0};
}

// A teacher's list: the strip is taller by a row at its top, where the list's title shows,
// and by a second line below the feedback, for the round's result line at its end. Every
// control of a level's round sits as there, the title's row lower; the feedback's place is
// two lines high; Copy Result takes the place of Next level, which a teacher's list has not.
inline constexpr int kTitleRowHeight = 450;
inline constexpr int kResultLineHeight = 390;
inline constexpr int kTeacherStripHeight = kStripHeight + kTitleRowHeight + kResultLineHeight;  // 156 px
inline constexpr TwipRect kListTitleRect{120, 90, 9240, 360};
constexpr TwipRect teacherStripRect(StripControl control)
{
    TwipRect rect = stripRect(control);
    rect.top += kTitleRowHeight;
    if (control == StripControl::Feedback) {
        rect.height += kResultLineHeight;
    }
    return rect;
}
inline constexpr TwipRect kCopyResultRect = teacherStripRect(StripControl::NextLevel);

// The strip's ground is the frame's dark red; its words are a fixed light grey that reads on
// it in every colour scheme (a system colour such as the window's ground turns dark in a
// dark scheme, and dark words on dark red do not read).
inline constexpr Colour kStripBackground = kBackground;
inline constexpr Colour kStripText = 0x00F0F0F0;

// The keyboard order of the strip, after the frame's: the answer box first, where a typed
// task is answered; the bead buttons come before it in the frame's order.
inline constexpr std::array<StripControl, 7> kStripTabOrder{
    StripControl::AnswerBox, StripControl::Check, StripControl::ShowMe, StripControl::Again, StripControl::NextLevel,
    StripControl::ReadAloud, StripControl::SayAgain};

// While a task names a rod, a small mark under the rod's label, in the upper beads' colour.
constexpr TwipRect rodMarkRect(int rod)
{
    return {rodButtonLeft(rod) + 60, 6075, 255, 120};
}
inline constexpr Colour kRodMarkColour = kUpperBeadFill;
