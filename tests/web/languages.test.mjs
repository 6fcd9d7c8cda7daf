// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every language of the page: chosen from the browser's preferences or fixed in the
// address, its direction, its plural forms, captions that fit their controls (the practice
// strip's among them) in the faces the page names, and the frame in place-value order
// whatever the direction.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';
import { launch, open, press, axNodes, spoken, settled, PAGE } from './harness.mjs';

// The page's own data (compressed, then base64, in its data block): every language the
// translations brought into it.
const CARRIED = JSON.parse(inflateSync(Buffer.from(
  /<script type="application\/octet-stream" id="page-data">(.*?)<\/script>/s.exec(readFileSync(PAGE, 'utf8'))[1],
  'base64')).toString('utf8')).texts;
// Each language's texts by key (context, source and comment joined by U+0004).
const TEXTS = Object.fromEntries(Object.entries(CARRIED.languages).map(([language, carried]) =>
  [language, { ...carried, texts: Object.fromEntries(CARRIED.keys.map((key, i) => [key, carried.texts[i]])) }]));
const LANGUAGES = Object.keys(TEXTS).sort();
const DECK = "SpokenFeedback\u0004%n of 5 lower beads at the beam\u0004a bead button's deck, as the eye sees it";

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

test('the page carries every translation', () => {
  for (const language of ['ar', 'de', 'es', 'fr', 'ja', 'pt_BR', 'zh_CN', 'zh_TW']) {
    assert.ok(LANGUAGES.includes(language), language);
  }
});

// The browser's preferred language chooses, as the desktop's environment does.
const PREFERRED = [
  ['de-DE', 'de'], ['pt-BR', 'pt-BR'], ['pt-PT', 'pt-BR'], ['zh-CN', 'zh-CN'], ['zh-HK', 'zh-TW'],
  ['zh-Hant-TW', 'zh-TW'], ['ar-EG', 'ar'], ['en-GB', 'en'], ['sw-KE', 'en'],
];
for (const [locale, chosen] of PREFERRED) {
  test(`a browser preferring ${locale} gets ${chosen}`, async () => {
    const s = await open(browser, { locale });
    try {
      assert.equal(await s.page.evaluate(() => document.documentElement.lang), chosen);
    } finally {
      await s.context.close();
    }
  });
}

// An address may name a language, or any word: one the table of languages gives nothing
// for is English, also a name every object of the page's script has.
const FIXED = [['zh_hant', 'zh-TW'], ['PT', 'pt-BR'], ['sw', 'en'], ['constructor', 'en'], ['toString', 'en']];
for (const [fixed, chosen] of FIXED) {
  test(`an address with #lang=${fixed} gets ${chosen}`, async () => {
    const s = await open(browser, { hash: `#lang=${fixed}` });
    try {
      assert.equal(await s.page.evaluate(() => document.documentElement.lang), chosen);
    } finally {
      await s.context.close();
    }
  });
}

// Every caption inside its control, every letter from a face the page names, the names a
// screen reader says free of access-key marks, the frame where English has it.
const layoutOf = (s) => s.page.evaluate(() => {
  const origin = document.getElementById('client').getBoundingClientRect();
  const box = (e) => { const r = e.getBoundingClientRect(); return [r.left - origin.left, r.top - origin.top, r.width, r.height].map(Math.round); };
  return {
    frame: [...document.querySelectorAll('#client .bead-button, #client output, #client .text-bin')].map(box),
    window: box(document.getElementById('menubar')),
    file: box(document.getElementById('file')),
  };
});
const english = {};
for (const language of ['en', ...LANGUAGES]) {
  test(`${language}: direction, captions that fit, faces the page names, the frame in place-value order`, async () => {
    const s = await open(browser, { hash: `#lang=${language}` });
    try {
      const rtl = TEXTS[language]?.dir === 'rtl';
      assert.equal(await s.page.evaluate(() => document.documentElement.dir), rtl ? 'rtl' : 'ltr');
      // Both mode captions and both mode buttons: hexadecimal mode shows the other two.
      for (const mode of ['decimal', 'hexadecimal']) {
        const overflow = await s.page.evaluate(() => [...document.querySelectorAll(
          '.side-button:not([hidden]), .mode-caption:not([hidden]), #file')].map((e) => {
          const inner = e.querySelector('span') || e;
          const fits = e.scrollWidth <= e.clientWidth + 1 && inner.scrollHeight <= e.clientHeight + 1 &&
            inner.getBoundingClientRect().width <= e.getBoundingClientRect().width + 1;
          return fits ? null : `${e.textContent} (${e.scrollWidth}x${inner.scrollHeight} in ${e.clientWidth}x${e.clientHeight})`;
        }).filter(Boolean));
        assert.deepEqual(overflow, [], `${mode} mode`);
        const names = (await axNodes(s.cdp)).filter((n) => n.role === 'button' || n.role === 'menuitem').map((n) => n.name);
        assert.deepEqual(names.filter((n) => /[&(\uFF08\n]/.test(n)), [], 'no access-key mark in a name');
        if (mode === 'decimal') await s.page.click('[data-name="ComHex"]');
      }
      // The practice strip's captions, each in its control: the box's label, Check and Show me
      // during a task, Practise again and Next level at the round's end (a round of level 5,
      // each task's answer shown after two wrong tries).
      const stripOverflow = () => s.page.evaluate(() => [...document.querySelectorAll(
        '#practice, #strip .strip-button:not([hidden]), #strip .strip-label:not([hidden])')].map((e) => {
        const inner = e.querySelector('span') || e;
        const fits = e.scrollWidth <= e.clientWidth + 1 && inner.scrollHeight <= e.clientHeight + 1 &&
          inner.getBoundingClientRect().width <= e.getBoundingClientRect().width + 1;
        return fits ? null : `${e.textContent} (${e.scrollWidth}x${inner.scrollHeight} in ${e.clientWidth}x${e.clientHeight})`;
      }).filter(Boolean));
      await s.page.click('#practice');
      await s.page.click('#practice-menu [role="menuitem"]:nth-child(5)');
      // Once settled: a control that had the focus leaves a while after the focus moved on.
      const shownInStrip = async () => {
        await settled(s);
        return s.page.evaluate(() => [...document.querySelectorAll('#strip [data-name]')]
          .filter((e) => e.checkVisibility()).length);
      };
      for (let task = 0; task < 10; ++task) {
        for (const wrong of ['x', 'y']) {
          await s.page.fill('#answer', wrong);
          await s.page.press('#answer', 'Enter');
        }
        if (task === 0) {
          assert.equal(await shownInStrip(), 9, 'task, progress, label, box, Check, Show me, feedback, Read aloud, Say again');
          assert.deepEqual(await stripOverflow(), [], 'the strip during a task');
        }
        await s.page.click('#strip [data-name="ShowMe"]');
        await s.page.click('#strip [data-name="Check"]');
      }
      assert.equal(await shownInStrip(), 6, 'the tally, Practise again, Next level, feedback, Read aloud, Say again');
      assert.deepEqual(await stripOverflow(), [], 'the strip at the round\'s end');
      const stripNames = (await axNodes(s.cdp)).filter((n) => n.role === 'button' || n.role === 'textbox' || n.role === 'region')
        .map((n) => n.name);
      assert.deepEqual(stripNames.filter((n) => /[&(\uFF08\n]/.test(n)), [], 'no access-key mark in a name');
      await s.page.click('#practice');
      await s.page.click('#practice-menu [role="menuitem"]:last-child');

      // The letters of every caption come from a face the page names for it.
      const { root } = await s.cdp.send('DOM.getDocument', { depth: -1 });
      await s.cdp.send('CSS.enable');
      const { nodeIds } = await s.cdp.send('DOM.querySelectorAll', { nodeId: root.nodeId, selector: '.side-button span, .mode-caption, #file' });
      let drawn = 0;
      for (const nodeId of nodeIds) {
        const { fonts } = await s.cdp.send('CSS.getPlatformFontsForNode', { nodeId });
        if (fonts.length === 0) continue;  // hidden: hexadecimal mode's captions
        drawn += 1;
        const { computedStyle } = await s.cdp.send('CSS.getComputedStyleForNode', { nodeId });
        const family = computedStyle.find((p) => p.name === 'font-family').value;
        const named = family.split(',').map((f) => f.trim().replace(/^"|"$/g, ''));
        assert.deepEqual(fonts.map((f) => f.familyName).filter((f) => !named.includes(f)), [], `faces named: ${family}`);
      }
      assert.ok(drawn >= 6, `${drawn} captions drawn`);

      const layout = await layoutOf(s);
      if (language === 'en') {
        Object.assign(english, layout);
      } else {
        assert.deepEqual(layout.frame, english.frame, 'every bead button, label and the box where English has them');
      }
      // The menu bar's File at the leading edge: the right one from right to left.
      const [wLeft, , wWidth] = layout.window;
      const [fLeft, , fWidth] = layout.file;
      if (rtl) assert.ok(Math.abs(fLeft + fWidth - (wLeft + wWidth)) <= 2, `File at the right: ${layout.file}`);
      else assert.ok(Math.abs(fLeft - wLeft) <= 2, `File at the left: ${layout.file}`);
    } finally {
      await s.context.close();
    }
  });
}

// Plural forms: the deck's words for 0 to 5 beads in each language's own forms.
const PLURALS = { ar: [0, 1, 2, 3, 3, 3], fr: [0, 0, 1, 1, 1, 1], de: [1, 0, 1, 1, 1, 1], ru: [2, 0, 1, 1, 1, 2], ja: [0, 0, 0, 0, 0, 0] };
for (const [language, forms] of Object.entries(PLURALS)) {
  test(`${language}: the deck's words take the plural form its count needs`, { skip: !TEXTS[language] && `no ${language} yet` }, async () => {
    const s = await open(browser, { hash: `#lang=${language}` });
    try {
      const button = (await axNodes(s.cdp)).filter((n) => n.role === 'button')[4 + 15];  // rod 1's lower beads
      await s.page.click('[data-name="ComHide"]');  // the deck alone is said while the answers are hidden
      for (let count = 1; count <= 9; ++count) {
        await press(s, 'button', button.name);
        const atBeam = count <= 5 ? count : 10 - count;
        const expected = TEXTS[language].texts[DECK][forms[atBeam]].replace(/%n/g, String(atBeam));
        assert.equal(await spoken(s), expected, `${count} presses`);
      }
    } finally {
      await s.context.close();
    }
  });
}
