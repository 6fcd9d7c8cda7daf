// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bead_button.h"

#include <QAccessible>

BeadButton::BeadButton(int command, QWidget* parent) : PushButton(parent), m_command(command) {}

void BeadButton::setBeadsAtBeam(int beads)
{
    m_beadsAtBeam = beads;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Before Qt 6.8 (Orca 43 alongside) the screen reader reads the description anew each time.
    if (QAccessible::isActive() && hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
#endif
}

void BeadButton::focusInEvent(QFocusEvent* event)
{
    // Qt tells a screen reader of the new focus after this handler: the description it then
    // reads is the deck as it is now, also where it keeps what it was told before.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    PushButton::focusInEvent(event);
}
