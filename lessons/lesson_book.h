// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The eight lessons, in the order the Lessons menu lists them: how the frame works, from a
// lower bead's worth to the box's hexadecimal. Data only; step_player.h plays them.

#pragma once

#include <string_view>
#include <vector>

#include "lesson.h"

inline constexpr std::string_view kLessonsContext = "Lessons";
inline constexpr int kLessonCount = 8;

// The lessons, numbered 1..kLessonCount by their place in the list.
const std::vector<Lesson>& lessonBook();
// Lesson `number` (1..kLessonCount); throws std::out_of_range for another.
const Lesson& lessonOf(int number);
