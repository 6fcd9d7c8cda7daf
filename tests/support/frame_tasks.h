// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the practice core's tests share: a frame clicked as a learner clicks it, and a task
// to set a rod on the frame.

#pragma once

#include <vector>

#include "board.h"
#include "recording_view.h"
#include "task.h"

// The frame after clicking bead buttons (Command 1..30) in order, from `state`.
inline BoardState clicked(BoardState state, const std::vector<int>& commands)
{
    RecordingView view;
    for (const int command : commands) {
        CommandClick(state, view, command);
    }
    return state;
}

// "Show `value` on rod `rod`", answered on the frame.
inline Task setRod(int rod, int value)
{
    Task task;
    task.kind = TaskKind::SetRod;
    task.level = 2;
    task.rod = rod;
    task.value = value;
    task.way = AnswerWay::OnFrame;
    task.answer = value;
    return task;
}
