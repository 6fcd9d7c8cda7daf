// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_interfaces.h"

#include <QAccessible>

#include "bead_button_accessible.h"
#include "surface_accessible.h"

// Hands Qt both factories from the initialiser of a function-local static, which the language runs
// once, even when several first calls come at the same time.
void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(&BoardSurfaceAccessible::factory);
        QAccessible::installFactory(&BeadButtonAccessible::factory);
        return true;
    }();
    Q_UNUSED(installed);
}
