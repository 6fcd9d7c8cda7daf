// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser face of the counting frame. It builds the window from the layout the core's
// tables give (written into the page by the build), forwards every click and key to the
// core, and shows what the core sets through Module.page, its side of the window interface. It holds no rule of the
// frame: cycles, sums, number reading and hexadecimal all happen in the core; so do a practice
// round's tasks, their checking and the words said of them, which the page translates and shows.
// This is the entry module; its parts, one module for each concern in page/, only declare.
// Here the handlers they add to the whole document are set up, in an order that matters
// (handlers of one event run in the order added: the menus' handler of a press outside an
// open menu, which stops the press, after the sound's and the bead buttons' note of it; the
// farewell's handlers of clicks and of the focus after the menus'), then the page starts once
// its data is unpacked (unpack.js). make_page.py has esbuild join them into one script.

import { readyAudioOnPresses } from './page/sound.js';
import { noteFingerPresses } from './page/window.js';
import { describeOnceFocusSettles } from './page/presses.js';
import { closeMenusOnPressOutside, watchFocusBeforeMenus } from './page/menus.js';
import { listenForFarewell } from './page/farewell.js';
import { listenForKeys } from './page/keys.js';
import { begin } from './page/start.js';
import { listenForFirstTouch } from './page/speech.js';

listenForFirstTouch();
readyAudioOnPresses();
noteFingerPresses();
describeOnceFocusSettles();
watchFocusBeforeMenus();
closeMenusOnPressOutside();
listenForFarewell();
listenForKeys();

const data = window.korvinelPageData;
if (data.value) begin(data.value); else data.promise.then(begin);
