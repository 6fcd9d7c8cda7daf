// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the sentences the conversation chooses (conversation/) reach a screen reader, said once
// each: a bead press, a side button, each turn of a practice round, the farewell.
//
// How a sentence reaches the screen reader: from Qt 6.8 as an announcement of the window
// (AT-SPI "object:announcement"). Before Qt 6.8 there is no such event; there the sentence
// appears in the counting frame's status region as a notification, which screen readers
// read out as it shows (see BoardSurfaceAccessible).

#include <QCoreApplication>
#include <QString>


class BoardSurface;
class QWidget;
class QMessageBox;

class SpokenFeedback {
    Q_DECLARE_TR_FUNCTIONS(SpokenFeedback)

public:
    explicit SpokenFeedback(BoardSurface* surface) : m_surface(surface) {}

    // That deck as the eye sees it, "2 of 5 lower beads at the beam": what the button says
    // of itself with its name.
    static QString deckState(int command, int beadsAtBeam);
    // What bead button `command` does, for its tooltip.
    static QString beadButtonHelp(int command);

    // Makes sure a screen reader reads the farewell as its box appears.
    static void prepareFarewell(QMessageBox& box);

    // A sentence, already in the learner's language, said once; nothing when it is empty.
    void say(const QString& sentence);

    // A sentence of a dialog of the window (a teacher's task boxes: "Copied."), said once:
    // from Qt 6.8 as the dialog's announcement; before, as a new description of the control
    // that holds the dialog's focus, which a screen reader reads out at once, and which the
    // control has back as it was straight after.
    static void sayInDialog(QWidget* dialog, const QString& sentence);

    // The last sentence given to the screen reader; empty before the first.
    const QString& lastSentence() const { return m_last; }

private:
    BoardSurface* m_surface;
    QString m_last;
};
