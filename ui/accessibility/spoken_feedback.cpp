// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken_feedback.h"

#include <QAccessible>
#include <QMessageBox>
#include <QWidget>

#include "board_surface.h"
#include "board.h"
#include "layout.h"
#include "qt_layout.h"
#include "surface_accessible.h"

QString SpokenFeedback::deckState(int command, int beadsAtBeam)
{
    return isUpperCommand(command)
               ? tr("%n of 2 upper beads at the beam", "a bead button's deck, as the eye sees it", beadsAtBeam)
               : tr("%n of 5 lower beads at the beam", "a bead button's deck, as the eye sees it", beadsAtBeam);
}

QString SpokenFeedback::beadButtonHelp(int command)
{
    // Rods are counted from the right, as a learner reads place values: rod 1 holds the ones.
    return tr("Moves one bead worth %1 on rod %2 from the right: towards the beam, then back")
        .arg(isUpperCommand(command) ? 5 : 1)
        .arg(rodOfCommand(command) + 1);
}

void SpokenFeedback::beadPressed(int command, const BoardState& state, bool leftHexadecimal)
{
    const int rod = rodOfCommand(command);
    QString sentence = deckState(command, ::beadsAtBeam(command, state));
    // The rod's label only while the learner can see it: hidden, it is not given away.
    if (m_surface->isLabelVisible(rod)) {
        sentence = tr("%1, rod %2: %3", "a bead press: the deck as the eye sees it, the rod, its label")
                       .arg(sentence)
                       .arg(rod + 1)
                       .arg(m_surface->labelCaption(rod));
    }
    if (leftHexadecimal) {
        sentence = tr("%1, %2", "a bead press that ended hexadecimal mode: what it says, then the mode it is in now")
                       .arg(sentence, translatedText("Form1", kLabBaseCaption));
    }
    say(sentence);
}

QString SpokenFeedback::withNote(const QString& deck, const QString& note)
{
    if (note.isEmpty()) {
        return deck;
    }
    // The same joining of two phrases, with the same comma, as a bead press's sentence.
    return tr("%1, %2", "a bead press that ended hexadecimal mode: what it says, then the mode it is in now")
        .arg(deck, note);
}

void SpokenFeedback::answersShown(bool shown)
{
    say(shown ? tr("Answers shown") : tr("Answers hidden"));
}

void SpokenFeedback::modeSwitched(const QString& boxText)
{
    const QString mode = translatedText("Form1", m_surface->isLabHexVisible() ? kLabHexCaption : kLabBaseCaption);
    say(tr("%1, total %2", "a mode switch: the mode, then the number in the box").arg(mode, boxText));
}

void SpokenFeedback::prepareFarewell(QMessageBox& box)
{
    // A screen reader reads the text of an alert as the alert appears. Orca 48 (Debian 13,
    // with Qt 6.8) reads only texts of three words or more, and "Good Bye!" has two, unless
    // the alert has a description: give it the farewell as its description. Orca 43
    // (Debian 12, with Qt 6.4) reads the text itself, and would read a description again.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    box.setAccessibleDescription(box.text());
#else
    Q_UNUSED(box);
#endif
}

void SpokenFeedback::sayInDialog(QWidget* dialog, const QString& sentence)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleAnnouncementEvent event(dialog, sentence);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
    QWidget* focused = dialog->focusWidget();
    if (focused == nullptr) {
        return;
    }
    const QString description = focused->accessibleDescription();
    focused->setAccessibleDescription(QString());
    focused->setAccessibleDescription(sentence);
    focused->setAccessibleDescription(description);
#endif
}

void SpokenFeedback::say(const QString& sentence)
{
    m_last = sentence;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!QAccessible::isActive()) {
        return;
    }
    // From the window: a screen reader may drop a second event of a kind from a control
    // within a fraction of a second (Orca 48 does), never one from the window itself.
    // Assertive: a sentence answers the key just pressed, and a newer one replaces an older.
    QAccessibleAnnouncementEvent event(m_surface->window(), sentence);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
    // The status region keeps the sentence, and tells it when a screen reader listens.
    if (auto* frame = dynamic_cast<BoardSurfaceAccessible*>(QAccessible::queryAccessibleInterface(m_surface))) {
        frame->announce(sentence);
    }
#endif
}
