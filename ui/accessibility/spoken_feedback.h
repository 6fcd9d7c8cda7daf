// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader says when the learner acts, beyond what it reads of each control,
// and when: one short sentence for each of
// - a bead press: the deck as the eye now sees it and, while the answers are shown, the
//   rod's label as it now reads ("2 of 5 lower beads at the beam, rod 3: 7"); when the
//   press took the frame out of hexadecimal mode, the mode it is in now;
// - Hide Answers and View Answers ("Answers hidden", "Answers shown");
// - a switch of the mode: the mode and the box's number as it now reads;
// - the farewell, as its box appears;
// - during practice, what the round says: its tasks, each check's verdict, the tally.
// While the answers are hidden nothing said gives a rod's value away beyond what the beads
// show. The texts a bead button has for itself (its deck as the eye sees it, said with its
// name when it takes the focus, and its longer help, a tooltip) come from here too.
//
// How a sentence reaches the screen reader: from Qt 6.8 as an announcement of the window
// (AT-SPI "object:announcement"). Before Qt 6.8 there is no such event; there the sentence
// appears in the counting frame's status region as a notification, which screen readers
// read out as it shows (see BoardSurfaceAccessible).

#include <QCoreApplication>
#include <QString>

#include "board_state.h"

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

    // After a bead press has been handled: `command` is the pressed button's number
    // (1..30); `leftHexadecimal` tells that the frame was in hexadecimal mode before it.
    void beadPressed(int command, const BoardState& state, bool leftHexadecimal);
    // After Hide Answers or View Answers.
    void answersShown(bool shown);
    // After a mode button, once the box reads its new number and the focus has settled.
    void modeSwitched(const QString& boxText);

    // Makes sure a screen reader reads the farewell as its box appears.
    static void prepareFarewell(QMessageBox& box);

    // A sentence of the practice round, already in the learner's language, said once.
    void practiceSaid(const QString& sentence) { say(sentence); }

    // A sentence of a dialog of the window (a teacher's task boxes: "Copied."), said once:
    // from Qt 6.8 as the dialog's announcement; before, as a new description of the control
    // that holds the dialog's focus, which a screen reader reads out at once, and which the
    // control has back as it was straight after.
    static void sayInDialog(QWidget* dialog, const QString& sentence);

    // What a bead button's description adds while a practice task names its rod, joined
    // to its deck ("2 of 5 lower beads at the beam, the rod the task names").
    static QString withNote(const QString& deck, const QString& note);

    // The last sentence given to the screen reader; empty before the first.
    const QString& lastSentence() const { return m_last; }

private:
    void say(const QString& sentence);

    BoardSurface* m_surface;
    QString m_last;
};
