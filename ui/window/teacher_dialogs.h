// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A teacher's own tasks on the desktop: the task editor (Practice > Make Tasks...), its
// share box, and the box that opens a list from its code (Practice > Open Tasks...). They
// hand what the teacher typed to the core (practice/teacher_tasks.h), which reads and checks
// it and writes and reads the code; they show what it gives back, translated. A reason why
// a field is refused shows beside the field and is the field's accessible description, so
// that a screen reader says it with the field, and at once when the field holds the focus.

#include <optional>

#include <QDialog>
#include <QString>

#include "practice.h"
#include "teacher_tasks.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The page the share box's Save Page with These Tasks starts from: the browser page as
// Debian's package installs it, or the file named by KORVINEL_PAGE where that is set (read
// once, for tests and for a page kept elsewhere). Where no such file is, the button is not
// offered.
inline constexpr const char* kInstalledPage = "/usr/share/korvinel-web/korvinel.html";
QString installedPagePath();

// The task editor: the list's title, its tasks as the learner will read them, and the
// fields that make one more. Try plays the list at once (the dialog is accepted, and
// toPlay() holds it); Share... opens the share box; Close keeps the list for the next time.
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
    QLabel* addLabel(TeacherControl control, QWidget* buddy);
    QLabel* addReason(const char* name);
    QPushButton* addButton(TeacherControl control, const char* name);
    void kindChosen();
    void addTask();
    void removeTask();
    void moveTask(int by);
    void showTasks(int current);
    // The list to play or share, or nullopt with the reasons shown beside the title and the list.
    std::optional<TaskList> checkedList();
    void tryList();
    void share();

    TaskList m_toPlay;
    std::vector<Task> m_tasks;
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

// The share box: the list's code, to copy, and where the browser page is installed, a copy
// of the page that opens straight into the list.
class ShareBox : public QDialog {
    Q_OBJECT
public:
    ShareBox(const QString& code, QWidget* parent = nullptr);

private:
    void say(const QString& sentence);
    void savePage();

    QString m_code;
    QLabel* m_status = nullptr;
};

// The open box: a task code, or a link or message that holds one. Start plays it (the box
// is accepted, and list() holds it); a code that cannot be played is refused with one
// sentence, and nothing else changes.
class OpenTasksBox : public QDialog {
    Q_OBJECT
public:
    explicit OpenTasksBox(QWidget* parent = nullptr);

    const TaskList& list() const { return m_list; }

private:
    void start();

    TaskList m_list;
    QLineEdit* m_code = nullptr;
    QLabel* m_reason = nullptr;
};
