// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The task editor on the desktop (Practice > Make Tasks...): the list's title, its tasks as
// the learner will read them, and the fields that make one more. It draws the core's editor
// (task_list_editor.h) and carries out each of its turns: the reasons beside the fields, each
// the field's accessible description so that a screen reader says it with the field, the
// focus and the sentence said.

#pragma once

#include <optional>

#include <QDialog>
#include <QString>

#include "task.h"
#include "task_list_editor.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// Try plays the list at once (the dialog is accepted, and toPlay() holds it); Share... opens
// the share box; Close keeps the list for the next time.
class TaskEditor : public QDialog {
    Q_OBJECT
public:
    // `made`: the list as the editor was left the last time, its title as typed.
    explicit TaskEditor(const TaskList& made, QWidget* parent = nullptr);

    // The list as it stands, its title as typed.
    TaskList made() const;
    // After Try: the list to play, its title as checkTitle gives it.
    const TaskList& toPlay() const { return m_toPlay; }

private:
    void kindChosen();
    TaskDraft draft() const;
    // The turn drawn: the rows when they changed, the reasons it settles, the focus, what is said.
    void apply(const EditorTurn& turn);
    void showTasks();
    void showListButtons();
    QWidget* fieldWidget(TaskField field) const;
    QLabel* reasonOf(TaskField field) const;
    QString hintOf(TaskField field) const;
    // The list to play or share, or nullopt with the reasons shown beside the title and the list.
    std::optional<TaskList> checkedList();
    void tryList();
    void share();

    TaskListEditor m_editor;
    TaskList m_toPlay;
    QLineEdit* m_title = nullptr;
    QLabel* m_titleReason = nullptr;
    QListWidget* m_list = nullptr;
    QLabel* m_listReason = nullptr;
    QComboBox* m_kind = nullptr;
    QLabel* m_kindReason = nullptr;
    QLineEdit* m_rod = nullptr;
    QLabel* m_rodReason = nullptr;
    QLineEdit* m_number = nullptr;
    QLabel* m_numberReason = nullptr;
    QLineEdit* m_rods = nullptr;
    QLabel* m_rodsHint = nullptr;
    QLabel* m_rodsReason = nullptr;
    QCheckBox* m_hexadecimal = nullptr;
    QCheckBox* m_labels = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_moveUp = nullptr;
    QPushButton* m_moveDown = nullptr;
};
