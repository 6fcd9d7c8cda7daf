// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the README's pictures of the window, one per language:
//   korvinel_screenshots <directory>  ->  korvinel.png, korvinel-de.png, korvinel-es.png ...
// Rods 0, 1 and 2 are set to 4, 12 and 8, so the box shows 24. For Arabic, written from right
// to left, also the open File menu and the farewell box (korvinel-ar-menu.png,
// korvinel-ar-farewell.png). In English, Arabic and Japanese also the window during a practice
// round, with its strip open at a task answered wrong twice (korvinel-practice-en.png,
// korvinel-practice-ar.png, korvinel-practice-ja.png), and during a lesson
// (korvinel-lesson-en.png ...). Run it offscreen with the program's fonts installed (the
// run:fonts-* packages of build.sh).

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <cstdio>

#include "form1.h"
#include "practice_strip.h"
#include "qt_layout.h"
#include "task_strip.h"
#include "translations.h"

namespace {

void clickTimes(Form1& window, int command, int times)
{
    auto* button = window.findChild<QPushButton*>(QStringLiteral("Command%1").arg(command));
    for (int i = 0; i < times; ++i) {
        button->click();
    }
}

// The window during a round of level 3, its first task answered wrong twice.
QPixmap practisingWindow()
{
    Form1 window;
    window.show();
    window.startPractice(3);
    TaskStrip* strip = window.taskStrip();
    const Task& task = window.practice()->round.task();
    auto* check = static_cast<QPushButton*>(strip->control(StripControl::Check));
    for (const int wrong : {task.answer + 1, task.answer - 1}) {
        strip->answerBox()->setText(QString::number(wrong));
        check->click();
    }
    return window.grab();
}

// The window during lesson 4, its first step begun with a bead of another rod and then one
// toward the step's number.
QPixmap lessonWindow()
{
    Form1 window;
    window.show();
    window.startLesson(4);
    clickTimes(window, 18, 1);  // rod 3: another rod's bead, which goes back
    clickTimes(window, 1, 1);   // rod 1: an upper bead, 5
    return window.grab();
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("KORVINEL_PRACTICE_SEED")) {
        qputenv("KORVINEL_PRACTICE_SEED", "30");  // the same tasks in every run
    }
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
        QList<std::pair<QString, QPixmap>> pictures{{name, window.grab()}};
        if (window.layoutDirection() == Qt::RightToLeft) {
            // The window with its File menu open, its right edge under the right edge of the
            // menu's title, as Qt opens it from right to left.
            auto* file = window.findChild<QMenu*>(QStringLiteral("File"));
            const QRect title = window.menuBar()->actionGeometry(file->menuAction());
            QPixmap withMenu = window.grab();
            file->adjustSize();
            const QPixmap menu = file->grab();
            QPainter painter(&withMenu);
            painter.drawPixmap(window.menuBar()->mapTo(&window, title.bottomRight()) -
                                   QPoint(menu.width() / static_cast<int>(menu.devicePixelRatio()) - 1, -1),
                               menu);
            painter.end();
            pictures.append({QStringLiteral("korvinel-%1-menu.png").arg(language), withMenu});
            // The farewell box, built as the program builds it.
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Korvinel"), translatedText("Shell", kFarewell),
                            QMessageBox::Ok, &window);
            box.show();
            pictures.append({QStringLiteral("korvinel-%1-farewell.png").arg(language), box.grab()});
        }
        if (language.isEmpty() || language == QLatin1String("ar") || language == QLatin1String("ja")) {
            pictures.append({QStringLiteral("korvinel-practice-%1.png").arg(language.isEmpty() ? QStringLiteral("en") : language),
                             practisingWindow()});
            pictures.append({QStringLiteral("korvinel-lesson-%1.png").arg(language.isEmpty() ? QStringLiteral("en") : language),
                             lessonWindow()});
        }
        for (const auto& [file, picture] : pictures) {
            if (!picture.save(directory.filePath(file))) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(directory.filePath(file)));
                return 1;
            }
        }
    }
    return 0;
}
