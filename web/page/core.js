// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's bridge: the core once it is ready (core; null until then), the learner's
// presses meanwhile (whenReady), the view the core speaks to (Module.page: the bead tops,
// the rods' labels, the box, what shows, the beep, the texts handed over with a call:
// withGiven) and the core's instantiating (startCore).

import KorvinelCore from 'korvinel-core';
import { beep, openAudioOutput } from './sound.js';
import { beads, controls } from './window.js';
import { strip } from './practice.js';

export {
  core, whenReady, withGiven, startCore,
};

let core = null;
// What the learner did before the core was ready, done in order once it is.
const pending = [];
const whenReady = (action) => (core ? action() : pending.push(action));

// The texts handed to the core with a call (what a teacher typed, a pasted code, the page's
// own file), which it asks for by their place (withGiven).
let givenTexts = [];
function withGiven(texts, call) {
  givenTexts = texts;
  try {
    return call();
  } finally {
    givenTexts = [];
  }
}

// The view the core speaks to.
const view = {
  setBeadTop(upper, index, top) {
    const bead = beads[upper ? 'Shape1' : 'Shape2'][index];
    bead.setAttribute('cy', String(top + bead.halfHeight));
  },
  setLabelCaption(rod, caption) { controls[`Label1(${rod})`].textContent = caption; },
  textBinText() { return controls.TextBin.value; },
  setTextBinText(text) { controls.TextBin.value = text; },
  answerText() { return strip.AnswerBox ? strip.AnswerBox.value : ''; },
  setShown(name, shown) { controls[name].hidden = !shown; },
  beep,
  given(index) { return givenTexts[index] ?? ''; },
};

// The core, instantiated from the module unpack.js compiles (emscripten's factory then gives
// the module, as a promise or, in some releases, with a promise of it as `ready`); once it
// is ready, what the learner did meanwhile is done.
function startCore() {
  const made = KorvinelCore({
    page: view,
    // Instantiated in this task when the module has compiled (the core is then ready before
    // the window's first frame is drawn), else as soon as it has.
    instantiateWasm(imports, receive) {
      const compiled = window.korvinelCoreModule;
      const instantiate = (module) => {
        const instance = new WebAssembly.Instance(module, imports);
        return receive(instance, module) || instance.exports;
      };
      if (compiled.value) return instantiate(compiled.value);
      compiled.promise.then(instantiate);
      return {};
    },
  });
  const ready = typeof made.then === 'function' ? made : made.ready || Promise.resolve(made);
  ready.then((module) => {
    core = module;
    for (const action of pending.splice(0)) action();
    document.body.dataset.ready = 'true';
    // The silent clip that opens the sound's output, once the page is ready.
    setTimeout(openAudioOutput);
  });
}
