// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lighthouse on the page, served over http, in Debian's Chromium: once with its desktop
// preset, once with its mobile one. Prints every score and metric; holds the page to the
// floors below. Performance is held only on desktop and only at 90, so that a busy machine
// cannot fail it; repeated runs and their medians are the bench's (bench/lighthouse.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withLighthouse, audit, describe, describeAudit, CATEGORIES, VERSION } from './lighthouse.mjs';
import { PAGE } from './harness.mjs';

// The least score of each category, by preset; a category not named here is only printed.
const FLOORS = {
  desktop: { performance: 90, accessibility: 100, 'best-practices': 100 },
  mobile: {},
};
// For a category without a floor, the audits it may fail; any other failing fails the test.
// On a phone's screen the frame is scaled to fit: the side buttons' captions are 11 px at the
// program's size (and the menu bar's, enlarged whole, whose size the audit reads before the
// enlargement), and fifteen rods leave each bead button less than 24 px of width (on a touch
// screen its deck's whole column is its target, as tall as a finger needs and the rod's whole
// spacing wide; phone.test.mjs). The target-size audit may list the bead buttons alone.
const MAY_FAIL = {
  mobile: { accessibility: ['target-size'], 'best-practices': ['font-size'] },
};
const mayBeSmall = (target) => / button\.bead-button$/.test(target.selector);

test(`Lighthouse ${VERSION} on the page`, { timeout: 900000 }, async (t) => {
  await withLighthouse(PAGE, async ({ url, port }) => {
    for (const preset of Object.keys(FLOORS)) {
      await t.test(preset, async (t) => {
        const run = await audit(url, port, preset, { timeout: 240000 });
        t.diagnostic(describe(run));
        for (const [category, failing] of Object.entries(run.failing)) {
          for (const a of failing) t.diagnostic(`${preset} ${category}: ${describeAudit(a)}`);
        }
        for (const warning of run.warnings) t.diagnostic(`${preset} warning: ${warning}`);
        if (run.targets.length) {
          t.diagnostic(`${preset} target-size lists ${run.targets.length}: ${run.targets.map((c) => c.name).join(', ')}`);
        }
        assert.deepEqual(run.targets.filter((c) => !mayBeSmall(c)), [], `${preset}: controls too small besides the bead buttons`);
        for (const category of CATEGORIES) {
          const floor = FLOORS[preset][category];
          const failing = run.failing[category];
          if (floor !== undefined) {
            assert.ok(run.scores[category] >= floor, `${preset} ${category} is ${run.scores[category]}, under ${floor}: `
              + failing.map(describeAudit).join('; '));
          } else if (MAY_FAIL[preset]?.[category]) {
            const others = failing.filter((a) => !MAY_FAIL[preset][category].includes(a.id));
            assert.deepEqual(others.map(describeAudit), [], `${preset} ${category}: audits failing besides the known`);
          }
        }
      });
    }
  });
});
