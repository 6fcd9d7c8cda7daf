// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The task editor's list, for both faces: the tasks a teacher has made so far and the one
// chosen; what Add Task, Remove, Move Up and Move Down do to them; and what each shows and
// says: the reasons beside the fields, where the keyboard goes, the sentence said. A face
// draws the rows and carries out each turn; it keeps no list of its own.

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "practice_words.h"
#include "task.h"
#include "task_drafts.h"

// What an action of the editor gives its face to show and say.
struct EditorTurn {
    bool changed = false;  // the list changed: its rows to be drawn again
    // The fields whose reasons this turn settles, in the editor's order: each shows its
    // reason in `problems`, or none (the one it had goes). The others keep theirs.
    std::vector<TaskField> fields;
    std::vector<FieldProblem> problems;  // one per field, in the editor's order
    // Where the keyboard goes: the field, TaskField::List the list (its chosen task); none:
    // where it is. A field that takes it says its reason with it.
    std::optional<TaskField> focus;
    std::vector<Phrase> said;  // said once drawn, joined by one blank; none: nothing
};

// The list Try plays or Share... gives as a code, its title as checkTitle takes it; else,
// in `turn`, the title's and the list's reasons.
struct EditorList {
    std::optional<TaskList> list;
    EditorTurn turn;
};

class TaskListEditor {
public:
    // The editor on `tasks`, the list as it was left: its first task chosen, if it has one.
    explicit TaskListEditor(std::vector<Task> tasks = {});

    const std::vector<Task>& tasks() const { return m_tasks; }
    // The rows a face shows: each task as the learner reads it (taskPhrase), in order.
    std::vector<Phrase> rows() const;
    int chosen() const { return m_chosen; }  // the chosen row; -1: none
    // Remove, Move Up and Move Down are offered while a task is chosen (at either end of the
    // list Move Up or Move Down does nothing).
    bool actsOnChosen() const { return m_chosen >= 0; }

    // The editor opened again: its first task chosen, as when it was made.
    void reopen();
    // The teacher chose `row` (-1: none); a row the list does not have changes nothing.
    void choose(int row);

    // Add Task: the draft's task at the end of the list, chosen and said. Or each field's
    // reason (the first refused field takes the keyboard); or, when the list already holds
    // kMaxTeacherTasks, the list's reason, which the list takes the keyboard to say; nothing
    // added. A draft that makes no task leaves the list's reason as it was.
    EditorTurn add(const TaskDraft& draft);
    // Remove: the chosen task goes, and the one after it is chosen (after the last, the new
    // last one); the list emptied takes the keyboard. Nothing when none is chosen.
    EditorTurn remove();
    // Move Up (`by` -1) or Move Down (1): the chosen task one place, still chosen, said with
    // its place ("Task 2 of 5"). Nothing at either end, or when none is chosen.
    EditorTurn move(int by);

    // The title as typed, checked: its reason, which the title takes the keyboard to say.
    EditorTurn titleTurn(std::string_view typed) const;
    // Try, Share...: the list with the title as typed; or the title's and the list's reasons,
    // the first of them taking the keyboard.
    EditorList list(std::string_view typedTitle) const;

private:
    std::vector<Task> m_tasks;
    int m_chosen = -1;
};
