// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QObject>
#include <QPointer>

class Form1;
struct RoundInProgress;
class StepPlayer;

// The application's name "Korvinel", its version "1.00.0003" and its icon, for the platform.
void setApplicationIdentity();

// The application shell: owns the one window, replaces it on Reset and File > New, and
// ends the program after the farewell on Exit and File > Exit. A practice round goes on
// across a Reset, in the new window, and so does a lesson.
class Shell : public QObject {
    Q_OBJECT
public:
    Shell() = default;
    ~Shell() override;

    // Creates, loads (centres) and shows the first window.
    void start();

    // The open window; null after it was closed through its frame.
    Form1* window() const;

private:
    // A practice round handed over from the window before goes on in the new one; the task
    // editor's list is kept for it too.
    void showNewWindow(std::unique_ptr<RoundInProgress> practice = nullptr, const Form1* before = nullptr,
                       std::unique_ptr<StepPlayer> lesson = nullptr);
    // Closes `from`, then shows a fresh window. The program keeps running in between;
    // `from` stays valid until the handler that asked for this has returned.
    void replace(Form1* from);
    // "Good Bye!" in a modal box, then the program ends whichever way the box is dismissed.
    void farewell(Form1* from);

    QPointer<Form1> m_window;
};
