// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Start-up probe: starts like the program, prints the steady-clock time at which the
// first paint of the client area has finished, and quits; bench/startup.py times it from
// outside. Built with KORVINEL_BASELINE it is a bare Qt window of the same size instead;
// with KORVINEL_TEXT_FLOOR that bare window with one line of text: the least any window
// with a caption pays for the toolkit's fonts; with KORVINEL_MENU_BAR a bare main window
// with the same File menu (New F1, Exit F2): the least any window with a menu bar pays.
#include <chrono>
#include <cstdio>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#ifndef KORVINEL_BASELINE
#include "alert.h"
#include "board_surface.h"
#include "form1.h"
#include "shell.h"
#include "translations.h"
#endif

namespace {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* area) : m_area(area) { area->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_area && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Runs once the paint event, and what the toolkit does after it, is done.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    QWidget* m_area;
    bool m_seen = false;
};

} // namespace

int main(int /*argc*/, char* argv[])
{
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    QApplication app(toolkitArgc, toolkitArgv);
#if defined(KORVINEL_MENU_BAR)
    QMainWindow window;
    auto* area = new QWidget(&window);
    window.setCentralWidget(area);
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("New"))->setShortcut(Qt::Key_F1);
    file->addAction(QStringLiteral("Exit"))->setShortcut(Qt::Key_F2);
    window.resize(632, 434 + window.menuBar()->sizeHint().height());
    FirstPaint probe(area);
    window.show();
#elif defined(KORVINEL_BASELINE)
    QWidget window;
    window.resize(632, 434);
#ifdef KORVINEL_TEXT_FLOOR
    QLabel caption(QStringLiteral("Base 10"), &window);
#endif
    FirstPaint probe(&window);
    window.show();
#else
    // As the program starts: identity, languages, the beep, the shell.
    setApplicationIdentity();
    installSystemTranslations();
    Alert alert;
    Shell shell;
    shell.start();
    FirstPaint probe(shell.window()->surface());
#endif
    return QApplication::exec();
}
