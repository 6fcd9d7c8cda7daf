// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The task editor (Practice > Make Tasks...): the list's title, its tasks as the learner will
// read them, and the fields that make one more. The core holds the list and reads every
// field (tasks_face.cpp): this part hands it what was typed and draws each turn it gives
// back: the rows, the chosen task, the reasons beside the fields, the focus, what is said.

import { accessKey, showCaption, tr } from './texts.js';
import { core, whenReady, withGiven } from './core.js';
import { byId, layout } from './window.js';
import { fromCore, joined, listStarted, phraseText } from './practice.js';
import {
  captioned, labelled, listenInDialog, onPress, sayIn, teacherCaption, writeDialog, writeOnce,
} from './task_dialogs.js';
import { openShareBox } from './share_box.js';

export {
  openEditor,
};

let editor = { tasks: [], chosen: -1, actsOnChosen: false };  // as the core last gave it

// The editor's words in the learner's language, and the kinds of task.
function writeEditor() {
  writeDialog('task-editor', 'editor-title', 'EditorTitle');
  labelled('editor-list-title-label', byId('editor-list-title'), teacherCaption('TitleLabel'));
  showCaption(byId('editor-tasks-label'), teacherCaption('TaskListLabel'));
  byId('editor-tasks').accessKeyLetter = accessKey(teacherCaption('TaskListLabel'));
  labelled('editor-kind-label', byId('editor-kind'), teacherCaption('KindLabel'));
  labelled('editor-rod-label', byId('editor-rod'), teacherCaption('RodLabel'));
  labelled('editor-number-label', byId('editor-number'), teacherCaption('NumberLabel'));
  labelled('editor-rods-label', byId('editor-rods'), teacherCaption('RodsLabel'));
  byId('editor-rods-hint').textContent = phraseText(layout.teacherTasks.rodsHint);
  labelled('editor-hexadecimal-label', byId('editor-hexadecimal'), teacherCaption('HexadecimalBox'));
  labelled('editor-labels-label', byId('editor-labels'), teacherCaption('LabelsBox'));
  captioned([['editor-add', 'AddTask'], ['editor-remove', 'Remove'], ['editor-move-up', 'MoveUp'],
    ['editor-move-down', 'MoveDown'], ['editor-try', 'Try'], ['editor-share', 'Share'], ['editor-close', 'Close']]);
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
  showEditorTasks();
}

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

// An editor's turn carried out: the reasons it settles, the focus it gives (a field says its
// reason with it; the list, whose chosen task or else Add Task takes the keyboard, has its
// reason said), and the sentence it says.
function applyEditorTurn(turn) {
  showProblems(turn.fields, turn.problems);
  if (turn.focus === 'List') {
    const problem = turn.problems.find((p) => p.field === 'List');
    if (problem) sayIn('editor-said', phraseText(problem.why));
    (byId('editor-tasks').querySelector('input:checked') || byId('editor-add')).focus();
  } else if (turn.focus) {
    byId(FIELDS[turn.focus][0]).focus();
  }
  if (turn.said.length) sayIn('editor-said', joined(...turn.said.map(phraseText)));
}

// The editor as the core gives it after an action: the list drawn again where it changed
// (`redraw`: whatever it did), then its turn.
function showEditor(reply, { redraw = reply.turn.changed } = {}) {
  editor = reply;
  if (redraw) showEditorTasks(); else showListButtons();
  applyEditorTurn(reply.turn);
}

// The list as the core holds it, each task the sentence the learner reads, the chosen one
// checked; Remove, Move Up and Move Down offered while a task is chosen.
function showEditorTasks() {
  byId('editor-tasks').replaceChildren(...editor.tasks.map((phrase, index) => {
    const item = document.createElement('li');
    const label = document.createElement('label');
    const radio = document.createElement('input');
    radio.type = 'radio';
    radio.name = 'editor-task';
    radio.value = String(index);
    radio.checked = index === editor.chosen;
    radio.addEventListener('change', () => whenReady(() => {
      editor = fromCore(core._korvinel_editor_choose(index));
      showListButtons();
    }));
    const words = document.createElement('span');
    words.textContent = phraseText(phrase);
    label.append(radio, words);
    item.append(label);
    return item;
  }));
  showListButtons();
}
function showListButtons() {
  for (const id of ['editor-remove', 'editor-move-up', 'editor-move-down']) {
    if (editor.actsOnChosen) byId(id).removeAttribute('aria-disabled'); else byId(id).setAttribute('aria-disabled', 'true');
  }
}

function openEditor() {
  writeOnce(writeEditor, listenInEditor);
  whenReady(() => {
    const dialog = byId('task-editor');
    if (dialog.open) return;
    showEditor(fromCore(core._korvinel_editor_open()), { redraw: true });
    dialog.showModal();
    byId('editor-list-title').focus();
  });
}

function addTask() {
  const kind = chosenKind();
  const typed = [byId('editor-rod').value, byId('editor-number').value, byId('editor-rods').value];
  showEditor(withGiven(typed, () => fromCore(core._korvinel_editor_add(Number(byId('editor-kind').value),
    kind.base && byId('editor-hexadecimal').checked ? 1 : 0, byId('editor-labels').checked ? 1 : 0))));
}

// The list as the editor holds it, with the title as typed (`call`: Try's or Share's): the
// reasons why it cannot be played or shared beside their fields, the first focused; the
// core's answer when it can.
function readyList(call) {
  const result = withGiven([byId('editor-list-title').value], () => fromCore(call()));
  applyEditorTurn(result.turn);
  return result.turn.problems.length === 0 ? result : null;
}

// Try: the list played at once, as the learner will play it.
function tryList() {
  const result = readyList(() => core._korvinel_editor_try());
  if (!result) return;
  byId('task-editor').close();
  listStarted(result.round);
}

// The editor's keys and buttons (set up as it is first written).
function listenInEditor() {
  listenInDialog('task-editor');
  byId('editor-kind').addEventListener('change', () => showKindFields());
  for (const id of ['editor-rod', 'editor-number', 'editor-rods']) {
    byId(id).addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && !event.altKey && !event.ctrlKey && !event.metaKey) {
        event.preventDefault();
        whenReady(addTask);
      }
    });
  }
  onPress('editor-add', addTask);
  onPress('editor-remove', () => showEditor(fromCore(core._korvinel_editor_remove())));
  onPress('editor-move-up', () => showEditor(fromCore(core._korvinel_editor_move(-1))));
  onPress('editor-move-down', () => showEditor(fromCore(core._korvinel_editor_move(1))));
  onPress('editor-try', tryList);
  onPress('editor-share', () => {
    const result = readyList(() => core._korvinel_editor_code());
    if (result) openShareBox(result.code);
  });
  onPress('editor-close', () => byId('task-editor').close());
}
