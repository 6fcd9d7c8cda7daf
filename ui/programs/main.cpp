// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>

#include "alert.h"
#include "shell.h"
#include "translations.h"

int main(int /*argc*/, char* argv[])
{
    // The program takes no command line: the toolkit gets the program's name alone.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    QApplication app(toolkitArgc, toolkitArgv);
    setApplicationIdentity();
    installSystemTranslations();
    Alert alert;  // the beep of every bead click, for the whole run; its texts are translated

    Shell shell;
    shell.start();
    return QApplication::exec();
}
