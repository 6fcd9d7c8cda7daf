// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's modules name only what is there (page_names.mjs): the page's own modules pass,
// and small modules with one fault each are told apart, each by its sentence.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { pageModules, problemsOf } from './page_names.mjs';

const web = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'web');

test("the page's modules use only names that a module exports or the browser has", () => {
  assert.deepEqual(problemsOf(pageModules(web), 'page.js'), []);
});

const TWO = {
  'page.js': "import { shown } from './page/a.js';\nshown();\n",
  'page/a.js': "export { shown, count, setCount };\nlet count = 0;\nfunction setCount(n) { count = n; }\n"
    + "function shown() { document.title = String(count); }\n",
};
const CASES = [
  { name: 'well formed', files: {}, problems: [] },
  { name: 'a misspelt name', files: { 'page.js': "import { shown } from './page/a.js';\nshwon();\n" },
    problems: ['page.js:2: shwon is defined by no module and is no name of the browser\'s',
      'page.js:1: shown is imported and not used'] },
  { name: 'a name not imported', files: { 'page.js': "import { shown } from './page/a.js';\nshown(count);\n" },
    problems: ['page.js:2: count is not imported (page/a.js exports it)'] },
  { name: 'an import its module does not export', files: { 'page.js': "import { shown, hidden } from './page/a.js';\nshown(hidden);\n" },
    problems: ['page.js:1: hidden is not exported by page/a.js'] },
  { name: 'an import assigned', files: { 'page.js': "import { shown, count } from './page/a.js';\ncount = 2;\nshown();\n" },
    problems: ['page.js:2: count is imported, and an importer cannot assign it: give its module a setter'] },
  { name: 'an import not used', files: { 'page.js': "import { shown, count } from './page/a.js';\nshown();\n" },
    problems: ['page.js:1: count is imported and not used'] },
  { name: 'a module nothing imports', files: { 'page/b.js': "export { b };\nconst b = 1;\n" },
    problems: ['page/b.js: no module imports it, so the page leaves it out'] },
  { name: 'a name declared inside a function only', files: {
    'page/a.js': "export { shown };\nfunction shown() { { const inner = 1; } return inner; }\n" },
  problems: ['page/a.js:2: inner is defined by no module and is no name of the browser\'s'] },
];
for (const { name, files, problems } of CASES) {
  test(`the check of the names: ${name}`, () => {
    assert.deepEqual(problemsOf({ ...TWO, ...files }, 'page.js'), problems);
  });
}
