// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The share box (the task editor's Share...): the list's code, its link with a QR code of it
// where the page is served over the web, and a copy of this page that opens into the list.
// The core writes the code, the link and the page (tasks_face.cpp).

import { spokenCaption } from './texts.js';
import { core, withGiven } from './core.js';
import { byId } from './window.js';
import {
  captioned, copyText, labelled, listenInDialog, onPress, sayIn, teacherCaption, writeDialog, writeOnce,
} from './task_dialogs.js';

export {
  openShareBox,
};

const fromCoreText = (pointer) => core.UTF8ToString(pointer);
let sharedCode = '';   // the code the share box shows
let savedAddress = ''; // the address of the last page saved, given back when the next is

// The share box's words in the learner's language.
function writeShareBox() {
  writeDialog('share-tasks', 'share-title', 'ShareTitle');
  labelled('share-code-label', byId('share-code'), teacherCaption('CodeLabel'));
  labelled('share-link-label', byId('share-link'), teacherCaption('LinkLabel'));
  byId('share-qr').alt = spokenCaption(teacherCaption('QrCode'));
  captioned([['share-copy-code', 'CopyCode'], ['share-copy-link', 'CopyLink'], ['share-save', 'SavePage'],
    ['share-close', 'Close']]);
}

const servedOverWeb = () => location.protocol === 'http:' || location.protocol === 'https:';

// The share box open on the list's `code`.
function openShareBox(code) {
  writeOnce(writeShareBox, listenInShareBox);
  sharedCode = code;
  byId('share-code').value = sharedCode;
  const overWeb = servedOverWeb();
  byId('share-link-part').hidden = !overWeb;
  byId('share-said').replaceChildren();
  if (overWeb) {
    const link = withGiven([location.href, sharedCode], () => fromCoreText(core._korvinel_task_link()));
    byId('share-link').value = link;
    drawQrCode(link);
  }
  byId('share-tasks').showModal();
  byId('share-code').focus();
}

// The link as a QR code (Debian's qrcode-generator, built into the page, its code run as the
// share box first opens), each module 8 pixels with the four modules of margin a reader
// needs; the page shows it large enough to be read from across a classroom.
async function drawQrCode(link) {
  const { default: qrcode } = await import('qrcode-generator');
  qrcode.stringToBytes = qrcode.stringToBytesFuncs['UTF-8'];
  const code = qrcode(0, 'M');
  code.addData(link, 'Byte');
  code.make();
  byId('share-qr').src = code.createDataURL(8, 32);
}

// The page's own file, byte for byte: the template make_page.py wrote into the page's data,
// with the text of each script and of the style read back from the page (HTML gives a raw-
// text element's text back exactly as written). null where the page has lost an element.
function ownFile() {
  const template = window.korvinelPageData.value.page;
  let file = template.pieces[0];
  for (let i = 0; i < template.ids.length; ++i) {
    const element = byId(template.ids[i]);
    if (!element) return null;
    file += element.textContent + template.pieces[i + 1];
  }
  return file;
}

// Save Page with These Tasks: the page's own file with the code as its tasks (the core's
// pageWithTasks), downloaded as korvinel-tasks.html.
function savePage() {
  const file = ownFile();
  if (file === null) return;
  const saved = withGiven([file, sharedCode], () => fromCoreText(core._korvinel_page_with_tasks()));
  if (!saved) return;
  if (savedAddress) URL.revokeObjectURL(savedAddress);
  savedAddress = URL.createObjectURL(new Blob([saved], { type: 'text/html' }));
  const link = document.createElement('a');
  link.href = savedAddress;
  link.download = 'korvinel-tasks.html';
  link.hidden = true;
  byId('share-tasks').append(link);
  link.click();
  link.remove();
}

// The share box's keys and buttons (set up as it is first written).
function listenInShareBox() {
  listenInDialog('share-tasks');
  onPress('share-copy-code', () => copyText(sharedCode, (s) => sayIn('share-said', s)));
  onPress('share-copy-link', () => copyText(byId('share-link').value, (s) => sayIn('share-said', s)));
  onPress('share-save', savePage);
  onPress('share-close', () => byId('share-tasks').close());
}
