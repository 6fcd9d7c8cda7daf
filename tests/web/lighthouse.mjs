// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lighthouse on the page: its performance, accessibility and best-practices categories,
// with its desktop preset and with its default (mobile) one. The page is served over http
// from 127.0.0.1 by a small server started here; the browser is Debian's Chromium, started
// here with its remote-debugging port, Lighthouse connecting to that port, and stopped here
// by its pid. Nothing is downloaded.
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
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
      if (child.exitCode === null && child.signalCode === null) {
        process.kill(child.pid, 'SIGTERM');
        await bounded(exited, 15000, 'Chromium ending').catch(() => {
          process.kill(child.pid, 'SIGKILL');
          return bounded(exited, 15000, 'Chromium killed');
        });
      }
      removeProfile();
    },
  };
}

// The elements an audit names (its first few), by selector.
const where = (a) => [...new Set((a.details?.items ?? []).slice(0, 5)
  .map((item) => item.node?.selector ?? item.selector?.selector ?? item.selector).filter((x) => typeof x === 'string'))];

// One Lighthouse run with one preset: each category's score (0 to 100), each metric
// (milliseconds; CLS unitless), and for every category below 100 its failing audits.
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
  return { preset, scores, metrics, failing, warnings: lhr.runWarnings, userAgent: lhr.environment.hostUserAgent };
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
