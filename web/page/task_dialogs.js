// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the dialogs of a teacher's own tasks share (the task editor: task_editor.js, the share
// box: share_box.js, the open box: open_box.js), each a modal dialog of page.html: their
// captions in the learner's language, a sentence said in a dialog, a text copied, and their
// keys and presses.

import { accessKey, caption, fontFamilies, saidApart, showCaption, spokenCaption, tr, translation } from './texts.js';
import { whenReady } from './core.js';
import { byId, layout } from './window.js';
import { focusBeforeMenus } from './menus.js';

export {
  teacherCaption, writeOnce, rewriteTaskDialogs, labelled, captioned, writeDialog, sayIn, copyText, onPress,
  listenInDialog,
};

const teacherCaption = (name) => tr('Practice', layout.teacherTasks.captions[name]);

// Each dialog, with its keys and buttons, is written as it first opens (writeOnce: the page's
// first click never waits for it), and again at each start once it has been
// (rewriteTaskDialogs: the page anew, perhaps in another language).
const written = new Set();  // the writers of the dialogs written, in the order they were
function writeOnce(write, listen) {
  if (written.has(write)) return;
  written.add(write);
  listen();
  write();
}
function rewriteTaskDialogs() {
  for (const write of written) write();
}

// A label's words with its access key underlined; the control it labels is named by them
// (by the words alone where the caption brackets a Latin key) and takes the key.
function labelled(labelId, control, text) {
  showCaption(byId(labelId), text);
  if (saidApart(text)) control.setAttribute('aria-label', spokenCaption(text));
  else control.removeAttribute('aria-label');
  control.accessKeyLetter = accessKey(text);
  if (control.accessKeyLetter) control.setAttribute('aria-keyshortcuts', `Alt+${control.accessKeyLetter.toUpperCase()}`);
  else control.removeAttribute('aria-keyshortcuts');
}
// Each button `[id, caption's name]`, captioned with its access key.
function captioned(buttons) {
  for (const [id, name] of buttons) {
    const button = byId(id);
    button.removeAttribute('aria-label');
    button.removeAttribute('aria-keyshortcuts');
    const words = document.createElement('span');
    button.replaceChildren(words);
    caption(button, words, teacherCaption(name));
  }
}

// The dialog closed, in the learner's direction of writing and the dialogs' face, its title
// the caption `title` (start: the page anew, perhaps in another language).
function writeDialog(id, titleId, title) {
  const dialog = byId(id);
  if (dialog.open) dialog.close();
  dialog.dir = translation.dir;
  dialog.style.fontFamily = fontFamilies(layout.fonts.dialog.family);
  byId(titleId).textContent = spokenCaption(teacherCaption(title));
}

// A sentence said in a dialog's live region (the page's own is inert behind a modal
// dialog), once: a new paragraph each time.
function sayIn(id, sentence) {
  const line = document.createElement('span');
  line.textContent = sentence;
  byId(id).replaceChildren(line);
}

// A text copied for pasting elsewhere: through the clipboard where the page may use it,
// else as a selection copied (a page served over plain http). "Copied." is said in `said`
// (a live region) once it is.
async function copyText(text, said) {
  let copied = false;
  try {
    await navigator.clipboard.writeText(text);
    copied = true;
  } catch {
    const focus = document.activeElement;
    const box = document.createElement('textarea');
    box.value = text;
    box.className = 'unseen';
    box.setAttribute('aria-hidden', 'true');
    (focus?.closest('dialog') || document.body).append(box);
    box.select();
    try {
      copied = document.execCommand('copy');
    } catch {
      copied = false;
    }
    box.remove();
    focus?.focus();
  }
  if (copied) said(teacherCaption('Copied'));
}

// ---- Keys and presses of the dialogs ----
// In an open dialog, Alt and an underlined letter takes the keyboard to its control there
// (and presses a button, ticks a box); the window's keys (F1, F2, F10, its access keys)
// wait while a dialog is open. Escape closes it (the browser's own).
function dialogKey(dialog, event) {
  if (event.altKey && !event.ctrlKey && !event.metaKey && event.key.length >= 1) {
    const controls = [...dialog.querySelectorAll('button, input, select, textarea, ol')]
      .filter((c) => c.accessKeyLetter && c.checkVisibility());
    const find = (letter) => controls.find((c) => c.accessKeyLetter === letter);
    let target = find(event.key.toLocaleLowerCase());
    if (!target && /^Key[A-Z]$/.test(event.code)) target = find(event.code.slice(3).toLowerCase());
    if (target) {
      event.preventDefault();
      if (target.tagName === 'OL') {
        (target.querySelector('input:checked') || target.querySelector('input'))?.focus();
      } else {
        target.focus();
        if (target.tagName === 'BUTTON' || target.type === 'checkbox') target.click();
      }
    }
  }
  event.stopPropagation();
}
const offered = (id) => byId(id).getAttribute('aria-disabled') !== 'true';
const onPress = (id, action) => byId(id).addEventListener('click', () => {
  if (offered(id)) whenReady(action);
});
// The dialog's keys; closed, it gives the keyboard back where it was (the browser gives it
// back to the control that opened it, where there is one still shown).
function listenInDialog(id) {
  const dialog = byId(id);
  dialog.addEventListener('keydown', (event) => dialogKey(dialog, event));
  dialog.addEventListener('close', () => {
    const focus = document.activeElement;
    if (!focus || focus === document.body || focus.closest('dialog:not([open])')) focusBeforeMenus();
  });
}
