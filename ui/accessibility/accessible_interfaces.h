// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes the screen reader see the counting frame's painted labels and the bead buttons'
// decks through their own accessible interfaces. Installed once per process, before any
// of these controls is asked for its interface; calling it again does nothing.
void installAccessibleInterfaces();
