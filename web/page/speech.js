// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Read aloud on the page: the browser's speech (the Web Speech API) says what the core reads
// aloud of each turn, in the learner's language with the voice the core chooses among the
// browser's, or none. The browser's list of voices may be empty at first: it is waited for,
// within a bound. The browser speaks only after the learner's first tap or key, so nothing is
// spoken before one. Every utterance carries the learner's language, which a browser that
// ignores the chosen voice still keeps. The switch is the core's; this module says what it
// says and shows whether it is on (showReadAloud, given by the strip and the menu).

import { core, whenReady, withGiven } from './core.js';
import { language } from './texts.js';
import { fromCore, phrasesText } from './practice.js';
import { say } from './presses.js';

export {
  readAloud, startReadAloud, switchReadAloud, sayAgain, speakTurn, listenForFirstTouch, onReadAloudShown,
};

// How long the browser's voices are waited for.
const VOICES_BOUND_MS = 3000;

// What the switch is, as the core last said: on, and whether Say again is offered.
const readAloud = { on: false, sayAgain: false, said: '' };
let voiceFound = null;  // a promise of the chosen voice (null: none), looked for once per language
let voiceLanguage = null;
let touched = false;    // the learner has tapped or pressed a key: the browser lets the page speak
const shownBy = [];     // what shows the switch: called as it changes
const onReadAloudShown = (show) => shownBy.push(show);
const showAll = () => shownBy.forEach((show) => show(readAloud));

// The first tap or key, noted before any handler of it runs (set up by page.js).
function listenForFirstTouch() {
  const note = () => { touched = true; };
  for (const type of ['pointerdown', 'keydown', 'touchstart']) {
    document.addEventListener(type, note, { capture: true, passive: true });
  }
}

const speech = () => (typeof window.speechSynthesis === 'object' ? window.speechSynthesis : null);

// The browser's voices, once it lists some or the bound has passed.
function browserVoices() {
  const synthesis = speech();
  if (!synthesis) return Promise.resolve([]);
  const now = synthesis.getVoices();
  if (now.length) return Promise.resolve(now);
  return new Promise((resolve) => {
    let done = false;
    const finish = () => {
      if (done) return;
      done = true;
      synthesis.removeEventListener('voiceschanged', listed);
      resolve(synthesis.getVoices());
    };
    const listed = () => { if (synthesis.getVoices().length) finish(); };
    synthesis.addEventListener('voiceschanged', listed);
    setTimeout(finish, VOICES_BOUND_MS);
  });
}

// The voice the core chooses for the learner's language among the browser's.
function findVoice() {
  if (!voiceFound || voiceLanguage !== language) {
    voiceLanguage = language;
    voiceFound = browserVoices().then((voices) => new Promise((resolve) => whenReady(() => {
      const index = withGiven([language, voices.map((v) => v.lang).join('\n')], () => core._korvinel_read_aloud_voice());
      resolve(index >= 0 ? voices[index] : null);
    })));
  }
  return voiceFound;
}

let voice = null;
// Says `text` in the learner's language, the sentence before stopped; nothing without a voice
// or before the learner's first tap or key.
function speak(text) {
  const synthesis = speech();
  if (!synthesis || !voice || !touched || !text) return;
  synthesis.cancel();
  const utterance = new SpeechSynthesisUtterance(text);
  utterance.lang = language.replace('_', '-');
  utterance.voice = voice;
  synthesis.speak(utterance);
}

// What the switch says: told in the live region, shown on the switch, and said aloud when on.
function answered(switched) {
  readAloud.on = switched.on;
  readAloud.sayAgain = switched.sayAgain;
  const text = phrasesText(switched.said);
  if (text) readAloud.said = text;
  showAll();
  if (text) say(text);
  if (switched.on) speak(text);
  else if (speech()) speech().cancel();
}

// As the page starts in a language: off, or on where its address asks for it (#read=1) and
// the browser has a voice.
function startReadAloud() {
  readAloud.said = '';
  whenReady(() => {
    const asked = withGiven([location.href], () => core._korvinel_read_aloud_asked()) === 1;
    const starting = language;
    const begin = (found) => {
      if (starting !== language) return;
      voice = found;
      answered(fromCore(withGiven([language], () => core._korvinel_read_aloud_start(asked ? 1 : 0, found ? 1 : 0))));
    };
    if (asked) findVoice().then(begin); else begin(null);
  });
}

// The learner presses the switch.
function switchReadAloud() {
  whenReady(() => {
    if (readAloud.on) {
      answered(fromCore(core._korvinel_read_aloud_toggle(1)));
      return;
    }
    findVoice().then((found) => {
      voice = found;
      answered(fromCore(core._korvinel_read_aloud_toggle(found ? 1 : 0)));
    });
  });
}

// A turn's words read aloud, as the core gives them.
function speakTurn(turn) {
  if (readAloud.on && turn.spoken && turn.spoken.length) speak(phrasesText(turn.spoken));
}

// Say again: the last words once more.
function sayAgain() {
  whenReady(() => {
    if (readAloud.sayAgain) speak(phrasesText(fromCore(core._korvinel_read_aloud_again())));
  });
}
