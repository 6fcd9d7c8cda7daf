// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound of a bead: a short tone through Web Audio, one per click (beep, which the core
// asks for through the view), and the audio output opened ahead of the first one.

import { whenReady } from './core.js';

export {
  readyAudioOnPresses, openAudioOutput, beep,
};

let audio = null;
function makeAudio() {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  audio = new Context({ latencyHint: 'interactive' });
  // A context's first tone takes a while to make (its first nodes), so one is made now.
  audio.createOscillator().connect(audio.createGain());
}
function readyAudio() {
  if (!audio) makeAudio();
  if (audio && audio.state === 'suspended') audio.resume();
}
// The sound's context takes a while to make: made as a press begins (the first moment a
// browser lets a page make sound), it is ready when the click comes.
// The first context of a page waits, on the page's own thread, for the browser to open its
// audio output (half a second on some systems). A silent clip loaded once the page is ready
// opens the output in the background; once it has (making a context still takes a while,
// which the first click should not wait for), the context is made in a task of its own, and
// the first press finds it ready (a browser lets it sound from the first press on).
function openAudioOutput() {
  const clip = new Audio();
  clip.preload = 'auto';
  const made = () => whenReady(() => setTimeout(() => { if (!audio) makeAudio(); }));
  clip.addEventListener('loadeddata', made, { once: true });
  clip.addEventListener('error', made, { once: true });
  clip.src = 'data:audio/wav;base64,UklGRiQAAABXQVZFZm10IBAAAAABAAEAQB8AAIA+AAACABAAZGF0YQAAAAA=';
  clip.load();
}
// The sound readied by each key and press, ahead of its click (set up by page.js).
function readyAudioOnPresses() {
  document.addEventListener('keydown', readyAudio, { capture: true });
  document.addEventListener('pointerdown', (e) => { if (e.pointerType === 'mouse') readyAudio(); }, { capture: true, passive: true });
  document.addEventListener('pointerup', (e) => { if (e.pointerType !== 'mouse') readyAudio(); }, { capture: true, passive: true });
}
function beep() {
  readyAudio();
  if (!audio) return;
  const now = audio.currentTime;
  const tone = audio.createOscillator();
  const level = audio.createGain();
  tone.type = 'sine';
  tone.frequency.value = 880;
  level.gain.setValueAtTime(0.0001, now);
  level.gain.exponentialRampToValueAtTime(0.25, now + 0.005);
  level.gain.exponentialRampToValueAtTime(0.0001, now + 0.09);
  tone.connect(level).connect(audio.destination);
  tone.start(now);
  tone.stop(now + 0.1);
}
