// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Phones and tablets as their browsers behave (mobile viewport, touch, their pixel
// density): the whole window in view at load, upright and sideways, and after the device
// turns; nothing moves while the page loads; a finger hits each deck of a rod on an upright
// phone, while a mouse keeps to the buttons.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, readouts, sounds, settled, SHOTS } from './harness.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Every layout shift from the start of navigation, as the browser measures it.
const WATCH_SHIFTS = () => {
  window.__shifts = [];
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.__shifts.push({ value: e.value, recentInput: e.hadRecentInput });
  }).observe({ type: 'layout-shift', buffered: true });
};

// Where the window (menu bar and frame) stands in the part of the page the learner sees.
const inView = (session) => session.page.evaluate(() => {
  const w = document.getElementById('window').getBoundingClientRect();
  const v = window.visualViewport;
  const root = document.scrollingElement;
  return {
    window: [w.left, w.top, w.right, w.bottom],
    view: [v.offsetLeft, v.offsetTop, v.offsetLeft + v.width, v.offsetTop + v.height],
    zoom: v.scale,
    scrollsSideways: root.scrollWidth > root.clientWidth,
    menuBar: document.getElementById('menubar').getBoundingClientRect().height,
  };
});

function assertWhole(g, when) {
  const [left, top, right, bottom] = g.window;
  const [vLeft, vTop, vRight, vBottom] = g.view;
  assert.ok(left >= vLeft - 0.5 && top >= vTop - 0.5 && right <= vRight + 0.5 && bottom <= vBottom + 0.5,
    `${when}: the window ${g.window.map(Math.round)} inside the view ${g.view.map(Math.round)}`);
  assert.ok(Math.abs(right - left - (vRight - vLeft)) < 1 || Math.abs(bottom - top - (vBottom - vTop)) < 1,
    `${when}: the window fills the view's width or height: ${g.window.map(Math.round)} in ${g.view.map(Math.round)}`);
  assert.equal(g.zoom, 1, `${when}: the browser needs no zoom`);
  assert.equal(g.scrollsSideways, false, `${when}: no scrolling sideways`);
}

const DEVICES = [
  { name: 'phone 360x740', width: 360, height: 740, scale: 3 },
  { name: 'phone 390x844', width: 390, height: 844, scale: 3 },
  { name: 'phone 412x915', width: 412, height: 915, scale: 2.625, language: 'ar' },
  { name: 'tablet 768x1024', width: 768, height: 1024, scale: 2 },
];
for (const device of DEVICES) {
  for (const upright of [true, false]) {
    const [width, height] = upright ? [device.width, device.height] : [device.height, device.width];
    const language = device.language ?? 'en';
    test(`${device.name} ${upright ? 'upright' : 'sideways'} (${language}): the whole window in view, still while it loads and after turning`, async () => {
      const s = await open(browser, { viewport: { width, height }, deviceScaleFactor: device.scale, hasTouch: true,
        isMobile: true, hash: language === 'en' ? '' : `#lang=${language}`, init: [WATCH_SHIFTS] });
      try {
        await settled(s);
        assertWhole(await inView(s), 'at load');
        const shifts = await s.page.evaluate(() => window.__shifts);
        assert.deepEqual(shifts, [], 'nothing moved from navigation to the frame in place');
        await s.page.screenshot({ path: `${SHOTS}/korvinel-web-${device.name.replace(/ /g, '-')}-${upright ? 'upright' : 'sideways'}-${language}.png` });
        await s.page.setViewportSize({ width: height, height: width });
        await s.page.waitForFunction(([w, h]) => innerWidth === w && innerHeight === h, [height, width], { timeout: 10000 });
        await settled(s);
        assertWhole(await inView(s), 'turned');
        await s.page.setViewportSize({ width, height });
        await s.page.waitForFunction(([w, h]) => innerWidth === w && innerHeight === h, [width, height], { timeout: 10000 });
        await settled(s);
        assertWhole(await inView(s), 'turned back');
      } finally {
        await s.context.close();
      }
    });
  }
}

// A deck's column on the screen: the bead button's own rectangle and its column's.
const target = (session, command) => session.page.evaluate((c) => {
  const button = document.querySelector(`[data-name="Command${c}"]`);
  const column = button.previousElementSibling;
  const box = (e) => { const r = e.getBoundingClientRect(); return { x: r.left, y: r.top, width: r.width, height: r.height }; };
  return { button: box(button), column: box(column), isColumn: column.classList.contains('deck-column') };
}, command);

// Rods 1, 8 and 15 (rod 1 the rightmost); Command1..15 are their upper decks, Command16..30 the lower.
const TAPS = [
  { rod: 1, upper: true, value: '5' }, { rod: 1, upper: false, value: '1' },
  { rod: 8, upper: true, value: '5' }, { rod: 8, upper: false, value: '1' },
  { rod: 15, upper: true, value: '5' }, { rod: 15, upper: false, value: '1' },
];
test('an upright phone: a finger on a deck\'s column moves that deck\'s bead, beeps once and changes nothing else', async () => {
  const s = await open(browser, { viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  try {
    for (const t of TAPS) {
      const command = t.rod + (t.upper ? 0 : 15);
      const { button, column, isColumn } = await target(s, command);
      assert.ok(isColumn);
      // The finger's target: at least 24 CSS pixels tall, as wide as the rods' spacing.
      assert.ok(column.height >= 24, `rod ${t.rod} ${t.upper ? 'upper' : 'lower'}: ${column.height} px tall`);
      assert.ok(column.width >= button.width, `rod ${t.rod}: ${column.width} px wide`);
      const before = await readouts(s);
      const soundsBefore = await sounds(s);
      // Pressed in the middle of the column, away from the bead button.
      const x = column.x + column.width / 2;
      const y = column.y + column.height / 2;
      assert.ok(y < button.y || y > button.y + button.height, 'the press misses the bead button itself');
      await s.page.touchscreen.tap(x, y);
      await settled(s);
      const after = await readouts(s);
      const expected = [...before.labels];
      expected[t.rod - 1] = t.value;
      assert.deepEqual(after.labels, expected, `rod ${t.rod} ${t.upper ? 'upper' : 'lower'}`);
      assert.equal(await sounds(s), soundsBefore + 1, 'one beep');
      await s.page.keyboard.press('F1');  // a fresh frame for the next deck
    }
    const sizes = await s.page.evaluate(() => [...document.querySelectorAll('.deck-column')].map((c) => {
      const r = c.getBoundingClientRect();
      return [r.width, r.height];
    }));
    console.log(`# targets on a 360x740 phone: ${Math.min(...sizes.map((z) => z[0])).toFixed(1)} px wide, `
      + `${Math.min(...sizes.map((z) => z[1])).toFixed(1)} to ${Math.max(...sizes.map((z) => z[1])).toFixed(1)} px tall`);
  } finally {
    await s.context.close();
  }
});

test('a mouse presses only the bead buttons themselves: a click in a deck\'s column does nothing', async () => {
  const s = await open(browser);
  try {
    const { button, column } = await target(s, 1);
    await s.page.mouse.click(column.x + column.width / 2, column.y + column.height / 2);
    await settled(s);
    assert.deepEqual((await readouts(s)).labels, Array(15).fill('0'));
    assert.equal(await sounds(s), 0);
    await s.page.mouse.click(button.x + button.width / 2, button.y + button.height / 2);
    assert.equal((await readouts(s)).labels[0], '5');
    assert.equal(await sounds(s), 1);
  } finally {
    await s.context.close();
  }
});
