// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice.h"
#include "practice_words.h"

// A teacher's own tasks: a list made in the task editor of either face, shared as a line
// of text (the task code), played as a round like a level's, with a result line the
// learner can send back. Nothing here is stored or sent anywhere.
//
// Everything about the code lives here: no face writes or reads one itself. A face hands
// over what the teacher typed (drafts, a title, a pasted code or link, the page's file) and
// shows the phrases it gets back, translated (practice_words.h).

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
    // The rods the frame sets, as "rod=value" pairs (value 0..15; 0 leaves the rod at
    // rest) separated by blanks, commas or semicolons: "2=7 5=12". ":" may stand for "=".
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

// The draft that gives `task` back: how the editor shows a task it is given.
TaskDraft draftOf(const Task& task);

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

// A title as the editor takes it: blanks around it dropped; nullopt and the reason when it
// is longer than kMaxTitleLength characters, is not UTF-8, or holds a control character
// (line breaks, tabs, the marks that change the direction of text).
struct TitleReading {
    std::string title;
    std::optional<FieldProblem> problem;
};
TitleReading checkTitle(std::string_view typed);

// Whether a list with `count` tasks can be shared or played: the reason when there are none
// ("Add a task first.") or too many.
std::optional<FieldProblem> checkListSize(std::size_t count);

// The task code: one line of digits and capital letters (no I, L, O, U), about 60
// characters for ten tasks, a few hundred at most. Its first character is its version
// ("1"); then the length; then the list; then a check (CRC-32), so that a code cut short or
// mistyped is refused, never misread. Every later version keeps the first character, the
// length and the check where they are, so that a later Korvinel reads today's codes and
// today's tells a newer code from a mistyped one.
// Throws std::invalid_argument for a list that is not valid.
std::string writeTaskCode(const TaskList& list);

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

// The link that opens the page at `pageAddress` (whatever fragment it has is dropped)
// straight into the list: "https://school.example/korvinel.html#tasks=1ABC...".
std::string taskLink(std::string_view pageAddress, const std::string& code);

// The page's file, byte for byte, with `code` as its tasks: the content of its element
// <meta name="korvinel-tasks" content="..."> replaced, whatever it held. The page starts
// the list when it opens. nullopt when `page` has no such element (not Korvinel's page) or
// `code` holds a character no code has.
std::optional<std::string> pageWithTasks(std::string_view page, std::string_view code);

// `text` wrapped in first-strong isolates (U+2068 ... U+2069), so that a title
// in one direction of writing sits rightly in a sentence of the other.
std::string isolated(std::string_view text);

// A list's title as it is said before the list's first task and its result line: "Week 3:".
Phrase listTitlePhrase(std::string_view title);

// What the round's end says and Copy Result copies, for a round of a teacher's list: the
// title (when there is one), the tally, then each task that took more than one try or
// was helped, in order; the phrases joined by one blank.
// "Week 3: 8 of 12 right at the first try. Task 4: 2 tries. Task 7: shown."
std::vector<Phrase> resultPhrases(const PracticeRound& round);

// The captions of the task editor, the share box, the open box and the round's end, each
// with its access key after "&" (unique within its dialog). Both faces read them here.
enum class TeacherControl {
    MakeTasksItem, OpenTasksItem,                                  // the Practice menu
    EditorTitle, TitleLabel, TaskListLabel, KindLabel, RodLabel, NumberLabel, RodsLabel,
    RodsHint, HexadecimalBox, LabelsBox, AddTask, Remove, MoveUp, MoveDown, Try, Share, Close,
    ShareTitle, CodeLabel, CopyCode, LinkLabel, CopyLink, QrCode, SavePage, Copied,
    OpenTitle, OpenLabel, Start, Cancel,
    CopyResult,
    PageSaved, PageUnreadable, PageNotSaved,                       // the share box's Save Page
};
struct TeacherCaption {
    TeacherControl control;
    std::string_view name;     // the control's name where a face names it (the page: "CopyResult")
    std::string_view caption;
};
extern const std::array<TeacherCaption, 35> kTeacherCaptions;
std::string_view teacherCaption(TeacherControl control);
