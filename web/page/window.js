// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window: the frame built from the layout the page carries (the painted surface with
// its rods and beads, the rods' labels and the mode captions, the bead buttons over their
// decks, the side buttons and the total box), the helpers of building it, and the frame's
// elements, which the other parts read and the core sets through the view.

import { applyFont, arg, caption, tr, translation } from './texts.js';
import { whenReady } from './core.js';
import { SIDE_ACTIONS, beadClick } from './presses.js';
import { phraseText } from './practice.js';
import { sideRoom } from './fit.js';

export {
  byId, place, svg, numberBox, layout, setLayout, controls, setControls, beads, decks, markedRod,
  setMarkedRod, buildClient, noteFingerPresses,
};

const SVG = 'http://www.w3.org/2000/svg';
const byId = (id) => document.getElementById(id);

function place(element, [left, top, width, height]) {
  element.style.left = `${left}px`;
  element.style.top = `${top}px`;
  element.style.width = `${width}px`;
  element.style.height = `${height}px`;
}
// Text as it may stand in markup, between quotes.
const escaped = (value) => String(value).replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
function svg(name, attributes) {
  const element = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  return element;
}

let layout = null;  // the layout the page carries (set by begin: start.js)
let controls = {};  // by name: LabBase, LabHex, ComHex ..., Label1(r), Command1 ..., TextBin
let beads = { Shape1: [], Shape2: [] };
let decks = [];     // the hidden texts that describe each bead button's deck
let markedRod = -1; // the rod a task names, whose bead buttons say so; -1: none
function setLayout(given) {
  layout = given;
}
function setControls(given) {
  controls = given;
}
function setMarkedRod(rod) {
  markedRod = rod;
}

function buildClient() {
  const [width, height] = layout.client;
  const client = document.createElement('div');
  client.id = 'client';
  client.dir = 'ltr';  // the frame reads in place-value order in every language
  client.style.width = `${width}px`;
  client.style.height = `${height}px`;
  client.style.backgroundColor = layout.background;
  applyFont(client, layout.fonts.dialog);
  controls = {};
  beads = { Shape1: [], Shape2: [] };
  decks = [];
  markedRod = -1;

  // The painted surface, written as one piece of markup (far quicker than an element at a
  // time): the icon, then the rods' lines and the beads in the layout's painting order.
  const surface = svg('svg', { viewBox: `0 0 ${width} ${height}`, width, height, 'aria-hidden': 'true' });
  surface.classList.add('surface');
  const attributes = (values) => Object.entries(values).map(([key, value]) => ` ${key}="${escaped(value)}"`).join('');
  const markup = [`<image${attributes({ x: 0, y: 0, width: 32, height: 32, href: byId('icon').href })}/>`];
  const shapes = [];
  const paintedLabels = [];
  for (const element of layout.paint) {
    const [x, y, w, h] = element.rect;
    if (element.kind === 'Shape1' || element.kind === 'Shape2') {
      markup.push(`<ellipse${attributes({ cx: x + w / 2, cy: y + h / 2, rx: (w - 1) / 2, ry: (h - 1) / 2,
        'stroke-width': 1, fill: element.fill, stroke: element.outline })}/>`);
      shapes.push(element);
    } else if (element.kind === 'Line') {
      markup.push(`<rect${attributes({ x, y, width: w, height: h, fill: element.fill })}/>`);
      shapes.push(element);
    } else {
      paintedLabels.push(element);
    }
  }
  surface.innerHTML = markup.join('');
  shapes.forEach((element, i) => {
    if (element.kind === 'Line') return;
    const bead = surface.children[i + 1];
    bead.halfHeight = element.rect[3] / 2;
    beads[element.kind][element.index] = bead;
  });
  client.append(surface);

  // The painted labels overlap nothing but each other, so they stand over the surface.
  for (const element of paintedLabels) {
    let label;
    if (element.kind === 'Label1') {
      label = document.createElement('output');
      label.className = 'rod-label';
      label.setAttribute('aria-live', 'off');
      label.setAttribute('aria-label', arg(tr('BoardSurface', 'Rod %1'), element.index + 1));
      label.textContent = '0';
      applyFont(label, layout.fonts.rodLabel, false);
      label.dataset.name = `Label1(${element.index})`;
      controls[label.dataset.name] = label;
    } else {
      label = document.createElement('div');
      label.className = 'mode-caption';
      label.dir = translation.dir;
      label.textContent = tr('Form1', element.caption);
      label.hidden = !element.shown;
      applyFont(label, layout.fonts.modeCaption);
      label.addEventListener('click', () => {});  // LabBase_Click does nothing
      label.dataset.name = element.kind;
      controls[element.kind] = label;
    }
    label.style.backgroundColor = element.fill;
    place(label, element.rect);
    client.append(label);
  }

  // The controls that take the focus, in the keyboard order.
  const side = Object.fromEntries(layout.sideButtons.map((b) => [b.name, b]));
  for (const name of layout.tabOrder) {
    if (name === 'Command') {
      for (const b of layout.beadButtons) client.append(...beadButton(b));
    } else if (name === 'TextBin') {
      client.append(textBin());
    } else {
      client.append(sideButton(side[name]));
    }
  }
  for (const deck of decks) client.append(deck);
  return client;
}

// Whether the press under way is a finger's or a pen's, not a mouse's: a bead button's
// target is then its deck's whole column, which a finger can hit at a phone's scale.
let fingerPressing = false;
// Each press noted as it begins (set up by page.js, before the menus' handler of presses).
function noteFingerPresses() {
  document.addEventListener('pointerdown', (e) => { fingerPressing = e.pointerType === 'touch' || e.pointerType === 'pen'; },
    { capture: true, passive: true });
}

function beadButton(b) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'bead-button';
  const name = b.upper ? 'Rod %1 upper beads' : 'Rod %1 lower beads';
  button.setAttribute('aria-label', arg(tr('Form1', name), b.rod + 1));
  button.title = arg(tr('SpokenFeedback', 'Moves one bead worth %1 on rod %2 from the right: towards the beam, then back'),
    b.upper ? 5 : 1, b.rod + 1);
  const deck = document.createElement('span');
  deck.id = `deck-${b.command}`;
  deck.hidden = true;
  deck.textContent = phraseText(b.deckAtRest);
  decks.push(deck);
  button.setAttribute('aria-describedby', deck.id);
  place(button, b.rect);
  button.addEventListener('click', () => whenReady(() => beadClick(b, deck)));
  button.dataset.name = `Command${b.command}`;
  controls[button.dataset.name] = button;
  // Its deck's column, which a finger may press as well (a mouse presses the button).
  const column = document.createElement('div');
  column.className = b.upper ? 'deck-column upper' : 'deck-column';
  column.setAttribute('aria-hidden', 'true');
  place(column, b.touch);
  column.addEventListener('click', () => {
    if (!fingerPressing) return;
    button.focus({ preventScroll: true });
    whenReady(() => beadClick(b, deck));
  });
  return [column, button];
}

function sideButton(b) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'side-button';
  const room = sideRoom(b);
  button.style.setProperty('--face', `${b.rect[3]}px`);
  button.style.setProperty('--room-above', `${room.above}px`);
  button.style.setProperty('--room-below', `${room.below}px`);
  const inner = document.createElement('span');
  inner.dir = translation.dir;
  caption(button, inner, tr('Form1', b.caption));
  button.append(inner);
  button.hidden = !b.shown;
  applyFont(button, layout.fonts.dialog);
  place(button, b.rect);
  button.addEventListener('click', () => whenReady(SIDE_ACTIONS[b.name]));
  button.dataset.name = b.name;
  controls[b.name] = button;
  return button;
}

// A box a number is typed in (the frame's total, a task's answer): left to right in every
// language, with no spelling, completion or capitals offered.
function numberBox(className, maxLength) {
  const box = document.createElement('input');
  box.type = 'text';
  box.className = className;
  box.maxLength = maxLength;
  box.dir = 'ltr';
  box.spellcheck = false;
  box.autocomplete = 'off';
  box.setAttribute('autocapitalize', 'off');
  return box;
}

function textBin() {
  const box = numberBox('text-bin', layout.textBin.maxLength);
  box.setAttribute('aria-label', tr('Form1', 'Total'));
  box.title = tr('Form1', 'The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal');
  applyFont(box, layout.fonts.textBin, false);
  place(box, layout.textBin.rect);
  box.dataset.name = 'TextBin';
  controls.TextBin = box;
  return box;
}
