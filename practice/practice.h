// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Practice mode: the frame asks, the learner answers, the answer is checked at once. The
// core both faces call, in its parts: what a task is (task.h), the levels' tasks made from a
// seed (task_making.h), the checking of an answer (checking.h), what a task does to the
// frame (frame_moves.h) and the round (practice_round.h); practice_words.h chooses the
// sentences each face translates into the learner's language.

#pragma once

#include "checking.h"
#include "frame_moves.h"
#include "practice_round.h"
#include "task.h"
#include "task_making.h"
