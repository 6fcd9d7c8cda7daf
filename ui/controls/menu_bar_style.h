// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QStyle;

// The style for the window's menu bar: the application's own, except that Alt pressed and
// released alone does not move the keyboard focus into the menu bar, as on GNOME. The File
// menu still opens with Alt+F, and the window's access keys (Alt+H, Alt+V, Alt+D, Alt+B)
// never leave the focus there.
//
// Why: while a screen reader runs, Qt hands every key to the accessibility registry and
// delivers it once the answer is back. The menu bar then sees the Alt of an access key
// again after the key itself, and may take its release for a lone Alt: the focus ended on
// "File" after Alt+H, and the next Space or Tab went to the menu instead of the window.
// How late the answer comes depends on how busy the machine is, so the fault came and went.
//
// One style for the whole program, owned by the application object.
QStyle* menuBarStyle();
