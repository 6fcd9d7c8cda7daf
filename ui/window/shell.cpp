// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include "form1.h"
#include "icon.h"
#include "qt_layout.h"
#include "spoken_feedback.h"
#include "xlib_requests.h"

void setApplicationIdentity()
{
    QApplication::setApplicationName(toQString(kApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(KORVINEL_VERSION_TEXT));
    // Wayland compositors match the window to its desktop entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KORVINEL_APP_ID));
    QApplication::setWindowIcon(korvinelWindowIcon());
}

Shell::~Shell()
{
    delete m_window;
    // Windows closed by a Reset wait for deletion in the event loop, which has ended.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Form1* Shell::window() const
{
    return m_window;
}

void Shell::start()
{
    showNewWindow();
}

void Shell::showNewWindow(std::unique_ptr<RoundInProgress> practice, const Form1* before,
                          std::unique_ptr<StepPlayer> lesson)
{
    auto* window = new Form1;
    if (before != nullptr) {
        window->keepMadeTasks(before->madeTasks());
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &Form1::resetRequested, this, &Shell::replace);
    connect(window, &Form1::exitRequested, this, &Shell::farewell);
    window->Form_Load();
    // Centred as the frame alone; the strip then grows it downwards.
    window->continuePractice(std::move(practice));
    window->continueLesson(std::move(lesson));
    window->show();
    // Ask for the keyboard: without a window manager to hand it over, the fresh window would
    // otherwise not hear the next key, and its focus is on View Answers.
    window->activateWindow();
    m_window = window;
}

void Shell::replace(Form1* from)
{
    // Closing the only window would otherwise end the program before the new one shows.
    const bool quitOnLastWindowClosed = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // A practice round goes on in the new window, at the task it had reached.
    std::unique_ptr<RoundInProgress> practice = from->takePractice();
    // A lesson too, at the step it had reached.
    std::unique_ptr<StepPlayer> lesson = from->takeLesson();
    from->close();  // deleted later, once the event loop is back
    showNewWindow(std::move(practice), from, std::move(lesson));
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed);
    // Creating a window leaves a record of its requests with Xlib, a Reset after another.
    forgetXlibRequests();
}

void Shell::farewell(Form1* from)
{
    // The title is the program's name, the same in every language.
    QMessageBox box(QMessageBox::Warning, toQString(kApplicationTitle), translatedText("Shell", kFarewell),
                    QMessageBox::Ok, from);
    box.setObjectName(QStringLiteral("Farewell"));
    SpokenFeedback::prepareFarewell(box);
    box.exec();
    QCoreApplication::exit(0);
}
