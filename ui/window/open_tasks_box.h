// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The open box on the desktop (Practice > Open Tasks...): a task code, or a link or message
// that holds one, read by the core (task_code.h). Start plays it (the box is accepted, and
// list() holds it); a code that cannot be played is refused with one sentence beside the
// box, and nothing else changes.

#pragma once

#include <QDialog>

#include "task.h"

class QLabel;
class QLineEdit;
class QWidget;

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
