// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys of the whole window: the access keys (Alt and a caption's letter), F1, F2 and F9
// (Say again) from anywhere in it, and F10 to the menu bar and back.

import { byId, controls } from './window.js';
import { closeMenus, focusBeforeMenus, menus, openMenu } from './menus.js';
import { strip, stripOpen } from './practice.js';
import { farewell } from './farewell.js';
import { newFrame } from './start.js';
import { sayAgain } from './speech.js';

export {
  listenForKeys,
};

function findAccessKey(letter) {
  const candidates = [...Object.values(controls), ...menus.map((m) => m.title),
    ...(stripOpen() ? Object.values(strip) : [])];
  return candidates.find((c) => c && c.accessKeyLetter === letter && !c.hidden && !c.classList.contains('leaving'));
}
// The window's keys (set up by page.js).
function listenForKeys() {
  document.addEventListener('keydown', (event) => {
    if (byId('window').hidden || byId('farewell').open) return;
    if (!event.ctrlKey && !event.metaKey && !event.altKey && (event.key === 'F1' || event.key === 'F2')) {
      event.preventDefault();
      closeMenus();
      if (event.key === 'F1') newFrame(); else farewell();
      return;
    }
    // F9: Say again, from anywhere in the window.
    if (event.key === 'F9' && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      sayAgain();
      return;
    }
    // F10 takes the keyboard to the menu bar, its first menu open, and back again.
    if (event.key === 'F10' && !event.altKey && !event.ctrlKey) {
      event.preventDefault();
      if (byId('menubar').contains(document.activeElement)) {
        closeMenus();
        focusBeforeMenus();
      } else {
        openMenu(menus[0]);
      }
      return;
    }
    if (event.altKey && !event.ctrlKey && !event.metaKey && event.key.length >= 1) {
      const letter = event.key.toLocaleLowerCase();
      let target = findAccessKey(letter);
      // With a Latin layout, the key's place gives the letter (Alt may change event.key).
      if (!target && /^Key[A-Z]$/.test(event.code)) target = findAccessKey(event.code.slice(3).toLowerCase());
      if (!target) return;
      event.preventDefault();
      const menu = menus.find((m) => m.title === target);
      if (menu) {
        openMenu(menu);
      } else {
        closeMenus();
        target.focus();
        target.click();
      }
    }
  });
}
