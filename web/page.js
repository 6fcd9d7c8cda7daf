// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser face of the counting frame. It builds the window from the layout the core's
// tables give (written into the page by the build), forwards every click and key to the
// core, and shows what the core sets through Module.page, its side of the window interface. It holds no rule of the
// frame: cycles, sums, number reading and hexadecimal all happen in the core; so do a practice
// round's tasks, their checking and the words said of them, which the page translates and shows.
// Its parts, one file for each concern in page/, are put in this one function by make_page.py,
// in the order it lists them: they share its scope, and each says what it holds for the others.
'use strict';

(() => {
  // {{PARTS}}
})();
