// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar as the WAI-ARIA Authoring Practices' menu bar pattern has it, whatever opened
// a menu: the mouse, a finger or a key. An open menu holds the keyboard at its first item;
// Escape closes it and gives the focus to its title; the arrows, Home, End and the access
// keys move and choose in it; a press outside closes it and does nothing else. In English
// and in Arabic (right to left, its arrows mirrored). And the page tells the browser that
// its words are already in the learner's language, so that no translation is offered.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, axNodes, focusedName, readouts, sounds, spoken, settled } from './harness.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const LANGUAGES = [
  { language: 'en', hash: '', forward: 'ArrowRight', backward: 'ArrowLeft' },
  { language: 'ar', hash: '#lang=ar', forward: 'ArrowLeft', backward: 'ArrowRight' },
];
// Each menu by its title's id, its items in order, as the accessibility tree names them.
const MENUS = ['file', 'practice', 'lessons'];

// The menu bar as a screen reader meets it: each title's name and whether its menu is
// expanded, each menu's items by name, and the focused node's name.
const menuBar = (s) => s.page.evaluate((ids) => Object.fromEntries(ids.map((id) => {
  const title = document.getElementById(id);
  const menu = document.getElementById(`${id}-menu`);
  return [id, {
    expanded: title.getAttribute('aria-expanded'),
    open: menu.checkVisibility(),
    items: [...menu.querySelectorAll('[role^="menuitem"]')]
      .map((i) => i.getAttribute('aria-label') || i.querySelector('.words').textContent),
  }];
})), MENUS);
async function titleName(s, id) {
  const backendId = await s.page.evaluate((which) => document.getElementById(which).getAttribute('aria-label')
    || document.getElementById(which).textContent, id);
  const node = (await axNodes(s.cdp)).find((n) => n.role === 'menuitem' && n.name === backendId);
  assert.ok(node, `the title ${id} named ${backendId} in the accessibility tree`);
  return node.name;
}
const focusedId = (s) => s.page.evaluate(() => document.activeElement?.id || document.activeElement?.dataset.name || null);

// Presses an element (by CSS selector) where the browser drew it: with the mouse, or a tap.
async function pressAt(s, selector, { tap = false } = {}) {
  const box = await s.page.locator(selector).boundingBox();
  assert.ok(box, `${selector} is drawn`);
  const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
  if (tap) await s.page.touchscreen.tap(x, y);
  else await s.page.mouse.click(x, y);
}

for (const { language, hash, forward, backward } of LANGUAGES) {
  for (const tap of [false, true]) {
    const how = tap ? 'a tap' : 'the mouse';
    test(`(${language}) a menu opened with ${how} holds the keyboard at its first item; Escape closes it, the focus on its title, then back where it was`, async () => {
      const s = await open(browser, { hash, hasTouch: tap });
      try {
        assert.equal(await focusedId(s), 'ComView', 'the focus at the start');
        const before = await focusedName(s.cdp);
        for (const id of MENUS) {
          const title = await titleName(s, id);
          await pressAt(s, `#${id}`, { tap });
          let bar = await menuBar(s);
          assert.deepEqual([bar[id].expanded, bar[id].open], ['true', true], `${id} opens`);
          assert.equal(await focusedName(s.cdp), bar[id].items[0], `${id}: its first item takes the focus`);
          await s.page.keyboard.press('Escape');
          bar = await menuBar(s);
          assert.deepEqual([bar[id].expanded, bar[id].open], ['false', false], `${id}: Escape closes it`);
          assert.equal(await focusedName(s.cdp), title, `${id}: the focus on its title`);
          assert.equal(await focusedId(s), id);
          // Down opens it again, at its first item; Escape twice goes back where the learner was.
          await s.page.keyboard.press('ArrowDown');
          assert.equal(await focusedName(s.cdp), bar[id].items[0]);
          await s.page.keyboard.press('Escape');
          await s.page.keyboard.press('Escape');
          assert.equal(await focusedName(s.cdp), before, `${id}: back where the learner was`);
          assert.deepEqual(Object.values(await menuBar(s)).map((m) => m.open), MENUS.map(() => false));
        }
        assert.deepEqual([s.log.errors, s.log.console], [[], []]);
      } finally {
        await s.context.close();
      }
    });

    test(`(${language}) a ${tap ? 'tap' : 'click'} outside an open menu closes it and does nothing else`, async () => {
      // Room around the window, to press the page beside it.
      const s = await open(browser, { hash, hasTouch: tap, viewport: { width: 900, height: 500 } });
      try {
        const rest = await readouts(s);
        const said = await spoken(s);
        // On a bead button (or its deck's column, for a finger), on Hide Answers, in the total
        // box, on the menu bar past its titles and on the page beside the window: wherever the
        // open menu leaves them in view.
        const targets = ['[data-name="Command1"]', '[data-name="Command2"]', '[data-name="Command29"]',
          '[data-name="Command16"]', '[data-name="Command17"]', '[data-name="ComHide"]', '[data-name="ComReset"]',
          '.text-bin', 'bar', 'beside'];
        const pressed = [];
        for (const id of MENUS) {
          for (const outside of targets) {
            await pressAt(s, `#${id}`, { tap });
            assert.equal((await menuBar(s))[id].open, true);
            let point;
            if (outside === 'bar') {
              // The bar's far end from its titles: the right from left to right.
              const box = await s.page.locator('#menubar').boundingBox();
              point = { x: language === 'ar' ? box.x + 10 : box.x + box.width - 10, y: box.y + box.height / 2 };
            } else if (outside === 'beside') {
              // On a touch screen the window spans the page and the frame stands in its middle.
              let box = await s.page.locator('#window').boundingBox();
              if (box.x <= 20) box = await s.page.locator('#client').boundingBox();
              assert.ok(box.x > 20, 'room beside the frame');
              point = { x: box.x / 2, y: box.y + box.height / 2 };
            } else {
              const box = await s.page.locator(outside).boundingBox();
              point = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
            }
            const covered = await s.page.evaluate(({ x, y }) => document.elementFromPoint(x, y)?.closest('.menu-holder') !== null, point);
            if (covered) {
              await s.page.keyboard.press('Escape');
              await s.page.keyboard.press('Escape');
              continue;
            }
            pressed.push(`${id}: ${outside}`);
            if (tap) await s.page.touchscreen.tap(point.x, point.y);
            else await s.page.mouse.click(point.x, point.y);
            await settled(s);
            const bar = await menuBar(s);
            assert.deepEqual([bar[id].open, bar[id].expanded], [false, 'false'], `${id}: closed by a press on ${outside}`);
            assert.deepEqual(await readouts(s), rest, `${id}: a press on ${outside} did nothing`);
            assert.equal(await sounds(s), 0, 'no bead sounded');
            assert.equal(await spoken(s), said, 'nothing said');
            assert.equal(await focusedId(s), 'ComView', `${id}: the focus back where it was, not on ${outside}`);
          }
        }
        assert.ok(pressed.length >= 12, `pressed outside: ${pressed.join(', ')}`);
        // Once closed, a press acts again.
        await pressAt(s, '[data-name="Command1"]', { tap });
        assert.notDeepEqual((await readouts(s)).labels, rest.labels, 'the next press moves a bead');
        assert.deepEqual([s.log.errors, s.log.console], [[], []]);
      } finally {
        await s.context.close();
      }
    });
  }

  test(`(${language}) in an open menu: up and down round its items, Home, End, ${forward === 'ArrowRight' ? 'right and left' : 'left and right'} from menu to menu, its access keys`, async () => {
    const s = await open(browser, { hash, hasTouch: true });
    try {
      await pressAt(s, '#practice', { tap: true });
      const items = (await menuBar(s)).practice.items;
      assert.equal(items.length, 11, 'six levels, Make Tasks..., Open Tasks..., Stop practising, Read aloud and Say again');
      const at = async () => items.indexOf(await focusedName(s.cdp));
      assert.equal(await at(), 0);
      await s.page.keyboard.press('ArrowDown');
      assert.equal(await at(), 1);
      await s.page.keyboard.press('ArrowUp');
      await s.page.keyboard.press('ArrowUp');
      assert.equal(await at(), 10, 'up from the first item: the last');
      await s.page.keyboard.press('ArrowDown');
      assert.equal(await at(), 0, 'down from the last item: the first');
      await s.page.keyboard.press('End');
      assert.equal(await at(), 10);
      await s.page.keyboard.press('Home');
      assert.equal(await at(), 0);
      // To the next menu and back, mirrored from right to left; round from the last to the first.
      const file = (await menuBar(s)).file.items;
      const opened = async () => Object.entries(await menuBar(s)).filter(([, m]) => m.open).map(([id]) => id);
      await s.page.keyboard.press(forward);
      assert.deepEqual(await opened(), ['lessons']);
      await s.page.keyboard.press(forward);
      assert.deepEqual(await opened(), ['file'], 'round from the last menu to the first');
      assert.equal(await focusedName(s.cdp), file[0]);
      await s.page.keyboard.press('End');
      assert.equal(await focusedName(s.cdp), file[file.length - 1]);
      await s.page.keyboard.press(backward);
      assert.deepEqual(await opened(), ['lessons']);
      await s.page.keyboard.press(backward);
      assert.deepEqual(await opened(), ['practice']);
      assert.equal(await at(), 0);
      // The titles: after Escape, the arrows go from title to title; up opens at the last item.
      await s.page.keyboard.press('Escape');
      assert.equal(await focusedId(s), 'practice');
      await s.page.keyboard.press(forward);
      assert.equal(await focusedId(s), 'lessons');
      await s.page.keyboard.press(forward);
      assert.equal(await focusedId(s), 'file');
      await s.page.keyboard.press('End');
      assert.equal(await focusedId(s), 'lessons');
      await s.page.keyboard.press(backward);
      assert.equal(await focusedId(s), 'practice');
      await s.page.keyboard.press('ArrowUp');
      assert.equal(await at(), 10, 'up on a title: its menu at the last item');
      // An item's access key (Level 3's is its digit, in both languages) chooses it.
      await s.page.keyboard.press('3');
      await settled(s);
      assert.deepEqual([(await menuBar(s)).practice.open, (await menuBar(s)).practice.expanded], [false, 'false']);
      assert.equal(await s.page.evaluate(() => document.getElementById('strip').checkVisibility()), true, 'level 3 started');
      assert.equal(await focusedId(s), 'answer', 'level 3 asks for a typed answer');
      assert.deepEqual([s.log.errors, s.log.console], [[], []]);
    } finally {
      await s.context.close();
    }
  });

  test(`(${language}) the page tells the browser not to offer a translation, its policy and its one file as they were`, async () => {
    const s = await open(browser, { hash });
    try {
      const page = await s.page.evaluate(() => ({
        translate: document.documentElement.getAttribute('translate'),
        translateProperty: document.documentElement.translate,
        google: [...document.querySelectorAll('meta[name="google"]')].map((m) => m.content),
        lang: document.documentElement.lang,
        policy: document.querySelector('meta[http-equiv="Content-Security-Policy"]').content,
      }));
      assert.deepEqual([page.translate, page.translateProperty, page.google], ['no', false, ['notranslate']]);
      assert.equal(page.lang, language, 'the learner\'s language, as the page chose it');
      // Two scripts, each by its hash: the unpacker and the page's script, which holds the core.
      assert.match(page.policy, /^default-src 'none'; script-src 'sha256-[^']+' 'sha256-[^']+' 'wasm-unsafe-eval'; style-src 'sha256-[^']+'; img-src data:; media-src data:; base-uri 'none'; form-action 'none'$/);
      assert.deepEqual(await s.page.evaluate(() => window.__violations), []);
      assert.deepEqual(s.log.requests.filter((u) => !u.startsWith('file://') && !u.startsWith('data:')), []);
      assert.equal(s.log.requests.filter((u) => u.startsWith('file://')).length, 1, s.log.requests.join('\n'));
    } finally {
      await s.context.close();
    }
  });
}
