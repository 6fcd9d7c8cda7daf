// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The task editor's list and what each of its actions shows and says.

#include "task_list_editor.h"

#include <cstddef>
#include <utility>

namespace {

// The first field of the turn that has a reason, or none.
std::optional<TaskField> firstRefused(const EditorTurn& turn)
{
    if (turn.problems.empty()) {
        return std::nullopt;
    }
    // The problems stand in the editor's order, so the front one belongs to the first refused
    // field.
    return turn.problems.front().field;
}

} // namespace

TaskListEditor::TaskListEditor(std::vector<Task> tasks) : m_tasks(std::move(tasks))
{
    // m_tasks is already filled by the initializer here, so the choice is made on the list as
    // given.
    reopen();
}

std::vector<Phrase> TaskListEditor::rows() const
{
    std::vector<Phrase> rows;
    for (const Task& task : m_tasks) {
        rows.push_back(taskPhrase(task));
    }
    return rows;
}

void TaskListEditor::reopen()
{
    m_chosen = m_tasks.empty() ? -1 : 0;
}

void TaskListEditor::choose(int row)
{
    // The size is cast to int so that -1 compares as a signed number; against the unsigned size it
    // would turn huge and be refused.
    if (row >= -1 && row < static_cast<int>(m_tasks.size())) {
        m_chosen = row;
    }
}

EditorTurn TaskListEditor::add(const TaskDraft& draft)
{
    EditorTurn turn;
    DraftReading reading = readDraft(draft);
    // A draft settles its four fields whatever comes of it. The list joins them only once the
    // draft has made a task, so a refused draft leaves the list's reason standing.
    turn.fields = {TaskField::Kind, TaskField::Rod, TaskField::Number, TaskField::Rods};
    if (reading.task) {
        turn.fields.push_back(TaskField::List);
        // Asks about the size the list would have with the new task. That is at least 1, so the
        // reason for an empty list can't come up here.
        if (const auto full = checkListSize(m_tasks.size() + 1)) {
            reading.problems.push_back(*full);
        }
    }
    turn.problems = std::move(reading.problems);
    turn.focus = firstRefused(turn);
    if (!turn.problems.empty()) {
        return turn;
    }
    // Counts on readDraft giving a problem whenever it gives no task: only then does an empty
    // `problems` mean there is a task to take.
    m_tasks.push_back(std::move(*reading.task));
    m_chosen = static_cast<int>(m_tasks.size()) - 1;
    turn.changed = true;
    turn.said = {taskPhrase(m_tasks.back())};
    return turn;
}

EditorTurn TaskListEditor::remove()
{
    EditorTurn turn;
    if (m_chosen < 0) {
        return turn;
    }
    m_tasks.erase(m_tasks.begin() + m_chosen);
    // After the erase the same index already names the task that followed. Only a removed last
    // task needs a step back: of 3 tasks with row 2 chosen, 2 remain and row 1 is chosen; of 1
    // task, the choice becomes -1.
    if (m_chosen >= static_cast<int>(m_tasks.size())) {
        m_chosen = static_cast<int>(m_tasks.size()) - 1;
    }
    turn.changed = true;
    if (m_tasks.empty()) {
        turn.focus = TaskField::List;
    }
    return turn;
}

EditorTurn TaskListEditor::move(int by)
{
    EditorTurn turn;
    // Only the sign of `by` counts: a negative one is one place up, anything else one place down.
    const int to = m_chosen + (by < 0 ? -1 : 1);
    const int size = static_cast<int>(m_tasks.size());
    if (m_chosen < 0 || to < 0 || to >= size) {
        return turn;
    }
    std::swap(m_tasks[static_cast<std::size_t>(m_chosen)], m_tasks[static_cast<std::size_t>(to)]);
    m_chosen = to;
    turn.changed = true;
    turn.said = {taskPhrase(m_tasks[static_cast<std::size_t>(to)]), progressPhrase(to, size)};
    return turn;
}

EditorTurn TaskListEditor::titleTurn(std::string_view typed) const
{
    EditorTurn turn;
    turn.fields = {TaskField::Title};
    if (const auto problem = checkTitle(typed).problem) {
        turn.problems.push_back(*problem);
    }
    turn.focus = firstRefused(turn);
    return turn;
}

EditorList TaskListEditor::list(std::string_view typedTitle) const
{
    EditorList made;
    const TitleReading title = checkTitle(typedTitle);
    made.turn.fields = {TaskField::Title, TaskField::List};
    if (title.problem) {
        // The size is checked even after a refused title, so one turn carries both reasons; the
        // title's goes in first and so takes the focus.
        made.turn.problems.push_back(*title.problem);
    }
    if (const auto size = checkListSize(m_tasks.size())) {
        made.turn.problems.push_back(*size);
    }
    made.turn.focus = firstRefused(made.turn);
    if (made.turn.problems.empty()) {
        made.list = TaskList{title.title, m_tasks};
    }
    return made;
}
