// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any screen: the window scales to the browser's, keeping its proportions, a side button's
// target takes the room a finger needs on a touch screen (sideRoom), and the upper decks'
// columns reach up to the menu bar there (--reach).

import { byId, layout } from './window.js';
import { stripHeight } from './practice.js';

export {
  fit, refitOnChange, sideRoom,
};

// On a touch screen (page.css lays the page out for a finger under this query) only the
// frame scales, into what the menu bar and the strip, at their own sizes, leave of the screen.
const forFinger = matchMedia('(pointer: coarse)');
// Called before the frame is built (the menu bar's height is the style's), so that the
// frame is laid out once, at its size.
function fit() {
  const [width, height] = layout.client;
  const bar = getComputedStyle(byId('menubar'));
  const barHeight = parseFloat(bar.height) + parseFloat(bar.marginBottom);  // before its own zoom
  const strip = byId('strip');
  let scale;
  if (forFinger.matches) {
    const around = barHeight * parseFloat(bar.zoom) + (strip.hidden ? 0 : strip.getBoundingClientRect().height);
    scale = Math.min(window.innerWidth / width, (window.innerHeight - around) / height);
  } else {
    const whole = height + barHeight + (strip.hidden ? 0 : stripHeight());
    scale = Math.min(window.innerWidth / width, window.innerHeight / whole);
  }
  document.documentElement.style.setProperty('--scale', String(scale > 0 ? scale : 1));
  // The gap below the bar, in the frame's pixels, which the upper decks' columns reach over.
  const gap = parseFloat(bar.marginBottom) * parseFloat(bar.zoom);
  document.documentElement.style.setProperty('--reach', String(scale > 0 ? gap / scale : gap));
}

// The window fitted again as the browser's changes, or the kind of pointer, and on a touch
// screen as the strip's height follows its words (a feedback of two lines).
function refitOnChange() {
  window.addEventListener('resize', fit);
  forFinger.addEventListener('change', fit);
  new ResizeObserver(() => { if (forFinger.matches) fit(); }).observe(byId('strip'));
}

// The room a side button's target may take above and below its face on a touch screen, in
// the window's pixels (page.css grows it as far as a finger needs): half the way to the next
// control in its column, the whole way to a caption (which takes no press) or to the window's
// edge.
function sideRoom(b) {
  const [left, top, width, height] = b.rect;
  const bottom = top + height;
  const inColumn = (r) => r[0] < left + width && left < r[0] + r[2] && (r[1] !== top || r[3] !== height);
  let above = top;
  let below = layout.client[1] - bottom;
  const keepFrom = (r, share) => {
    if (r[1] + r[3] <= top) above = Math.min(above, (top - r[1] - r[3]) * share);
    else if (r[1] >= bottom) below = Math.min(below, (r[1] - bottom) * share);
  };
  [...layout.sideButtons.map((o) => o.rect), layout.textBin.rect].filter(inColumn).forEach((r) => keepFrom(r, 0.5));
  layout.paint.filter((e) => e.kind === 'LabBase' || e.kind === 'LabHex').map((e) => e.rect)
    .filter(inColumn).forEach((r) => keepFrom(r, 1));
  return { above, below };
}
