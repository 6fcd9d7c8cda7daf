// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice: the round is the core's; the strip below the frame shows it. Builds the strip,
// shows the round as the core tells it, marks the named rod, and starts, checks, shows and
// ends a round, a level's or a teacher's list, whose strip also shows the list's title and,
// at its end, the result line and Copy Result. A lesson is a round of its own kind: its strip
// has its own places and buttons (Back, Again, Next, Next lesson, Practise this), and Show
// me's moves are asked for one at a time, the core's pause apart.

import { applyFont, arg, caption, saidApart, spokenCaption, tr, translation } from './texts.js';
import { core, whenReady } from './core.js';
import { byId, controls, decks, layout, markedRod, numberBox, place, setMarkedRod, svg } from './window.js';
import { describeDeck, say, undescribed } from './presses.js';
import { focusBeforeMenus, showStopEnabled } from './menus.js';
import { copyText } from './task_dialogs.js';
import { fit } from './fit.js';
import { onReadAloudShown, readAloud, sayAgain, speakTurn, switchReadAloud } from './speech.js';

export {
  round, strip, stripOpen, setStripWritten, fromCore, phraseText, phrasesText, joined, stripHeight, applyTurn,
  focusTask, startRound, listStarted, endRound, stopPractising, startLesson,
};

let round = null;   // the strip's scene as the core last gave it; null: no round runs
let roundsStarted = 0;
let strip = {};     // the strip's controls, by the layout's names
let stripWritten = false;
function setStripWritten(written) {
  stripWritten = written;
}
const stripOpen = () => !byId('strip').hidden;
const fromCore = (pointer) => JSON.parse(core.UTF8ToString(pointer));
// A phrase the core chose: translated in its context, with its count, then filled in one
// pass with its values and, after them, its inner phrases, each translated the same way. A
// phrase of no context is shown as it is.
const phraseText = (p) => arg(p.context ? tr(p.context, p.source, p.comment, p.count >= 0 ? p.count : undefined)
  : p.source, ...p.args, ...(p.inner || []).map(phraseText));
const phrasesText = (phrases) => phrases.map(phraseText).join(' ');
const joined = (...sentences) => sentences.filter(Boolean).join(' ');

// A round's seed: fixed in the address (#seed=N: the first round's, each round after it
// the next number), else random.
function seedFor() {
  const fixed = /(?:^#|[#&])seed=(\d{1,15})(?:&|$)/.exec(location.hash);
  if (fixed) return Number(fixed[1]) + roundsStarted;
  const [high, low] = crypto.getRandomValues(new Uint32Array(2));
  return (high >>> 11) * 2 ** 32 + low;
}

function newSeed() {
  const seed = seedFor();
  roundsStarted += 1;
  return seed;
}

function buildStrip() {
  const p = layout.practice;
  const section = byId('strip');
  section.replaceChildren();
  section.setAttribute('aria-label', tr('Practice', p.strip.name));
  section.dir = translation.dir;
  const [width, height] = p.strip.size;
  section.style.width = `${width}px`;
  section.style.height = `${height}px`;
  section.style.backgroundColor = p.strip.fill;
  section.style.color = p.strip.text;
  applyFont(section, layout.fonts.dialog);
  // Placed as the layout has them (placeStrip), mirrored from right to left.
  const at = (name, element) => {
    element.dataset.name = name;
    element.stripRect = (p.strip.controls[name] || {}).rect;
    strip[name] = element;
    return element;
  };
  const text = (name) => {
    const line = at(name, document.createElement('p'));
    line.className = 'strip-text';
    return line;
  };
  const button = (name, action) => {
    const b = at(name, document.createElement('button'));
    b.type = 'button';
    b.className = 'strip-button';
    const inner = document.createElement('span');
    caption(b, inner, tr('Practice', p.strip.controls[name].caption));
    b.append(inner);
    b.addEventListener('click', () => whenReady(action));
    return b;
  };
  strip = {};
  const label = at('AnswerLabel', document.createElement('label'));
  label.className = 'strip-label';
  label.htmlFor = 'answer';
  const labelWords = document.createElement('span');
  caption(label, labelWords, tr('Practice', p.strip.controls.AnswerLabel.caption));
  label.removeAttribute('aria-label');  // named by its words; the box is named by it
  label.removeAttribute('aria-keyshortcuts');
  label.append(labelWords);
  const box = at('AnswerBox', numberBox('answer-box', p.strip.answerMaxLength));
  box.id = 'answer';
  // Named by its label; by the label's words alone where the caption brackets a Latin key.
  const labelText = tr('Practice', p.strip.controls.AnswerLabel.caption);
  if (saidApart(labelText)) box.setAttribute('aria-label', spokenCaption(labelText));
  if (label.accessKeyLetter) box.setAttribute('aria-keyshortcuts', `Alt+${label.accessKeyLetter.toUpperCase()}`);
  applyFont(box, layout.fonts.textBin, false);
  box.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      whenReady(check);
    }
  });
  // Read aloud's switch, with a speaker's picture before its name, and Say again.
  const speaking = p.strip.readAloud;
  const readAloudButton = (name, words, action) => {
    const b = at(name, document.createElement('button'));
    b.type = 'button';
    b.className = 'strip-button read-aloud';
    const inner = document.createElement('span');
    caption(b, inner, tr(speaking.context, words));
    b.append(inner);
    b.addEventListener('click', () => whenReady(action));
    return b;
  };
  const switchButton = readAloudButton('ReadAloud', speaking.caption, switchReadAloud);
  const picture = svg('svg', { viewBox: '0 0 16 16', width: '12', height: '12', 'aria-hidden': 'true', class: 'speaker' });
  picture.append(svg('path', { d: 'M1 6h3l4-4v12l-4-4H1z', fill: 'currentColor' }),
    svg('path', { d: 'M10.5 5.5a3.5 3.5 0 0 1 0 5M12 3a7 7 0 0 1 0 10', fill: 'none', stroke: 'currentColor',
      'stroke-width': '1.3', 'stroke-linecap': 'round' }));
  switchButton.firstChild.prepend(picture);
  const againButton = readAloudButton('SayAgain', speaking.sayAgain, sayAgain);
  const showSwitch = (state) => {
    switchButton.setAttribute('aria-pressed', String(state.on));
    switchButton.title = state.said;
    againButton.disabled = !state.sayAgain;
  };
  onReadAloudShown(showSwitch);
  showSwitch(readAloud);
  const controlsInOrder = {
    ReadAloud: switchButton, SayAgain: againButton,
    AnswerBox: box, Check: button('Check', check), ShowMe: button('ShowMe', showMe),
    Again: button('Again', () => applyTurn(fromCore(core._korvinel_practice_again(newSeed())))),
    NextLevel: button('NextLevel', () => applyTurn(fromCore(core._korvinel_practice_next_level(newSeed())))),
  };
  // A lesson's own buttons, and its words for Show me (lessonCaptions).
  const lessonButton = (name, action) => {
    const b = at(name, document.createElement('button'));
    b.type = 'button';
    b.className = 'strip-button';
    if (name === 'Next' || name === 'NextLesson') applyFont(b, layout.lessons.nextFont);
    const inner = document.createElement('span');
    caption(b, inner, tr('Lessons', layout.lessons.strip.captions[name]));
    b.append(inner);
    b.addEventListener('click', () => whenReady(action));
    b.hidden = true;
    return b;
  };
  const lessonCalls = {
    Next: () => core._korvinel_lesson_next(), NextLesson: () => core._korvinel_lesson_next_lesson(),
    StepAgain: () => core._korvinel_lesson_again(), Back: () => core._korvinel_lesson_back(),
    PractiseThis: () => core._korvinel_lesson_practise(newSeed()),
  };
  const lessonButtons = Object.entries(lessonCalls).map(([name, call]) => lessonButton(name, () => {
    if (round && round.shown[name]) applyTurn(fromCore(call()));
  }));
  // A teacher's list: its title (the teacher's words, shown as text in their own direction),
  // its result line at its end in the feedback's place, and Copy Result in Next level's.
  const title = at('ListTitle', document.createElement('p'));
  title.className = 'strip-text list-title';
  title.append(document.createElement('bdi'));
  const copy = at('CopyResult', document.createElement('button'));
  copy.type = 'button';
  copy.className = 'strip-button';
  const copyWords = document.createElement('span');
  caption(copy, copyWords, tr('Practice', layout.teacherTasks.captions.CopyResult));
  copy.append(copyWords);
  copy.addEventListener('click', () => whenReady(copyResult));
  section.append(title, text('Task'), text('Progress'), label);
  // The controls that take the focus, in the strip's keyboard order, after the frame's.
  for (const name of p.strip.tabOrder) {
    section.append(controlsInOrder[name]);
    if (name === 'NextLevel') section.append(copy, ...lessonButtons);
  }
  section.append(text('Feedback'), text('Result'));
  strip.Progress.classList.add('progress');
  strip.Result.classList.add('result');
  strip.ListTitle.hidden = true;
  strip.Result.hidden = true;
  strip.CopyResult.hidden = true;
  placeStrip('level');
  section.hidden = true;
}

// The strip's controls placed for a level's round, a teacher's list's or a lesson (`kind`:
// 'level', 'list', 'lesson'): as the layout has them, mirrored from right to left.
let placedFor = 'level';
function placeStrip(kind) {
  placedFor = kind;
  const p = layout.practice;
  const lists = layout.teacherTasks.strip;
  const lesson = layout.lessons.strip.controls;
  const [width] = p.strip.size;
  const section = byId('strip');
  section.style.height = `${stripHeight(kind)}px`;
  section.setAttribute('aria-label', kind === 'lesson' ? tr('Lessons', layout.lessons.name) : tr('Practice', p.strip.name));
  const own = { ListTitle: lists.title, Result: lists.result, CopyResult: lists.copyResult };
  for (const [name, element] of Object.entries(strip)) {
    let rect = kind === 'lesson' ? lesson[name] : own[name] || element.stripRect;
    if (!rect) rect = lesson[name] || element.stripRect || own[name];
    let [left, top, w, h] = rect;
    if (kind === 'list' && !own[name]) top += lists.lowered;
    place(element, [translation.dir === 'rtl' ? width - left - w : left, top, w, h]);
  }
  // Show me in a lesson's words, or practice's.
  const showMe = strip.ShowMe;
  if (showMe) {
    caption(showMe, showMe.firstChild, kind === 'lesson' ? tr('Lessons', layout.lessons.strip.captions.ShowMe)
      : tr('Practice', p.strip.controls.ShowMe.caption));
  }
}
const kindOf = (scene) => (scene.lesson ? 'lesson' : scene.teacherList ? 'list' : 'level');
// The strip's height, in the window's pixels, for the round that runs.
const stripHeight = (kind = round ? kindOf(round) : 'level') => (kind === 'lesson' ? layout.lessons.strip.height
  : kind === 'list' ? layout.teacherTasks.strip.height : layout.practice.strip.size[1]);

// The strip as the core's scene has it: the task or the tally, and which controls it offers.
function showScene(scene) {
  round = scene.open ? scene : null;
  if (!round) return;
  if (kindOf(scene) !== placedFor) {
    placeStrip(kindOf(scene));
    fit();
  }
  const shown = (name) => scene.shown[name];
  strip.ListTitle.hidden = !shown('ListTitle');
  strip.ListTitle.firstChild.textContent = scene.title;
  strip.Result.hidden = !shown('Result');
  strip.Feedback.hidden = !shown('Feedback');
  strip.Result.textContent = phrasesText(scene.result);
  strip.Feedback.textContent = phrasesText(scene.feedback);
  strip.Task.textContent = phraseText(scene.task);
  strip.Progress.textContent = scene.progress ? phraseText(scene.progress) : '';
  strip.Progress.hidden = !shown('Progress');
  for (const name of ['AnswerLabel', 'AnswerBox', 'Check', 'ShowMe', 'Again', 'NextLevel', 'CopyResult', 'Back',
    'StepAgain', 'Next', 'NextLesson', 'PractiseThis', 'ReadAloud', 'SayAgain']) {
    showInStrip(strip[name], shown(name));
  }
  markRod(scene.markedRod);
}

// A strip control shown or hidden as the round moves on; the one that has the focus leaves a
// while later (leaveAfterMs), unseen, out of the Tab order and taking no press meanwhile:
// Orca 43 with Chromium says nothing of a focus it handles after the old control has gone.
const leaveAfterMs = 1000;
function showInStrip(control, shown) {
  const onItsWay = control.classList.contains('leaving');
  const leaving = !shown && !control.hidden && (onItsWay || control === document.activeElement);
  if (leaving && onItsWay) return;
  clearTimeout(control.leaveTimer);
  control.classList.toggle('leaving', leaving);
  if (leaving) {
    control.tabIndex = -1;
    control.leaveTimer = setTimeout(() => {
      control.classList.remove('leaving');
      control.removeAttribute('tabindex');
      control.hidden = true;
    }, leaveAfterMs);
    return;
  }
  control.removeAttribute('tabindex');
  control.hidden = !shown;
}

// The named rod marked on the frame, its bead buttons saying so; -1: none.
function markRod(rod) {
  byId('rod-mark')?.remove();
  const before = markedRod;
  setMarkedRod(rod);
  layout.beadButtons.forEach((b, i) => {
    const button = controls[`Command${b.command}`];
    // A button that keeps the focus after a press is described once the focus moves on.
    if (button && (b.rod === before) !== (b.rod === rod) && !undescribed.has(button)) describeDeck(b, decks[i]);
  });
  if (rod < 0 || !controls.TextBin) return;
  const [x, y, w, h] = layout.practice.rodMarks[rod];
  const mark = svg('rect', { id: 'rod-mark', x, y, width: w, height: h });
  mark.style.fill = layout.practice.rodMarkColour;
  byId('client').querySelector('.surface').append(mark);
}

// Every deck described as it is now, after the core set the frame without a press.
function describeDecks() {
  layout.beadButtons.forEach((b, i) => {
    undescribed.delete(controls[`Command${b.command}`]);
    describeDeck(b, decks[i]);
  });
}

// A turn of the conversation as the core gives it (fromCore): the decks described again
// when the frame moved, the strip's scene drawn, the answer box, the focus, then the words
// said. `focus`: the turn's focus taken (not before the page's first focus: start.js).
function applyTurn(turn, { focus = true } = {}) {
  if (!turn) return;
  const leftWithStrip = turn.focus === 'OutOfStrip' && focusLeftWithStrip();
  if (turn.frameMoved) describeDecks();
  if (turn.stripChanged) {
    const scene = turn.scene;
    if (scene.open) openStrip(true);
    showScene(scene);
    if (controls.TextBin) controls.TextBin.hidden = scene.totalHidden;
    if (!scene.open) closeStrip();
    const box = strip.AnswerBox;
    if (box && turn.answer === 'Clear') box.value = '';
    if (box && turn.answer === 'Set') box.value = turn.answerText;
    if (focus) focusOn(turn, leftWithStrip);
    if (box && turn.answer === 'Select') box.select();
    showStopEnabled();
  }
  if (turn.said.length) say(phrasesText(turn.said));
  // Show me in a lesson: its next move a pause on, each with its click; a move of the
  // learner's in between stops them in the core, and the call then changes nothing.
  if (turn.moreMoves) {
    setTimeout(() => whenReady(() => applyTurn(fromCore(core._korvinel_lesson_shown_move()))),
      layout.lessons.showMovePauseMs);
  }
  speakTurn(turn);
}
// Where the turn sends the keyboard: the answer box, Check, Practise again, a bead button;
// out of the strip that goes, to where it was before the menu (page/menus.js).
function focusOn(turn, leftWithStrip) {
  if (turn.focus === 'AnswerBox') strip.AnswerBox.focus();
  else if (turn.focus === 'Check') strip.Check.focus();
  else if (turn.focus === 'Again') strip.Again.focus();
  else if (turn.focus === 'BeadButton') controls[`Command${turn.focusCommand}`].focus();
  else if (['Next', 'NextLesson', 'PractiseThis'].includes(turn.focus)) strip[turn.focus].focus();
  else if (turn.focus === 'ModeButton') (controls.ComHex.hidden ? controls.ComBase : controls.ComHex).focus();
  else if (turn.focus === 'OutOfStrip' && leftWithStrip) focusBeforeMenus();
  else if (controls[turn.focus]) controls[turn.focus].focus();  // ComHide, ComView, TextBin
}
// Whether the keyboard is nowhere, in the strip, or in the menu bar (whose menu gives it back).
function focusLeftWithStrip() {
  const focus = document.activeElement;
  return !focus || focus === document.body || byId('strip').contains(focus) || byId('menubar').contains(focus);
}
// Where the learner works on the task at hand: the answer box, or the named rod's upper
// bead button; Practise again at the round's end (the page's first focus: start.js).
function focusTask() {
  if (!round) return;
  if (round.lesson) {
    const ends = ['Next', 'NextLesson', 'PractiseThis'].find((name) => round.shown[name]);
    if (ends) strip[ends].focus();
    else if (round.shown.AnswerBox) strip.AnswerBox.focus();
    else if (round.markedRod >= 0) controls[`Command${round.markedRod + 1}`].focus();
    else controls.ComView.focus();
    return;
  }
  if (round.shown.Again) strip.Again.focus();
  else if (round.shown.AnswerBox) strip.AnswerBox.focus();
  else controls[`Command${round.markedRod + 1}`].focus();
}

function openStrip(open) {
  if (open && !stripWritten) {
    buildStrip();
    stripWritten = true;
  }
  byId('strip').hidden = !open;
  fit();
}

function startLesson(number) {
  whenReady(() => {
    applyTurn(fromCore(core._korvinel_lesson_start(number)));
  });
}

function startRound(level) {
  whenReady(() => {
    applyTurn(fromCore(core._korvinel_practice_start(level, newSeed())));
  });
}
// A teacher's list the core has just started (Try, Open Tasks, the page's address or its own
// tasks): its turn drawn and said.
const listStarted = applyTurn;

// The result line of a teacher's list at its end, as shown and copied: the core's phrases
// joined by one blank.
const resultLine = () => phrasesText(round.result);
function copyResult() {
  if (round && round.shown.CopyResult) {
    copyText(resultLine(), () => applyTurn(fromCore(core._korvinel_practice_copied())));
  }
}

function check() {
  if (!round || !round.shown.Check) return;
  applyTurn(fromCore(core._korvinel_practice_check()));
}

function showMe() {
  if (!round || !round.shown.ShowMe) return;
  applyTurn(fromCore(core._korvinel_practice_show_answer()));
}

function closeStrip() {
  byId('strip').hidden = true;
  fit();
}
// The round ends: the strip and the mark go, the labels and the box show again.
function endRound({ focus = false } = {}) {
  if (core) applyTurn(fromCore(core._korvinel_practice_stop()), { focus });
  round = null;
  byId('strip').hidden = true;
  showStopEnabled();
  if (controls.TextBin) {
    markRod(-1);
    controls.TextBin.hidden = false;
  }
  fit();
}
function stopPractising() {
  if (round) endRound({ focus: true });
}
