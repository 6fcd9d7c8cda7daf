// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The open box (Practice > Open Tasks...), which takes a task code or the link that holds it,
// and the list a page opens with (its address's #tasks=, its own meta korvinel-tasks). The
// core reads the code (tasks_face.cpp); a list that can be played starts as a round.

import { core, whenReady, withGiven } from './core.js';
import { byId } from './window.js';
import { fromCore, listStarted, phraseText } from './practice.js';
import { focusGiven } from './start.js';
import {
  captioned, labelled, listenInDialog, onPress, sayIn, teacherCaption, writeDialog, writeOnce,
} from './task_dialogs.js';

export {
  openOpenBox, openTasksFromPage,
};

// The open box's words in the learner's language.
function writeOpenBox() {
  writeDialog('open-tasks', 'open-title', 'OpenTitle');
  labelled('open-code-label', byId('open-code'), teacherCaption('OpenLabel'));
  captioned([['open-start', 'Start'], ['open-cancel', 'Cancel']]);
}

function openOpenBox({ text = '', problem = null } = {}) {
  writeOnce(writeOpenBox, listenInOpenBox);
  const box = byId('open-tasks');
  if (box.open) return;
  byId('open-code').value = text;
  showOpenProblem(problem);
  box.showModal();
  byId('open-code').focus();
}
function showOpenProblem(sentence) {
  if (sentence) {
    sayIn('open-why', sentence);
    byId('open-code').setAttribute('aria-invalid', 'true');
  } else {
    byId('open-why').replaceChildren();
    byId('open-code').removeAttribute('aria-invalid');
  }
}
// Start: the code's list starts as a round; a code that cannot be read gets its one
// sentence in the box, said, and nothing else changes.
function startFromOpenBox() {
  const result = withGiven([byId('open-code').value], () => fromCore(core._korvinel_tasks_open()));
  if (!result.started) {
    showOpenProblem(phraseText(result.problem));
    byId('open-code').focus();
    return;
  }
  byId('open-tasks').close();
  listStarted(result.turn);
}

// The list of the page's address (#tasks=CODE), else of the page's own meta
// korvinel-tasks (a saved page's), started as the page opens (start); one that cannot be
// read opens the open box with its code and the sentence why.
function openTasksFromPage() {
  const fromAddress = /(?:^#|[#&])tasks=/.test(location.hash);
  const meta = document.head.querySelector('meta[name="korvinel-tasks"]');
  const text = fromAddress ? location.hash : (meta ? meta.content.trim() : '');
  if (!text) return;
  whenReady(() => {
    const result = withGiven([text], () => fromCore(core._korvinel_tasks_open()));
    if (result.started) {
      listStarted(result.turn, { focus: focusGiven });
    } else {
      const code = /tasks=([^&#\s]*)/.exec(text);
      openOpenBox({ text: fromAddress && code ? code[1] : text, problem: phraseText(result.problem) });
    }
  });
}

// The open box's keys and buttons (set up as it is first written).
function listenInOpenBox() {
  listenInDialog('open-tasks');
  byId('open-code').addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.shiftKey && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      whenReady(startFromOpenBox);
    }
  });
  onPress('open-start', startFromOpenBox);
  onPress('open-cancel', () => byId('open-tasks').close());
}
