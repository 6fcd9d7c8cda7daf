// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The task code: a teacher's list as one line of digits and capital letters, written and
// read here alone (no face writes or reads one itself), and the one sentence for each
// reason a code is refused.

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "practice_words.h"
#include "task.h"
#include "task_drafts.h"

// The task code: one line of digits and capital letters (no I, L, O, U), about 60
// characters for ten tasks, a few hundred at most. Its first character is its version
// ("1"); then the length; then the list; then a check (CRC-32), so that a code cut short or
// mistyped is refused, never misread. Every later version keeps the first character, the
// length and the check where they are, so that a later Korvinel reads today's codes and
// today's tells a newer code from a mistyped one.
// Throws std::invalid_argument for a list that is not valid.
std::string writeTaskCode(const TaskList& list);

// Whether every character of `text` is one that a written code has (not empty or not, as
// given): what may stand where a code goes.
bool isWrittenCode(std::string_view text);

enum class CodeProblem {
    None,
    Empty,      // nothing given, or a link without a code
    CutShort,   // fewer characters than the code says it has
    Mistyped,   // a character no code has, more characters than it says, or a failed check
    Newer,      // a whole code, of a version after this one
    Title,      // the title is too long or not text
    ListSize,   // no task, or more than kMaxTeacherTasks
    Task,       // a task out of range: CodeReading::task and ::why say which and how
};

struct CodeReading {
    CodeProblem problem = CodeProblem::Empty;
    TaskList list;        // when problem is None
    int task = -1;        // CodeProblem::Task: the task, 0-based
    std::optional<FieldProblem> why;  // CodeProblem::Task, Title, ListSize: the reason
};

// Reads a code, or the code in a text that holds one: a link with "#tasks=CODE" (or
// "?tasks=" / "&tasks="), a message with the code alone on a line. Lower-case letters read
// as capitals, O as 0, I and L as 1; blanks and "-" inside the code are skipped. Never throws.
CodeReading readTaskCode(std::string_view text);

// One sentence for the reason a code is refused: "This code is cut short: copy all of it."
// Not for CodeProblem::None.
Phrase codeProblemPhrase(const CodeReading& reading);
