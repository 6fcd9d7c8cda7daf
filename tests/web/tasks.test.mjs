// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's own tasks in the browser: a list made in the task editor with the keyboard and
// with a finger on an upright phone, each field's reason beside it, the share box's code
// (the very code the core writes natively for the same list: tests/practice/
// teacher_tasks_test.cpp), the list opened from that code and played to its result line
// and Copy Result, a code mistyped or cut short refused with nothing changed, the address's
// #tasks=, the page saved with its tasks (byte for byte the built page but for its tasks),
// its link and QR code when served over http (read back by zbarimg), and axe-core with the
// dialogs open.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync, mkdtempSync } from 'node:fs';
import { createServer } from 'node:http';
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import {
  launch, open, press, find, axNodes, focusedName, readouts, spoken, settled, PAGE, SHOTS,
} from './harness.mjs';

const require = createRequire(import.meta.url);
const AXE = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// The list every test makes or opens, and the code the core writes for it natively.
const TITLE = 'Week 3';
const TASKS = ['Show 7 on rod 3.', 'How much does rod 5 show?', 'Write 200 in hexadecimal.'];
const NATIVE_CODE = '10K0SBPASBB40SH04WJC25XGS000PY4WT8';
const CODE_DIGITS = '0123456789ABCDEFGHJKMNPQRSTVWXYZ';
const isolated = (text) => `\u2068${text}\u2069`;

const BUILT = readFileSync(PAGE);
const EMPTY_META = '<meta name="korvinel-tasks" content="">';

// The strip as the learner sees it once drawn: the list's title, its lines and the controls
// it shows.
async function stripOf(s) {
  await settled(s);
  return s.page.evaluate(() => {
    const strip = document.getElementById('strip');
    const part = (name) => strip.querySelector(`[data-name="${name}"]`);
    const shown = (name) => part(name)?.checkVisibility() ?? false;
    return {
      open: strip.checkVisibility(),
      title: shown('ListTitle') ? part('ListTitle').textContent : null,
      titleIsolated: part('ListTitle')?.firstElementChild?.tagName === 'BDI',
      task: part('Task')?.textContent,
      progress: shown('Progress') ? part('Progress').textContent : null,
      feedback: part('Feedback')?.textContent,
      result: shown('Result') ? part('Result').textContent : null,
      shown: ['AnswerBox', 'Check', 'ShowMe', 'Again', 'NextLevel', 'CopyResult'].filter(shown),
    };
  });
}
// The task editor's list as a screen reader meets it: each task's radio button, by its name.
const editorList = async (s) => (await axNodes(s.cdp)).filter((n) => n.role === 'radio').map((n) => n.name);
const dialogOpen = (s, id) => s.page.evaluate((i) => document.getElementById(i).open, id);

// A control, found by role and name, scrolled into view inside its dialog and tapped.
async function tap(s, role, name) {
  const node = await find(s.cdp, role, name);
  await s.cdp.send('DOM.scrollIntoViewIfNeeded', { backendNodeId: node.backendId });
  await settled(s);
  await press(s, role, name, { tap: true });
  await settled(s);
}
// What a field says beside it, and whether it is marked invalid.
const fieldState = (s, id) => s.page.evaluate((i) => {
  const field = document.getElementById(i);
  const why = [...(field.getAttribute('aria-describedby') || '').split(' ')].map((d) => document.getElementById(d))
    .filter((d) => d && d.classList.contains('why')).map((d) => d.textContent).join('');
  return { why, invalid: field.getAttribute('aria-invalid') === 'true' };
}, id);

// ---- The list made with the keyboard alone, in the editor's keys ----
async function openEditorByKeys(s) {
  await s.page.keyboard.press('Alt+P');
  await s.page.keyboard.press('m');
  await settled(s);
  assert.equal(await dialogOpen(s, 'task-editor'), true, 'Make Tasks... opens the editor');
}
async function typeField(s, key, text) {
  await s.page.keyboard.press(`Alt+${key}`);
  await s.page.keyboard.press('Control+A');
  await s.page.keyboard.type(text);
}
async function chooseKindByKeys(s, name) {
  await s.page.keyboard.press('Alt+D');
  await s.page.keyboard.press('Home');
  for (let i = 0; i < 6 && (await find(s.cdp, 'combobox', 'Kind:')).value !== name; ++i) await s.page.keyboard.press('ArrowDown');
  assert.equal((await find(s.cdp, 'combobox', 'Kind:')).value, name);
}
async function makeListByKeys(s) {
  await openEditorByKeys(s);
  assert.equal(await focusedName(s.cdp), 'Title:');
  await s.page.keyboard.type(TITLE);
  // Set a rod: rod 3, 7 (Enter in a field adds the task).
  await chooseKindByKeys(s, 'Set a rod');
  await typeField(s, 'R', '3');
  await typeField(s, 'N', '7');
  await s.page.keyboard.press('Enter');
  // Read a rod: rod 5 shows 12, the frame also sets rod 2 to 7 (Alt+A: Add Task).
  await chooseKindByKeys(s, 'Read a rod');
  await typeField(s, 'R', '5');
  await typeField(s, 'N', '12');
  await typeField(s, 'F', '2=7');
  await s.page.keyboard.press('Alt+A');
  // Write a number in hexadecimal: 200 (no rod to give: its field is hidden).
  await chooseKindByKeys(s, 'Write a number in hexadecimal');
  assert.equal((await axNodes(s.cdp)).some((n) => n.role === 'textbox' && n.name === 'Rod:'), false, 'no rod field');
  await typeField(s, 'N', '200');
  await s.page.keyboard.press('Enter');
  await settled(s);
  assert.deepEqual(await editorList(s), TASKS);
}

test('the Practice menu: Make Tasks... and Open Tasks... after the levels, Stop practising last', async () => {
  const s = await open(browser);
  try {
    await s.page.keyboard.press('Alt+P');
    const menu = (await axNodes(s.cdp)).filter((n) => ['menuitem', 'separator'].includes(n.role)
      && !['File', 'Practice', 'Lessons'].includes(n.name)).map((n) => (n.role === 'separator' ? '-' : n.name));
    assert.deepEqual(menu.slice(6), ['-', 'Make Tasks...', 'Open Tasks...', '-', 'Say again', '-', 'Stop practising']);
    await s.page.keyboard.press('o');
    await settled(s);
    assert.equal(await dialogOpen(s, 'open-tasks'), true, 'its access key opens the open box');
    assert.equal(await focusedName(s.cdp), 'Task code or link:');
    assert.equal((await find(s.cdp, 'dialog', 'Open Tasks')).modal, true);
    await s.page.keyboard.press('Escape');
    await settled(s);
    assert.equal(await dialogOpen(s, 'open-tasks'), false, 'Escape closes it');
    assert.equal(await focusedName(s.cdp), 'View Answers', 'the keyboard back where it was');
    assert.deepEqual([s.log.errors, s.log.console], [[], []]);
  } finally {
    await s.context.close();
  }
});

test('the editor with the keyboard: three tasks made, each field\'s reason beside it, moved and removed, shared as the code the core writes natively', async () => {
  const s = await open(browser);
  try {
    await makeListByKeys(s);
    assert.equal((await find(s.cdp, 'dialog', 'Make Tasks')).modal, true);
    // The task added last is chosen, and said.
    assert.equal((await axNodes(s.cdp)).find((n) => n.role === 'radio' && n.checked === 'true')?.name, TASKS[2]);
    assert.equal(await s.page.evaluate(() => document.getElementById('editor-said').textContent), TASKS[2]);

    // A field out of range: its reason beside it, the field marked and focused, which says it;
    // nothing added. Put right, the reason goes.
    await typeField(s, 'N', '5');
    await s.page.keyboard.press('Enter');
    assert.deepEqual(await fieldState(s, 'editor-number'), { why: 'Choose a number from 16 to 4095.', invalid: true });
    assert.equal(await focusedName(s.cdp), 'Number:');
    assert.equal((await find(s.cdp, 'textbox', 'Number:')).description, 'Choose a number from 16 to 4095.');
    assert.deepEqual(await editorList(s), TASKS);
    await chooseKindByKeys(s, 'Read a rod');
    await typeField(s, 'R', '16');
    await typeField(s, 'N', '3');
    await typeField(s, 'F', '5=1');
    await s.page.keyboard.press('Alt+A');
    assert.deepEqual(await fieldState(s, 'editor-rod'), { why: 'The rods are numbered 1 to 15.', invalid: true });
    assert.deepEqual(await fieldState(s, 'editor-number'), { why: '', invalid: false });
    assert.equal(await focusedName(s.cdp), 'Rod:');
    await typeField(s, 'R', '5');
    await s.page.keyboard.press('Alt+A');
    assert.deepEqual(await fieldState(s, 'editor-rods'), { why: 'Rod 5 is set twice.', invalid: true });
    assert.equal((await find(s.cdp, 'textbox', 'Other rods the frame sets:')).description,
      'For example: \u2068rod 2: 7\u2069, \u2068rod 5: 12\u2069 Rod 5 is set twice.', 'the hint, then the reason');
    await typeField(s, 'F', 'rod 1: 1');
    await s.page.keyboard.press('Alt+A');
    assert.deepEqual(await fieldState(s, 'editor-rods'), { why: '', invalid: false });
    const fourth = 'How much does rod 5 show?';
    assert.deepEqual(await editorList(s), [...TASKS, fourth]);

    // Move Up twice, Move Down once: the task moves, is said with its place, stays chosen.
    await s.page.keyboard.press('Alt+U');
    assert.deepEqual(await editorList(s), [TASKS[0], TASKS[1], fourth, TASKS[2]]);
    assert.equal(await s.page.evaluate(() => document.getElementById('editor-said').textContent), `${fourth} Task 3 of 4`);
    assert.equal(await focusedName(s.cdp), 'Move Up', 'Move Up keeps the keyboard');
    await s.page.keyboard.press('Alt+U');
    await s.page.keyboard.press('Alt+W');
    assert.deepEqual(await editorList(s), [TASKS[0], TASKS[1], fourth, TASKS[2]]);
    // The chosen task by the arrow keys in the list, then removed.
    await s.page.keyboard.press('Alt+K');
    assert.equal(await focusedName(s.cdp), fourth);
    await s.page.keyboard.press('Alt+M');
    assert.deepEqual(await editorList(s), TASKS);
    await s.page.keyboard.press('Alt+K');
    await s.page.keyboard.press('ArrowUp');
    assert.equal((await axNodes(s.cdp)).find((n) => n.role === 'radio' && n.checked === 'true')?.name, TASKS[1]);
    // A title of more than 40 characters: its reason, and nothing shared.
    await typeField(s, 'I', 'x'.repeat(41));
    await s.page.keyboard.press('Alt+S');
    assert.equal(await dialogOpen(s, 'share-tasks'), false);
    assert.deepEqual(await fieldState(s, 'editor-list-title'), { why: 'A title has at most 40 characters.', invalid: true });
    assert.equal(await focusedName(s.cdp), 'Title:');
    await typeField(s, 'I', TITLE);

    // Share...: the code, as text, the very one the core writes natively for this list.
    await s.page.keyboard.press('Alt+S');
    await settled(s);
    assert.equal(await dialogOpen(s, 'share-tasks'), true);
    assert.equal((await find(s.cdp, 'dialog', 'Share Tasks')).modal, true);
    const code = (await find(s.cdp, 'textbox', 'Task code:')).value;
    assert.equal(code, NATIVE_CODE);
    assert.equal(await focusedName(s.cdp), 'Task code:');
    // Served from a file, the page has no link to give.
    assert.equal((await axNodes(s.cdp)).some((n) => n.name === 'Link:' || n.name === 'QR code of the link'), false);
    // Escape closes the share box, then the editor, each giving the keyboard back.
    await s.page.keyboard.press('Escape');
    await settled(s);
    assert.equal(await focusedName(s.cdp), 'Share...');
    await s.page.keyboard.press('Escape');
    await settled(s);
    assert.equal(await dialogOpen(s, 'task-editor'), false);
    assert.equal(await focusedName(s.cdp), 'View Answers');
    await s.page.screenshot({ path: join(SHOTS, 'page-tasks-after-editor.png') });
    // Opened again, the editor has its first task chosen (the second was when it closed);
    // Move Up is offered while a task is chosen, and at the top it moves nothing.
    await openEditorByKeys(s);
    assert.equal((await axNodes(s.cdp)).find((n) => n.role === 'radio' && n.checked === 'true')?.name, TASKS[0]);
    await s.page.keyboard.press('Alt+U');
    assert.deepEqual(await editorList(s), TASKS);
    assert.equal(await focusedName(s.cdp), 'Move Up');
    await s.page.keyboard.press('Escape');
    assert.deepEqual([s.log.errors, s.log.console], [[], []]);
  } finally {
    await s.context.close();
  }
});

test('Try with no task, or Share: "Add a task first." beside the list and said; the editor stays', async () => {
  const s = await open(browser);
  try {
    await openEditorByKeys(s);
    for (const key of ['T', 'S']) {
      await s.page.keyboard.press(`Alt+${key}`);
      await settled(s);
      assert.equal(await s.page.evaluate(() => document.getElementById('editor-list-why').textContent), 'Add a task first.');
      assert.equal(await s.page.evaluate(() => document.getElementById('editor-said').textContent), 'Add a task first.');
      assert.equal(await dialogOpen(s, 'task-editor'), true);
      assert.equal(await dialogOpen(s, 'share-tasks'), false);
      assert.equal((await stripOf(s)).open, false, 'no round starts');
    }
  } finally {
    await s.context.close();
  }
});

// Plays the list of TASKS to its end, one wrong try at the first task.
async function playList(s) {
  let strip = await stripOf(s);
  assert.deepEqual([strip.title, strip.titleIsolated, strip.progress, strip.task], [TITLE, true, 'Task 1 of 3', TASKS[0]]);
  assert.equal(await spoken(s), `${isolated(TITLE)}: Task 1 of 3 ${TASKS[0]}`, 'the title first, as it shows above the task');
  assert.equal(await focusedName(s.cdp), 'Rod 3 upper beads', 'the focus on the named rod');
  await press(s, 'button', 'Check');
  assert.equal((await stripOf(s)).feedback, 'Not yet: rod 3 shows 0, the task asks for 7.');
  await press(s, 'button', 'Rod 3 upper beads');
  await press(s, 'button', 'Rod 3 lower beads');
  await press(s, 'button', 'Rod 3 lower beads');
  await press(s, 'button', 'Check');
  strip = await stripOf(s);
  assert.deepEqual([strip.progress, strip.task, strip.shown], ['Task 2 of 3', TASKS[1], ['AnswerBox', 'Check']]);
  assert.ok((await readouts(s)).labelsShown.every((shown) => !shown), 'the labels hidden, as the task has them');
  assert.equal(await focusedName(s.cdp), 'Answer:');
  await s.page.keyboard.type('12');
  await s.page.keyboard.press('Enter');
  strip = await stripOf(s);
  assert.deepEqual([strip.progress, strip.task], ['Task 3 of 3', TASKS[2]]);
  await s.page.keyboard.type('c8');
  await s.page.keyboard.press('Enter');
  strip = await stripOf(s);
  const result = `${isolated(TITLE)}: 2 of 3 right at the first try. Task 1: 2 tries.`;
  assert.deepEqual(strip, {
    open: true, title: TITLE, titleIsolated: true, task: '2 of 3 right at the first try.', progress: null,
    feedback: 'Right!', result, shown: ['Again', 'CopyResult'],
  }, 'the tally, the result line, Practise again and Copy Result; no Next level');
  assert.equal(await spoken(s), `Right! ${result}`);
  return result;
}

test('Open Tasks with the code: the three tasks played to the result line, Copy Result, Practise again the same list', async () => {
  const s = await open(browser);
  try {
    await s.context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await s.page.keyboard.press('Alt+P');
    await s.page.keyboard.press('o');
    await s.page.keyboard.type(NATIVE_CODE.toLowerCase());
    await s.page.keyboard.press('Enter');
    await settled(s);
    assert.equal(await dialogOpen(s, 'open-tasks'), false);
    const result = await playList(s);
    await s.page.screenshot({ path: join(SHOTS, 'page-tasks-result.png') });
    await press(s, 'button', 'Copy Result');
    await settled(s);
    assert.equal(await s.page.evaluate(() => navigator.clipboard.readText()), result);
    assert.equal(await spoken(s), 'Copied.');
    await press(s, 'button', 'Practise again');
    const strip = await stripOf(s);
    assert.deepEqual([strip.title, strip.progress, strip.task, strip.feedback, strip.result],
      [TITLE, 'Task 1 of 3', TASKS[0], '', null]);
    await s.page.screenshot({ path: join(SHOTS, 'page-tasks-round.png') });
    assert.deepEqual([s.log.errors, s.log.console], [[], []]);
  } finally {
    await s.context.close();
  }
});

// A code with one character changed (to another that codes have), and one cut short.
const changed = (code) => {
  const at = 12;
  const other = CODE_DIGITS[(CODE_DIGITS.indexOf(code[at]) + 7) % CODE_DIGITS.length];
  return code.slice(0, at) + other + code.slice(at + 1);
};
const BAD_CODES = [
  ['one character changed', changed(NATIVE_CODE), 'This code has a mistake: check each letter and digit.'],
  ['cut short', NATIVE_CODE.slice(0, -6), 'This code is cut short: copy all of it.'],
];

test('a bad code in Open Tasks: its one sentence in the box, said; the frame and the running round as they were', async () => {
  const s = await open(browser, { hash: '#seed=7' });
  try {
    await press(s, 'menuitem', 'Practice');
    await press(s, 'menuitem', 'Level 2: set a rod, 1 to 15');
    await press(s, 'button', 'Rod 9 lower beads');
    const before = [await stripOf(s), await readouts(s)];
    for (const [name, code, sentence] of BAD_CODES) {
      await press(s, 'menuitem', 'Practice');
      await press(s, 'menuitem', 'Open Tasks...');
      await s.page.keyboard.type(code);
      await press(s, 'button', 'Start');
      await settled(s);
      assert.equal(await dialogOpen(s, 'open-tasks'), true, name);
      const box = await find(s.cdp, 'textbox', 'Task code or link:');
      assert.equal(box.description, sentence, name);
      assert.equal(await s.page.evaluate(() => document.getElementById('open-why').textContent), sentence, name);
      assert.equal(await s.page.evaluate(() => document.getElementById('open-why').getAttribute('aria-live')), 'assertive');
      assert.equal(await focusedName(s.cdp), 'Task code or link:', name);
      await press(s, 'button', 'Cancel');
      await settled(s);
      assert.deepEqual([await stripOf(s), await readouts(s)], before, `${name}: nothing changed`);
    }
    assert.deepEqual([s.log.errors, s.log.console], [[], []]);
  } finally {
    await s.context.close();
  }
});

test('the address\'s #tasks= starts the list as the page opens; a bad one opens the open box with its sentence', async () => {
  for (const [name, code, sentence] of [['the code', NATIVE_CODE, null], ...BAD_CODES]) {
    const s = await open(browser, { hash: `#tasks=${code}` });
    try {
      const strip = await stripOf(s);
      if (!sentence) {
        assert.deepEqual([strip.open, strip.title, strip.progress, strip.task], [true, TITLE, 'Task 1 of 3', TASKS[0]], name);
        assert.equal(await focusedName(s.cdp), 'Rod 3 upper beads');
      } else {
        assert.equal(strip.open, false, name);
        assert.equal(await dialogOpen(s, 'open-tasks'), true, name);
        assert.equal((await find(s.cdp, 'textbox', 'Task code or link:')).value, code, name);
        assert.equal(await s.page.evaluate(() => document.getElementById('open-why').textContent), sentence, name);
        await s.page.keyboard.press('Escape');
        await settled(s);
        assert.deepEqual((await readouts(s)).labels, Array(15).fill('0'), `${name}: the frame as always`);
        assert.equal(await focusedName(s.cdp), 'View Answers', name);
      }
      assert.deepEqual([s.log.errors, s.log.console], [[], []]);
    } finally {
      await s.context.close();
    }
  }
});

test('Save Page with These Tasks: the built page byte for byte but for its tasks, which it starts opened from a file', async () => {
  const s = await open(browser);
  const folder = mkdtempSync(join(tmpdir(), 'korvinel-saved-'));
  try {
    await makeListByKeys(s);
    await s.page.keyboard.press('Alt+S');
    await settled(s);
    const downloading = s.page.waitForEvent('download', { timeout: 15000 });
    await press(s, 'button', 'Save Page with These Tasks');
    const download = await downloading;
    assert.equal(download.suggestedFilename(), 'korvinel-tasks.html');
    const savedPath = join(folder, 'korvinel-tasks.html');
    await download.saveAs(savedPath);
    const saved = readFileSync(savedPath);
    // Byte for byte the built page, but for the content of its meta korvinel-tasks.
    const meta = Buffer.from(`<meta name="korvinel-tasks" content="${NATIVE_CODE}">`);
    const at = BUILT.indexOf(Buffer.from(EMPTY_META));
    assert.ok(at > 0);
    assert.equal(BUILT.indexOf(Buffer.from(EMPTY_META), at + 1), -1);
    const expected = Buffer.concat([BUILT.subarray(0, at), meta, BUILT.subarray(at + EMPTY_META.length)]);
    assert.equal(saved.length, expected.length);
    assert.ok(saved.equals(expected), 'the saved page is the built page with the code in its meta');
    // Its tasks taken out again, it is the built page exactly.
    assert.ok(Buffer.concat([saved.subarray(0, at), Buffer.from(EMPTY_META), saved.subarray(at + meta.length)]).equals(BUILT));
    // Saved again, the same file.
    const again = s.page.waitForEvent('download', { timeout: 15000 });
    await press(s, 'button', 'Save Page with These Tasks');
    const againPath = join(folder, 'again.html');
    await (await again).saveAs(againPath);
    assert.ok(readFileSync(againPath).equals(saved), 'a second save gives the same file');

    // Opened from a file, the saved page starts the list, and plays it to its end.
    const t = await open(browser, { url: pathToFileURL(savedPath).href });
    try {
      await playList(t);
      assert.deepEqual([t.log.errors, t.log.console], [[], []]);
    } finally {
      await t.context.close();
    }
    assert.deepEqual([s.log.errors, s.log.console], [[], []]);
  } finally {
    await s.context.close();
  }
});

// ---- Over http: the link and its QR code ----
// The built page served from 127.0.0.1 by a server this test starts and stops; it answers at
// most `limit` requests.
async function serve(limit = 20) {
  let served = 0;
  const server = createServer((request, response) => {
    served += 1;
    if (served > limit || request.url.split('?')[0] !== '/korvinel.html') {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(BUILT);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return { server, url: `http://127.0.0.1:${server.address().port}/korvinel.html` };
}

test('over http: the link with Copy Link, and its QR code, which zbarimg reads back as the link; the link opens the list', async () => {
  const { server, url } = await serve();
  try {
    const s = await open(browser, { url });
    try {
      await s.context.grantPermissions(['clipboard-read', 'clipboard-write']);
      await makeListByKeys(s);
      await s.page.keyboard.press('Alt+S');
      await settled(s);
      const link = (await find(s.cdp, 'textbox', 'Link:')).value;
      assert.equal(link, `${url}#tasks=${NATIVE_CODE}`);
      await press(s, 'button', 'Copy Link');
      await settled(s);
      assert.equal(await s.page.evaluate(() => navigator.clipboard.readText()), link);
      assert.equal(await s.page.evaluate(() => document.getElementById('share-said').textContent), 'Copied.');
      await press(s, 'button', 'Copy Code');
      assert.equal(await s.page.evaluate(() => navigator.clipboard.readText()), NATIVE_CODE);
      const image = await find(s.cdp, 'image', 'QR code of the link');
      const shown = await s.page.evaluate(() => document.getElementById('share-qr').getBoundingClientRect().width);
      assert.ok(shown >= 240, `the QR code drawn ${shown} px wide`);
      assert.ok(image);
      const picture = join(SHOTS, 'page-tasks-qr.png');
      await s.page.locator('#share-qr').screenshot({ path: picture });
      const read = spawnSync('zbarimg', ['--raw', '-q', picture], { encoding: 'utf8', timeout: 30000 });
      assert.equal(read.status, 0, read.stderr);
      assert.equal(read.stdout.trim(), link);
      await s.page.screenshot({ path: join(SHOTS, 'page-tasks-share.png') });
      assert.deepEqual([s.log.errors, s.log.console], [[], []]);
    } finally {
      await s.context.close();
    }
    // The link opens the page straight into the list.
    const t = await open(browser, { url: `${url}#tasks=${NATIVE_CODE}` });
    try {
      const strip = await stripOf(t);
      assert.deepEqual([strip.title, strip.progress, strip.task], [TITLE, 'Task 1 of 3', TASKS[0]]);
    } finally {
      await t.context.close();
    }
  } finally {
    await new Promise((done) => server.close(done));
  }
});

// ---- A finger on an upright phone ----
test('an upright phone: the editor fits the screen, every control a finger\'s size; three tasks made by touch and tried', async () => {
  const s = await open(browser, { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  try {
    await tap(s, 'menuitem', 'Practice');
    await tap(s, 'menuitem', 'Make Tasks...');
    assert.equal(await dialogOpen(s, 'task-editor'), true);
    const fits = await s.page.evaluate(() => {
      const dialog = document.getElementById('task-editor').getBoundingClientRect();
      const controls = [...document.querySelectorAll('#task-editor button, #task-editor input, #task-editor select')]
        .filter((c) => c.checkVisibility()).map((c) => {
          const r = c.getBoundingClientRect();
          return { name: c.id, width: r.width, height: r.height, left: r.left, right: r.right };
        });
      return { dialog: [dialog.left, dialog.top, dialog.right, dialog.bottom], width: innerWidth, height: innerHeight, controls };
    });
    assert.ok(fits.dialog[0] >= 0 && fits.dialog[1] >= 0 && fits.dialog[2] <= fits.width && fits.dialog[3] <= fits.height,
      `the editor within the screen: ${fits.dialog}`);
    for (const c of fits.controls) {
      assert.ok(c.left >= fits.dialog[0] && c.right <= fits.dialog[2], `${c.name} within the editor's width`);
      assert.ok(c.height >= (/hexadecimal|labels/.test(c.name) ? 24 : 40), `${c.name}: ${c.height} px tall`);
    }
    await s.page.screenshot({ path: join(SHOTS, 'page-editor-phone.png') });

    await tap(s, 'textbox', 'Title:');
    await s.page.keyboard.type(TITLE);
    const kinds = [['Set a rod', { 'Rod:': '3', 'Number:': '7' }], ['Read a rod', { 'Rod:': '5', 'Number:': '12',
      'Other rods the frame sets:': '2=7' }], ['Write a number in hexadecimal', { 'Number:': '200' }]];
    for (const [kind, fields] of kinds) {
      // The kind: the list of kinds opened by a tap, the kind chosen in it.
      await tap(s, 'combobox', 'Kind:');
      for (let i = 0; i < 6 && (await find(s.cdp, 'combobox', 'Kind:')).value !== kind; ++i) {
        await s.page.keyboard.press('ArrowDown');
      }
      await s.page.keyboard.press('Enter');
      await settled(s);
      assert.equal((await find(s.cdp, 'combobox', 'Kind:')).value, kind);
      for (const [field, text] of Object.entries(fields)) {
        await tap(s, 'textbox', field);
        await s.page.keyboard.press('Control+A');
        await s.page.keyboard.type(text);
      }
      await tap(s, 'button', 'Add Task');
    }
    assert.deepEqual(await editorList(s), TASKS);
    await tap(s, 'button', 'Share...');
    assert.equal((await find(s.cdp, 'textbox', 'Task code:')).value, NATIVE_CODE);
    await tap(s, 'button', 'Close');
    await tap(s, 'button', 'Try');
    assert.equal(await dialogOpen(s, 'task-editor'), false);
    const strip = await stripOf(s);
    assert.deepEqual([strip.title, strip.progress, strip.task], [TITLE, 'Task 1 of 3', TASKS[0]]);
    // The whole window, title row and strip included, in view.
    const window = await s.page.evaluate(() => document.getElementById('window').getBoundingClientRect().bottom);
    assert.ok(window <= 640, `the window ends at ${window}`);
    assert.deepEqual([s.log.errors, s.log.console], [[], []]);
  } finally {
    await s.context.close();
  }
});

// ---- axe-core with each dialog open, in English and Arabic ----
async function axe(s) {
  return s.page.evaluate(`${AXE}; axe.run(document).then((r) => r.violations.map((v) =>
    ({ id: v.id, impact: v.impact, nodes: v.nodes.map((n) => n.target.join(' ')) })))`);
}
for (const [language, hash] of [['English', ''], ['Arabic', '#lang=ar']]) {
  test(`axe-core finds no violation with the editor, the share box and the open box open, ${language}`, async () => {
    const s = await open(browser, { hash });
    try {
      await s.page.click('#practice');
      await s.page.click('#practice-menu [role="menuitem"]:nth-child(8)');
      await settled(s);
      assert.equal(await dialogOpen(s, 'task-editor'), true);
      // A reason beside a field, a task in the list.
      await s.page.click('#editor-add');
      assert.deepEqual(await axe(s), [], 'the editor, a reason shown');
      await s.page.fill('#editor-rod', '3');
      await s.page.fill('#editor-number', '7');
      await s.page.click('#editor-add');
      assert.deepEqual(await axe(s), [], 'the editor with a task');
      if (!hash) await s.page.screenshot({ path: join(SHOTS, 'page-editor-desktop.png') });
      else await s.page.screenshot({ path: join(SHOTS, 'page-editor-desktop-ar.png') });
      await s.page.click('#editor-share');
      assert.deepEqual(await axe(s), [], 'the share box');
      await s.page.click('#share-close');
      await s.page.click('#editor-close');
      await s.page.click('#practice');
      await s.page.click('#practice-menu [role="menuitem"]:nth-child(9)');
      await s.page.fill('#open-code', 'X');
      await s.page.click('#open-start');
      assert.deepEqual(await axe(s), [], 'the open box, its sentence shown');
      assert.deepEqual(s.log.errors, []);
    } finally {
      await s.context.close();
    }
  });
}
