// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the README's pictures of the window, one per language:
//   korvinel_screenshots <directory>  ->  korvinel.png, korvinel-de.png, korvinel-es.png ...
// Rods 0, 1 and 2 are set to 4, 12 and 8, so the box shows 24. Run it offscreen with
// the program's fonts installed (fonts-liberation2).

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPushButton>

#include <cstdio>

#include "form1.h"
#include "translations.h"

namespace {

void clickTimes(Form1& window, int command, int times)
{
    auto* button = window.findChild<QPushButton*>(QStringLiteral("Command%1").arg(command));
    for (int i = 0; i < times; ++i) {
        button->click();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    QStringList languages{QString()};
    languages << translatedLanguages();
    for (const QString& language : languages) {
        installTranslations({language.isEmpty() ? QStringLiteral("en") : language},
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        Form1 window;
        window.show();
        clickTimes(window, 16, 4);  // rod 0: 4
        clickTimes(window, 2, 2);   // rod 1: 10 ...
        clickTimes(window, 17, 2);  // ... and 2
        clickTimes(window, 3, 1);   // rod 2: 5 ...
        clickTimes(window, 18, 3);  // ... and 3
        const QString name = language.isEmpty() ? QStringLiteral("korvinel.png")
                                                : QStringLiteral("korvinel-%1.png").arg(language);
        if (!window.grab().save(directory.filePath(name))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(directory.filePath(name)));
            return 1;
        }
    }
    return 0;
}
