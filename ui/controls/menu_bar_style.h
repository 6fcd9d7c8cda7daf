// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QStyle;

// The style for the window's menu bar: the application's own, except that Alt pressed and
// released alone does not move the keyboard focus into the menu bar, as on GNOME. The File
// menu still opens with Alt+F, and the window's access keys (Alt+H, Alt+V, Alt+D, Alt+B)
// never leave the focus there.
//
// Why: Qt 6.4 and 6.8 with a screen reader deliver an access key's Alt late, which the menu
// bar takes for a lone Alt.
//
// One style for the whole program, owned by the application object.
QStyle* menuBarStyle();
