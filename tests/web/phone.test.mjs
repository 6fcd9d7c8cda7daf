// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Phones and tablets as their browsers behave (mobile viewport, touch, their pixel
// density): the whole window in view at load, upright and sideways, and after the device
// turns; nothing moves while the page loads; a finger hits each deck of a rod on an upright
// phone, while a mouse keeps to the buttons; on an upright phone the menus, the strip and the
// side buttons are a finger's size, the strip's sentences a child's, and a tap near a bead
// button opens no menu; menu bar, frame and a round's strip in view together either way up;
// the frame painted the same for a finger as for a mouse.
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

// ---- A finger and a child's eyes on a phone ----

// A press of a finger `radius` CSS pixels wide at (x, y): the browser moves a tap that lands
// near several controls to the one it takes the finger to mean, as a phone's browser does.
async function fingerTap(session, x, y, radius) {
  await session.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart',
    touchPoints: [{ x, y, radiusX: radius, radiusY: radius }] });
  await session.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await settled(session);
}
// A finger's tap in the middle of what `selector` names.
async function tapOn(session, selector) {
  const box = await session.page.locator(selector).boundingBox({ timeout: 5000 });
  await session.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await settled(session);
}
const menuOpen = (session) => session.page.evaluate(() => [...document.querySelectorAll('.menu-title')]
  .some((t) => t.getAttribute('aria-expanded') === 'true'));

test('an upright phone: a finger that misses rod 15\'s top bead button upward, into the gap below the menu bar, moves its bead and opens no menu', async () => {
  const s = await open(browser, { viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  try {
    const { button } = await target(s, 15);
    const bar = await s.page.locator('#menubar').boundingBox();
    const x = button.x + button.width / 2;
    const y = button.y + button.height / 2 - 15;
    assert.ok(y > bar.y + bar.height && y < button.y, `the press between the bar (to ${bar.y + bar.height}) and the button (from ${button.y})`);
    const before = await readouts(s);
    const soundsBefore = await sounds(s);
    await fingerTap(s, x, y, 12);
    assert.equal(await menuOpen(s), false, 'no menu opened');
    const expected = [...before.labels];
    expected[14] = '5';
    assert.deepEqual((await readouts(s)).labels, expected, 'rod 15\'s upper bead moved');
    assert.equal(await sounds(s), soundsBefore + 1, 'one beep');
  } finally {
    await s.context.close();
  }
});

// A round of level 6 (typed answers) with two wrong answers: the box, Check, Show me and a
// feedback line all show.
async function typedRoundWithFeedback(session) {
  await tapOn(session, '#practice');
  await tapOn(session, '#practice-menu [role="menuitem"]:nth-child(6)');
  for (const wrong of ['zz', '1']) {
    await tapOn(session, '#answer');
    await session.page.keyboard.press('Control+A');
    await session.page.keyboard.type(wrong);
    await tapOn(session, '[data-name="Check"]');
  }
  await session.page.waitForSelector('[data-name="ShowMe"]', { state: 'visible', timeout: 5000 });
}

// Every control a finger may press, as drawn: its name, whether it is in `group` (menu, strip,
// frame), and its box in CSS pixels. A bead button's target is its deck's column (checked
// above), so the bead buttons are here only as others' neighbours.
const targets = (session) => session.page.evaluate(() => {
  const group = (e) => (e.closest('#menubar') ? 'menu' : e.closest('#strip') ? 'strip' : 'frame');
  return [...document.querySelectorAll('button, input, [role^="menuitem"]')].filter((e) => e.checkVisibility())
    .map((e) => {
      const r = e.getBoundingClientRect();
      return { name: e.dataset.name || e.id || e.textContent.trim(), group: group(e), bead: e.classList.contains('bead-button'),
        box: [r.left, r.top, r.width, r.height] };
    });
});
// WCAG 2.5.8: a target is at least 24 x 24 CSS pixels, or a circle of 24 px around its centre
// meets no other target and no other small target's circle. Gives what fails, in words.
function tooSmall(all) {
  const small = (t) => t.box[2] < 24 - 0.05 || t.box[3] < 24 - 0.05;
  const centre = (t) => [t.box[0] + t.box[2] / 2, t.box[1] + t.box[3] / 2];
  const distanceToBox = ([x, y], [left, top, width, height]) => Math.hypot(
    Math.max(left - x, 0, x - left - width), Math.max(top - y, 0, y - top - height));
  const failing = [];
  for (const t of all.filter((a) => !a.bead && small(a))) {
    const c = centre(t);
    const near = all.filter((o) => o !== t && (small(o)
      ? Math.hypot(c[0] - centre(o)[0], c[1] - centre(o)[1]) < 24 - 0.05
      : distanceToBox(c, o.box) < 12 - 0.05));
    if (near.length) {
      failing.push(`${t.group} ${t.name} ${t.box.slice(2).map((v) => v.toFixed(1)).join(' x ')}, near ${near.map((o) => o.name).join(', ')}`);
    }
  }
  return failing;
}
// The size of the strip's sentences as drawn, in CSS pixels.
const sentenceSizes = (session) => session.page.evaluate(() => Object.fromEntries(['Task', 'Progress', 'Feedback']
  .map((name) => {
    const e = document.querySelector(`#strip [data-name="${name}"]`);
    return [name, e.checkVisibility() ? parseFloat(getComputedStyle(e).fontSize) * e.currentCSSZoom : null];
  })));

for (const [width, height] of [[360, 740], [390, 844]]) {
  test(`an upright phone ${width}x${height}: menus, strip and side buttons a finger's size or spaced apart, the strip's sentences 16 px at least`, async () => {
    const s = await open(browser, { hash: '#seed=5', viewport: { width, height }, deviceScaleFactor: 3, hasTouch: true,
      isMobile: true });
    try {
      const failing = [];
      const measured = [];
      const check = async (when) => {
        const all = await targets(s);
        failing.push(...tooSmall(all).map((f) => `${when}: ${f}`));
        measured.push(...all.filter((t) => !t.bead).map((t) => `${t.name} ${t.box[2].toFixed(1)}x${t.box[3].toFixed(1)}`));
        return all;
      };
      await check('at rest');
      for (const menu of ['file', 'practice']) {
        await tapOn(s, `#${menu}`);
        assert.equal(await menuOpen(s), true, `${menu} opens`);
        const items = (await check(`the ${menu} menu`)).filter((t) => t.group === 'menu');
        assert.ok(items.length > 2, `${menu}'s items measured`);
        await tapOn(s, `#${menu}`);
        assert.equal(await menuOpen(s), false, `${menu} closes`);
      }
      await typedRoundWithFeedback(s);
      const during = await check('a task');
      assert.deepEqual(during.filter((t) => t.group === 'strip').map((t) => t.name),
        ['AnswerBox', 'Check', 'ShowMe', 'ReadAloud', 'SayAgain']);
      assert.deepEqual(failing, [], 'the menus and a task');
      const sizes = await sentenceSizes(s);
      for (const [name, px] of Object.entries(sizes)) assert.ok(px >= 16, `${name}: ${px} px`);
      // The round's end: Practise again and Next level.
      for (let task = 0; task < 10; ++task) {
        if (task > 0) {
          for (const wrong of ['zz', '1']) {
            await s.page.fill('#answer', wrong, { timeout: 5000 });
            await s.page.press('#answer', 'Enter', { timeout: 5000 });
          }
        }
        await tapOn(s, '[data-name="ShowMe"]');
        await tapOn(s, '[data-name="Check"]');
      }
      const end = await check('the round\'s end');
      assert.deepEqual(end.filter((t) => t.group === 'strip').map((t) => t.name), ['Again', 'ReadAloud', 'SayAgain']);
      assert.ok((await sentenceSizes(s)).Task >= 16, 'the tally');
      console.log(`# ${width}x${height}: ${[...new Set(measured)].join(', ')}; sentences ${JSON.stringify(sizes)}`);
      assert.deepEqual(failing, []);
    } finally {
      await s.context.close();
    }
  });
}

// Taps along the columns of rods 1 and 15 (the menu titles stand above them, from the left or,
// in Arabic, from the right): just inside the frame's top edge, just above, on and just below
// each bead button, by fingers of several sizes. Each moves that deck's bead, none opens a menu.
for (const { width, height, language } of [{ width: 360, height: 740, language: 'en' },
  { width: 360, height: 740, language: 'ar' }, { width: 390, height: 844, language: 'en' }]) {
  test(`an upright phone ${width}x${height} (${language}): a tap near a bead button moves its bead and opens no menu`, async () => {
    const s = await open(browser, { hash: `#lang=${language}`, viewport: { width, height }, deviceScaleFactor: 3,
      hasTouch: true, isMobile: true });
    try {
      const wrong = [];
      for (const rod of [1, 15]) {
        for (const upper of [true, false]) {
          const { button, column } = await target(s, rod + (upper ? 0 : 15));
          const [top, bottom] = [button.y, button.y + button.height];
          const ys = upper ? [column.y + 0.5, top - 1, top + button.height / 2, bottom + 1, bottom + 6]
            : [top - 6, top - 1, top + button.height / 2, bottom + 1, bottom + 3];
          for (const radius of [1, 8, 16]) {
            for (const y of ys) {
              await s.page.keyboard.press('F1');  // a fresh frame
              await fingerTap(s, button.x + button.width / 2, y, radius);
              const value = (await readouts(s)).labels[rod - 1];
              const where = `rod ${rod} ${upper ? 'upper' : 'lower'}, ${(y - top).toFixed(1)} px from the button's top, a finger of ${radius * 2} px`;
              if (await menuOpen(s)) {
                wrong.push(`${where}: a menu opened`);
                await s.page.keyboard.press('F1');
                await s.page.evaluate(() => document.querySelectorAll('.menu-title[aria-expanded="true"]').forEach((t) => t.click()));
              } else if (value !== (upper ? '5' : '1')) {
                wrong.push(`${where}: the rod shows ${value}`);
              }
            }
          }
        }
      }
      assert.deepEqual(wrong, []);
    } finally {
      await s.context.close();
    }
  });
}

// Menu bar, frame and strip one under the other, none over another, all of it in view, with a
// round's strip at its fullest (the box, Check, Show me, a feedback line); upright, sideways and
// upright again. Upright, each is pictured.
const stacked = (session) => session.page.evaluate(() => {
  const box = (id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return [r.left, r.top, r.right, r.bottom];
  };
  const strip = document.getElementById('strip');
  const inStrip = [...strip.querySelectorAll('[data-name]')].filter((e) => e.checkVisibility()).every((e) => {
    const r = e.getBoundingClientRect();
    const s = strip.getBoundingClientRect();
    return r.left >= s.left - 0.5 && r.right <= s.right + 0.5 && r.top >= s.top - 0.5 && r.bottom <= s.bottom + 0.5;
  });
  const v = window.visualViewport;
  return { bar: box('menubar'), client: box('client'), strip: box('strip'), inStrip, view: [v.width, v.height],
    zoom: v.scale, scrollsSideways: document.scrollingElement.scrollWidth > document.scrollingElement.clientWidth };
});
function assertStacked(g, when) {
  for (const part of ['bar', 'client', 'strip']) {
    const [left, top, right, bottom] = g[part];
    assert.ok(left >= -0.5 && top >= -0.5 && right <= g.view[0] + 0.5 && bottom <= g.view[1] + 0.5,
      `${when}: the ${part} ${g[part].map(Math.round)} in the view ${g.view.map(Math.round)}`);
  }
  assert.ok(g.bar[3] <= g.client[1] + 0.5 && g.client[3] <= g.strip[1] + 0.5,
    `${when}: bar, frame and strip one under the other: ${g.bar[3]}, ${g.client[1]}-${g.client[3]}, ${g.strip[1]}`);
  assert.ok(g.inStrip, `${when}: the strip's words and controls inside it`);
  assert.equal(g.zoom, 1, `${when}: the browser needs no zoom`);
  assert.equal(g.scrollsSideways, false, `${when}: no scrolling sideways`);
}
for (const { width, height, scale, language } of [{ width: 360, height: 740, scale: 3, language: 'en' },
  { width: 360, height: 740, scale: 3, language: 'ar' }, { width: 360, height: 740, scale: 3, language: 'th' },
  { width: 390, height: 844, scale: 3, language: 'en' }, { width: 412, height: 915, scale: 2.625, language: 'ru' },
  { width: 768, height: 1024, scale: 2, language: 'en' }]) {
  test(`${width}x${height} (${language}): menu bar, frame and a round's strip together in view, upright and sideways`, async () => {
    const s = await open(browser, { hash: `#lang=${language}&seed=5`, viewport: { width, height }, deviceScaleFactor: scale,
      hasTouch: true, isMobile: true });
    try {
      await typedRoundWithFeedback(s);
      assertStacked(await stacked(s), 'upright');
      await s.page.screenshot({ path: `${SHOTS}/korvinel-web-practice-${width}x${height}-upright-${language}.png` });
      for (const [w, h, when] of [[height, width, 'sideways'], [width, height, 'upright again']]) {
        await s.page.setViewportSize({ width: w, height: h });
        await s.page.waitForFunction(([vw, vh]) => innerWidth === vw && innerHeight === vh, [w, h], { timeout: 10000 });
        await settled(s);
        assertStacked(await stacked(s), when);
      }
    } finally {
      await s.context.close();
    }
  });
}

// The frame's picture is the same for a finger as for a mouse: the side buttons' larger
// targets paint nothing. Both at half the program's size (where each side button's target
// grows) and at whole screen pixels, so that the two pictures can be compared pixel for pixel.
test('the frame painted the same on a touch screen as with a mouse, the side buttons\' targets unseen', async () => {
  const pictures = [];
  for (const [hasTouch, height] of [[true, 700], [false, 427]]) {
    const s = await open(browser, { viewport: { width: 316, height }, deviceScaleFactor: 2, hasTouch, isMobile: hasTouch });
    try {
      await settled(s);
      const clip = await s.page.evaluate(() => {
        const r = document.getElementById('client').getBoundingClientRect();
        return { x: r.left, y: r.top, width: r.width, height: r.height };
      });
      assert.deepEqual([clip.width, clip.height], [316, 217], 'the frame at half its size');
      const reset = await s.page.locator('[data-name="ComReset"]').boundingBox();
      assert.equal(reset.height, hasTouch ? 24 : 12.5, 'Reset\'s target');
      pictures.push(await s.page.screenshot({ clip }));
    } finally {
      await s.context.close();
    }
  }
  assert.ok(pictures[0].equals(pictures[1]), 'the same picture');
});
