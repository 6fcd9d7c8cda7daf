// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start: the page's data taken (begin), the window built in the learner's language
// (start, again as the address's # part changes, with the teacher's list the address or the
// page holds), the first focus, and a fresh frame (newFrame: the start, Reset, File > New,
// Start again).

import { LANGUAGES, chooseLanguage, language, setLanguage, setTexts, translation } from './texts.js';
import { core, startCore, whenReady } from './core.js';
import { buildClient, byId, controls, layout, setLayout } from './window.js';
import { spoken } from './presses.js';
import { buildMenu } from './menus.js';
import { applyTurn, endRound, focusTask, fromCore, round, setStripWritten, startLesson } from './practice.js';
import { rewriteTaskDialogs } from './task_dialogs.js';
import { openTasksFromPage } from './open_box.js';
import { writeFarewell } from './farewell.js';
import { fit, refitOnChange } from './fit.js';
import { startReadAloud } from './speech.js';

export {
  newFrame, focusGiven, begin,
};

// `focus`: View Answers takes the focus (not at the start: see focusOnceLoaded).
function newFrame(focus = true) {
  const old = byId('client');
  const client = buildClient();
  if (old) old.replaceWith(client); else byId('strip').before(client);
  byId('window').hidden = false;
  byId('ended').hidden = true;
  spoken().replaceChildren();
  // A round goes on: its task at hand starts again on the fresh frame, nothing said.
  whenReady(() => applyTurn(fromCore(core._korvinel_new_frame()), { focus: false }));
  if (focus) controls[layout.firstFocus].focus();
}

function start() {
  const chosen = chooseLanguage();
  setLanguage(chosen, LANGUAGES[chosen] || { dir: 'ltr', texts: [], captions: {} });
  document.documentElement.lang = language.replace('_', '-');
  document.documentElement.dir = translation.dir;
  document.title = layout.title;
  byId('title').textContent = layout.title;
  if (round) endRound();
  buildMenu();
  setStripWritten(false);  // in this language: written as a round first opens it
  fit();
  writeFarewell();
  rewriteTaskDialogs();
  newFrame(focusGiven);
  if (!focusGiven) focusOnceLoaded();
  startReadAloud();
  openTasksFromPage();
  openLessonFromPage();
}

// #lesson=N in the page's address opens lesson N (1..8), as a teacher links it or puts it in
// a QR code.
function openLessonFromPage() {
  const asked = /(?:^#|[#&])lesson=([1-9])(?:&|$)/.exec(location.hash);
  if (asked && Number(asked[1]) <= layout.lessons.titles.length) startLesson(Number(asked[1]));
}

// The first focus, once the page has loaded and the browser has told so: Orca 43 does not say
// a focus taken before.
let focusGiven = false;
function focusOnceLoaded() {
  const give = () => requestAnimationFrame(() => requestAnimationFrame(() => {
    focusGiven = true;
    if (document.activeElement !== document.body) return;
    if (round && core) focusTask();
    else if (controls[layout.firstFocus]) controls[layout.firstFocus].focus();
  }));
  if (document.readyState === 'complete') give();
  else window.addEventListener('load', give, { once: true });
}

// The window is built from the layout the page carries and shown whole (the browser paints
// only an empty page before it), as soon as the page's data is unpacked (before this script
// runs, as a rule); meanwhile the core's module compiles off the page's thread, and is
// instantiated once it has (startCore: core.js).
function begin(data) {
  setLayout(data.layout);
  setTexts(data.texts);
  refitOnChange();
  window.addEventListener('hashchange', start);
  start();
  startCore();
}
