// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The share box's code to copy and its page to save, and where the page is found.

#include "share_box.h"

#include <optional>
#include <string>
#include <string_view>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "dialog_parts.h"
#include "qt_layout.h"
#include "spoken_feedback.h"
#include "task_sharing.h"

// Shows a task code for copying and, where the page file exists, saves a copy of that page with
// the tasks put in. The path is settled on the first call and stays the same for the life of the
// process, while the file itself is looked for when the box opens and read again on each save. A
// save runs from reading the page through pageWithTasks to the choice of a target and the writing.
// Copying, a failed read and the end of a write all report through say(), which shows the sentence
// and has it spoken.
QString installedPagePath()
{
    static const QString path = [] {
        const QString chosen = qEnvironmentVariable("KORVINEL_PAGE");
        // A variable set to an empty string counts as not set.
        return chosen.isEmpty() ? QString::fromLatin1(kInstalledPage) : chosen;
    }();
    return path;
}

ShareBox::ShareBox(const QString& code, QWidget* parent) : QDialog(parent), m_code(code)
{
    setObjectName(QStringLiteral("ShareBox"));
    setWindowTitle(caption(TeacherControl::ShareTitle));
    auto* layout = new QVBoxLayout(this);
    auto* codeField = new QLineEdit(code, this);
    codeField->setObjectName(QStringLiteral("TaskCode"));
    codeField->setReadOnly(true);
    codeField->setMinimumWidth(px(6000));
    // The code reads left to right in every language: its letters and digits are no words.
    codeField->setLayoutDirection(Qt::LeftToRight);
    layout->addWidget(captionLabel(this, TeacherControl::CodeLabel, codeField));
    layout->addWidget(codeField);

    auto* buttons = new QHBoxLayout;
    auto* copy = captionButton(this, TeacherControl::CopyCode, "CopyCode");
    buttons->addWidget(copy);
    connect(copy, &QPushButton::clicked, this, [this] {
        // Copies the stored code, whatever part of the field is selected.
        QGuiApplication::clipboard()->setText(m_code);
        say(caption(TeacherControl::Copied));
    });
    // The page is offered only where it is installed.
    if (QFileInfo(installedPagePath()).isFile()) {
        auto* save = captionButton(this, TeacherControl::SavePage, "SavePage");
        buttons->addWidget(save);
        connect(save, &QPushButton::clicked, this, &ShareBox::savePage);
    }
    buttons->addStretch();
    auto* close = captionButton(this, TeacherControl::Close, "Close");
    buttons->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(buttons);

    m_status = reasonLabel(this, "ShareStatus");
    layout->addWidget(m_status);
    codeField->setFocus();
    // With the code focused and selected, the usual copy key works at once.
    codeField->selectAll();
}

void ShareBox::say(const QString& sentence)
{
    m_status->setText(sentence);
    m_status->show();
    SpokenFeedback::sayInDialog(this, sentence);
}

void ShareBox::savePage()
{
    // The page is read first: where it cannot be, the teacher is not asked where to save it.
    QFile page(installedPagePath());
    // Stays empty both when the file cannot be opened and when pageWithTasks gives no page, so the
    // two failures share one message.
    std::optional<std::string> withTasks;
    if (page.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = page.readAll();
        // The view borrows the array's memory without copying it, so bytes must live until the
        // call returns; the result is a string of its own.
        withTasks = pageWithTasks(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                  m_code.toStdString());
    }
    if (!withTasks) {
        say(caption(TeacherControl::PageUnreadable));
        return;
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The platform may name no documents folder, or one that does not exist, and then the dialog
    // starts in the home folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    const QString target = QFileDialog::getSaveFileName(this, spokenCaption(caption(TeacherControl::SavePage)),
                                                        QDir(folder).filePath(QStringLiteral("korvinel-tasks.html")));
    if (target.isEmpty()) {
        return;  // the teacher chose not to save
    }
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed save leaves
    // an earlier file of that name as it was.
    QSaveFile file(target);
    // The chain stops at the first failure. If 5000 bytes are handed over and write reports 4096,
    // commit is not reached and the partial file is discarded.
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.write(withTasks->data(), static_cast<qint64>(withTasks->size())) ==
                           static_cast<qint64>(withTasks->size()) &&
                       file.commit();
    say(caption(saved ? TeacherControl::PageSaved : TeacherControl::PageNotSaved));
}
