// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icon.h"

#include <QCoreApplication>

#include "korvinel.xpm"

namespace {

struct Icons {
    QPixmap picture{korvinel_xpm};
    QIcon icon{picture};
};

Icons* g_icons = nullptr;

Icons& icons()
{
    if (g_icons == nullptr) {
        g_icons = new Icons;
        // Released while the application still runs, before the window system goes.
        qAddPostRoutine([] {
            delete g_icons;
            g_icons = nullptr;
        });
    }
    return *g_icons;
}

} // namespace

const QPixmap& korvinelIcon()
{
    return icons().picture;
}

const QIcon& korvinelWindowIcon()
{
    return icons().icon;
}
