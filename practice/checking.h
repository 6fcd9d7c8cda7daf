// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The checking of a learner's answer: a typed one as it is read, one set on the frame
// against the task's start; the verdict says what was right or wrong, for the words a face
// says (practice_words.h).

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "answer_reading.h"
#include "board_state.h"
#include "task.h"

enum class VerdictKind {
    Right,
    // Set on the frame: the named rod is right and another rod differs from the start.
    // Counts as right: the question asked is answered, and a single rod cannot be cleared
    // but by clicking its decks round; the face says which rods were moved as well.
    RightOtherRodsSet,
    Unreadable,     // typed: not read as an answer; Verdict::problem says why
    WrongValue,     // the number given, or the named rod's value, is not the answer
    ValueOnOtherRod,  // set on the frame: the named rod is wrong, but another rod shows the value
};

struct Verdict {
    VerdictKind kind = VerdictKind::WrongValue;
    AnswerProblem problem = AnswerProblem::None;  // Unreadable: why
    // The learner's answer as read: the number typed, or the named rod's value now.
    // 0 when Unreadable.
    std::int64_t given = 0;
    std::int32_t expected = 0;
    // Set on the frame: the rods other than the named one whose value differs from the
    // task's start, in rising order (the ones that show the value, for ValueOnOtherRod).
    std::vector<int> otherRods;
    bool isRight() const { return kind == VerdictKind::Right || kind == VerdictKind::RightOtherRodsSet; }
};

// A typed answer. For a task set on the frame the text is not read and the verdict is
// WrongValue with given 0; call checkFrame instead.
Verdict checkTyped(const Task& task, std::string_view text);
// A task set on the frame, checked against the frame's state now. For a typed task the
// verdict is Unreadable with problem Empty.
Verdict checkFrame(const Task& task, const BoardState& state);
