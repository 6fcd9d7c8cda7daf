// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A teacher's task as the task editor of either face takes it: what each kind asks for, the
// fields as typed read into a task or refused with each field's reason, and the checks of a
// list's title and size. The ranges a task's fields may take are checked here alone, for a
// task typed and for a task read from a code alike.

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "answer_reading.h"
#include "practice_words.h"
#include "task.h"

inline constexpr int kMaxTitleLength = 40;  // in characters (Unicode code points)

// What a teacher gives for each kind of task, one row per kind, in the order the editor
// offers them (named as the levels are, by `name`).
struct KindFields {
    TaskKind kind;
    std::string_view name;  // the editor's name for the kind, marked for translation
    int level;              // the level whose tasks are of this kind (Task::level)
    bool rod;               // a rod is named
    int numberLow;          // the number the task gives, or for ReadRod the named rod's
    int numberHigh;         //   value; low = high = 0: no number
    int rodsLow;            // how many other rods the frame sets (the presets; for ReadRod
    int rodsHigh;           //   besides the named rod)
    bool base;              // the answer may be asked in decimal or in hexadecimal
    bool labelsShown;       // whether the rod labels show, until the teacher says otherwise
};
extern const std::array<KindFields, 6> kKindFields;
const KindFields& kindFields(TaskKind kind);

// One task as the teacher typed it in the editor. Texts are read as typed answers are
// (any digits a learner's keyboard gives, blanks around skipped).
struct TaskDraft {
    TaskKind kind = TaskKind::SetRod;
    std::string rod;     // the rod, counted from the right, 1..15
    std::string number;  // decimal
    // The rods the frame sets, each rod and its value (0..15; 0 leaves the rod at rest) apart
    // by ":" or "=", the pairs by commas, semicolons or blanks, the teacher's words around the
    // rod's number skipped: "rod 2: 7, rod 5: 12", "2=7 5=12".
    std::string rods;
    AnswerBase base = AnswerBase::Decimal;  // where KindFields::base
    bool labelsShown = false;
};

// A field of the editor that a reason belongs beside.
enum class TaskField { Kind, Rod, Number, Rods, Title, List };

struct FieldProblem {
    TaskField field;
    Phrase why;  // "The rods are numbered 1 to 15." ...
    bool operator==(const FieldProblem&) const = default;
};

// The task a draft makes, or every field's reason why not (one per field, in the editor's
// order). Fields the kind does not use are not read.
struct DraftReading {
    std::optional<Task> task;
    std::vector<FieldProblem> problems;
};
DraftReading readDraft(const TaskDraft& draft);

// The draft that gives `task` back: how the editor shows a task it is given (its rods
// "2: 7, 5: 12").
TaskDraft draftOf(const Task& task);

// The rods the frame sets as the editor shows them: each rod with its number ("rod 2: 7"),
// isolated, so that in a language written from right to left the pairs keep their order
// and neither reads into the other, joined by the language's comma: "rod 2: 7, rod 5: 12".
// Empty (no source) for no rods.
Phrase otherRodsPhrase(const std::vector<PresetRod>& rods);
// The hint beside the field of the rods the frame sets: "For example: rod 2: 7, rod 5: 12".
Phrase rodsHintPhrase();

// A teacher's task from its fields: rod 0..14 (or -1 for the kinds without one), `number`
// as KindFields says (0 where the kind has none), the other rods the frame sets (any order;
// values 1..15). The reason why not, or the task: level, way, base, answer and the sorted
// presets set as a level's task of this kind has them (ReadRod's named rod among them).
struct TaskReading {
    std::optional<Task> task;
    std::optional<FieldProblem> problem;
};
TaskReading makeTeacherTask(TaskKind kind, int rod, int number, std::vector<PresetRod> otherRods,
                            AnswerBase base, bool labelsShown);

// The number a teacher's task gives (0 where its kind has none), and the rods the frame sets
// besides the one it names: what the editor shows of it and what its code holds.
int numberOf(const Task& task);
std::vector<PresetRod> otherRodsOf(const Task& task);

// A title as the editor takes it: blanks around it dropped; nullopt and the reason when it
// is longer than kMaxTitleLength characters, is not UTF-8, or holds a control character
// (line breaks, tabs, the marks that change the direction of text).
struct TitleReading {
    std::string title;
    std::optional<FieldProblem> problem;
};
TitleReading checkTitle(std::string_view typed);

// The reason `title` is not a title as the editor gives one, exactly as it stands (blanks
// around it are not taken): how a list's title is checked before it is written or once it
// is read from a code.
std::optional<FieldProblem> checkTitleAsGiven(std::string_view title);

// Whether a list with `count` tasks can be shared or played: the reason when there are none
// ("Add a task first.") or too many.
std::optional<FieldProblem> checkListSize(std::size_t count);
