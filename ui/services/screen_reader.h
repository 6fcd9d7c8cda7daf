// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a screen reader runs on the desktop, as the desktop's accessibility status says
// (the AT-SPI bus's org.a11y.Status ScreenReaderEnabled, which a screen reader such as Orca
// sets as it starts). Asked on the session bus with a short bound; no answer: none runs.
bool screenReaderRunning();
