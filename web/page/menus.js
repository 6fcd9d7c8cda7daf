// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar, File, Practice and Lessons, as the WAI-ARIA Authoring Practices' menu bar pattern
// has it: the titles and menus built (buildMenu), opened and closed (openMenu, closeMenus),
// their keys, a press outside an open menu, and where the focus goes back to
// (focusBeforeMenu).

import { accessKey, applyFont, caption, saidApart, showCaption, spokenCaption, tr, translation } from './texts.js';
import { byId, controls, layout } from './window.js';
import { round, startLesson, startRound, stopPractising } from './practice.js';
import { openEditor } from './task_editor.js';
import { openOpenBox } from './open_box.js';
import { farewell } from './farewell.js';
import { newFrame } from './start.js';
import { onReadAloudShown, readAloud, sayAgain, switchReadAloud } from './speech.js';

export {
  menus, buildMenu, openMenu, closeMenus, focusBeforeMenus, watchFocusBeforeMenus,
  closeMenusOnPressOutside, showStopEnabled,
};

// Each menu: its title (a menu item of the bar), the menu, and its items in order.
const menus = [];
function menuTitle(id, text) {
  const title = document.createElement('button');
  title.type = 'button';
  title.id = id;
  title.className = 'menu-title';
  title.setAttribute('role', 'menuitem');
  title.setAttribute('aria-haspopup', 'menu');
  title.setAttribute('aria-expanded', 'false');
  title.setAttribute('aria-controls', `${id}-menu`);
  title.tabIndex = -1;
  caption(title, title, text);
  return title;
}
function menuItem(role, words, key) {
  const item = document.createElement('div');
  item.setAttribute('role', role);
  item.tabIndex = -1;
  const mark = document.createElement('span');
  mark.className = 'check';
  mark.setAttribute('aria-hidden', 'true');
  const text = document.createElement('span');
  text.className = 'words';
  showCaption(text, words);
  item.accessKeyLetter = accessKey(words);
  if (saidApart(words)) item.setAttribute('aria-label', spokenCaption(words));
  item.append(mark, text);
  if (key) {
    item.setAttribute('aria-keyshortcuts', key);
    const shortcut = document.createElement('span');
    shortcut.className = 'shortcut';
    shortcut.setAttribute('aria-hidden', 'true');
    shortcut.dir = 'ltr';
    shortcut.textContent = key;
    item.append(shortcut);
  }
  return item;
}
function buildMenu() {
  const bar = byId('menubar');
  bar.replaceChildren();
  bar.dir = translation.dir;
  applyFont(bar, layout.fonts.dialog);
  menus.length = 0;
  const practice = layout.practice;
  // Read aloud's switch, checked while on, and Say again (F9), offered while it is on.
  const speaking = practice.strip.readAloud;
  const readAloudItem = menuItem('menuitemcheckbox', tr(speaking.context, speaking.caption));
  const sayAgainItem = menuItem('menuitem', tr(speaking.context, speaking.sayAgain), 'F9');
  const showSwitch = (state) => {
    readAloudItem.setAttribute('aria-checked', String(state.on));
    readAloudItem.firstChild.textContent = state.on ? '\u2713' : '';
    sayAgainItem.setAttribute('aria-disabled', String(!state.sayAgain));
  };
  onReadAloudShown(showSwitch);
  showSwitch(readAloud);
  const contents = [
    ['file', tr('Form1', '&File'), [['New', 'F1', () => newFrame()], ['Exit', 'F2', farewell]].map(([name, key, action]) => {
      const item = menuItem('menuitemcheckbox', tr('Form1', name), key);
      item.setAttribute('aria-checked', 'true');  // both items always carry their mark
      item.firstChild.textContent = '\u2713';
      return [item, action];
    })],
    ['practice', tr('Practice', practice.menuTitle), [
      ...practice.levels.map((title, i) => [menuItem('menuitem', tr('Practice', title)), () => startRound(i + 1)]),
      [null],
      [menuItem('menuitem', tr('Practice', layout.teacherTasks.captions.MakeTasksItem)), () => openEditor()],
      [menuItem('menuitem', tr('Practice', layout.teacherTasks.captions.OpenTasksItem)), () => openOpenBox()],
      [null],
      [readAloudItem, () => switchReadAloud()],
      [sayAgainItem, () => sayAgain()],
      [null],
      [menuItem('menuitem', tr('Practice', practice.stop)), () => stopPractising()],
    ]],
    ['lessons', tr('Lessons', layout.lessons.menuTitle), [
      ...layout.lessons.titles.map((title, i) => [menuItem('menuitem', tr('Lessons', title)), () => startLesson(i + 1)]),
      [null],
      [menuItem('menuitem', tr('Lessons', layout.lessons.stop)), () => stopPractising()],
    ]],
  ];
  for (const [id, text, entries] of contents) {
    const holder = document.createElement('div');
    holder.className = 'menu-holder';
    holder.setAttribute('role', 'none');
    const title = menuTitle(id, text);
    const menu = document.createElement('div');
    menu.id = `${id}-menu`;
    menu.className = 'menu';
    menu.setAttribute('role', 'menu');
    menu.setAttribute('aria-label', spokenCaption(text));
    menu.hidden = true;
    const items = [];
    for (const [item, action] of entries) {
      if (!item) {
        const line = document.createElement('div');
        line.setAttribute('role', 'separator');
        menu.append(line);
        continue;
      }
      item.addEventListener('click', () => {
        if (item.getAttribute('aria-disabled') === 'true') return;
        closeMenus();
        action();
      });
      menu.append(item);
      items.push(item);
    }
    const entry = { title, menu, items };
    menus.push(entry);
    title.addEventListener('click', () => (menu.hidden ? openMenu(entry) : closeMenus('before')));
    title.addEventListener('keydown', (event) => titleKey(entry, event));
    // A mouse that comes over another title while a menu is open opens that menu instead,
    // and one over an item takes the keyboard there, so that one item is lit.
    title.addEventListener('pointerenter', (event) => {
      if (event.pointerType === 'mouse' && openMenuEntry() && menu.hidden) openMenu(entry);
    });
    for (const item of items) {
      item.addEventListener('pointermove', (event) => {
        if (event.pointerType === 'mouse' && document.activeElement !== item) item.focus();
      });
    }
    menu.addEventListener('keydown', (event) => menuKey(entry, event));
    holder.append(title, menu);
    bar.append(holder);
  }
  showStopEnabled();
}

// The menu bar as the WAI-ARIA Authoring Practices' menu bar pattern has it, however a menu
// was opened (the mouse, a finger, F10 or its access key): an open menu holds the keyboard,
// its first item focused; Escape closes it and gives the focus to its title; a press
// outside it closes it and does nothing else. The titles stay out of the Tab order, as a
// program's menu bar does: from a title, Escape or Tab goes back where the learner was.
const openMenuEntry = () => menus.find((m) => !m.menu.hidden);
const forwardKey = () => (translation.dir === 'rtl' ? 'ArrowLeft' : 'ArrowRight');
const backwardKey = () => (translation.dir === 'rtl' ? 'ArrowRight' : 'ArrowLeft');
const menuLetter = (event) => (event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey
  ? event.key.toLocaleLowerCase() : '');
const step = (list, from, by) => list[(list.indexOf(from) + by + list.length) % list.length];

// The keys of an open menu: up and down through its items (round from the last to the
// first), Home and End, left and right to the next menu (mirrored from right to left),
// Enter or Space or an item's access key to choose, Escape back to its title, Tab back
// where the learner was.
function menuKey(entry, event) {
  const { items } = entry;
  const at = items.indexOf(document.activeElement);
  const letter = menuLetter(event);
  const keyed = letter ? items.find((i) => i.accessKeyLetter === letter) : null;
  if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
    const from = at >= 0 ? items[at] : items[event.key === 'ArrowDown' ? items.length - 1 : 0];
    step(items, from, event.key === 'ArrowDown' ? 1 : -1).focus();
  } else if (event.key === 'Home' || event.key === 'End') {
    items[event.key === 'Home' ? 0 : items.length - 1].focus();
  } else if (event.key === forwardKey() || event.key === backwardKey()) {
    openMenu(step(menus, entry, event.key === forwardKey() ? 1 : -1));
  } else if (event.key === 'Enter' || event.key === ' ') {
    if (at >= 0) items[at].click();
  } else if (keyed) {
    keyed.focus();
    keyed.click();
  } else if (event.key === 'Escape') {
    closeMenus('title');
  } else if (event.key === 'Tab') {
    closeMenus('before');
  } else {
    return;
  }
  event.preventDefault();
  event.stopPropagation();
}
// The keys of a title whose menu is closed (after Escape): down, Enter or Space opens it at
// its first item, up at its last; left and right, Home and End go from title to title; a
// title's access key opens its menu; Escape and Tab go back where the learner was.
function titleKey(entry, event) {
  const letter = menuLetter(event);
  const keyed = letter ? menus.find((m) => m.title.accessKeyLetter === letter) : null;
  if (event.key === 'ArrowDown' || event.key === 'Enter' || event.key === ' ') {
    openMenu(entry);
  } else if (event.key === 'ArrowUp') {
    openMenu(entry, { last: true });
  } else if (event.key === forwardKey() || event.key === backwardKey()) {
    step(menus, entry, event.key === forwardKey() ? 1 : -1).title.focus();
  } else if (event.key === 'Home' || event.key === 'End') {
    menus[event.key === 'Home' ? 0 : menus.length - 1].title.focus();
  } else if (keyed) {
    openMenu(keyed);
  } else if (event.key === 'Escape' || event.key === 'Tab') {
    focusBeforeMenus();
  } else {
    return;
  }
  event.preventDefault();
  event.stopPropagation();
}

// Where the focus was before the menu bar took it: given back when the menus are left.
let focusBeforeMenu = null;
// Each focus outside the menu bar kept (set up by page.js).
function watchFocusBeforeMenus() {
  document.addEventListener('focusin', (event) => {
    if (!byId('menubar').contains(event.target)) focusBeforeMenu = event.target;
  });
}
// (Or, when that control is gone or hidden, the window's first control.)
function focusBeforeMenus() {
  const before = focusBeforeMenu;
  if (before && document.contains(before) && before.checkVisibility()) before.focus();
  else if (controls[layout.firstFocus]) controls[layout.firstFocus].focus();
}
// File_Click: the menu opens, nothing else happens; its first item (or its last) takes the
// keyboard.
function openMenu(entry, { last = false } = {}) {
  const open = openMenuEntry();
  if (open && open !== entry) {
    open.menu.hidden = true;
    open.title.setAttribute('aria-expanded', 'false');
  }
  entry.menu.hidden = false;
  entry.title.setAttribute('aria-expanded', 'true');
  entry.items[last ? entry.items.length - 1 : 0].focus();
}
// `focus`: 'title', the closed menu's title takes the focus; 'before', the focus goes back
// where it was before the menu bar took it; else it is left to what follows.
function closeMenus(focus) {
  const open = openMenuEntry();
  if (!open) return;
  open.menu.hidden = true;
  open.title.setAttribute('aria-expanded', 'false');
  if (focus === 'title') open.title.focus();
  else if (focus === 'before') focusBeforeMenus();
}
// A press outside an open menu and the titles (a mouse's, a finger's, a pen's) closes it and
// does nothing else: neither the press nor the click it makes reaches what is under it, and
// the focus goes back where it was. (A click a key makes, whose detail is 0, is never held
// back.)
let pressClosedMenu = false;
const inMenus = (target) => menus.some((m) => m.title.contains(target) || m.menu.contains(target));
// Set up by page.js, after the sound's and the bead buttons' handlers of a press.
function closeMenusOnPressOutside() {
  document.addEventListener('pointerdown', (event) => {
    pressClosedMenu = Boolean(openMenuEntry()) && !inMenus(event.target);
    if (!pressClosedMenu) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    closeMenus('before');
  }, { capture: true });
  for (const type of ['mousedown', 'mouseup', 'click', 'contextmenu']) {
    document.addEventListener(type, (event) => {
      if (!pressClosedMenu || (type === 'click' && event.detail === 0)) return;
      if (type === 'click') pressClosedMenu = false;  // the press's last event
      event.preventDefault();
      event.stopImmediatePropagation();
    }, { capture: true });
  }
}
// Stop practising is offered only while a round runs.
// Stop practising while a round runs, Stop the lesson while a lesson does.
function showStopEnabled() {
  for (const [index, lesson] of [[1, false], [2, true]]) {
    const menu = menus[index];
    if (!menu) continue;
    const stop = menu.items[menu.items.length - 1];
    if (round && Boolean(round.lesson) === lesson) stop.removeAttribute('aria-disabled');
    else stop.setAttribute('aria-disabled', 'true');
  }
}
