// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "push_button.h"

// A bead button. To a screen reader (BeadButtonAccessible) it is a push button named after
// its rod and deck ("Rod 3 lower beads") whose description is its deck as the eye sees it
// now ("2 of 5 lower beads at the beam"), read when it takes the focus or when the learner
// asks where the focus is.
//
// A change of the description is told only as the button takes the focus: a press is told
// once, in the conversation's sentence (Orca speaks a focused control's changed description).
// From Qt 6.8 a press tells the focus again, so that Orca 48 drops the description it cached.
class BeadButton : public PushButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BeadButton)

public:
    // The button Command`command` (1..30), its deck at rest.
    BeadButton(int command, QWidget* parent);

    // Command`command()`, 1..30.
    int command() const { return m_command; }
    // After a press: how many beads of the deck stand at the beam now. While the button has
    // the focus, a screen reader that keeps what it read of the button is asked to read it
    // again, silently, so that "where am I" gives the deck as it is now.
    void setBeadsAtBeam(int beads);
    int beadsAtBeam() const { return m_beadsAtBeam; }
    // Whether a practice task names the button's rod: its description then says so.
    void setMarked(bool marked) { m_marked = marked; }
    bool isMarked() const { return m_marked; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    const int m_command;
    int m_beadsAtBeam = 0;
    bool m_marked = false;
};
