// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lighthouse on the page: its performance, accessibility and best-practices categories,
// with its desktop preset and with its default (mobile) one. The page is served over http
// from 127.0.0.1 by a small server started here; the browser is Debian's Chromium, started
// here with its remote-debugging port, Lighthouse connecting to that port, and stopped here
// by its pid. Nothing is downloaded.
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createRequire } from 'node:module';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';

const BROWSER = process.env.KORVINEL_CHROMIUM || '/usr/bin/chromium';
// The browser tests' flags (harness.mjs), headless.
const FLAGS = ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run', '--disable-quic', '--headless'];

// The version is pinned in package.json at 12.2.3: later releases depend on two packages
// by their "latest" tag, which the npm of Debian 13 (9.2) cannot install from a lockfile.
export const VERSION = createRequire(import.meta.url)('lighthouse/package.json').version;
export const CATEGORIES = ['performance', 'accessibility', 'best-practices'];
// Mobile is Lighthouse's default: no config.
export const PRESETS = { desktop: desktopConfig, mobile: undefined };
export const METRICS = {
  FCP: 'first-contentful-paint',
  LCP: 'largest-contentful-paint',
  TBT: 'total-blocking-time',
  CLS: 'cumulative-layout-shift',
  SI: 'speed-index',
  TTI: 'interactive',
};

// Rejects after `ms` unless `promise` settles first.
export function bounded(promise, ms, what) {
  let timer;
  const limit = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: no answer in ${ms / 1000} s`)), ms);
  });
  return Promise.race([promise, limit]).finally(() => clearTimeout(timer));
}

// The page's bytes at /, nothing anywhere else, from 127.0.0.1 on a free port.
export async function servePage(file) {
  const bytes = readFileSync(file);
  const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://127.0.0.1').pathname;
    if (path === '/' && (request.method === 'GET' || request.method === 'HEAD')) {
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Content-Length': bytes.length });
      response.end(request.method === 'HEAD' ? undefined : bytes);
    } else {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end('not here\n');
    }
  });
  await bounded(new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(0, '127.0.0.1', done);
  }), 10000, 'the page server');
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => bounded(new Promise((done) => {
      server.closeAllConnections();
      server.close(() => done());
    }), 10000, 'closing the page server'),
  };
}

// A process as /proc shows it: its state letter and its start time (which tells it from a
// later process given the same pid); null once it is gone.
function processStat(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return { state: fields[0], start: fields[19] };
  } catch {
    return null;
  }
}
// The processes below `pid`: a browser's zygotes, renderers and services.
function descendants(pid) {
  const found = [];
  const walk = (parent) => {
    let tasks = [];
    try { tasks = readdirSync(`/proc/${parent}/task`); } catch { return; }
    for (const task of tasks) {
      let children = '';
      try { children = readFileSync(`/proc/${parent}/task/${task}/children`, 'utf8'); } catch { continue; }
      for (const child of children.split(/\s+/).filter(Boolean).map(Number)) {
        const stat = processStat(child);
        if (stat) found.push({ pid: child, start: stat.start });
        walk(child);
      }
    }
  };
  walk(pid);
  return found;
}
// Whether that very process still runs: not gone, not a zombie left for its parent to reap.
function running({ pid, start }) {
  const stat = processStat(pid);
  return stat !== null && stat.start === start && stat.state !== 'Z';
}
// Resolves once none of `family` runs, rejects after `ms`.
const ended = (family, ms, what) => new Promise((done, fail) => {
  const until = Date.now() + ms;
  const check = () => {
    if (!family.some(running)) done();
    else if (Date.now() > until) fail(new Error(`${what}: still running after ${ms / 1000} s`));
    else setTimeout(check, 50);
  };
  check();
});

// Debian's Chromium with its remote-debugging port on 127.0.0.1 (a free one, which it
// names on its standard error), in a fresh profile.
export async function startChromium() {
  const profile = mkdtempSync(join(tmpdir(), 'korvinel-lighthouse-'));
  // Chromium may still be writing its profile as it ends.
  const removeProfile = () => rmSync(profile, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
  const child = spawn(BROWSER, [...FLAGS, '--remote-debugging-port=0', `--user-data-dir=${profile}`, 'about:blank'],
    { stdio: ['ignore', 'ignore', 'pipe'] });
  const exited = new Promise((done) => child.once('exit', (code, signal) => done({ code, signal })));
  let said = '';
  const port = await bounded(new Promise((done, fail) => {
    child.stderr.on('data', (chunk) => {
      said += chunk;
      const m = /DevTools listening on ws:\/\/[^:]+:(\d+)\//.exec(said);
      if (m) done(Number(m[1]));
    });
    child.once('error', fail);
    exited.then(({ code, signal }) => fail(new Error(`${BROWSER} ended (${code ?? signal}) before it listened:\n${said}`)));
  }), 60000, `${BROWSER}'s remote-debugging port`).catch((e) => {
    child.kill('SIGKILL');
    removeProfile();
    throw e;
  });
  child.stderr.resume();
  return {
    port,
    pid: child.pid,
    async close() {
      // The browser's own processes may still write its profile after the browser has
      // ended (its network service saves its state): all of them end before it is removed.
      const family = descendants(child.pid);
      if (child.exitCode === null && child.signalCode === null) {
        process.kill(child.pid, 'SIGTERM');
        await bounded(exited, 15000, 'Chromium ending').catch(() => {
          process.kill(child.pid, 'SIGKILL');
          return bounded(exited, 15000, 'Chromium killed');
        });
      }
      await ended(family, 15000, "Chromium's processes").catch(() => {
        for (const member of family.filter(running)) {
          try { process.kill(member.pid, 'SIGKILL'); } catch { /* it ended meanwhile */ }
        }
        return ended(family, 15000, "Chromium's processes, killed");
      });
      removeProfile();
    },
  };
}

// The elements an audit names (its first few), by selector.
const where = (a) => [...new Set((a.details?.items ?? []).slice(0, 5)
  .map((item) => item.node?.selector ?? item.selector?.selector ?? item.selector).filter((x) => typeof x === 'string'))];

// One Lighthouse run with one preset: each category's score (0 to 100), each metric
// (milliseconds; CLS unitless), for every category below 100 its failing audits, and every
// control the target-size audit lists (its selector and its name).
export async function audit(url, port, preset, { timeout = 180000 } = {}) {
  if (!(preset in PRESETS)) throw new Error(`no preset ${preset}`);
  const flags = { port, hostname: '127.0.0.1', output: 'json', logLevel: 'error', onlyCategories: CATEGORIES };
  const result = await bounded(lighthouse(url, flags, PRESETS[preset]), timeout, `Lighthouse (${preset})`);
  const lhr = result.lhr;
  if (lhr.runtimeError) throw new Error(`Lighthouse (${preset}): ${lhr.runtimeError.code} ${lhr.runtimeError.message}`);
  const scores = {};
  const failing = {};
  for (const id of CATEGORIES) {
    const category = lhr.categories[id];
    scores[id] = category.score === null ? null : Math.round(category.score * 100);
    failing[id] = category.auditRefs
      .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null && lhr.audits[ref.id].score < 1)
      .map((ref) => {
        const a = lhr.audits[ref.id];
        return { id: ref.id, score: a.score, display: a.displayValue ?? '', where: where(a) };
      });
  }
  const metrics = {};
  for (const [name, id] of Object.entries(METRICS)) {
    const value = lhr.audits[id]?.numericValue;
    if (value !== undefined) metrics[name] = value;
  }
  const targets = (lhr.audits['target-size']?.details?.items ?? [])
    .map((item) => ({ selector: item.node?.selector ?? '', name: item.node?.nodeLabel ?? '' }));
  return { preset, scores, metrics, failing, targets, warnings: lhr.runWarnings, userAgent: lhr.environment.hostUserAgent };
}

// Serves the page and starts the browser, hands both to `work`, and stops both whatever happens.
export async function withLighthouse(file, work) {
  const server = await servePage(file);
  let chromium;
  try {
    chromium = await startChromium();
    return await work({ url: server.url, port: chromium.port });
  } finally {
    try {
      if (chromium) await chromium.close();
    } finally {
      await server.close();
    }
  }
}

// A failing audit, in a line.
export const describeAudit = (a) => `${a.id} (score ${a.score}${a.display ? `, ${a.display}` : ''}${
  a.where.length ? `; ${a.where.join(', ')}` : ''})`;

// One line per run: the scores and the metrics.
export function describe(run) {
  const ms = (v) => (v === undefined ? '-' : `${Math.round(v)} ms`);
  const m = run.metrics;
  return `${run.preset}: performance ${run.scores.performance}, accessibility ${run.scores.accessibility}, `
    + `best-practices ${run.scores['best-practices']}; FCP ${ms(m.FCP)}, LCP ${ms(m.LCP)}, TBT ${ms(m.TBT)}, `
    + `CLS ${m.CLS === undefined ? '-' : m.CLS.toFixed(3)}, SI ${ms(m.SI)}, TTI ${ms(m.TTI)}`;
}
