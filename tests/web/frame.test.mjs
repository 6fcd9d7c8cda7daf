// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The counting frame in the browser: bead buttons, readouts, the box, the answers, the
// File menu, Reset, the farewell, the keyboard; each pressed as a learner presses it.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { statSync } from 'node:fs';
import {
  launch, open, press, find, axNodes, focusedName, readouts, sounds, spoken, settled, PAGE,
} from './harness.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const upper = (rod) => `Rod ${rod} upper beads`;
const lower = (rod) => `Rod ${rod} lower beads`;
const beadTops = (session, kind) => session.page.evaluate((k) => {
  // The page's beads, by their index, as the tops (in pixels) of their rectangles.
  const beads = [...document.querySelectorAll('.surface ellipse')];
  return beads.filter((b) => getComputedStyle(b).fill === (k === 'Shape1' ? 'rgb(192, 0, 192)' : 'rgb(0, 255, 255)'))
    .map((b) => ({ left: Math.round(b.cx.baseVal.value - b.rx.baseVal.value - 0.5), top: Math.round(b.cy.baseVal.value - b.ry.baseVal.value - 0.5) }));
}, kind);

test('the page is one file that asks for nothing else, breaks no rule of its own policy, and starts at rest', async () => {
  const size = statSync(PAGE).size;
  assert.ok(size <= 250000, `the page is ${size} bytes`);
  const s = await open(browser);
  try {
    assert.equal(await s.page.title(), 'Korvinel Version 1.03 - By Dremmit');
    assert.deepEqual(s.log.requests.filter((u) => !u.startsWith('file://') && !u.startsWith('data:')), []);
    assert.equal(s.log.requests.filter((u) => u.startsWith('file://')).length, 1, s.log.requests.join('\n'));
    const r = await readouts(s);
    assert.deepEqual(r.labels, Array(15).fill('0'));
    assert.equal(r.box, '');
    assert.deepEqual(r.mode, ['Base 10']);
    assert.equal(await focusedName(s.cdp), 'View Answers');
    await press(s, 'button', upper(1));
    await press(s, 'button', 'HexaDecimal');
    assert.deepEqual(s.log.errors, []);
    assert.deepEqual(s.log.console, []);
    assert.deepEqual(await s.page.evaluate(() => window.__violations), []);
    const policy = await s.page.evaluate(() => document.querySelector('meta[http-equiv="Content-Security-Policy"]').content);
    assert.match(policy, /default-src 'none'/);
    assert.doesNotMatch(policy, /unsafe-inline|'unsafe-eval'|\*/);
    assert.deepEqual(await s.page.evaluate(() => [localStorage.length, sessionStorage.length, document.cookie]), [0, 0, ''],
      'nothing stored');
  } finally {
    await s.context.close();
  }
});

// Clicks on one bead button, the rod's label after each, and where the deck's beads end.
const CYCLES = [
  { name: 'upper deck: 5, 10, 5, 0, then again 5', button: upper(1), values: ['5', '10', '5', '0', '5'] },
  { name: 'lower deck: 1 to 5 and back to 0', button: lower(3), values: ['1', '2', '3', '4', '5', '4', '3', '2', '1', '0', '1'] },
];
for (const c of CYCLES) {
  test(`bead clicks, ${c.name}, one sound and one bead each`, async () => {
    const s = await open(browser);
    try {
      const rod = Number(/Rod (\d+)/.exec(c.button)[1]);
      const upperDeck = c.button.includes('upper');
      const before = await beadTops(s, upperDeck ? 'Shape1' : 'Shape2');
      for (const [i, value] of c.values.entries()) {
        await press(s, 'button', c.button);
        const r = await readouts(s);
        assert.equal(r.labels[rod - 1], value, `click ${i + 1}`);
        assert.equal(r.box, value, `click ${i + 1}: the box holds the sum`);
        assert.equal(await sounds(s), i + 1, `click ${i + 1}: one sound each`);
        const after = await beadTops(s, upperDeck ? 'Shape1' : 'Shape2');
        const moved = after.filter((b, j) => b.top !== before[j].top);
        assert.equal(moved.length, Number(value) / (upperDeck ? 5 : 1), `click ${i + 1}: the beads at the beam`);
        assert.ok(moved.every((b) => b.left === 480 - 32 * (rod - 1)), 'only the rod\'s own beads move');
      }
      await settled(s);
    } finally {
      await s.context.close();
    }
  });
}

test('a full rod reads 15 and F in hexadecimal; a bead click ends hexadecimal mode', async () => {
  const s = await open(browser);
  try {
    for (let i = 0; i < 2; ++i) await press(s, 'button', upper(2));
    for (let i = 0; i < 5; ++i) await press(s, 'button', lower(2));
    await press(s, 'button', upper(1));
    let r = await readouts(s);
    assert.equal(r.labels[1], '15');
    assert.equal(r.box, '20', 'rods 2 and 1 add up');
    await press(s, 'button', 'HexaDecimal');
    r = await readouts(s);
    assert.deepEqual([r.labels[0], r.labels[1], r.box, r.mode[0]], ['5', 'F', '14', 'Hexadecimal']);
    assert.equal(await spoken(s), 'Hexadecimal, total 14');
    await press(s, 'button', lower(1));
    r = await readouts(s);
    assert.deepEqual([r.labels[0], r.labels[1], r.box, r.mode[0]], ['6', '15', '21', 'Base 10']);
    assert.equal(await spoken(s), '1 of 5 lower beads at the beam, rod 1: 6, Base 10');
  } finally {
    await s.context.close();
  }
});

// What the learner types into the box, and what HexaDecimal shows of it: read by the core.
const TYPED = [
  ['255', 'FF'], ['99999999', '5F5E0FF'], ['-1', 'FFFFFFFF'], ['-255', 'FFFFFF01'], ['2.5', '2'],
  ['3.5', '4'], ['-2.5', 'FFFFFFFE'], ['12abc', 'C'], ['1,000', '1'], ['1 0', 'A'], ['abc', '0'], ['', '0'],
  ['1e10', '1'], ['<b>7</b>', '0'],
  ['123456789', 'BC614E'],  // the ninth character does not go in: 12345678
];
test('a typed number in hexadecimal, as the core reads it; the box takes at most 8 characters', async () => {
  const s = await open(browser);
  try {
    for (const [typed, shown] of TYPED) {
      const box = await find(s.cdp, 'textbox', 'Total');
      assert.ok(box);
      await press(s, 'textbox', 'Total');
      await s.page.keyboard.press('Control+A');
      await s.page.keyboard.press('Delete');
      if (typed) await s.page.keyboard.type(typed);
      await s.page.keyboard.press('Alt+D');
      const r = await readouts(s);
      assert.equal(r.box, shown, `typed "${typed}"`);
      assert.deepEqual(r.mode, ['Hexadecimal']);
      await s.page.keyboard.press('Alt+B');
      assert.equal((await readouts(s)).box, '0', `typed "${typed}": Base 10 writes the rods' sum again`);
    }
    // Typed text is text: nothing of it became markup.
    assert.equal(await s.page.evaluate(() => document.querySelectorAll('b').length), 0);
  } finally {
    await s.context.close();
  }
});

test('Hide and View Answers: the labels leave and rejoin what a screen reader meets, and follow the rods while hidden', async () => {
  const s = await open(browser);
  try {
    await press(s, 'button', upper(1));
    await s.page.keyboard.press('Alt+H');
    assert.equal(await spoken(s), 'Answers hidden');
    let labels = (await axNodes(s.cdp)).filter((n) => /^Rod \d+$/.test(n.name));
    assert.equal(labels.length, 0);
    await press(s, 'button', upper(1));
    assert.equal(await spoken(s), '2 of 2 upper beads at the beam', 'no label given away while hidden');
    await s.page.keyboard.press('Alt+V');
    assert.equal(await spoken(s), 'Answers shown');
    labels = (await axNodes(s.cdp)).filter((n) => /^Rod \d+$/.test(n.name));
    assert.equal(labels.length, 15);
    const rod1 = await s.page.evaluate(() => [...document.querySelectorAll('output')].find((o) => o.getAttribute('aria-label') === 'Rod 1').textContent);
    assert.equal(rod1, '10');
    // Its description follows the deck once the focus has settled on another control.
    await s.page.keyboard.press('Tab');
    let bead = await find(s.cdp, 'button', upper(1));
    for (let frames = 0; !bead.description && frames < 50; ++frames) {
      await settled(s);
      bead = await find(s.cdp, 'button', upper(1));
    }
    assert.equal(bead.description, '2 of 2 upper beads at the beam', 'the button describes its deck as it is now');
  } finally {
    await s.context.close();
  }
});

test('the keyboard: the desktop order, Space and Enter, the twin keeps the focus on a mode switch', async () => {
  const s = await open(browser);
  try {
    const expected = ['Hide Answers', 'Reset', 'Exit'];
    for (let rod = 1; rod <= 15; ++rod) expected.push(upper(rod));
    for (let rod = 1; rod <= 15; ++rod) expected.push(lower(rod));
    expected.push('HexaDecimal', 'Total');
    for (const name of expected) {
      await s.page.keyboard.press('Tab');
      assert.equal(await focusedName(s.cdp), name);
    }
    for (let i = 0; i < expected.length; ++i) await s.page.keyboard.press('Shift+Tab');
    assert.equal(await focusedName(s.cdp), 'View Answers');
    for (let i = 0; i < 4; ++i) await s.page.keyboard.press('Tab');
    await s.page.keyboard.press('Space');
    await s.page.keyboard.press('Enter');
    assert.equal((await readouts(s)).labels[0], '10');
    assert.equal(await sounds(s), 2);
    for (let i = 0; i < 30; ++i) await s.page.keyboard.press('Tab');
    assert.equal(await focusedName(s.cdp), 'HexaDecimal');
    await s.page.keyboard.press('Space');
    assert.equal(await focusedName(s.cdp), 'Base 10');
    assert.equal((await readouts(s)).box, 'A');
  } finally {
    await s.context.close();
  }
});

test('the File menu: a menu bar, checked items, New and F1 give a fresh frame focused on View Answers', async () => {
  const s = await open(browser);
  try {
    await press(s, 'button', lower(4));
    await s.page.keyboard.press('Alt+H');
    await s.page.keyboard.press('Alt+F');
    const bar = (await axNodes(s.cdp)).filter((n) => n.role === 'menubar');
    assert.equal(bar.length, 1);
    const file = await find(s.cdp, 'menuitem', 'File');
    assert.equal(file.expanded, true);
    const items = (await axNodes(s.cdp)).filter((n) => n.role === 'menuitemcheckbox');
    assert.deepEqual(items.map((n) => [n.name, n.checked, n.keyshortcuts]), [['New', 'true', 'F1'], ['Exit', 'true', 'F2']]);
    assert.equal(await focusedName(s.cdp), 'New');
    await s.page.keyboard.press('Escape');
    assert.equal((await find(s.cdp, 'menuitem', 'File')).expanded, false);
    assert.equal((await readouts(s)).labels[3], '1', 'opening the menu changes nothing');
    await s.page.keyboard.press('Alt+F');
    await s.page.keyboard.press('Enter');
    let r = await readouts(s);
    assert.deepEqual(r.labels, Array(15).fill('0'));
    assert.ok(r.labelsShown.every(Boolean));
    assert.equal(await focusedName(s.cdp), 'View Answers');
    await press(s, 'button', lower(4));
    await press(s, 'textbox', 'Total');
    await s.page.keyboard.type('12');
    await s.page.keyboard.press('F1');
    r = await readouts(s);
    assert.deepEqual([r.labels[3], r.box], ['0', '']);
    assert.equal(await focusedName(s.cdp), 'View Answers');
    await press(s, 'button', lower(4));
    assert.equal((await readouts(s)).labels[3], '1', 'the fresh frame starts each cycle from its beginning');
    await press(s, 'button', 'Reset');
    assert.deepEqual((await readouts(s)).labels, Array(15).fill('0'));
    assert.equal(await focusedName(s.cdp), 'View Answers');
  } finally {
    await s.context.close();
  }
});

// However the farewell is dismissed, the program has ended, and can start again.
const DISMISS = [
  ['Exit button, then OK', async (s) => { await press(s, 'button', 'Exit'); await press(s, 'button', 'OK'); }],
  ['F2, then Escape', async (s) => { await s.page.keyboard.press('F2'); await s.page.keyboard.press('Escape'); }],
  ['File, Exit, then Enter', async (s) => {
    await press(s, 'menuitem', 'File');
    await press(s, 'menuitemcheckbox', 'Exit');
    await s.page.keyboard.press('Enter');
  }],
];
for (const [how, act] of DISMISS) {
  test(`Good Bye! in a modal box, then the end: ${how}`, async () => {
    const s = await open(browser);
    try {
      await press(s, 'button', upper(5));
      await act(s);
      // The box tells that it closed in a task of its own: wait (bounded) for the page to end.
      await s.page.waitForFunction(() => !document.getElementById('ended').hidden, null, { timeout: 10000 });
      const nodes = await axNodes(s.cdp);
      assert.equal(nodes.filter((n) => n.role === 'button' && /beads/.test(n.name)).length, 0, 'the frame is gone');
      assert.ok(nodes.some((n) => n.role === 'StaticText' && n.name === 'Korvinel has ended.'));
      assert.equal(await focusedName(s.cdp), 'Start again');
      await press(s, 'button', 'Start again');
      assert.deepEqual((await readouts(s)).labels, Array(15).fill('0'));
      assert.equal(await focusedName(s.cdp), 'View Answers');
    } finally {
      await s.context.close();
    }
  });
}

test('the farewell box: a modal alert dialog named Korvinel saying Good Bye!, the only thing that takes input', async () => {
  const s = await open(browser);
  try {
    await press(s, 'button', upper(5));
    const frame = await readouts(s);
    await s.page.keyboard.press('Alt+E');
    const dialog = await find(s.cdp, 'alertdialog', 'Korvinel');
    assert.ok(dialog.modal, 'a screen reader is told the box is modal');
    // Its words are its description too: the dialog element is the alert dialog, and a
    // screen reader that enters it reads its name and description (Orca 48 reads no other text).
    assert.equal(dialog.description, 'Good Bye!');
    assert.equal(await s.page.evaluate(() => document.querySelector('dialog[role="alertdialog"] #farewell-text')?.textContent), 'Good Bye!');
    assert.equal(await focusedName(s.cdp), 'OK');
    // Nothing outside the box takes input: a click on a bead button or Reset (the mouse's, or
    // a screen reader's press), Tab either way, F1, Alt+R.
    await press(s, 'button', upper(1));
    await s.page.evaluate(() => document.querySelector('[data-name="ComReset"]').click());
    for (const key of ['Tab', 'Shift+Tab', 'F1', 'Alt+R']) {
      await s.page.keyboard.press(key);
      assert.equal(await focusedName(s.cdp), 'OK', key);
    }
    await settled(s);
    assert.ok(await s.page.evaluate(() => document.getElementById('farewell').open));
    assert.deepEqual(await readouts(s), frame);
  } finally {
    await s.context.close();
  }
});

test('a touch presses a button once: one sound, one bead', async () => {
  const s = await open(browser, { hasTouch: true, viewport: { width: 740, height: 360 }, deviceScaleFactor: 3 });
  try {
    await press(s, 'button', upper(1), { tap: true });
    await press(s, 'button', lower(1), { tap: true });
    await settled(s);
    assert.equal(await sounds(s), 2);
    assert.equal((await readouts(s)).labels[0], '6');
  } finally {
    await s.context.close();
  }
});
