// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The farewell (Exit, F2): the box that says goodbye, modal while it is open, and the page
// the program leaves once it is dismissed, which offers a fresh frame.

import { tr, translation } from './texts.js';
import { byId, layout, setControls } from './window.js';
import { endRound, round } from './practice.js';
import { fit } from './fit.js';
import { newFrame } from './start.js';

export {
  writeFarewell, farewell, listenForFarewell,
};

// The farewell box, in the learner's language; written before it is needed, so that it holds
// its words as its button takes the focus (see farewell).
function writeFarewell() {
  const box = byId('farewell');
  box.dir = translation.dir;
  byId('farewell-title').textContent = layout.applicationTitle;
  byId('farewell-text').textContent = tr('Shell', layout.farewell);
  byId('farewell-ok').textContent = tr('Page', layout.ok);
}
// The farewell is said once, as its OK button takes the focus (the box is no live region), and
// it is modal by its role, not as the browser's modal box (Orca 43 reads no focus from a page
// made inert around it): outside it a click is refused, a focus goes back to OK, Tab stays on
// OK, and Escape closes it.
const outsideOpenFarewell = (target) => byId('farewell').open && !byId('farewell').contains(target);
function farewell() {
  const box = byId('farewell');
  if (box.open) return;
  box.show();
  byId('farewell-ok').focus();
}
// However the farewell is dismissed, the program has ended: the frame goes, and the page
// says so and offers a fresh one (a page cannot close its own tab).
function ended() {
  if (round) endRound();
  byId('window').hidden = true;
  byId('client').remove();
  setControls({});
  byId('ended-text').textContent = tr('Page', layout.ended);
  byId('start-again').textContent = tr('Page', layout.startAgain);
  byId('ended').hidden = false;
  byId('start-again').focus();
}
// The farewell's handlers (set up by page.js, after the menus' handlers of clicks and focus).
function listenForFarewell() {
  document.addEventListener('click', (event) => {
    if (!outsideOpenFarewell(event.target)) return;
    event.preventDefault();
    event.stopImmediatePropagation();
  }, { capture: true });
  document.addEventListener('focusin', (event) => {
    if (outsideOpenFarewell(event.target)) byId('farewell-ok').focus();
  });
  byId('farewell-ok').addEventListener('click', () => byId('farewell').close());
  byId('farewell').addEventListener('keydown', (event) => {
    if (event.key === 'Tab') event.preventDefault();
    if (event.key !== 'Escape') return;
    event.preventDefault();
    byId('farewell').close();
  });
  byId('farewell').addEventListener('close', ended);
  byId('start-again').addEventListener('click', () => {
    fit();
    newFrame();
  });
}
