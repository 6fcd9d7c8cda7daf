// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The task editor's list, as both faces draw it: each action from a list of a few tasks, the
// list it leaves, the task chosen after it, the reasons it settles, where the keyboard goes
// and what it says; the list for Try and Share... with the title's and the list's reasons.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "task_list_editor.h"
#include "teacher_task.h"

namespace {

using teacher_task::teacherTask;
using teacher_task::times;

// The `index`-th task of the lists below: each sets a rod of its own to a number.
Task listed(int index)
{
    // Indices 0 to 14 put 1 on rods 0 to 14, and 15 to 29 put 2 on the same rods, so the thirty
    // tasks used here all differ. Index 17, for example, gives rod 2 and the number 2. Equal tasks
    // would let a wrong order pass the comparison.
    return teacherTask(TaskKind::SetRod, index % 15, index / 15 + 1);
}

// Builds both the list an editor starts with and, in the list tests, the list expected back. A
// count of 0 gives an empty list.
std::vector<Task> firstTasks(int count)
{
    std::vector<Task> tasks;
    for (int i = 0; i < count; ++i) {
        tasks.push_back(listed(i));
    }
    return tasks;
}

// The fields hold text as typed, with the rod counted from one: the phrase said after adding this
// draft names rod 5. It has to stay a draft that readDraft accepts, because the expected order
// dereferences the task read from it.
const TaskDraft kReadRodFive{TaskKind::ReadRod, "5", "9", "2=7", AnswerBase::Decimal, false};

// Add reads the case's draft and Choose its row; the other three act on whichever task is chosen.
enum class Action { Add, Remove, MoveUp, MoveDown, Choose };

// These are phrase sources with their markers unfilled. The tests compare a source and its
// arguments separately, so a number such as the limit in kListFull never appears in the text
// compared.
constexpr std::string_view kTaskAsked = "How much does rod %1 show?";
constexpr std::string_view kPlace = "Task %1 of %2";
constexpr std::string_view kRodNumbers = "The rods are numbered 1 to 15.";
constexpr std::string_view kRange = "Choose a number from %1 to %2.";
constexpr std::string_view kListFull = "A list has at most %1 tasks.";

// A draft that is refused settles the reasons beside its own four fields and leaves the list's
// alone. Once the draft can be read, the turn settles the list's reason too, even when the list
// turns out to be full.
const std::vector<TaskField> kDraftFields{TaskField::Kind, TaskField::Rod, TaskField::Number, TaskField::Rods};
const std::vector<TaskField> kAddedFields{TaskField::Kind, TaskField::Rod, TaskField::Number, TaskField::Rods,
                                          TaskField::List};

// The cases fill this by position, so the order of the members matters, and a row has to be
// written even where the action does not use it.
struct EditorCase {
    const char* name;
    int tasks;        // the list before: firstTasks(tasks)
    // -1 stands for no task chosen. The editor must accept this value for the list given, or the
    // test stops before it acts.
    int chosen;       // the task chosen before
    Action action;
    // Also read when the expected order holds -1, to build the task that the draft stands for.
    TaskDraft draft;  // Add
    int row = -1;     // Choose
    // After: the list as indices of firstTasks (-1: the draft's task), the task chosen, ...
    std::vector<int> order;
    // -1 when none is chosen. The expected answer of actsOnChosen() is derived from this as well.
    int chosenAfter;
    // True only where the list itself differs afterwards. Choosing another row leaves it false, as
    // do a refused add and a move past either end.
    bool changed;
    // The fields whose reasons the turn settles, with or without a problem, in the order the
    // editor gives them.
    std::vector<TaskField> fields;
    std::vector<std::pair<TaskField, std::string_view>> problems;
    // Empty when the turn names no field for the keyboard. With several problems it is the first
    // field refused.
    std::optional<TaskField> focus;
    // One pair for each phrase, source then arguments, in the order said. A move says the task
    // first and its new place second.
    std::vector<std::pair<std::string_view, std::vector<std::string>>> said;
};

// GoogleTest prints a parameter through this when a case fails; without it the message would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const EditorCase& c)
{
    return out << c.name;
}

class Editor : public testing::TestWithParam<EditorCase> {};

// Runs one action on a fresh editor, then compares the list, the choice and every part of the turn
// with the case. The turn is checked in full even where nothing should happen, so an action that
// does nothing must also report nothing.
TEST_P(Editor, ActsOnItsListAndSaysWhat)
{
    const EditorCase& c = GetParam();
    TaskListEditor editor(firstTasks(c.tasks));
    // A new editor with tasks has its first one chosen, so the case's own choice, -1 included, has
    // to be set explicitly.
    editor.choose(c.chosen);
    // Stops here on a mismatch, since remove and move depend on the chosen task and every later
    // failure would mislead.
    ASSERT_EQ(editor.chosen(), c.chosen);
    // Choose returns no turn to look at, so for that action the checks below see this untouched
    // value: no change, no fields, nothing said.
    EditorTurn turn;
    switch (c.action) {
    case Action::Add:
        turn = editor.add(c.draft);
        break;
    case Action::Remove:
        turn = editor.remove();
        break;
    case Action::MoveUp:
        // -1 is one place towards the start of the list and 1 one place towards its end.
        turn = editor.move(-1);
        break;
    case Action::MoveDown:
        turn = editor.move(1);
        break;
    case Action::Choose:
        editor.choose(c.row);
        break;
    }
    std::vector<Task> order;
    for (const int index : c.order) {
        // A negative index takes the task that readDraft makes of the case's draft. The optional
        // is dereferenced unchecked, so -1 may stand only in cases whose draft can be read; the
        // refused ones list old tasks only.
        order.push_back(index < 0 ? *readDraft(c.draft).task : listed(index));
    }
    EXPECT_EQ(editor.tasks(), order);
    // Has to stop the test on a mismatch, because the loop below indexes the rows by the expected
    // size.
    ASSERT_EQ(editor.rows().size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Each row is worded by taskPhrase, the same function that words the task elsewhere, so
        // the list and the task itself cannot differ in wording.
        EXPECT_EQ(editor.rows()[i], taskPhrase(order[i])) << "row " << i;
    }
    EXPECT_EQ(editor.chosen(), c.chosenAfter);
    EXPECT_EQ(editor.actsOnChosen(), c.chosenAfter >= 0);
    EXPECT_EQ(turn.changed, c.changed);
    EXPECT_EQ(turn.fields, c.fields);
    std::vector<std::pair<TaskField, std::string_view>> problems;
    for (const FieldProblem& problem : turn.problems) {
        // Only the source of the reason is kept. The numbers put into kRange or kListFull are
        // therefore not compared here.
        problems.emplace_back(problem.field, problem.why.source);
    }
    EXPECT_EQ(problems, c.problems);
    EXPECT_EQ(turn.focus, c.focus);
    std::vector<std::pair<std::string_view, std::vector<std::string>>> said;
    for (const Phrase& phrase : turn.said) {
        // Unlike the problems, phrases said are compared with their arguments, which is what shows
        // that the right task and place are named.
        said.emplace_back(phrase.source, phrase.args);
    }
    EXPECT_EQ(said, c.said);
}

// Removing index 1 of {0, 1, 2} leaves {0, 2} with choice 1, now the old task 2; removing the last
// steps the choice back to the new last. A move carries the choice along: task 2 moved up gives
// {0, 2, 1}, choice 1 and "Task 2 of 3". Rows 3 and -2 are out of range for three tasks and keep
// the old choice, while -1 clears it. The case names become test names, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Actions, Editor,
    testing::Values(
        EditorCase{"add_to_an_empty_list", 0, -1, Action::Add, kReadRodFive, -1, {-1}, 0, true, kAddedFields, {}, {},
                   {{kTaskAsked, {"5"}}}},
        EditorCase{"add_at_the_end_the_new_task_chosen", 3, 0, Action::Add, kReadRodFive, -1, {0, 1, 2, -1}, 3, true,
                   kAddedFields, {}, {}, {{kTaskAsked, {"5"}}}},
        EditorCase{"add_the_thirtieth", 29, 4, Action::Add, kReadRodFive, -1,
                   [] {
                       // The 29 old tasks keep indices 0 to 28, so the new one lands at index 29
                       // and becomes the choice.
                       std::vector<int> order;
                       for (int i = 0; i < 29; ++i) {
                           order.push_back(i);
                       }
                       // -1 is replaced by the draft's task when the test builds the expected
                       // list.
                       order.push_back(-1);
                       return order;
                   }(),
                   29, true, kAddedFields, {}, {}, {{kTaskAsked, {"5"}}}},
        EditorCase{"add_past_the_limit", 30, 4, Action::Add, kReadRodFive, -1,
                   [] {
                       // Thirty tasks are the limit: the list comes back as it was, with no -1 at
                       // the end, and task 4 stays chosen.
                       std::vector<int> order;
                       for (int i = 0; i < 30; ++i) {
                           order.push_back(i);
                       }
                       return order;
                   }(),
                   4, false, kAddedFields, {{TaskField::List, kListFull}}, TaskField::List, {}},
        EditorCase{"add_refused_beside_each_field", 2, 1, Action::Add,
                   {TaskKind::SetRod, "16", "0", "", AnswerBase::Decimal, false}, -1, {0, 1}, 1, false, kDraftFields,
                   {{TaskField::Rod, kRodNumbers}, {TaskField::Number, kRange}}, TaskField::Rod, {}},
        EditorCase{"add_refused_at_the_number_alone", 0, -1, Action::Add,
                   {TaskKind::SetRod, "3", "16", "", AnswerBase::Decimal, false}, -1, {}, -1, false, kDraftFields,
                   {{TaskField::Number, kRange}}, TaskField::Number, {}},
        EditorCase{"remove_the_middle_the_next_chosen", 3, 1, Action::Remove, {}, -1, {0, 2}, 1, true, {}, {}, {}, {}},
        EditorCase{"remove_the_first", 3, 0, Action::Remove, {}, -1, {1, 2}, 0, true, {}, {}, {}, {}},
        EditorCase{"remove_the_last_the_new_last_chosen", 3, 2, Action::Remove, {}, -1, {0, 1}, 1, true, {}, {}, {}, {}},
        EditorCase{"remove_the_only_the_list_takes_the_keyboard", 1, 0, Action::Remove, {}, -1, {}, -1, true, {}, {},
                   TaskField::List, {}},
        EditorCase{"remove_with_none_chosen", 3, -1, Action::Remove, {}, -1, {0, 1, 2}, -1, false, {}, {}, {}, {}},
        EditorCase{"move_up", 3, 2, Action::MoveUp, {}, -1, {0, 2, 1}, 1, true, {}, {}, {},
                   {{"Show %1 on rod %2.", {"1", "3"}}, {kPlace, {"2", "3"}}}},
        EditorCase{"move_up_to_the_top", 3, 1, Action::MoveUp, {}, -1, {1, 0, 2}, 0, true, {}, {}, {},
                   {{"Show %1 on rod %2.", {"1", "2"}}, {kPlace, {"1", "3"}}}},
        EditorCase{"move_up_at_the_top", 3, 0, Action::MoveUp, {}, -1, {0, 1, 2}, 0, false, {}, {}, {}, {}},
        EditorCase{"move_down", 3, 0, Action::MoveDown, {}, -1, {1, 0, 2}, 1, true, {}, {}, {},
                   {{"Show %1 on rod %2.", {"1", "1"}}, {kPlace, {"2", "3"}}}},
        EditorCase{"move_down_to_the_bottom", 3, 1, Action::MoveDown, {}, -1, {0, 2, 1}, 2, true, {}, {}, {},
                   {{"Show %1 on rod %2.", {"1", "2"}}, {kPlace, {"3", "3"}}}},
        EditorCase{"move_down_at_the_bottom", 3, 2, Action::MoveDown, {}, -1, {0, 1, 2}, 2, false, {}, {}, {}, {}},
        EditorCase{"move_with_none_chosen", 3, -1, Action::MoveDown, {}, -1, {0, 1, 2}, -1, false, {}, {}, {}, {}},
        EditorCase{"choose_a_row", 3, 0, Action::Choose, {}, 2, {0, 1, 2}, 2, false, {}, {}, {}, {}},
        EditorCase{"choose_none", 3, 0, Action::Choose, {}, -1, {0, 1, 2}, -1, false, {}, {}, {}, {}},
        EditorCase{"choose_a_row_past_the_end", 3, 1, Action::Choose, {}, 3, {0, 1, 2}, 1, false, {}, {}, {}, {}},
        EditorCase{"choose_below_none", 3, 1, Action::Choose, {}, -2, {0, 1, 2}, 1, false, {}, {}, {}, {}}),
    [](const testing::TestParamInfo<EditorCase>& info) { return std::string(info.param.name); });

// Covers what the table cannot, since there each editor has its choice set before the action: the
// choice right after construction and after reopen().
TEST(EditorOpening, ChoosesItsFirstTask)
{
    // An editor with no tasks has nothing to choose, so the first-task rule yields -1 and not 0.
    EXPECT_EQ(TaskListEditor().chosen(), -1);
    EXPECT_FALSE(TaskListEditor().actsOnChosen());
    TaskListEditor editor(firstTasks(3));
    EXPECT_EQ(editor.chosen(), 0);
    editor.choose(2);
    // Returns to the first task whatever was chosen before, here from index 2.
    editor.reopen();
    EXPECT_EQ(editor.chosen(), 0);
    // Three removals in a row succeed without a choose() between them, because each one leaves a
    // remaining task chosen until the list is empty.
    EXPECT_EQ(editor.remove().changed, true);
    EXPECT_EQ(editor.remove().changed, true);
    EXPECT_EQ(editor.remove().changed, true);
    // Reopening an emptied list must not choose index 0, which no longer exists.
    editor.reopen();
    EXPECT_EQ(editor.chosen(), -1);
}

// ---- The list for Try and Share..., and the title's checks ----

struct ListCase {
    const char* name;
    int tasks;
    std::string title;                // as typed
    // An empty string and an empty optional differ: no_title expects a list with an empty title,
    // while {} expects no list at all.
    std::optional<std::string> made;  // the list's title, or no list
    // The title's reason comes before the list's when both are refused; the test relies on this to
    // find the title's.
    std::vector<std::pair<TaskField, std::string_view>> problems;
    std::optional<TaskField> focus;
};

// Makes a failing case print its name.
std::ostream& operator<<(std::ostream& out, const ListCase& c)
{
    return out << c.name;
}

class EditorLists : public testing::TestWithParam<ListCase> {};

// Asks for the list and then for the title's check alone, and holds the two against each other so
// that both give the same reason for the same title.
TEST_P(EditorLists, AreGivenOrSayWhy)
{
    const ListCase& c = GetParam();
    // Const, so neither list() nor titleTurn() can alter the tasks or the choice.
    const TaskListEditor editor(firstTasks(c.tasks));
    const EditorList made = editor.list(c.title);
    // Both fields are settled in every case, accepted or refused, so an old reason is cleared as
    // soon as it no longer holds.
    EXPECT_EQ(made.turn.fields, (std::vector<TaskField>{TaskField::Title, TaskField::List}));
    std::vector<std::pair<TaskField, std::string_view>> problems;
    for (const FieldProblem& problem : made.turn.problems) {
        problems.emplace_back(problem.field, problem.why.source);
    }
    EXPECT_EQ(problems, c.problems);
    EXPECT_EQ(made.turn.focus, c.focus);
    // Handing out the list is not an edit, so it neither marks a change nor says anything.
    EXPECT_FALSE(made.turn.changed);
    EXPECT_TRUE(made.turn.said.empty());
    // Guards the block below, which dereferences the case's title whenever a list was made.
    ASSERT_EQ(made.list.has_value(), c.made.has_value());
    if (made.list) {
        // The title compared is the one without its surrounding blanks, and the tasks must come
        // through whole and in order.
        EXPECT_EQ(*made.list, (TaskList{*c.made, firstTasks(c.tasks)}));
    }
    // The title's check alone gives the title's reason, and the title takes the keyboard.
    const EditorTurn title = editor.titleTurn(c.title);
    EXPECT_EQ(title.fields, (std::vector<TaskField>{TaskField::Title}));
    // Looking at the first problem is enough because the title's comes first. In no_task the first
    // is the list's, so the title counts as accepted.
    const bool titleRefused = !problems.empty() && problems.front().first == TaskField::Title;
    // Must stop on a mismatch, as front() below needs a problem to be there.
    ASSERT_EQ(title.problems.size(), titleRefused ? 1u : 0u);
    if (titleRefused) {
        EXPECT_EQ(title.problems.front().why.source, problems.front().second);
        EXPECT_EQ(title.focus, TaskField::Title);
    } else {
        // Holds in no_task as well: the empty list takes the keyboard in list() but has no part in
        // the title's own check.
        EXPECT_EQ(title.focus, std::nullopt);
    }
}

// The reasons of the title's and the list's checks, as sources with the marker unfilled.
constexpr std::string_view kTitleLength = "A title has at most %1 characters.";
constexpr std::string_view kTitleText = "A title is one line of text.";
constexpr std::string_view kAddTaskFirst = "Add a task first.";

// The limit counts characters and not bytes: the forty Arabic letters take 80 bytes in UTF-8 and
// pass, while forty-one of x are refused. Blanks and a tab around the title are dropped, but a
// line break inside it is refused, and so is a direction mark, with the same reason. With two
// problems both are given and the title takes the keyboard.
INSTANTIATE_TEST_SUITE_P(
    TryAndShare, EditorLists,
    testing::Values(ListCase{"a_title_and_tasks", 2, "Week 3", "Week 3", {}, {}},
                    ListCase{"no_title", 1, "", "", {}, {}},
                    ListCase{"blanks_around_the_title_dropped", 1, "  Week 3\t", "Week 3", {}, {}},
                    ListCase{"thirty_tasks", 30, "Week 3", "Week 3", {}, {}},
                    ListCase{"forty_characters", 1, times("ب", 40), times("ب", 40), {}, {}},
                    ListCase{"forty_one_characters", 1, times("x", 41), {}, {{TaskField::Title, kTitleLength}},
                             TaskField::Title},
                    ListCase{"a_line_break", 1, "Week\n3", {}, {{TaskField::Title, kTitleText}}, TaskField::Title},
                    ListCase{"a_mark_of_direction", 1, "\u202EWeek", {}, {{TaskField::Title, kTitleText}}, TaskField::Title},
                    ListCase{"no_task", 0, "Week 3", {}, {{TaskField::List, kAddTaskFirst}}, TaskField::List},
                    ListCase{"no_task_and_a_title_too_long", 0, times("x", 41), {},
                             {{TaskField::Title, kTitleLength}, {TaskField::List, kAddTaskFirst}}, TaskField::Title}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

} // namespace
