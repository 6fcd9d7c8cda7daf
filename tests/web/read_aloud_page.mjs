// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's read aloud in Debian's Chromium, in a window on the X server that
// read_aloud_page_test.py starts (a headless browser lists no voice), its speech through
// speech-dispatcher (--enable-speech-dispatcher). For each language asked: the page opened with
// read aloud asked (#read=1), a round of level 6 played with the keyboard alone, answered as
// the strip shows it. Prints, as one line of JSON, what the page gave the browser to say (text,
// language, voice) and when, the browser's voices and what the page showed.
// Usage: node read_aloud_page.mjs PAGE.html LANGUAGE...
import { chromium } from 'playwright-core';
import { pathToFileURL } from 'node:url';

const [page, ...languages] = process.argv.slice(2);
const BROWSER = process.env.KORVINEL_CHROMIUM || '/usr/bin/chromium';
const FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run', '--disable-quic', '--enable-speech-dispatcher', '--window-position=0,0',
  '--window-size=800,600'];

// Every utterance the page hands the browser, and how many keys and taps came before it.
const WATCH = () => {
  window.__utterances = [];
  window.__touches = 0;
  for (const type of ['keydown', 'pointerdown']) document.addEventListener(type, () => { window.__touches += 1; }, true);
  const speak = speechSynthesis.speak.bind(speechSynthesis);
  speechSynthesis.speak = (u) => {
    window.__utterances.push({ text: u.text, lang: u.lang, voice: u.voice && u.voice.name,
      voiceLang: u.voice && u.voice.lang, touches: window.__touches });
    return speak(u);
  };
};

const bound = { timeout: 30000 };
const browser = await chromium.launch({ executablePath: BROWSER, args: FLAGS, headless: false, timeout: 60000 });
const report = {};
try {
  for (const language of languages) {
    const context = await browser.newContext({ viewport: { width: 632, height: 454 } });
    const tab = await context.newPage();
    await tab.addInitScript(WATCH);
    await tab.goto(`${pathToFileURL(page).href}#lang=${language}&read=1&seed=30`);
    await tab.waitForFunction(() => document.body.dataset.ready === 'true', null, bound);
    // The voices as the browser lists them, once it does.
    const voices = await tab.waitForFunction(() => {
      const listed = speechSynthesis.getVoices();
      return listed.length ? listed.map((v) => ({ name: v.name, lang: v.lang })) : null;
    }, null, bound).then((h) => h.jsonValue());
    // Read aloud as the page starts: on where the browser has a voice (the menu item checked).
    await tab.waitForFunction(() => {
      const item = document.querySelectorAll('#practice-menu [role="menuitemcheckbox"]')[0];
      return item && (item.getAttribute('aria-checked') === 'true' || document.querySelector('#spoken p'));
    }, null, bound);
    const on = await tab.evaluate(() => document.querySelector('#practice-menu [role="menuitemcheckbox"]')
      .getAttribute('aria-checked') === 'true');
    const told = await tab.evaluate(() => document.querySelector('#spoken')?.textContent || '');
    const beforeTouch = await tab.evaluate(() => window.__utterances.length);
    const round = [];
    if (on) {
      // The Practice menu from the keyboard (F10, then the next title in the language's
      // direction), level 6 by its number.
      const rtl = await tab.evaluate(() => getComputedStyle(document.getElementById('menubar')).direction === 'rtl');
      await tab.keyboard.press('F10');
      await tab.keyboard.press(rtl ? 'ArrowLeft' : 'ArrowRight');
      await tab.keyboard.press('6');
      for (let task = 1; task <= 10; task += 1) {
        await tab.waitForFunction((n) => window.__utterances.length >= n, task, bound);
        const shown = await tab.evaluate(() => ({
          task: document.querySelector('#strip [data-name="Task"]').textContent,
          progress: document.querySelector('#strip [data-name="Progress"]').textContent,
          feedback: document.querySelector('#strip [data-name="Feedback"]').textContent,
        }));
        round.push(shown);
        const number = Number(/(\d+)[^\d]*$/.exec(shown.task)[1]);
        await tab.keyboard.type(number.toString(16).toUpperCase());
        await tab.keyboard.press('Enter');
      }
      await tab.waitForFunction(() => window.__utterances.length >= 11, null, bound);
      round.push(await tab.evaluate(() => ({
        task: document.querySelector('#strip [data-name="Task"]').textContent,
        feedback: document.querySelector('#strip [data-name="Feedback"]').textContent,
      })));
    } else {
      // No voice: a round started all the same, and nothing given to the browser to say.
      await tab.keyboard.press('F10');
      await tab.keyboard.press('ArrowRight');
      await tab.keyboard.press('6');
      await tab.waitForFunction(() => document.querySelector('#strip [data-name="Task"]')?.textContent, null, bound);
    }
    // The last sentence heard to its end before the page goes.
    await tab.waitForFunction(() => !speechSynthesis.speaking && !speechSynthesis.pending, null, bound);
    const utterances = await tab.evaluate(() => window.__utterances);
    report[language] = { voices, on, told, beforeTouch, round, utterances };
    await context.close();
  }
} finally {
  await browser.close();
}
console.log(JSON.stringify(report));
