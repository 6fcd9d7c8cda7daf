// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A press of the frame handed to the core and its turn carried out: the bead buttons, the
// modes and the side buttons' actions (SIDE_ACTIONS); a bead button's deck described as the
// core has it, and the live region that says each sentence (say).

import { core } from './core.js';
import { byId, controls } from './window.js';
import { applyTurn, fromCore, phraseText } from './practice.js';
import { farewell } from './farewell.js';
import { newFrame } from './start.js';

export {
  spoken, say, undescribed, describeDeck, describeOnceFocusSettles, beadClick,
  SIDE_ACTIONS,
};

const spoken = () => byId('spoken');
// One sentence for the screen reader, said once: a new paragraph in the live region.
function say(sentence) {
  const line = document.createElement('p');
  line.textContent = sentence;
  spoken().replaceChildren(line);
}

// A bead button's description changes only once the focus has settled elsewhere (a press is
// told once, in the turn's sentence; Orca speaks a focused control's changed description);
// while the pressed button keeps the focus it has none.
const undescribed = new Map();  // bead button -> what describes its deck
// The deck as the core describes it: as the eye sees it, and whether the task names its rod.
function describeDeck(b, deck) {
  deck.textContent = phraseText(fromCore(core._korvinel_deck(b.command)));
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
  const turn = fromCore(core._korvinel_command_click(b.command));
  const button = controls[`Command${b.command}`];
  if (document.activeElement === button) {
    deck.textContent = '';
    undescribed.set(button, () => describeDeck(b, deck));
  } else {
    describeDeck(b, deck);
  }
  applyTurn(turn);
}

function modeClick(name) {
  const button = controls[name];
  const hadFocus = document.activeElement === button;
  const turn = fromCore(name === 'ComHex' ? core._korvinel_hex_click() : core._korvinel_base_click());
  const twin = controls[name === 'ComHex' ? 'ComBase' : 'ComHex'];
  if (hadFocus && button.hidden && !twin.hidden) twin.focus();
  applyTurn(turn);
}

const SIDE_ACTIONS = {
  ComHide: () => applyTurn(fromCore(core._korvinel_hide_click()), { focus: false }),
  ComView: () => applyTurn(fromCore(core._korvinel_view_click()), { focus: false }),
  ComHex: () => modeClick('ComHex'),
  ComBase: () => modeClick('ComBase'),
  ComReset: () => newFrame(),
  ComExit: () => farewell(),
};
