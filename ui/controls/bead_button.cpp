// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bead_button.h"

#include <QAccessible>

BeadButton::BeadButton(int command, QWidget* parent) : PushButton(parent), m_command(command) {}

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
