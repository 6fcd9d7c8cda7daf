// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken_feedback.h"

#include <QAccessible>
#include <QMessageBox>
#include <QWidget>

#include "board_surface.h"
#include "frame_words.h"
#include "layout.h"
#include "qt_layout.h"
#include "surface_accessible.h"

QString SpokenFeedback::deckState(int command, int beadsAtBeam)
{
    return translatedPhrase(deckPhrase(command, beadsAtBeam));
}

QString SpokenFeedback::beadButtonHelp(int command)
{
    return translatedPhrase(beadButtonHelpPhrase(command));
}

void SpokenFeedback::prepareFarewell(QMessageBox& box)
{
    // Orca 48 reads an alert's text of fewer than three words only as its description; Orca 43
    // reads the text, and would read a description again.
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
    if (sentence.isEmpty()) {
        return;
    }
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
