// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a press of the frame does and what is said of it: a bead button's deck described as
// the eye sees it, the sentence for the screen reader (say), the modes, and the side
// buttons' actions (SIDE_ACTIONS).

import { arg, tr } from './texts.js';
import { core } from './core.js';
import { byId, controls, layout, markedRod } from './window.js';
import { round } from './practice.js';
import { farewell } from './farewell.js';
import { newFrame } from './start.js';

export {
  spoken, say, deckText, undescribed, describeDeck, describeOnceFocusSettles, beadClick,
  SIDE_ACTIONS,
};

const spoken = () => byId('spoken');
// One sentence for the screen reader, said once: a new paragraph in the live region.
function say(sentence) {
  const line = document.createElement('p');
  line.textContent = sentence;
  spoken().replaceChildren(line);
}

function deckText(upper, atBeam) {
  return upper
    ? tr('SpokenFeedback', '%n of 2 upper beads at the beam', "a bead button's deck, as the eye sees it", atBeam)
    : tr('SpokenFeedback', '%n of 5 lower beads at the beam', "a bead button's deck, as the eye sees it", atBeam);
}
const isHexadecimal = () => !controls.LabHex.hidden;
const modeCaption = () => tr('Form1', isHexadecimal() ? 'Hexadecimal' : 'Base 10');

// A bead button's description is its deck as it is now, yet a press is told once, in the
// sentence said: a screen reader speaks a change of the focused control's description
// (Orca does), and a browser tells every change of it. So a description changes only while
// the screen reader is elsewhere: once the focus has settled on another control (a focus
// lost to the page itself leaves the screen reader where it was). While the button keeps
// the focus after a press, it has no description, rather than a deck of before.
const undescribed = new Map();  // bead button -> what describes its deck
// Two phrases joined as the language joins them, with its comma: a bead press's sentence
// and the mode it ended in, a deck and the note on the named rod.
const withComma = (first, second) => arg(tr('SpokenFeedback', '%1, %2',
  'a bead press that ended hexadecimal mode: what it says, then the mode it is in now'), first, second);
function describeDeck(b, deck) {
  const said = deckText(b.upper, core._korvinel_beads_at_beam(b.command));
  deck.textContent = b.rod !== markedRod ? said : withComma(said, tr('Practice', layout.practice.markedRod));
}
// The decks left undescribed, described once the focus settles elsewhere (set up by page.js).
function describeOnceFocusSettles() {
  document.addEventListener('focusin', () => setTimeout(() => {
    const focus = document.activeElement;
    if (!focus || focus === document.body || (focus.checkVisibility && !focus.checkVisibility())) return;
    for (const [button, describe] of undescribed) {
      if (button !== focus) {
        undescribed.delete(button);
        describe();
      }
    }
  }));
}

// A press of the bead button `b` (the layout's entry), whose deck is described by `deck`.
function beadClick(b, deck) {
  const wasHexadecimal = isHexadecimal();
  core._korvinel_command_click(b.command);
  let sentence = deckText(b.upper, core._korvinel_beads_at_beam(b.command));
  const button = controls[`Command${b.command}`];
  if (document.activeElement === button) {
    deck.textContent = '';
    undescribed.set(button, () => describeDeck(b, deck));
  } else {
    describeDeck(b, deck);
  }
  const label = controls[`Label1(${b.rod})`];
  if (!label.hidden) {
    sentence = arg(tr('SpokenFeedback', '%1, rod %2: %3', 'a bead press: the deck as the eye sees it, the rod, its label'),
      sentence, b.rod + 1, label.textContent);
  }
  if (wasHexadecimal) {
    sentence = withComma(sentence, tr('Form1', 'Base 10'));
  }
  say(sentence);
}

function modeClick(name) {
  const button = controls[name];
  const hadFocus = document.activeElement === button;
  if (name === 'ComHex') core._korvinel_hex_click(); else core._korvinel_base_click();
  if (name === 'ComHex' && round) core._korvinel_practice_hexadecimal_viewed();
  const twin = controls[name === 'ComHex' ? 'ComBase' : 'ComHex'];
  if (hadFocus && button.hidden && !twin.hidden) twin.focus();
  say(arg(tr('SpokenFeedback', '%1, total %2', 'a mode switch: the mode, then the number in the box'),
    modeCaption(), controls.TextBin.value));
}

const SIDE_ACTIONS = {
  ComHide: () => {
    core._korvinel_hide_click();
    if (round && !round.finished && round.hidesTotal) controls.TextBin.hidden = true;
    say(tr('SpokenFeedback', 'Answers hidden'));
  },
  ComView: () => {
    core._korvinel_view_click();
    if (round && !round.finished) {
      controls.TextBin.hidden = false;
      core._korvinel_practice_labels_viewed();
    }
    say(tr('SpokenFeedback', 'Answers shown'));
  },
  ComHex: () => modeClick('ComHex'),
  ComBase: () => modeClick('ComBase'),
  ComReset: () => newFrame(),
  ComExit: () => farewell(),
};
