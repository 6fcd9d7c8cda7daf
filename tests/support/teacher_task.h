// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the tests of a teacher's own tasks share: a teacher's task made from its fields, the
// reason a check gives, a text written out many times.

#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "task_drafts.h"

namespace teacher_task {

// A teacher's task that must hold. Kinds in the code: 0 set a rod, 1 read a rod, 2 set a
// hexadecimal digit, 3 name one, 4 add up, 5 decimal to hexadecimal.
inline Task teacherTask(TaskKind kind, int rod, int number, std::vector<PresetRod> others = {},
                        AnswerBase base = AnswerBase::Decimal, bool labels = false)
{
    const TaskReading reading = makeTeacherTask(kind, rod, number, std::move(others), base, labels);
    EXPECT_FALSE(reading.problem.has_value()) << reading.problem->why.source;
    return reading.task.value_or(Task{});
}

// A check's reason, by its English text; "(none)" where it gives none.
inline std::string_view reason(const std::optional<FieldProblem>& problem)
{
    return problem ? problem->why.source : std::string_view("(none)");
}

inline std::string times(std::string_view text, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += text;
    }
    return out;
}

} // namespace teacher_task
