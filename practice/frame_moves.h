// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a practice task does to the frame: the frame it starts from, the bead buttons that
// take the frame there from whatever it shows, clicked without a beep, and the answer Show
// me sets (solve).

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board_state.h"
#include "board_view.h"
#include "task.h"

// The frame a task starts from: at rest, with the task's presets set as if clicked (upper
// deck 0/5/10 by 0/1/2 clicks, lower deck 0..5 by as many clicks), Total the rods' sum.
BoardState startingState(const Task& task);

// The bead buttons (Command 1..30) that take the frame `current` to the task's start, the
// fewest for each deck: the task's presets set, every other rod clicked round to rest.
std::vector<int> clicksToStart(const Task& task, const BoardState& current);

// Clicks bead buttons as the learner would, every readout following, but without a beep:
// how a face sets the frame to a task's start or to the answer Show me gives. Commands
// outside 1..30 are skipped.
void clickSilently(BoardState& state, BoardView& view, const std::vector<int>& clicks);

// Sets the frame to the task's start, from whatever it shows now: the presets set and every
// other rod at rest without a beep (clicksToStart, clickSilently), the readouts back in
// decimal (`hexadecimalShown`: whether they show hexadecimal now; a click already returns
// them), the rod labels shown or hidden as the task has them.
void setTaskStart(BoardState& state, BoardView& view, const Task& task, bool hexadecimalShown);

// What "Show me" gives.
struct Solution {
    std::int32_t answer = 0;
    std::string answerText;  // as answerText(task)
    // Set on the frame: the task's starting frame with the named rod set to the answer,
    // reached from `current` by `clicks`. Typed tasks: the task's starting frame.
    BoardState shownState{};
    // Set on the frame: bead buttons (Command 1..30, see board.h) that take `current` to
    // shownState, the fewest for each deck, rod by rod from rod 0; every other rod is
    // clicked round to its start. Empty for typed tasks.
    std::vector<int> clicks;
};
Solution solve(const Task& task, const BoardState& current);
