// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice: the round is the core's; the strip below the frame shows it. Builds the strip,
// shows the round as the core tells it, marks the named rod, and starts, checks, shows and
// ends a round, a level's or a teacher's list, whose strip also shows the list's title and,
// at its end, the result line and Copy Result.

import { applyFont, arg, caption, saidApart, spokenCaption, tr, translation } from './texts.js';
import { core, whenReady } from './core.js';
import { byId, controls, decks, layout, markedRod, numberBox, place, setMarkedRod, svg } from './window.js';
import { describeDeck, say, undescribed } from './presses.js';
import { focusBeforeMenu, showStopEnabled } from './menus.js';
import { copyText } from './tasks.js';
import { fit } from './fit.js';

export {
  round, strip, stripOpen, setStripWritten, fromCore, phraseText, joined, stripHeight, taskStarted,
  focusTask, startRound, listStarted, endRound, stopPractising,
};

let round = null;   // the round as the core tells it (korvinel_practice_round); null: none runs
let roundsStarted = 0;
let strip = {};     // the strip's controls, by the layout's names
let stripWritten = false;
function setStripWritten(written) {
  stripWritten = written;
}
const stripOpen = () => !byId('strip').hidden;
const fromCore = (pointer) => JSON.parse(core.UTF8ToString(pointer));
// A phrase the core chose: translated, with its count, then filled in one pass with its
// values and, after them, its inner phrases, each translated the same way.
const phraseText = (p) => arg(tr('Practice', p.source, undefined, p.count >= 0 ? p.count : undefined), ...p.args,
  ...(p.inner || []).map(phraseText));
const joined = (...sentences) => sentences.filter(Boolean).join(' ');

// A round's seed: fixed in the address (#seed=N: the first round's, each round after it
// the next number), else random.
function seedFor() {
  const fixed = /(?:^#|[#&])seed=(\d{1,15})(?:&|$)/.exec(location.hash);
  if (fixed) return Number(fixed[1]) + roundsStarted;
  const [high, low] = crypto.getRandomValues(new Uint32Array(2));
  return (high >>> 11) * 2 ** 32 + low;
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
  const controlsInOrder = {
    AnswerBox: box, Check: button('Check', check), ShowMe: button('ShowMe', showMe),
    Again: button('Again', () => (round.teacherList ? listAgain() : startRound(round.level))),
    NextLevel: button('NextLevel', () => startRound(round.level + 1)),
  };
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
    if (name === 'NextLevel') section.append(copy);
  }
  section.append(text('Feedback'), text('Result'));
  strip.Progress.classList.add('progress');
  strip.Result.classList.add('result');
  strip.ListTitle.hidden = true;
  strip.Result.hidden = true;
  strip.CopyResult.hidden = true;
  placeStrip(false);
  section.hidden = true;
}

// The strip's controls placed for a level's round, or for a teacher's list (`teacherList`):
// as the layout has them, mirrored from right to left.
function placeStrip(teacherList) {
  const p = layout.practice;
  const lists = layout.teacherTasks.strip;
  const [width] = p.strip.size;
  const section = byId('strip');
  section.style.height = `${stripHeight(teacherList)}px`;
  const own = { ListTitle: lists.title, Result: lists.result, CopyResult: lists.copyResult };
  for (const [name, element] of Object.entries(strip)) {
    let [left, top, w, h] = own[name] || element.stripRect;
    if (teacherList && !own[name]) top += lists.lowered;
    place(element, [translation.dir === 'rtl' ? width - left - w : left, top, w, h]);
  }
}
// The strip's height, in the window's pixels, for the round that runs.
const stripHeight = (teacherList = Boolean(round && round.teacherList)) =>
  (teacherList ? layout.teacherTasks.strip.height : layout.practice.strip.size[1]);

// The strip as the round stands: the task or the tally, and which controls it offers.
function showRound() {
  round = fromCore(core._korvinel_practice_round());
  const finished = round.finished;
  const list = round.teacherList;
  if (list !== !strip.ListTitle.hidden) {
    placeStrip(list);
    fit();
  }
  strip.ListTitle.hidden = !list;
  strip.ListTitle.firstChild.textContent = list ? round.title : '';
  strip.Result.hidden = !(list && finished);
  strip.Feedback.hidden = list && finished;  // the result line takes its place
  strip.Result.textContent = list && finished ? resultLine() : '';
  strip.Task.textContent = phraseText(finished ? round.tally : round.task);
  strip.Progress.textContent = finished ? '' : phraseText(round.progress);
  strip.Progress.hidden = finished;
  showInStrip(strip.AnswerLabel, !finished && round.typed);
  showInStrip(strip.AnswerBox, !finished && round.typed);
  showInStrip(strip.Check, !finished);
  showInStrip(strip.ShowMe, !finished && round.mayShowAnswer);
  showInStrip(strip.Again, finished);
  showInStrip(strip.NextLevel, finished && !list && round.level < round.lastLevel);
  showInStrip(strip.CopyResult, finished && list);
  markRod(finished ? -1 : round.rod);
  showStopEnabled();
}

// A strip control shown or hidden as the round moves on. The one that has the focus leaves
// a while later (leaveAfterMs), unseen, out of the Tab order and taking no press meanwhile,
// once the control that takes the focus from it (see focusTask) has it and a screen reader
// has surely been told so. A screen reader that handles the new focus only after the old
// control has gone from the page takes the focus for its own guess at where the learner is,
// and says nothing of it (Orca with Chromium: at a round's end, the answer box or Check gives
// way to Practise again, which went unsaid when Orca was slower than two frames); told of
// the focus while the old control is still there, it says it, as it says the desktop's.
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

// A task's start as the frame shows it: the box hidden while the task hides it.
function taskStarted({ keepAnswer = false } = {}) {
  showRound();
  describeDecks();
  if (round.finished) return;
  controls.TextBin.hidden = round.hidesTotal;
  if (!keepAnswer) strip.AnswerBox.value = '';
}
// Where the learner works next: the answer box, or the named rod's upper bead button.
function focusTask() {
  if (round.finished) strip.Again.focus();
  else if (round.typed) strip.AnswerBox.focus();
  else controls[`Command${round.rod + 1}`].focus();
}

function openStrip(open) {
  if (open && !stripWritten) {
    buildStrip();
    stripWritten = true;
  }
  byId('strip').hidden = !open;
  fit();
}

function startRound(level) {
  whenReady(() => {
    core._korvinel_practice_start(level, seedFor());
    roundsStarted += 1;
    roundStarted();
  });
}
// The round the core has just started shown, its first task said; `focus`: where the
// learner works takes the focus (not before the page's first focus: start.js).
function roundStarted({ focus = true } = {}) {
  openStrip(true);
  strip.Feedback.textContent = '';
  taskStarted();
  say(joined(phraseText(round.progress), phraseText(round.task)));
  if (focus) focusTask();
}
// A teacher's list, started by the core (Try, Open Tasks, the page's address or its own
// tasks), or the same list again from its first task.
const listStarted = roundStarted;
function listAgain() {
  core._korvinel_list_again();
  roundStarted();
}

// The result line of a teacher's list at its end, as shown and copied: the core's phrases
// joined by one blank.
const resultLine = () => round.result.map(phraseText).join(' ');
function copyResult() {
  if (round && round.finished && round.teacherList) copyText(resultLine(), say);
}

function check() {
  if (!round || round.finished) return;
  const result = fromCore(core._korvinel_practice_check());
  if (!result) return;
  const verdict = phraseText(result.verdict);
  strip.Feedback.textContent = verdict;
  if (result.right) {
    taskStarted();
    say(round.finished ? joined(verdict, round.teacherList ? resultLine() : phraseText(round.tally))
      : joined(verdict, phraseText(round.progress), phraseText(round.task)));
    focusTask();
  } else {
    showRound();
    say(verdict);
    if (round.typed) {
      strip.AnswerBox.focus();
      strip.AnswerBox.select();
    }
  }
}

function showMe() {
  if (!round || !round.mayShowAnswer) return;
  const result = fromCore(core._korvinel_practice_show_answer());
  if (!result) return;
  if (round.typed) strip.AnswerBox.value = result.answerText;
  const solution = phraseText(result.solution);
  strip.Feedback.textContent = solution;
  showRound();
  describeDecks();
  say(solution);
  // Show me has gone: Check moves on.
  if (!round.mayShowAnswer) strip.Check.focus();
}

// The round ends: the strip and the mark go, the labels and the box show again.
function endRound() {
  if (core) core._korvinel_practice_stop();
  round = null;
  byId('strip').hidden = true;
  showStopEnabled();
  if (controls.TextBin) {
    markRod(-1);
    core._korvinel_view_click();
    controls.TextBin.hidden = false;
  }
  fit();
}
function stopPractising() {
  if (!round) return;
  const focus = document.activeElement;
  const lost = !focus || focus === document.body || byId('strip').contains(focus) || byId('menubar').contains(focus);
  endRound();
  if (!lost) return;
  const before = focusBeforeMenu;
  if (before && document.contains(before) && !byId('strip').contains(before) && !byId('menubar').contains(before)
    && before.checkVisibility()) before.focus();
  else controls.ComView.focus();
}
