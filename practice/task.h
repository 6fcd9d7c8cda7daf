// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a practice task is: its kind, the rod it names, the number it gives, the rods it sets
// and how it is answered; and a teacher's list of tasks. Data, as every part of the practice
// core and both faces read it.

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "answer_reading.h"

// Rods are indices 0..14 as everywhere in the logic (rod 0 is the rightmost); a face
// names rod r as "rod r + 1".

// Six levels, each building on the one before (task_making.h says what each asks).
inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 6;
inline constexpr int kTasksPerRound = 10;

enum class TaskKind {
    SetRod,        // levels 1, 2: "Show 7 on rod 1."                    value: the rod's value
    ReadRod,       // level 3:     "How much does rod 5 show?"           value: the rod's value
    SetHexDigit,   // level 4:     "Show B on rod 2."                    value: the digit's worth
    NameHexDigit,  // level 4:     "Rod 2 shows 11. Which hexadecimal digit is that?"
    AddUp,         // level 5:     "What do all the rods add up to?" / "... in hexadecimal?"
    DecimalToHex,  // level 6:     "Write 200 in hexadecimal."           value: the number
};

enum class AnswerWay { Typed, OnFrame };

// A rod that the task sets itself before the learner answers.
struct PresetRod {
    int rod = 0;    // 0..14
    int value = 0;  // 1..15
    bool operator==(const PresetRod&) const = default;
};

struct Task {
    TaskKind kind = TaskKind::SetRod;
    int level = kFirstLevel;
    // The rod the task names (0..14); -1 for AddUp and DecimalToHex, which name none.
    int rod = -1;
    // The number the task gives: the value to set (SetRod, SetHexDigit: shown to the
    // learner as the hexadecimal digit HexText(value)), the rod's value that the task
    // states (NameHexDigit), the number to convert (DecimalToHex); for ReadRod and AddUp
    // the task gives none and value is the right answer.
    std::int32_t value = 0;
    // The rods the task sets itself, in rising rod order; every other rod starts at rest.
    std::vector<PresetRod> presets;
    // Whether the rod labels (the answers) show during the task. When they are hidden and
    // the learner views them, the task counts as helped.
    bool labelsShown = false;
    AnswerWay way = AnswerWay::Typed;
    // The base of the typed answer; for SetHexDigit the base in which the value is given.
    AnswerBase base = AnswerBase::Decimal;
    // The right answer: the named rod's value for tasks set on the frame, the number
    // to type otherwise.
    std::int32_t answer = 0;
    bool operator==(const Task&) const = default;
};

// The right answer as a face shows it: decimal digits, or in hexadecimal (base
// Hexadecimal, also SetHexDigit's digit) readout's HexText at the box's width (32 bits),
// uppercase, without prefix.
std::string answerText(const Task& task);

// The total box shows the rods' sum, an answer as much as the rod labels: while a task hides
// the labels, the box hides with them, and View Answers shows both.
constexpr bool hidesTotal(const Task& task)
{
    return !task.labelsShown;
}

// A teacher's own list of tasks (teacher_tasks.h makes, checks and shares one): a title,
// UTF-8, perhaps empty, and 1..kMaxTeacherTasks tasks.
inline constexpr int kMaxTeacherTasks = 30;
struct TaskList {
    std::string title;
    std::vector<Task> tasks;
    bool operator==(const TaskList&) const = default;
};
