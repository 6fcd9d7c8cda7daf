// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice in the browser: the Practice menu, the strip below the frame, a round played to
// its end with the mouse, with a finger on an upright phone and with the keyboard alone,
// what the live region says, and the page given back as it was when practice stops. The
// round is fixed by the address (#seed=N); the tests read each task as the learner does.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  launch, open, press, find, axNodes, focusedName, readouts, spoken, settled, SHOTS,
} from './harness.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const upper = (rod) => `Rod ${rod} upper beads`;
const lower = (rod) => `Rod ${rod} lower beads`;
const LEVEL = [null, 'Level 1: set a rod, 1 to 9', 'Level 2: set a rod, 1 to 15', 'Level 3: read a rod',
  'Level 4: hexadecimal digits', 'Level 5: add up the rods', 'Level 6: write in hexadecimal'];

// The strip as the learner sees it once settled (a control that had the focus leaves a while
// after the focus has moved on: page/practice.js, showInStrip): its lines and the controls it
// shows.
async function stripOf(s) {
  await settled(s);
  return s.page.evaluate(() => {
    const strip = document.getElementById('strip');
    const shown = (name) => strip.querySelector(`[data-name="${name}"]`)?.checkVisibility() ?? false;
    return {
      open: strip.checkVisibility(),
      task: strip.querySelector('[data-name="Task"]')?.textContent,
      progress: strip.querySelector('[data-name="Progress"]')?.textContent,
      feedback: strip.querySelector('[data-name="Feedback"]')?.textContent,
      shown: ['AnswerBox', 'Check', 'ShowMe', 'Again', 'NextLevel'].filter(shown),
      answer: strip.querySelector('#answer')?.value,
      mark: document.getElementById('rod-mark') ? Number(document.getElementById('rod-mark').getAttribute('x')) : null,
    };
  });
}
const windowBox = (s) => s.page.evaluate(() => {
  const r = document.getElementById('window').getBoundingClientRect();
  return [r.left, r.top, r.width, r.height];
});

// What a task asks, read from its sentence: the value to set and the rod, or the number to
// write in hexadecimal.
function asked(task) {
  let m = /^Show (\d+) on rod (\d+)\.$/.exec(task);
  if (m) return { value: Number(m[1]), rod: Number(m[2]) };
  m = /^Write (\d+) in hexadecimal\.$/.exec(task);
  if (m) return { hex: Number(m[1]).toString(16).toUpperCase() };
  throw new Error(`a task this test does not play: ${task}`);
}
// A hexadecimal answer as other keyboards type it.
const arabicIndic = (text) => text.replace(/[0-9]/g, (d) => String.fromCharCode(0x0660 + Number(d)));
const fullWidth = (text) => text.replace(/[0-9A-F]/g, (c) => String.fromCharCode(c.charCodeAt(0) + 0xFEE0));

// The presses that set `value` on a rod at rest: the upper deck 5 or 10, the lower the rest.
function pressesFor(value) {
  const upperPresses = value >= 10 ? 2 : value >= 5 ? 1 : 0;
  return { upperPresses, lowerPresses: value - 5 * upperPresses };
}

async function setRod(s, { value, rod }, tap = false) {
  const { upperPresses, lowerPresses } = pressesFor(value);
  for (let i = 0; i < upperPresses; ++i) await press(s, 'button', upper(rod), { tap });
  for (let i = 0; i < lowerPresses; ++i) await press(s, 'button', lower(rod), { tap });
}

async function startLevel(s, level, tap = false) {
  await press(s, 'menuitem', 'Practice', { tap });
  await press(s, 'menuitem', LEVEL[level], { tap });
}

test('the Practice menu: after File, its levels, a separator, a teacher\'s tasks, and Stop practising, offered only while a round runs', async () => {
  const s = await open(browser);
  try {
    const titles = (await axNodes(s.cdp)).filter((n) => n.role === 'menuitem').map((n) => [n.name, n.keyshortcuts]);
    assert.deepEqual(titles, [['File', 'Alt+F'], ['Practice', 'Alt+P'], ['Lessons', 'Alt+L']]);
    await s.page.keyboard.press('Alt+P');
    assert.equal((await find(s.cdp, 'menuitem', 'Practice')).expanded, true);
    assert.equal(await focusedName(s.cdp), LEVEL[1]);
    const menu = (await axNodes(s.cdp)).filter((n) => ['menuitem', 'separator', 'menuitemcheckbox'].includes(n.role)
      && !['File', 'Practice', 'Lessons'].includes(n.name));
    assert.deepEqual(menu.map((n) => n.role === 'separator' ? '-' : n.name), [...LEVEL.slice(1), '-', 'Make Tasks...', 'Open Tasks...', '-',
      'Read aloud', 'Say again', '-', 'Stop practising']);
    const stop = await s.page.evaluate(() => document.querySelector('#practice-menu [role="menuitem"]:last-child')
      .getAttribute('aria-disabled'));
    assert.equal(stop, 'true', 'Stop practising is not offered before a round');
    // Left and right go from menu to menu; Escape gives the focus to the menu's title, and
    // from there back where it was.
    await s.page.keyboard.press('ArrowLeft');
    assert.equal((await find(s.cdp, 'menuitem', 'File')).expanded, true);
    assert.equal(await focusedName(s.cdp), 'New');
    await s.page.keyboard.press('ArrowRight');
    assert.equal(await focusedName(s.cdp), LEVEL[1]);
    await s.page.keyboard.press('End');
    await s.page.keyboard.press('Enter');
    assert.equal((await stripOf(s)).open, false, 'Stop practising did nothing without a round');
    await s.page.keyboard.press('Escape');
    assert.equal(await focusedName(s.cdp), 'Practice');
    assert.equal((await find(s.cdp, 'menuitem', 'Practice')).expanded, false);
    await s.page.keyboard.press('Escape');
    assert.equal(await focusedName(s.cdp), 'View Answers');
  } finally {
    await s.context.close();
  }
});

test('a round with the mouse: a wrong answer and its feedback, Show me after two, the end and its tally, again, stop', async () => {
  const s = await open(browser, { hash: '#seed=7' });
  try {
    const [rest, before] = [await readouts(s), await windowBox(s)];
    await startLevel(s, 1);
    let strip = await stripOf(s);
    assert.equal(strip.open, true);
    assert.ok(await find(s.cdp, 'region', 'Practice'));
    const first = asked(strip.task);
    assert.ok(first.rod >= 1 && first.rod <= 3 && first.value >= 1 && first.value <= 9, strip.task);
    assert.equal(strip.progress, 'Task 1 of 10');
    assert.deepEqual(strip.shown, ['Check'], 'a task set on the frame: no answer box, no Show me yet');
    assert.equal(await spoken(s), `Task 1 of 10 ${strip.task}`);
    assert.equal(await focusedName(s.cdp), upper(first.rod), 'the focus on the named rod');
    // The named rod is marked, under its label, and its bead buttons say so.
    assert.equal(strip.mark, 488 - 32 * (first.rod - 1) + 4);
    assert.equal((await find(s.cdp, 'button', upper(first.rod))).description,
      '0 of 2 upper beads at the beam, the rod the task names');
    assert.equal((await find(s.cdp, 'button', lower(first.rod))).description,
      '0 of 5 lower beads at the beam, the rod the task names');
    const other = first.rod === 1 ? 2 : 1;
    assert.doesNotMatch((await find(s.cdp, 'button', upper(other))).description, /task/);
    assert.ok((await readouts(s)).labelsShown.every(Boolean), 'level 1 shows the labels');

    // Two wrong tries: the frame untouched, then one bead too few.
    await press(s, 'button', 'Check');
    const wrong = `Not yet: rod ${first.rod} shows 0, the task asks for ${first.value}.`;
    assert.equal((await stripOf(s)).feedback, wrong);
    assert.equal(await spoken(s), wrong);
    assert.equal(await focusedName(s.cdp), 'Check', 'the focus stays');
    assert.deepEqual((await stripOf(s)).shown, ['Check']);
    assert.notEqual(first.value, 1, 'the round of seed 7 asks for more than one bead first');
    await press(s, 'button', lower(first.rod));
    await press(s, 'button', 'Check');
    assert.equal(await spoken(s), `Not yet: rod ${first.rod} shows 1, the task asks for ${first.value}.`);
    assert.deepEqual((await stripOf(s)).shown, ['Check', 'ShowMe']);
    await press(s, 'button', 'Show me');
    assert.equal(await spoken(s), `Rod ${first.rod} now shows ${first.value}.`);
    assert.equal((await readouts(s)).labels[first.rod - 1], String(first.value));
    assert.equal(await focusedName(s.cdp), 'Check', 'Show me is gone: Check moves on');
    await press(s, 'button', 'Check');
    strip = await stripOf(s);
    assert.equal(strip.feedback, 'Right!');
    assert.equal(strip.progress, 'Task 2 of 10');
    assert.equal(await spoken(s), `Right! Task 2 of 10 ${strip.task}`);
    assert.deepEqual((await readouts(s)).labels, Array(15).fill('0'), 'the next task starts from a frame at rest');

    // The other nine, right at the first try.
    for (let index = 2; index <= 10; ++index) {
      strip = await stripOf(s);
      assert.equal(strip.progress, `Task ${index} of 10`);
      const task = asked(strip.task);
      assert.equal(await focusedName(s.cdp), upper(task.rod));
      await setRod(s, task);
      await press(s, 'button', 'Check');
    }
    strip = await stripOf(s);
    assert.equal(strip.task, '9 of 10 right at the first try.');
    assert.equal(strip.feedback, 'Right!');
    assert.deepEqual(strip.shown, ['Again', 'NextLevel']);
    assert.equal(strip.mark, null, 'the mark goes with the task');
    assert.equal(await spoken(s), 'Right! 9 of 10 right at the first try.');
    assert.equal(await focusedName(s.cdp), 'Practise again');
    assert.ok(await find(s.cdp, 'button', 'Next level'));

    await press(s, 'button', 'Practise again');
    strip = await stripOf(s);
    assert.equal(strip.progress, 'Task 1 of 10');
    assert.equal(strip.feedback, '');
    assert.equal(await spoken(s), `Task 1 of 10 ${strip.task}`);

    // Stop practising gives back the page as it was.
    await press(s, 'menuitem', 'Practice');
    await press(s, 'menuitem', 'Stop practising');
    assert.equal((await stripOf(s)).open, false);
    assert.equal((await axNodes(s.cdp)).filter((n) => n.role === 'region').length, 0);
    assert.deepEqual(await windowBox(s), before, 'the window at its size and place');
    const r = await readouts(s);
    assert.ok(r.labelsShown.every(Boolean));
    assert.equal(r.box !== undefined && await s.page.evaluate(() => document.querySelector('.text-bin').checkVisibility()), true);
    assert.equal((await stripOf(s)).mark, null);
    assert.ok((await axNodes(s.cdp)).every((n) => !/task/.test(n.description)), 'no bead button names a task');
    assert.equal(await focusedName(s.cdp), upper(asked(strip.task).rod), 'the focus where it was before the menu');
    assert.deepEqual([rest.mode, s.log.errors, s.log.console], [['Base 10'], [], []]);
  } finally {
    await s.context.close();
  }
});

// Where the window (menu bar, frame and strip) stands in the part of the page the learner sees.
const inView = (s) => s.page.evaluate(() => {
  const w = document.getElementById('window').getBoundingClientRect();
  const strip = document.getElementById('strip').getBoundingClientRect();
  const v = window.visualViewport;
  return { window: [w.left, w.top, w.right, w.bottom], strip: strip.height, view: [v.width, v.height], zoom: v.scale };
});

test('an upright phone (360x740): frame and strip in view together, a round played with a finger', async () => {
  const s = await open(browser, { hash: '#seed=11', viewport: { width: 360, height: 740 }, deviceScaleFactor: 3,
    hasTouch: true, isMobile: true });
  try {
    await startLevel(s, 2, true);
    await settled(s);
    const g = await inView(s);
    const [left, top, right, bottom] = g.window;
    assert.ok(left >= -0.5 && top >= -0.5 && right <= g.view[0] + 0.5 && bottom <= g.view[1] + 0.5,
      `the window ${g.window.map(Math.round)} in the view ${g.view}`);
    assert.ok(Math.abs(right - left - g.view[0]) < 1, 'as wide as the phone');
    assert.ok(g.strip > 0 && g.zoom === 1);
    let strip = await stripOf(s);
    assert.ok(!(await readouts(s)).labelsShown.some(Boolean), 'level 2 hides the labels');
    assert.equal(await s.page.evaluate(() => document.querySelector('.text-bin').checkVisibility()), false,
      'and the box, which would give the answer away');
    const first = asked(strip.task);
    // One wrong try: a bead on another rod.
    await press(s, 'button', lower(first.rod === 15 ? 14 : first.rod + 1), { tap: true });
    await press(s, 'button', 'Check', { tap: true });
    assert.match((await stripOf(s)).feedback, /^Not yet: /);
    await press(s, 'button', 'Reset', { tap: true });
    for (let index = 1; index <= 10; ++index) {
      strip = await stripOf(s);
      assert.equal(strip.progress, `Task ${index} of 10`);
      await setRod(s, asked(strip.task), true);
      await press(s, 'button', 'Check', { tap: true });
      console.log(strip.task, (await stripOf(s)).feedback, JSON.stringify((await readouts(s)).labels));
    }
    strip = await stripOf(s);
    assert.equal(strip.task, '9 of 10 right at the first try.');
    await s.page.screenshot({ path: `${SHOTS}/korvinel-web-practice-phone-end.png` });
    await press(s, 'button', 'Next level', { tap: true });
    strip = await stripOf(s);
    assert.match(strip.task, /^How much does rod \d+ show\?$/, 'level 3');
    assert.equal(strip.progress, 'Task 1 of 10');
  } finally {
    await s.context.close();
  }
});

test('a round with the keyboard alone: the strip after the box, Enter checks, the text kept selected when wrong', async () => {
  const s = await open(browser, { hash: '#seed=5' });
  try {
    await s.page.keyboard.press('Alt+P');
    await s.page.keyboard.press('6');
    let strip = await stripOf(s);
    assert.deepEqual(strip.shown, ['AnswerBox', 'Check']);
    assert.equal(await focusedName(s.cdp), 'Answer:', 'the answer box, named by its label');
    assert.equal(await spoken(s), `Task 1 of 10 ${strip.task}`);
    const first = asked(strip.task);
    // The strip's controls follow the box in the keyboard order.
    await s.page.keyboard.press('Shift+Tab');
    assert.equal(await focusedName(s.cdp), 'Total');
    await s.page.keyboard.press('Tab');
    await s.page.keyboard.press('Tab');
    assert.equal(await focusedName(s.cdp), 'Check');
    await s.page.keyboard.press('Alt+A');
    assert.equal(await focusedName(s.cdp), 'Answer:');

    await s.page.keyboard.type('zz');
    await s.page.keyboard.press('Enter');
    const unreadable = 'Not yet: the hexadecimal digits are 0 to 9 and A to F.';
    assert.equal((await stripOf(s)).feedback, unreadable);
    assert.equal(await spoken(s), unreadable);
    assert.equal(await focusedName(s.cdp), 'Answer:');
    assert.deepEqual(await s.page.evaluate(() => [document.activeElement.selectionStart, document.activeElement.selectionEnd]),
      [0, 2], 'the wrong answer selected, to be typed over');
    await s.page.keyboard.type('1');
    await s.page.keyboard.press('Enter');
    const wrong = `Not yet: you wrote 1, which is 1; the task asks for ${parseInt(first.hex, 16)}.`;
    assert.equal(await spoken(s), wrong);
    assert.deepEqual((await stripOf(s)).shown, ['AnswerBox', 'Check', 'ShowMe']);
    await s.page.keyboard.press('Alt+M');
    assert.equal((await stripOf(s)).answer, first.hex);
    assert.equal(await spoken(s), `The answer is ${first.hex}.`);
    assert.equal(await focusedName(s.cdp), 'Answer:', 'the answer in the box, where Enter checks it');
    await s.page.keyboard.press('Enter');
    strip = await stripOf(s);
    assert.equal(await spoken(s), `Right! Task 2 of 10 ${strip.task}`);
    assert.equal(await focusedName(s.cdp), 'Answer:');
    assert.equal(strip.answer, '', 'a new task, an empty box');

    for (let index = 2; index <= 10; ++index) {
      strip = await stripOf(s);
      // Typed as a learner may: with the digits of an Arabic keyboard beside Latin letters,
      // in a CJK input method's full width, with blanks, lower case, a prefix.
      const { hex } = asked(strip.task);
      const answer = index === 2 ? arabicIndic(hex) : index === 3 ? fullWidth(hex)
        : index % 2 ? ` 0x${hex.toLowerCase()} ` : hex;
      await s.page.keyboard.type(answer);
      await s.page.keyboard.press('Enter');
      if (index <= 3) {
        assert.match(await spoken(s), /^Right! Task \d+ of 10 /, `${answer} read as ${hex}`);
      }
    }
    strip = await stripOf(s);
    assert.equal(strip.task, '9 of 10 right at the first try.');
    assert.deepEqual(strip.shown, ['Again'], 'no level after the last');
    assert.equal(await focusedName(s.cdp), 'Practise again');
    await s.page.keyboard.press('Alt+P');
    await s.page.keyboard.press('End');
    await s.page.keyboard.press('Enter');
    assert.equal((await stripOf(s)).open, false);
    assert.equal(await focusedName(s.cdp), 'View Answers');
  } finally {
    await s.context.close();
  }
});

test('during a round: Reset and F1 keep the round and set the task again; View Answers shows labels and box and helps', async () => {
  const s = await open(browser, { hash: '#seed=3' });
  try {
    await startLevel(s, 2);
    const strip = await stripOf(s);
    const task = asked(strip.task);
    await press(s, 'button', lower(task.rod));
    await press(s, 'button', 'Check');
    const feedback = (await stripOf(s)).feedback;
    assert.match(feedback, /^Not yet: /);
    await press(s, 'button', 'Reset');
    let after = await stripOf(s);
    assert.deepEqual([after.task, after.progress, after.feedback], [strip.task, strip.progress, feedback]);
    assert.deepEqual((await readouts(s)).labels, Array(15).fill('0'), 'a fresh frame');
    assert.ok(!(await readouts(s)).labelsShown.some(Boolean), 'the task\'s start: labels hidden');
    assert.equal(after.mark, 488 - 32 * (task.rod - 1) + 4, 'the rod marked on the fresh frame');
    assert.equal(await focusedName(s.cdp), 'View Answers');
    await s.page.keyboard.press('F1');
    after = await stripOf(s);
    assert.deepEqual([after.task, after.progress, after.open], [strip.task, strip.progress, true]);
    await press(s, 'button', 'View Answers');
    const r = await readouts(s);
    assert.ok(r.labelsShown.every(Boolean));
    assert.equal(await s.page.evaluate(() => document.querySelector('.text-bin').checkVisibility()), true);
    await press(s, 'button', 'Hide Answers');
    assert.equal(await s.page.evaluate(() => document.querySelector('.text-bin').checkVisibility()), false);
    for (let index = 1; index <= 10; ++index) {
      await setRod(s, asked((await stripOf(s)).task));
      await press(s, 'button', 'Check');
    }
    assert.equal((await stripOf(s)).task, '9 of 10 right at the first try.', 'the task whose labels were viewed was helped');
  } finally {
    await s.context.close();
  }
});

test('the strip after the farewell and in another language: the end ends the round, a new language starts without one', async () => {
  const s = await open(browser, { hash: '#seed=2' });
  try {
    await startLevel(s, 3);
    assert.equal((await stripOf(s)).open, true);
    await s.page.keyboard.press('F2');
    await s.page.keyboard.press('Enter');
    await s.page.waitForFunction(() => !document.getElementById('ended').hidden, null, { timeout: 10000 });
    await press(s, 'button', 'Start again');
    assert.equal((await stripOf(s)).open, false);
    assert.ok((await readouts(s)).labelsShown.every(Boolean));
    await startLevel(s, 1);
    await s.page.evaluate(() => { location.hash = '#lang=ar&seed=2'; });
    await s.page.waitForFunction(() => document.documentElement.lang === 'ar', null, { timeout: 10000 });
    assert.equal((await stripOf(s)).open, false);
    assert.equal((await stripOf(s)).mark, null);
  } finally {
    await s.context.close();
  }
});

// The contrast of two computed CSS colours (rgb(...)) as WCAG 2 measures it: 1 (none) to 21.
function contrast(a, b) {
  const luminance = (css) => {
    const [r, g, b] = css.match(/[\d.]+/g).slice(0, 3).map((v) => {
      const c = Number(v) / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [dark, light] = [luminance(a), luminance(b)].sort((x, y) => x - y);
  return (light + 0.05) / (dark + 0.05);
}

test('the strip on the frame\'s ground, its words readable in a light and in a dark colour scheme', async () => {
  for (const colorScheme of ['light', 'dark']) {
    const s = await open(browser, { hash: '#seed=7' });
    try {
      await s.page.emulateMedia({ colorScheme });
      await startLevel(s, 1);
      await press(s, 'button', 'Check');  // a wrong answer: the feedback line too
      const painted = await s.page.evaluate(() => {
        const strip = document.getElementById('strip');
        const css = (element) => getComputedStyle(element);
        return {
          ground: css(strip).backgroundColor,
          frame: css(document.getElementById('client')).backgroundColor,
          words: ['Task', 'Progress', 'Feedback'].map((name) => css(strip.querySelector(`[data-name="${name}"]`)).color),
        };
      });
      assert.equal(painted.ground, painted.frame, `${colorScheme}: the strip's ground is the frame's`);
      for (const words of painted.words) {
        assert.ok(contrast(words, painted.ground) >= 4.5, `${colorScheme}: ${words} on ${painted.ground}`);
      }
    } finally {
      await s.context.close();
    }
  }
});

// Pictures of the strip: at the program's size (the frame and the strip) with a wrong answer
// told, and on an upright phone with a typed task, then turned sideways: all of it in view.
test('pictures: the strip at the program\'s size and on an upright phone, turned too', async () => {
  let s = await open(browser, { hash: '#seed=7', viewport: { width: 632, height: 554 } });
  try {
    await startLevel(s, 1);
    const task = asked((await stripOf(s)).task);
    await press(s, 'button', lower(task.rod));
    await press(s, 'button', 'Check');
    await settled(s);
    const [left, top, width, height] = await windowBox(s);
    assert.deepEqual([left, top, width, height].map(Math.round), [0, 0, 632, 554], 'the window at 1x with its strip');
    await s.page.screenshot({ path: `${SHOTS}/korvinel-web-practice.png` });
  } finally {
    await s.context.close();
  }
  s = await open(browser, { hash: '#seed=4', viewport: { width: 360, height: 740 }, deviceScaleFactor: 3,
    hasTouch: true, isMobile: true });
  try {
    await startLevel(s, 3, true);
    await press(s, 'textbox', 'Answer:', { tap: true });
    await s.page.keyboard.type('3');
    await press(s, 'button', 'Check', { tap: true });
    assert.match((await stripOf(s)).feedback, /^Not yet: you wrote 3; rod \d+ shows (more|less)\.$|^Right!/);
    await settled(s);
    await s.page.screenshot({ path: `${SHOTS}/korvinel-web-practice-phone.png` });
    for (const [width, height] of [[740, 360], [360, 740]]) {
      await s.page.setViewportSize({ width, height });
      await s.page.waitForFunction(([w, h]) => innerWidth === w && innerHeight === h, [width, height], { timeout: 10000 });
      await settled(s);
      const g = await inView(s);
      const [l, t, r, b] = g.window;
      assert.ok(l >= -0.5 && t >= -0.5 && r <= g.view[0] + 0.5 && b <= g.view[1] + 0.5,
        `${width}x${height}: the window ${g.window.map(Math.round)} in the view ${g.view}`);
    }
  } finally {
    await s.context.close();
  }
});

test('the box as a converter: HexaDecimal during a task answered in hexadecimal counts it as helped', async () => {
  const s = await open(browser, { hash: '#seed=5' });
  try {
    await startLevel(s, 6);
    const first = asked((await stripOf(s)).task);
    await press(s, 'textbox', 'Total');
    await s.page.keyboard.type(String(parseInt(first.hex, 16)));
    await s.page.keyboard.press('Alt+D');
    assert.equal((await readouts(s)).box, first.hex, 'the box converts');
    await press(s, 'textbox', 'Answer:');
    for (let index = 1; index <= 10; ++index) {
      await s.page.keyboard.type(asked((await stripOf(s)).task).hex);
      await s.page.keyboard.press('Enter');
      if (index === 1) assert.deepEqual((await readouts(s)).mode, ['Base 10'], 'each task starts in decimal');
    }
    assert.equal((await stripOf(s)).task, '9 of 10 right at the first try.');
  } finally {
    await s.context.close();
  }
});
