// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The open box's field and its one sentence why a code is refused.

#include "open_tasks_box.h"

#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog_parts.h"
#include "qt_layout.h"
#include "task_code.h"

OpenTasksBox::OpenTasksBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OpenTasksBox"));
    setWindowTitle(caption(TeacherControl::OpenTitle));
    auto* layout = new QVBoxLayout(this);
    m_code = new FieldEdit(this);
    m_code->setObjectName(QStringLiteral("TaskCode"));
    m_code->setMinimumWidth(px(6000));
    layout->addWidget(captionLabel(this, TeacherControl::OpenLabel, m_code));
    layout->addWidget(m_code);
    m_reason = reasonLabel(this, "CodeProblem");
    layout->addWidget(m_reason);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* start = captionButton(this, TeacherControl::Start, "Start");
    start->setDefault(true);  // Enter in the box starts
    auto* cancel = captionButton(this, TeacherControl::Cancel, "Cancel");
    buttons->addWidget(start);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(start, &QPushButton::clicked, this, &OpenTasksBox::start);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_code->setFocus();
}

void OpenTasksBox::start()
{
    CodeReading reading = readTaskCode(m_code->text().toStdString());
    if (reading.problem == CodeProblem::None) {
        showReason(m_code, m_reason, QString());
        m_list = std::move(reading.list);
        accept();
        return;
    }
    // One sentence, beside the box and said with it; the box keeps the focus, its text chosen.
    if (!m_code->hasFocus()) {
        m_code->setFocus(Qt::OtherFocusReason);
    }
    showReason(m_code, m_reason, translatedPhrase(codeProblemPhrase(reading)));
    m_code->selectAll();
    sayReason(m_code, m_reason->text());
}
