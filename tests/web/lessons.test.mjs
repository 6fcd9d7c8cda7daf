// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lessons in the browser: #lesson=N opening lesson N, lesson 1 played by a finger on an
// upright phone, lesson 6 with the keyboard alone, each to its end, and axe-core during a
// lesson in English and Arabic. The words are the core's, read in English.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { launch, open, press, focusedName, settled, spoken, SHOTS, PAGE_URL } from './harness.mjs';

const require = createRequire(import.meta.url);
const AXE = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const lower = (rod) => `Rod ${rod} lower beads`;

// The strip as the learner sees it once settled: its lines and the controls it shows.
async function stripOf(s) {
  await settled(s);
  return s.page.evaluate(() => {
    const strip = document.getElementById('strip');
    const part = (name) => strip.querySelector(`[data-name="${name}"]`);
    const shown = (name) => part(name)?.checkVisibility() ?? false;
    return {
      open: strip.checkVisibility(),
      label: strip.getAttribute('aria-label'),
      task: part('Task')?.textContent,
      progress: part('Progress')?.textContent,
      feedback: part('Feedback')?.textContent,
      shown: ['ShowMe', 'Back', 'StepAgain', 'Next', 'NextLesson', 'PractiseThis', 'AnswerBox', 'Check'].filter(shown),
    };
  });
}

// Waits, with a bound, for the strip's feedback to read `text`.
const feedbackReads = (s, text) => s.page.waitForFunction(
  (t) => document.querySelector('#strip [data-name="Feedback"]')?.textContent === t, text, { timeout: 10000 });

test('#lesson=3 in the address opens lesson 3 at its first step', async () => {
  const s = await open(browser, { hash: '#lesson=3' });
  try {
    await s.page.waitForFunction(() => document.getElementById('strip').checkVisibility(), null, { timeout: 10000 });
    const strip = await stripOf(s);
    assert.equal(strip.label, 'Lesson');
    assert.equal(strip.progress, 'Lesson 3, step 1 of 3');
    assert.equal(strip.task,
      'Each bead above the beam is worth 5. Click the button above rod 1 once: one bead comes down to the beam.');
    assert.deepEqual(strip.shown, ['ShowMe', 'StepAgain']);
  } finally {
    await s.context.close();
  }
});

test('lesson 1 by a finger on an upright phone, to its end', async () => {
  const s = await open(browser, { viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, hasTouch: true,
    isMobile: true });
  try {
    await press(s, 'menuitem', 'Lessons', { tap: true });
    await press(s, 'menuitem', 'Lesson 1: a lower bead is 1', { tap: true });
    const steps = [
      [1, 'Right! One bead at the beam makes 1.'],
      [2, 'Right! Three lower beads make 3.'],
      [2, 'Right! Five lower beads make 5. That is all the lower beads of a rod.'],
    ];
    for (const [index, [presses, done]] of steps.entries()) {
      assert.equal((await stripOf(s)).progress, `Lesson 1, step ${index + 1} of 3`);
      for (let i = 0; i < presses; ++i) await press(s, 'button', lower(1), { tap: true });
      await feedbackReads(s, done);
      const strip = await stripOf(s);
      assert.ok(strip.shown.includes('Next'), 'Next offered once the step is done');
      assert.ok(!strip.shown.includes('ShowMe'));
      if (index === 1) await s.page.screenshot({ path: join(SHOTS, 'lesson-phone-upright.png') });
      await press(s, 'button', 'Next', { tap: true });
    }
    const end = await stripOf(s);
    assert.equal(end.task, 'Well done! Now you know: each lower bead is 1, and one rod counts up to 5 with them.');
    assert.deepEqual(end.shown, ['Back', 'NextLesson', 'PractiseThis']);
    // The whole window and its strip on the phone's screen, as the page fits them.
    const fits = await s.page.evaluate(() => {
      const r = document.getElementById('strip').getBoundingClientRect();
      return r.bottom <= window.innerHeight + 1 && r.right <= window.innerWidth + 1 && r.left >= -1;
    });
    assert.ok(fits, 'the strip on the screen');
  } finally {
    await s.context.close();
  }
});

test('lesson 6 with the keyboard alone, each step taking the keyboard where it is done', async () => {
  const s = await open(browser);
  try {
    await s.page.keyboard.press('Alt+l');
    await s.page.waitForSelector('#lessons-menu', { state: 'visible', timeout: 5000 });
    await s.page.keyboard.press('6');
    const steps = [
      ['Rod 1 lower beads', 'Right! Rod 1 shows 10. That is two digits for one rod.'],
      ['HexaDecimal', 'Right! In hexadecimal, 10 is the digit A.'],
      ['Rod 1 upper beads', 'Right! Rod 1 shows 15.'],
      ['HexaDecimal', 'Right! 15 is the digit F. After 9 come A, B, C, D, E and F.'],
      ['Base 10', 'Right! In Base 10, rod 1 shows 15 again.'],
    ];
    for (const [index, [control, done]] of steps.entries()) {
      await s.page.waitForFunction((p) => document.querySelector('#strip [data-name="Progress"]')?.textContent === p,
        `Lesson 6, step ${index + 1} of 5`, { timeout: 10000 });
      await settled(s);
      assert.equal(await focusedName(s.cdp), control);
      await s.page.keyboard.press('Space');
      await feedbackReads(s, done);
      await settled(s);
      assert.equal(await focusedName(s.cdp), 'Next');
      assert.match(await spoken(s), new RegExp(done.replace(/[.!?]/g, '\\$&')));
      await s.page.keyboard.press('Enter');
    }
    const end = await stripOf(s);
    assert.equal(end.task, 'Well done! Now you know: in hexadecimal, 10 to 15 are the digits A, B, C, D, E and F.');
    assert.equal(await focusedName(s.cdp), 'Next lesson');
  } finally {
    await s.context.close();
  }
});

test('Show me plays the step\'s moves on the frame, one bead at a time, each with its click', async () => {
  const s = await open(browser, { hash: '#lesson=4' });
  try {
    await s.page.waitForFunction(() => document.getElementById('strip').checkVisibility(), null, { timeout: 10000 });
    const before = await s.page.evaluate(() => window.__sounds);
    await press(s, 'button', 'Show me');
    await feedbackReads(s, 'Right! 5 and 2 make 7.');
    assert.equal(await s.page.evaluate(() => window.__sounds) - before, 3, 'one click a bead');
    assert.ok((await stripOf(s)).shown.includes('Next'));
  } finally {
    await s.context.close();
  }
});

async function axe(s) {
  return s.page.evaluate(`${AXE}; axe.run(document).then((r) => r.violations.map((v) =>
    ({ id: v.id, impact: v.impact, nodes: v.nodes.map((n) => n.target.join(' ')) })))`);
}
for (const language of ['en', 'ar']) {
  test(`axe-core finds no violation during a lesson, ${language}`, async () => {
    const s = await open(browser, { hash: `#lang=${language}&lesson=5` });
    try {
      await s.page.waitForFunction(() => document.getElementById('strip').checkVisibility(), null, { timeout: 10000 });
      assert.deepEqual(await axe(s), [], 'a step answered in the strip');
      await s.page.fill('#answer', '3');
      await s.page.press('#answer', 'Enter');
      await s.page.fill('#answer', '8');
      await s.page.press('#answer', 'Enter');
      await s.page.waitForSelector('[data-name="Next"]', { state: 'visible', timeout: 5000 });
      await settled(s);
      assert.deepEqual(await axe(s), [], 'a step done, Next offered');
      if (language === 'en') await s.page.screenshot({ path: join(SHOTS, 'lesson-page-en.png') });
      await s.page.goto('about:blank');
      await s.page.goto(`${PAGE_URL}#lang=${language}&lesson=8`);
      await s.page.waitForFunction(() => document.getElementById('strip')?.checkVisibility(), null, { timeout: 10000 });
      await s.page.click('[data-name="ComHex"]');
      await settled(s);
      assert.deepEqual(await axe(s), [], 'a wrong move answered');
    } finally {
      await s.context.close();
    }
  });
}
