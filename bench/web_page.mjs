// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser page's figures, in Debian's Chromium, headless:
//   node bench/web_page.mjs build-web/korvinel.html [PAIRS]
// - load: from the start of navigation to the first paint, and to the moment the page
//   accepts its first click, against an empty page with one button in the same browser;
//   the ratio of each pair, alternating the two pages, and the median of the ratios;
// - a click: from the click's event to the end of its handling, and whether the labels
//   and the box show it in the very next animation frame;
// - a bead's sound: from the click's event to the start of its tone, and the audio
//   output's own latency as the browser reports it;
// - memory over 1,000 Resets (F1 typed): the JavaScript heap after a collection, the
//   WebAssembly memory and the document's nodes, after 10, 1,000 and 2,000.
// The driver (playwright-core) comes from tests/web's lockfile (run tests/web/run.sh once).
import { createRequire } from 'node:module';
import { writeFileSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const page = resolve(process.argv[2] || 'build-web/korvinel.html');
const pairs = Number(process.argv[3] || 15);
const empty = join(mkdtempSync(join(tmpdir(), 'korvinel-bench-')), 'empty.html');
writeFileSync(empty, '<!DOCTYPE html><html lang="en"><title>empty</title><button type="button">one</button></html>');

const FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run', '--autoplay-policy=no-user-gesture-required'];
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: FLAGS });
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

// Records when the page is ready for a click: Korvinel marks its body, the empty page is
// ready when its document is.
const READY = () => {
  window.__ready = null;
  const note = () => { if (window.__ready === null) window.__ready = performance.now(); };
  new MutationObserver(() => { if (document.body?.dataset.ready === 'true') note(); })
    .observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
  document.addEventListener('DOMContentLoaded', () => { if (!document.title.startsWith('Korvinel')) note(); });
};

async function load(url) {
  const context = await browser.newContext({ viewport: { width: 632, height: 454 } });
  const p = await context.newPage();
  await p.addInitScript(READY);
  await p.goto(url);
  await p.waitForFunction(() => window.__ready !== null && performance.getEntriesByName('first-paint').length > 0);
  const figures = await p.evaluate(() => ({
    paint: performance.getEntriesByName('first-paint')[0].startTime,
    ready: window.__ready,
  }));
  await context.close();
  return figures;
}

const loads = { korvinel: [], empty: [], paintRatio: [], readyRatio: [] };
await load(pathToFileURL(page).href);  // warm the browser's caches alike for both
await load(pathToFileURL(empty).href);
for (let i = 0; i < pairs; ++i) {
  const order = i % 2 === 0 ? ['korvinel', 'empty'] : ['empty', 'korvinel'];
  const got = {};
  for (const which of order) got[which] = await load(pathToFileURL(which === 'korvinel' ? page : empty).href);
  loads.korvinel.push(got.korvinel);
  loads.empty.push(got.empty);
  loads.paintRatio.push(got.korvinel.paint / got.empty.paint);
  loads.readyRatio.push(got.korvinel.ready / got.empty.ready);
}

// Clicks and sounds, with the real mouse on rod 1's and rod 2's buttons.
const context = await browser.newContext({ viewport: { width: 632, height: 454 } });
const p = await context.newPage();
p.on('crash', () => console.error('the page crashed'));
await p.addInitScript(() => {
  // Every WebAssembly memory the page's instances export.
  window.__memories = [];
  const keep = (instance) => {
    window.__memories.push(...Object.values(instance.exports).filter((e) => e instanceof WebAssembly.Memory));
    return instance;
  };
  const Instance = WebAssembly.Instance;
  WebAssembly.Instance = function (module, imports) { return keep(new Instance(module, imports)); };
  WebAssembly.Instance.prototype = Instance.prototype;
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = (...args) => instantiate.apply(WebAssembly, args).then((result) => {
    keep(result instanceof Instance ? result : result.instance);
    return result;
  });
  window.__clicks = [];
  const start = AudioScheduledSourceNode.prototype.start;
  AudioScheduledSourceNode.prototype.start = function (...args) {
    const last = window.__clicks[window.__clicks.length - 1];
    if (last && last.sound === undefined) last.sound = performance.now() - last.event;
    return start.apply(this, args);
  };
  document.addEventListener('click', (e) => {
    window.__clicks.push({ event: e.timeStamp });
  }, true);
  document.addEventListener('click', () => {
    const c = window.__clicks[window.__clicks.length - 1];
    c.handled = performance.now() - c.event;
    const box = document.querySelector('.text-bin').value;
    requestAnimationFrame(() => { c.frame = performance.now() - c.event; c.shown = document.querySelector('.text-bin').value === box; });
  });
});
await p.goto(pathToFileURL(page).href);
await p.waitForFunction(() => document.body.dataset.ready === 'true');
for (let i = 0; i < 40; ++i) {
  const box = await p.locator(`[data-name="Command${1 + (i % 30)}"]`).boundingBox();
  await p.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  await p.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}
const clicks = await p.evaluate(() => window.__clicks);
const audio = await p.evaluate(() => {
  const ctx = new AudioContext({ latencyHint: 'interactive' });
  const figures = { base: ctx.baseLatency * 1000, output: (ctx.outputLatency || 0) * 1000 };
  ctx.close();
  return figures;
});

// Memory over Resets.
const cdp = await context.newCDPSession(p);
await cdp.send('HeapProfiler.enable');
// Read once the page has settled: the last key's frame drawn, then two collections, so
// that what the Resets left behind has been collected whatever the collector's timing.
async function memory() {
  await p.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  await cdp.send('HeapProfiler.collectGarbage');
  await cdp.send('HeapProfiler.collectGarbage');
  const heap = await cdp.send('Runtime.getHeapUsage');
  const dom = await cdp.send('Memory.getDOMCounters');
  const wasm = await p.evaluate(() => window.__memories.map((m) => m.buffer.byteLength));
  return { heap: heap.usedSize, nodes: dom.nodes, listeners: dom.jsEventListeners, wasm };
}
const resets = async (n) => { for (let i = 0; i < n; ++i) await p.keyboard.press('F1'); };
await resets(10);
const after10 = await memory();
await resets(990);
const after1000 = await memory();
await resets(1000);
const after2000 = await memory();
await browser.close();

const ms = (x) => `${x.toFixed(1)} ms`;
console.log(`Korvinel page, Chromium headless, ${pairs} alternating pairs:`);
console.log(`  first paint: ${ms(median(loads.korvinel.map((l) => l.paint)))} vs empty page ${ms(median(loads.empty.map((l) => l.paint)))}; median ratio ${median(loads.paintRatio).toFixed(2)}`);
console.log(`  ready for the first click: ${ms(median(loads.korvinel.map((l) => l.ready)))} vs empty page ${ms(median(loads.empty.map((l) => l.ready)))}; median ratio ${median(loads.readyRatio).toFixed(2)}`);
console.log(`  a click (${clicks.length}): handled ${ms(median(clicks.map((c) => c.handled)))} after its event (the first ${ms(clicks[0].handled)}, the worst ${ms(Math.max(...clicks.map((c) => c.handled)))}); shown in the next frame: ${clicks.filter((c) => c.shown).length}/${clicks.length}, that frame ${ms(median(clicks.map((c) => c.frame)))} after the event`);
console.log(`  a bead's sound starts ${ms(median(clicks.map((c) => c.sound)))} after the click's event (the first ${ms(clicks[0].sound)}, the worst ${ms(Math.max(...clicks.map((c) => c.sound)))}, ${clicks.filter((c) => c.sound <= 10).length}/${clicks.length} within 10 ms); audio output latency as reported: base ${ms(audio.base)}, output ${ms(audio.output)}`);
const kib = (m) => (m.heap / 1024).toFixed(0);
console.log(`  memory after 10, 1,000 and 2,000 Resets: JS heap ${kib(after10)}, ${kib(after1000)}, ${kib(after2000)} KiB; DOM nodes ${after10.nodes}, ${after1000.nodes}, ${after2000.nodes}; listeners ${after10.listeners}, ${after1000.listeners}, ${after2000.listeners}; WebAssembly memory ${[after10, after1000, after2000].map((m) => m.wasm.map((b) => b / 1024).join('+')).join(', ')} KiB`);
