// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lighthouse's figures for the browser page, in Debian's Chromium, headless:
//   node bench/lighthouse.mjs build-web/korvinel.html [RUNS]
// Each preset (desktop, then Lighthouse's default, mobile) RUNS times (default 3), the two
// alternating, over http from 127.0.0.1; every run's performance, accessibility and
// best-practices scores and its metrics (FCP, LCP, TBT, CLS, Speed Index, TTI), then the
// median of each, by preset, the audits that failed in any run and the controls the
// target-size audit lists.
// Lighthouse comes from tests/web's lockfile (run tests/web/run.sh once).
import { resolve } from 'node:path';
import {
  withLighthouse, audit, describe, describeAudit, CATEGORIES, METRICS, PRESETS, VERSION,
} from '../tests/web/lighthouse.mjs';

const page = resolve(process.argv[2] || 'build-web/korvinel.html');
const runs = Number(process.argv[3] || 3);
if (!(runs >= 1)) throw new Error(`RUNS: ${process.argv[3]}`);
const median = (xs) => {
  const s = xs.filter((x) => typeof x === 'number').sort((a, b) => a - b);
  if (!s.length) return undefined;
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const presets = Object.keys(PRESETS);
const got = Object.fromEntries(presets.map((p) => [p, []]));
let agent = '';
await withLighthouse(page, async ({ url, port }) => {
  for (let i = 0; i < runs; ++i) {
    const order = i % 2 === 0 ? presets : [...presets].reverse();
    for (const preset of order) {
      const run = await audit(url, port, preset, { timeout: 240000 });
      agent = run.userAgent;
      got[preset].push(run);
      console.log(`run ${i + 1} ${describe(run)}`);
    }
  }
});

console.log(`\nLighthouse ${VERSION}, ${agent}\n${page}, ${runs} run(s) per preset; medians:`);
for (const preset of presets) {
  const runsOf = got[preset];
  const scores = Object.fromEntries(CATEGORIES.map((c) => [c, median(runsOf.map((r) => r.scores[c]))]));
  const metrics = Object.fromEntries(Object.keys(METRICS).map((m) => [m, median(runsOf.map((r) => r.metrics[m]))]));
  console.log(describe({ preset, scores, metrics }));
  console.log(`  performance of each run: ${runsOf.map((r) => r.scores.performance).join(', ')}`);
  const failing = new Map();
  for (const run of runsOf) {
    for (const [category, audits] of Object.entries(run.failing)) {
      for (const a of audits) {
        const key = `${category} ${a.id}`;
        failing.set(key, [...(failing.get(key) ?? []), describeAudit(a)]);
      }
    }
  }
  for (const [key, seen] of failing) console.log(`  failed in ${seen.length} of ${runsOf.length}: ${key}: ${seen[0]}`);
  const small = [...new Set(runsOf.flatMap((r) => r.targets.map((c) => c.name)))];
  if (small.length) console.log(`  target-size lists, in any run (${small.length}): ${small.join(', ')}`);
}
