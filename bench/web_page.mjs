// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser page's figures, in Debian's Chromium, headless:
//   node bench/web_page.mjs build-web/korvinel.html [PAIRS] [RESETS]
// - load: from the start of navigation to the first paint, and to the moment the page
//   accepts its first click, against an empty page with one button in the same browser,
//   and against the same page whose scripts do nothing (its bytes read and parsed, no
//   more): the ratio of each pair, the three pages taken in turn, and the median of the
//   ratios;
// - a click: from the click's event to the end of its handling, and whether the labels
//   and the box show it in the very next animation frame;
// - a bead's sound: from the click's event to the start of its tone, and the audio
//   output's own latency as the browser reports it;
// - memory over Resets (F1 typed): the JavaScript heap after a collection, the WebAssembly
//   memory and the document's nodes, after 10, RESETS and twice RESETS (1,000 and 2,000
//   unless told). The page's tests make a short run (1 round, 20 Resets) so that it keeps
//   running on the page as it is; its figures are printed, none checked.
// The driver (playwright-core) comes from tests/web's lockfile (run tests/web/run.sh once).
import { createRequire } from 'node:module';
import { readFileSync, writeFileSync, mkdtempSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');

const page = resolve(process.argv[2] || 'build-web/korvinel.html');
const pairs = Number(process.argv[3] || 15);
const resetsTold = Number(process.argv[4] || 1000);
const scratch = mkdtempSync(join(tmpdir(), 'korvinel-bench-'));
const empty = join(scratch, 'empty.html');
writeFileSync(empty, '<!DOCTYPE html><html lang="en"><title>empty</title><button type="button">one</button></html>');

// The same page with scripts that do nothing, as many bytes long: each script the page runs
// (those without a type) is given a type that no browser runs, and as many characters are
// taken from the page's opening comment. What it costs is reading and parsing the page's
// bytes, the least any page of this size costs before its first click.
const inert = join(scratch, 'korvinel-inert.html');
{
  const bytes = readFileSync(page, 'latin1');  // a character for each byte, kept as it is
  const runnable = /<script(?![^>]*\btype=)(?=[\s>])/g;
  const runs = (bytes.match(runnable) || []).length;
  let made = bytes.replace(runnable, '<script type=x');
  const extra = made.length - bytes.length;
  made = made.replace(/<!--([^]*?)-->/, (comment, words) => {
    if (words.length < extra) throw new Error('the page\'s opening comment is too short to make up the scripts\' types');
    return `<!--${words.slice(extra)}-->`;
  });
  if (runs === 0 || made.length !== bytes.length || runnable.test(made)) {
    throw new Error(`the page's ${runs} scripts not made inert alike`);
  }
  writeFileSync(inert, made, 'latin1');
}

const FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run', '--autoplay-policy=no-user-gesture-required'];
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: FLAGS });
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

// Records when the page is ready for a click: Korvinel marks its body; the empty page and
// the page whose scripts do nothing are ready when their document is.
const READY = (marks) => {
  window.__ready = null;
  const note = () => { if (window.__ready === null) window.__ready = performance.now(); };
  if (marks) {
    new MutationObserver(() => { if (document.body?.dataset.ready === 'true') note(); })
      .observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
  } else {
    document.addEventListener('DOMContentLoaded', note);
  }
};

const PAGES = { korvinel: page, empty, inert };
async function load(which) {
  const context = await browser.newContext({ viewport: { width: 632, height: 454 } });
  const p = await context.newPage();
  await p.addInitScript(READY, which === 'korvinel');
  await p.goto(pathToFileURL(PAGES[which]).href);
  await p.waitForFunction(() => window.__ready !== null);
  // The inert page has nothing to show but its ground (its window shows once built), which a
  // browser need not count as a paint: its first paint is waited for a while only.
  const painted = () => performance.getEntriesByName('first-paint').length > 0;
  await p.waitForFunction(painted, null, { timeout: which === 'inert' ? 1000 : 30000 }).catch(() => {});
  const figures = await p.evaluate(() => ({
    paint: performance.getEntriesByName('first-paint')[0]?.startTime ?? null,
    ready: window.__ready,
    ran: typeof window.korvinelPageData !== 'undefined' || typeof window.KorvinelCore !== 'undefined',
  }));
  await context.close();
  if (which === 'inert' && figures.ran) throw new Error('a script of the inert page ran');
  return figures;
}

const loads = { korvinel: [], empty: [], inert: [], paintRatio: [], readyRatio: [], inertReadyRatio: [], inertPaintRatio: [] };
for (const which of Object.keys(PAGES)) await load(which);  // warm the browser's caches alike for all
const TURNS = [['korvinel', 'empty', 'inert'], ['empty', 'inert', 'korvinel'], ['inert', 'korvinel', 'empty']];
for (let i = 0; i < pairs; ++i) {
  const got = {};
  for (const which of TURNS[i % TURNS.length]) got[which] = await load(which);
  for (const which of Object.keys(PAGES)) loads[which].push(got[which]);
  loads.paintRatio.push(got.korvinel.paint / got.empty.paint);
  loads.readyRatio.push(got.korvinel.ready / got.empty.ready);
  loads.inertReadyRatio.push(got.korvinel.ready / got.inert.ready);
  loads.inertPaintRatio.push(got.inert.paint === null ? null : got.korvinel.paint / got.inert.paint);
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
await resets(resetsTold - 10);
const after1000 = await memory();
await resets(resetsTold);
const after2000 = await memory();
await browser.close();

const ms = (x) => `${x.toFixed(1)} ms`;
const readyOf = (which) => ms(median(loads[which].map((l) => l.ready)));
console.log(`Korvinel page, Chromium headless, ${pairs} rounds of the three pages in turn:`);
console.log(`  first paint: ${ms(median(loads.korvinel.map((l) => l.paint)))} vs empty page ${ms(median(loads.empty.map((l) => l.paint)))}; median ratio ${median(loads.paintRatio).toFixed(2)}`);
if (loads.inertPaintRatio.every((r) => r !== null)) {
  console.log(`  first paint: vs the same bytes whose scripts do nothing ${ms(median(loads.inert.map((l) => l.paint)))}; median ratio ${median(loads.inertPaintRatio).toFixed(2)}`);
} else {
  console.log(`  first paint: the same bytes whose scripts do nothing painted in ${loads.inertPaintRatio.filter((r) => r !== null).length} of ${pairs} loads`);
}
console.log(`  ready for the first click: ${readyOf('korvinel')} vs empty page ${readyOf('empty')}; median ratio ${median(loads.readyRatio).toFixed(2)}`);
console.log(`  ready for the first click: ${readyOf('korvinel')} vs the same ${statSync(page).size} bytes whose scripts do nothing ${readyOf('inert')}; median ratio ${median(loads.inertReadyRatio).toFixed(2)} (goal: 1.5)`);
console.log(`  a click (${clicks.length}): handled ${ms(median(clicks.map((c) => c.handled)))} after its event (the first ${ms(clicks[0].handled)}, the worst ${ms(Math.max(...clicks.map((c) => c.handled)))}); shown in the next frame: ${clicks.filter((c) => c.shown).length}/${clicks.length}, that frame ${ms(median(clicks.map((c) => c.frame)))} after the event`);
console.log(`  a bead's sound starts ${ms(median(clicks.map((c) => c.sound)))} after the click's event (the first ${ms(clicks[0].sound)}, the worst ${ms(Math.max(...clicks.map((c) => c.sound)))}, ${clicks.filter((c) => c.sound <= 10).length}/${clicks.length} within 10 ms); audio output latency as reported: base ${ms(audio.base)}, output ${ms(audio.output)}`);
const kib = (m) => (m.heap / 1024).toFixed(0);
console.log(`  memory after 10, ${resetsTold} and ${2 * resetsTold} Resets: JS heap ${kib(after10)}, ${kib(after1000)}, ${kib(after2000)} KiB; DOM nodes ${after10.nodes}, ${after1000.nodes}, ${after2000.nodes}; listeners ${after10.listeners}, ${after1000.listeners}, ${after2000.listeners}; WebAssembly memory ${[after10, after1000, after2000].map((m) => m.wasm.map((b) => b / 1024).join('+')).join(', ')} KiB`);
