// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bead_button_accessible.h"

#include "bead_button.h"
#include "frame_words.h"
#include "qt_layout.h"

// Presents a bead button to assistive technology as a push button whose description is its current
// deck. The factory wraps only bead buttons; on null it leaves the object to other factories.
// Reading and pressing both go through the live widget, so no copy of its state is kept here.
QAccessibleInterface* BeadButtonAccessible::factory(const QString& /*className*/, QObject* object)
{
    if (auto* button = qobject_cast<BeadButton*>(object)) {
        return new BeadButtonAccessible(button);
    }
    return nullptr;
}

BeadButtonAccessible::BeadButtonAccessible(BeadButton* button) : QAccessibleWidget(button, QAccessible::Button)
{
    addControllingSignal(QStringLiteral("clicked()"));
}

BeadButton* BeadButtonAccessible::button() const
{
    // The cast holds because the constructor accepts nothing but a BeadButton.
    return static_cast<BeadButton*>(widget());
}

QString BeadButtonAccessible::text(QAccessible::Text t) const
{
    // The description is the deck, not the tooltip (the longer help, for the eye).
    if (t == QAccessible::Description) {
        // Read afresh on each request, so the description follows the beads as they move.
        const int command = button()->command();
        const int atBeam = button()->beadsAtBeam();
        return translatedPhrase(button()->isMarked() ? deckWithNotePhrase(command, atBeam)
                                                     : deckPhrase(command, atBeam));
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State BeadButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // True only while the button is held down; it says nothing about the deck.
    state.pressed = button()->isDown();
    return state;
}

QStringList BeadButtonAccessible::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled()) {
        names << pressAction();
    }
    return names + QAccessibleWidget::actionNames();
}

void BeadButtonAccessible::doAction(const QString& actionName)
{
    // Enabled is tested again because the button may have changed since its actions were listed.
    if (actionName == pressAction() && widget()->isEnabled()) {
        button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList BeadButtonAccessible::keyBindingsForAction(const QString& actionName) const
{
    // A bead button has no access key: it is reached with Tab.
    Q_UNUSED(actionName);
    return {};
}
