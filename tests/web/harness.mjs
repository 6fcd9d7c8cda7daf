// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as a learner meets it: Debian's Chromium, headless, started here and stopped
// here; controls found by role and name in the browser's own accessibility tree (the
// Chrome DevTools Protocol's Accessibility domain), then pressed with the real mouse,
// touch or keyboard at the place the browser drew them.
import { chromium } from 'playwright-core';
import { pathToFileURL } from 'node:url';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const PAGE = process.env.KORVINEL_PAGE;
// Where the tests leave their pictures: a fresh temporary directory unless one is named.
export const SHOTS = process.env.KORVINEL_SHOTS || mkdtempSync(join(tmpdir(), 'korvinel-shots-'));
if (!PAGE) throw new Error('KORVINEL_PAGE: the page to test');
export const PAGE_URL = pathToFileURL(PAGE).href;

const BROWSER = process.env.KORVINEL_CHROMIUM || '/usr/bin/chromium';
const FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run', '--disable-quic', '--autoplay-policy=no-user-gesture-required'];

export async function launch() {
  return chromium.launch({ executablePath: BROWSER, args: FLAGS, timeout: 60000 });
}

// Counts every sound the page starts, every request it makes and everything it reports.
const WATCH = () => {
  window.__sounds = 0;
  const start = AudioScheduledSourceNode.prototype.start;
  AudioScheduledSourceNode.prototype.start = function (...args) {
    window.__sounds += 1;
    return start.apply(this, args);
  };
  window.__violations = [];
  document.addEventListener('securitypolicyviolation', (e) => window.__violations.push(`${e.violatedDirective} ${e.blockedURI}`));
};

// A fresh page in a fresh context; `hash` fixes a language (#lang=ar).
// `isMobile`: the browser behaves as a phone's or a tablet's does (its layout viewport, its
// meta viewport, its zoom); `init`: more scripts to run before the page's own.
export async function open(browser, { hash = '', locale = 'en-US', viewport = { width: 632, height: 454 },
  deviceScaleFactor = 1, hasTouch = false, isMobile = false, url = PAGE_URL, init = [] } = {}) {
  const context = await browser.newContext({ locale, viewport, deviceScaleFactor, hasTouch, isMobile });
  const page = await context.newPage();
  const log = { console: [], errors: [], requests: [] };
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') log.console.push(m.text()); });
  page.on('pageerror', (e) => log.errors.push(e.message));
  page.on('request', (r) => log.requests.push(r.url()));
  await page.addInitScript(WATCH);
  for (const script of init) await page.addInitScript(script);
  await page.goto(url + hash);
  // Ready, and the first focus given (once the page has loaded: page/start.js, focusOnceLoaded).
  await page.waitForFunction(() => document.body.dataset.ready === 'true' && document.activeElement !== document.body,
    null, { timeout: 30000 });
  const cdp = await context.newCDPSession(page);
  await cdp.send('Accessibility.enable');
  await cdp.send('DOM.enable');
  return { context, page, cdp, log };
}

const property = (node, name) => (node.properties || []).find((p) => p.name === name)?.value?.value;

// The accessibility tree as the browser gives it to a screen reader, the ignored left out.
export async function axNodes(cdp) {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  return nodes.filter((n) => !n.ignored).map((n) => ({
    role: n.role?.value,
    name: n.name?.value ?? '',
    description: n.description?.value ?? '',
    value: n.value?.value,
    checked: property(n, 'checked'),
    expanded: property(n, 'expanded'),
    focused: property(n, 'focused') === true,
    modal: property(n, 'modal') === true,
    keyshortcuts: property(n, 'keyshortcuts'),
    backendId: n.backendDOMNodeId,
  }));
}

export async function find(cdp, role, name) {
  const nodes = await axNodes(cdp);
  const found = nodes.filter((n) => n.role === role && (name instanceof RegExp ? name.test(n.name) : n.name === name));
  if (found.length !== 1) {
    const seen = nodes.filter((n) => n.role === role).map((n) => n.name);
    throw new Error(`${found.length} ${role} named ${name} in the accessibility tree (there are: ${seen.join(' | ')})`);
  }
  return found[0];
}

// The centre of a node as drawn, in the page's CSS pixels.
export async function centre(cdp, node) {
  const { model } = await cdp.send('DOM.getBoxModel', { backendNodeId: node.backendId });
  const q = model.border;
  return { x: (q[0] + q[2] + q[4] + q[6]) / 4, y: (q[1] + q[3] + q[5] + q[7]) / 4 };
}

// Finds a control by role and name and clicks it with the mouse (or taps it).
export async function press(session, role, name, { tap = false } = {}) {
  const node = await find(session.cdp, role, name);
  const { x, y } = await centre(session.cdp, node);
  if (tap) await session.page.touchscreen.tap(x, y);
  else await session.page.mouse.click(x, y);
}

export async function focusedName(cdp) {
  const focused = (await axNodes(cdp)).filter((n) => n.focused);
  return focused.length ? focused[focused.length - 1].name : null;
}

// What the learner reads: the rod labels (rod 1 first), whether they show, and the box.
export async function readouts(session) {
  return session.page.evaluate(() => ({
    labels: [...document.querySelectorAll('output.rod-label')]
      .sort((a, b) => parseFloat(b.style.left) - parseFloat(a.style.left)).map((l) => l.textContent),
    labelsShown: [...document.querySelectorAll('output.rod-label')].map((l) => l.checkVisibility()),
    box: document.querySelector('.text-bin')?.value,
    mode: [...document.querySelectorAll('.mode-caption')].filter((c) => c.checkVisibility()).map((c) => c.textContent),
  }));
}

export const sounds = (session) => session.page.evaluate(() => window.__sounds);
export const spoken = (session) => session.page.evaluate(() => document.getElementById('spoken').textContent);

// Waits, with a bound, for the page to have drawn what it was asked to (two frames) and for
// a strip control that had the focus to have left once the focus moved on (page/practice.js,
// showInStrip).
export const settled = (session) => session.page.evaluate(() => new Promise((done, failed) => {
  const bound = Date.now() + 10000;
  const look = () => requestAnimationFrame(() => requestAnimationFrame(() => {
    const leaving = document.querySelector('#strip .leaving');
    if (!leaving) done();
    else if (Date.now() > bound) failed(new Error(`${leaving.dataset.name} still leaving the strip after 10 s`));
    else setTimeout(look, 50);
  }));
  look();
}));
