// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's own tasks: the task editor (Practice > Make Tasks...), the share box (its
// code, its link with a QR code of it, and a copy of this page that opens into the list) and
// the open box (Practice > Open Tasks...), each a modal dialog of page.html, and the list a
// page opens with (its address's #tasks=, its own meta korvinel-tasks). The core holds the
// editor's list, reads every field and writes and reads every code: this part hands it what
// was typed and shows what it says.

import qrcode from 'qrcode-generator';
import { accessKey, caption, fontFamilies, showCaption, spokenCaption, tr, translation } from './texts.js';
import { core, whenReady, withGiven } from './core.js';
import { byId, layout } from './window.js';
import { focusBeforeMenus } from './menus.js';
import { fromCore, joined, listStarted, phraseText } from './practice.js';
import { focusGiven } from './start.js';

export {
  writeTaskDialogs, openEditor, copyText, openOpenBox, openTasksFromPage, listenInTaskDialogs,
};

const teacherCaption = (name) => tr('Practice', layout.teacherTasks.captions[name]);
const fromCoreText = (pointer) => core.UTF8ToString(pointer);
const TASK_DIALOGS = ['task-editor', 'share-tasks', 'open-tasks'];
let editorTasks = [];  // the editor's list as the core last gave it: each task's phrase
let editorChosen = -1; // the chosen task of the list; -1: none
let sharedCode = '';   // the code the share box shows
let savedAddress = ''; // the address of the last page saved, given back when the next is

// A label's words with its access key underlined; the control it labels is named by them
// (by the words alone where the caption brackets a Latin key) and takes the key.
function labelled(labelId, control, text) {
  showCaption(byId(labelId), text);
  const words = spokenCaption(text);
  if (words !== text.replace(/&(&?)/g, '$1')) control.setAttribute('aria-label', words);
  else control.removeAttribute('aria-label');
  control.accessKeyLetter = accessKey(text);
  if (control.accessKeyLetter) control.setAttribute('aria-keyshortcuts', `Alt+${control.accessKeyLetter.toUpperCase()}`);
  else control.removeAttribute('aria-keyshortcuts');
}
function captioned(id, text) {
  const button = byId(id);
  button.removeAttribute('aria-label');
  button.removeAttribute('aria-keyshortcuts');
  const words = document.createElement('span');
  button.replaceChildren(words);
  caption(button, words, text);
}

// The dialogs' words in the learner's language, and the kinds of task; the dialogs closed
// (start: the page anew, perhaps in another language).
function writeTaskDialogs() {
  for (const id of TASK_DIALOGS) {
    const dialog = byId(id);
    if (dialog.open) dialog.close();
    dialog.dir = translation.dir;
    dialog.style.fontFamily = fontFamilies(layout.fonts.dialog.family);
  }
  byId('editor-title').textContent = spokenCaption(teacherCaption('EditorTitle'));
  labelled('editor-list-title-label', byId('editor-list-title'), teacherCaption('TitleLabel'));
  const list = byId('editor-tasks');
  showCaption(byId('editor-tasks-label'), teacherCaption('TaskListLabel'));
  list.accessKeyLetter = accessKey(teacherCaption('TaskListLabel'));
  labelled('editor-kind-label', byId('editor-kind'), teacherCaption('KindLabel'));
  labelled('editor-rod-label', byId('editor-rod'), teacherCaption('RodLabel'));
  labelled('editor-number-label', byId('editor-number'), teacherCaption('NumberLabel'));
  labelled('editor-rods-label', byId('editor-rods'), teacherCaption('RodsLabel'));
  byId('editor-rods-hint').textContent = teacherCaption('RodsHint');
  labelled('editor-hexadecimal-label', byId('editor-hexadecimal'), teacherCaption('HexadecimalBox'));
  labelled('editor-labels-label', byId('editor-labels'), teacherCaption('LabelsBox'));
  const buttons = [['editor-add', 'AddTask'], ['editor-remove', 'Remove'], ['editor-move-up', 'MoveUp'],
    ['editor-move-down', 'MoveDown'], ['editor-try', 'Try'], ['editor-share', 'Share'], ['editor-close', 'Close'],
    ['share-copy-code', 'CopyCode'], ['share-copy-link', 'CopyLink'], ['share-save', 'SavePage'],
    ['share-close', 'Close'], ['open-start', 'Start'], ['open-cancel', 'Cancel']];
  for (const [id, name] of buttons) captioned(id, teacherCaption(name));
  const kind = byId('editor-kind');
  const chosen = kind.value;
  kind.replaceChildren(...layout.teacherTasks.kinds.map((k, index) => {
    const option = document.createElement('option');
    option.value = String(index);
    option.textContent = tr('Practice', k.name);
    return option;
  }));
  kind.value = chosen || '0';
  showKindFields({ defaults: !chosen });
  byId('share-title').textContent = spokenCaption(teacherCaption('ShareTitle'));
  labelled('share-code-label', byId('share-code'), teacherCaption('CodeLabel'));
  labelled('share-link-label', byId('share-link'), teacherCaption('LinkLabel'));
  byId('share-qr').alt = spokenCaption(teacherCaption('QrCode'));
  byId('open-title').textContent = spokenCaption(teacherCaption('OpenTitle'));
  labelled('open-code-label', byId('open-code'), teacherCaption('OpenLabel'));
  if (core) showEditorTasks();
}

// ---- The editor ----
const FIELDS = {
  Title: ['editor-list-title', 'editor-list-title-why'],
  Kind: ['editor-kind', null],
  Rod: ['editor-rod', 'editor-rod-why'],
  Number: ['editor-number', 'editor-number-why'],
  Rods: ['editor-rods', 'editor-rods-why'],
  List: [null, 'editor-list-why'],
};
const chosenKind = () => layout.teacherTasks.kinds[Number(byId('editor-kind').value)];

// The fields the chosen kind uses show, the others hide with their reasons; `defaults`: the
// rod labels' box as the kind has it.
function showKindFields({ defaults = true } = {}) {
  const kind = chosenKind();
  for (const [id, show, field] of [['rod', kind.rod, 'Rod'], ['number', kind.number, 'Number'], ['rods', kind.rods, 'Rods'],
    ['hexadecimal', kind.base, null]]) {
    byId(`editor-${id}-field`).hidden = !show;
    if (!show && field) showProblems([field], []);
  }
  if (defaults) byId('editor-labels').checked = kind.labelsShown;
}

// Each field's reason beside it, or none; the field marked invalid while it has one.
function showProblems(fields, problems) {
  for (const field of fields) {
    const [input, why] = FIELDS[field];
    const problem = problems.find((p) => p.field === field);
    if (why) byId(why).textContent = problem ? phraseText(problem.why) : '';
    if (!input) continue;
    if (problem) byId(input).setAttribute('aria-invalid', 'true');
    else byId(input).removeAttribute('aria-invalid');
  }
}
// The first field with a reason takes the focus, which says its reason (its description);
// a reason of the list alone, which has no field to take the focus, is said.
function focusProblem(problems) {
  const order = ['Title', 'Kind', 'Rod', 'Number', 'Rods', 'List'];
  const first = order.find((field) => problems.some((p) => p.field === field));
  if (first === 'List') {
    sayIn('editor-said', byId('editor-list-why').textContent);
    (byId('editor-tasks').querySelector('input:checked') || byId('editor-add')).focus();
  } else if (first) {
    byId(FIELDS[first][0]).focus();
  }
}

// A sentence said in a dialog's live region (the page's own is inert behind a modal
// dialog), once: a new paragraph each time.
function sayIn(id, sentence) {
  const line = document.createElement('span');
  line.textContent = sentence;
  byId(id).replaceChildren(line);
}

// The list as the core holds it, each task the sentence the learner reads, the chosen one
// checked; Remove, Move Up and Move Down offered where they can act.
function showEditorTasks(tasks = editorTasks, { focus = false } = {}) {
  editorTasks = tasks;
  if (editorChosen >= editorTasks.length) editorChosen = editorTasks.length - 1;
  const list = byId('editor-tasks');
  list.replaceChildren(...editorTasks.map((phrase, index) => {
    const item = document.createElement('li');
    const label = document.createElement('label');
    const radio = document.createElement('input');
    radio.type = 'radio';
    radio.name = 'editor-task';
    radio.value = String(index);
    radio.checked = index === editorChosen;
    radio.addEventListener('change', () => {
      editorChosen = index;
      showListButtons();
    });
    const words = document.createElement('span');
    words.textContent = phraseText(phrase);
    label.append(radio, words);
    item.append(label);
    return item;
  }));
  showListButtons();
  if (focus && editorChosen >= 0) list.querySelector('input:checked').focus();
}
function showListButtons() {
  const offer = (id, offered) => {
    if (offered) byId(id).removeAttribute('aria-disabled'); else byId(id).setAttribute('aria-disabled', 'true');
  };
  offer('editor-remove', editorChosen >= 0);
  offer('editor-move-up', editorChosen > 0);
  offer('editor-move-down', editorChosen >= 0 && editorChosen < editorTasks.length - 1);
}

function openEditor() {
  whenReady(() => {
    const editor = byId('task-editor');
    if (editor.open) return;
    showEditorTasks(fromCore(core._korvinel_editor_tasks()));
    editor.showModal();
    byId('editor-list-title').focus();
  });
}

function addTask() {
  const kind = chosenKind();
  const typed = [byId('editor-rod').value, byId('editor-number').value, byId('editor-rods').value];
  const result = withGiven(typed, () => fromCore(core._korvinel_editor_add(Number(byId('editor-kind').value),
    kind.base && byId('editor-hexadecimal').checked ? 1 : 0, byId('editor-labels').checked ? 1 : 0)));
  showProblems(['Kind', 'Rod', 'Number', 'Rods', 'List'], result.problems);
  if (!result.added) {
    focusProblem(result.problems);
    return;
  }
  editorChosen = result.tasks.length - 1;
  showEditorTasks(result.tasks);
  sayIn('editor-said', phraseText(result.tasks[editorChosen]));
}

function removeTask() {
  if (editorChosen < 0) return;
  const removed = editorChosen;
  const tasks = fromCore(core._korvinel_editor_remove(removed));
  editorChosen = Math.min(removed, tasks.length - 1);
  showEditorTasks(tasks);
  if (editorChosen < 0) byId('editor-add').focus();
}

function moveTask(by) {
  const to = editorChosen + by;
  if (editorChosen < 0 || to < 0 || to >= editorTasks.length) return;
  const moved = fromCore(core._korvinel_editor_move(editorChosen, by));
  editorChosen = to;
  showEditorTasks(moved.tasks);
  // The button pressed keeps the focus while it can act again, else the moved task takes it.
  if (!offered(by < 0 ? 'editor-move-up' : 'editor-move-down')) byId('editor-tasks').querySelector('input:checked').focus();
  sayIn('editor-said', joined(phraseText(moved.tasks[to]), phraseText(moved.place)));
}

// The list as the editor holds it, with the title as typed: the reasons why it cannot be
// played or shared beside their fields, the first field focused; true when it can.
function listReady(result) {
  const problems = result.problems || [];
  showProblems(['Title', 'List'], problems);
  if (problems.length) focusProblem(problems);
  return problems.length === 0;
}

// Try: the list played at once, as the learner will play it.
function tryList() {
  const result = withGiven([byId('editor-list-title').value], () => fromCore(core._korvinel_editor_try()));
  if (!listReady(result)) return;
  byId('task-editor').close();
  listStarted(result.turn);
}

// ---- The share box ----
const servedOverWeb = () => location.protocol === 'http:' || location.protocol === 'https:';

function openShareBox() {
  const result = withGiven([byId('editor-list-title').value], () => fromCore(core._korvinel_editor_code()));
  if (!listReady(result)) return;
  sharedCode = result.code;
  byId('share-code').value = sharedCode;
  const overWeb = servedOverWeb();
  byId('share-link-part').hidden = !overWeb;
  byId('share-said').replaceChildren();
  if (overWeb) {
    const link = withGiven([location.href, sharedCode], () => fromCoreText(core._korvinel_task_link()));
    byId('share-link').value = link;
    drawQrCode(link);
  }
  byId('share-tasks').showModal();
  byId('share-code').focus();
}

// The link as a QR code (Debian's qrcode-generator, built into the page), each module 8
// pixels with the four modules of margin a reader needs; the page shows it large enough to
// be read from across a classroom.
function drawQrCode(link) {
  qrcode.stringToBytes = qrcode.stringToBytesFuncs['UTF-8'];
  const code = qrcode(0, 'M');
  code.addData(link, 'Byte');
  code.make();
  byId('share-qr').src = code.createDataURL(8, 32);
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

// The page's own file, byte for byte: the template make_page.py wrote into the page's data,
// with the text of each script and of the style read back from the page (HTML gives a raw-
// text element's text back exactly as written). null where the page has lost an element.
function ownFile() {
  const template = window.korvinelPageData.value.page;
  let file = template.pieces[0];
  for (let i = 0; i < template.ids.length; ++i) {
    const element = byId(template.ids[i]);
    if (!element) return null;
    file += element.textContent + template.pieces[i + 1];
  }
  return file;
}

// Save Page with These Tasks: the page's own file with the code as its tasks (the core's
// pageWithTasks), downloaded as korvinel-tasks.html.
function savePage() {
  const file = ownFile();
  if (file === null) return;
  const saved = withGiven([file, sharedCode], () => fromCoreText(core._korvinel_page_with_tasks()));
  if (!saved) return;
  if (savedAddress) URL.revokeObjectURL(savedAddress);
  savedAddress = URL.createObjectURL(new Blob([saved], { type: 'text/html' }));
  const link = document.createElement('a');
  link.href = savedAddress;
  link.download = 'korvinel-tasks.html';
  link.hidden = true;
  byId('share-tasks').append(link);
  link.click();
  link.remove();
}

// ---- The open box, and the list a page opens with ----
function openOpenBox({ text = '', problem = null } = {}) {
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
// The dialogs' keys and buttons (set up by page.js).
function listenInTaskDialogs() {
  for (const id of TASK_DIALOGS) {
    const dialog = byId(id);
    dialog.addEventListener('keydown', (event) => dialogKey(dialog, event));
    // Closed, the dialog gives the keyboard back where it was (the browser gives it back to
    // the control that opened it, where there is one still shown).
    dialog.addEventListener('close', () => {
      const focus = document.activeElement;
      if (!focus || focus === document.body || focus.closest('dialog:not([open])')) focusBeforeMenus();
    });
  }
  byId('editor-kind').addEventListener('change', () => showKindFields());
  for (const id of ['editor-rod', 'editor-number', 'editor-rods']) {
    byId(id).addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && !event.altKey && !event.ctrlKey && !event.metaKey) {
        event.preventDefault();
        whenReady(addTask);
      }
    });
  }
  byId('open-code').addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.shiftKey && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      whenReady(startFromOpenBox);
    }
  });
  onPress('editor-add', addTask);
  onPress('editor-remove', removeTask);
  onPress('editor-move-up', () => moveTask(-1));
  onPress('editor-move-down', () => moveTask(1));
  onPress('editor-try', tryList);
  onPress('editor-share', openShareBox);
  onPress('editor-close', () => byId('task-editor').close());
  onPress('share-copy-code', () => copyText(sharedCode, (s) => sayIn('share-said', s)));
  onPress('share-copy-link', () => copyText(byId('share-link').value, (s) => sayIn('share-said', s)));
  onPress('share-save', savePage);
  onPress('share-close', () => byId('share-tasks').close());
  onPress('open-start', startFromOpenBox);
  onPress('open-cancel', () => byId('open-tasks').close());
}
