// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The share box on the desktop (the task editor's Share...): the list's code, to copy, and
// where the browser page is installed, a copy of the page that opens straight into the
// list. The core writes the code and the page (task_code.h, task_sharing.h).

#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QWidget;

// The page the share box's Save Page with These Tasks starts from: the browser page as
// Debian's package installs it, or the file named by KORVINEL_PAGE where that is set (read
// once, for tests and for a page kept elsewhere). Where no such file is, the button is not
// offered.
inline constexpr const char* kInstalledPage = "/usr/share/korvinel-web/korvinel.html";
QString installedPagePath();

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
