// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any screen and any reader: axe-core's default rules in English and Arabic, in each state
// a learner can bring the page to, a practice round's among them; the window scaled to phones,
// the desktop's size and a classroom board, sharp and in proportion, with a picture of each.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { launch, open, readouts, sounds, SHOTS, PAGE_URL } from './harness.mjs';

const require = createRequire(import.meta.url);
const AXE = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// axe-core runs inside the page through the debugging protocol, which the page's
// Content-Security-Policy does not govern; the page itself is left as it is.
async function axe(s) {
  const results = await s.page.evaluate(`${AXE}; axe.run(document).then((r) => r.violations.map((v) =>
    ({ id: v.id, impact: v.impact, nodes: v.nodes.map((n) => n.target.join(' ')) })))`);
  return results;
}

const STATES = [
  ['at rest', async () => {}],
  ['beads moved, hexadecimal mode, answers hidden', async (s) => {
    await s.page.click('[data-name="Command1"]');
    await s.page.click('[data-name="Command20"]');
    await s.page.click('[data-name="ComHex"]');
    await s.page.click('[data-name="ComHide"]');
  }],
  ['the File menu open', async (s) => { await s.page.click('#file'); }],
  ['the Practice menu open during a round', async (s) => {
    await s.page.click('#practice');
    await s.page.click('#practice-menu [role="menuitem"]');
    await s.page.click('#practice');
    await s.page.waitForSelector('#practice-menu', { state: 'visible', timeout: 5000 });
  }],
  ['the practice strip: a typed task, two wrong answers, Show me offered, answers hidden', async (s) => {
    await s.page.click('#practice');
    await s.page.click('#practice-menu [role="menuitem"]:nth-child(6)');
    for (const wrong of ['zz', '1']) {
      await s.page.fill('#answer', wrong);
      await s.page.press('#answer', 'Enter');
    }
    await s.page.click('[data-name="ComHide"]');
    await s.page.waitForSelector('[data-name="ShowMe"]', { state: 'visible', timeout: 5000 });
  }],
  ['the practice strip: a task set on the frame, then its answer shown', async (s) => {
    await s.page.click('#practice');
    await s.page.click('#practice-menu [role="menuitem"]:nth-child(2)');
    await s.page.click('[data-name="Check"]');
    await s.page.click('[data-name="Check"]');
    await s.page.click('[data-name="ShowMe"]');
    await s.page.waitForSelector('#rod-mark', { state: 'attached', timeout: 5000 });
  }],
  ['the practice strip at the round\'s end', async (s) => {
    await s.page.click('#practice');
    await s.page.click('#practice-menu [role="menuitem"]:nth-child(6)');
    for (let i = 0; i < 10; ++i) {
      for (let wrong = 0; wrong < 2; ++wrong) await s.page.press('#answer', 'Enter');
      await s.page.fill('#answer', 'x');
      await s.page.press('#answer', 'Enter');
      await s.page.fill('#answer', 'y');
      await s.page.press('#answer', 'Enter');
      await s.page.click('[data-name="ShowMe"]');
      await s.page.click('[data-name="Check"]');
    }
    await s.page.waitForSelector('[data-name="Again"]', { state: 'visible', timeout: 5000 });
  }],
  ['the farewell', async (s) => { await s.page.click('[data-name="ComExit"]'); }],
  ['ended', async (s) => { await s.page.click('[data-name="ComExit"]'); await s.page.click('#farewell-ok'); }],
];
for (const language of ['en', 'ar']) {
  test(`axe-core finds no violation, ${language}`, async () => {
    const s = await open(browser, { hash: `#lang=${language}` });
    try {
      for (const [state, reach] of STATES) {
        await s.page.goto('about:blank');
        await s.page.goto(`${PAGE_URL}#lang=${language}`);
        await s.page.waitForFunction(() => document.body.dataset.ready === 'true');
        await reach(s);
        assert.deepEqual(await axe(s), [], state);
      }
    } finally {
      await s.context.close();
    }
  });
}

// The window in proportion and whole, the beads where they belong, a click that counts,
// at the sizes schools have; each one pictured.
const SCREENS = [
  { name: 'desktop', viewport: { width: 632, height: 454 }, scale: 1, language: 'en' },
  { name: 'desktop-ar', viewport: { width: 632, height: 454 }, scale: 1, language: 'ar' },
  { name: 'phone-sideways', viewport: { width: 740, height: 360 }, scale: 3, touch: true, language: 'en' },
  { name: '4k', viewport: { width: 3840, height: 2160 }, scale: 1, language: 'en' },
];
for (const screen of SCREENS) {
  test(`the window fits a ${screen.viewport.width}x${screen.viewport.height} screen at ${screen.scale}x, in proportion`, async () => {
    const s = await open(browser, { viewport: screen.viewport, deviceScaleFactor: screen.scale,
      hasTouch: Boolean(screen.touch), hash: `#lang=${screen.language}` });
    try {
      const geometry = await s.page.evaluate(() => {
        const w = document.getElementById('window').getBoundingClientRect();
        const c = document.getElementById('client').getBoundingClientRect();
        const bead = document.querySelector('[data-name="Command1"]').getBoundingClientRect();
        const label = document.querySelector('[data-name="Label1(0)"]').getBoundingClientRect();
        return { w: [w.left, w.top, w.width, w.height], c: [c.width, c.height],
          bead: [bead.left - c.left, bead.top - c.top], label: [label.left - c.left, label.top - c.top],
          view: [innerWidth, innerHeight] };
      });
      const [left, top, width, height] = geometry.w;
      const [vw, vh] = geometry.view;
      assert.ok(left >= -0.5 && top >= -0.5 && left + width <= vw + 0.5 && top + height <= vh + 0.5, `inside: ${geometry.w}`);
      assert.ok(Math.abs(width - vw) < 1 || Math.abs(height - vh) < 1, `fills one side: ${geometry.w} in ${geometry.view}`);
      const k = geometry.c[0] / 632;
      assert.ok(Math.abs(geometry.c[1] / k - 434) < 0.5, `the client keeps 632 x 434: ${geometry.c}`);
      // Rod 1's upper button and label stand at the layout's places, scaled.
      assert.ok(Math.abs(geometry.bead[0] / k - 488) < 0.5 && Math.abs(geometry.bead[1] / k - 8) < 0.5, `${geometry.bead}`);
      assert.ok(Math.abs(geometry.label[0] / k - 488) < 0.5 && Math.abs(geometry.label[1] / k - 384) < 0.5, `${geometry.label}`);
      const bead = await s.page.locator('[data-name="Command1"]').boundingBox();
      if (screen.touch) await s.page.touchscreen.tap(bead.x + bead.width / 2, bead.y + bead.height / 2);
      else await s.page.mouse.click(bead.x + bead.width / 2, bead.y + bead.height / 2);
      assert.equal((await readouts(s)).labels[0], '5');
      assert.equal(await sounds(s), 1);
      // Sharp: the browser draws the frame at the screen's own pixels, not a picture of it
      // enlarged: a bead's outline is one layout pixel, scaled, at any size.
      const outline = await s.page.evaluate(() => {
        const e = document.querySelector('.surface ellipse');
        return e.getScreenCTM().a * Number(e.getAttribute('stroke-width'));
      });
      assert.ok(Math.abs(outline - k) < 0.01, `outline ${outline} at scale ${k}`);
      await s.page.screenshot({ path: `${SHOTS}/korvinel-web-${screen.name}.png` });
    } finally {
      await s.context.close();
    }
  });
}
