// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser face of the counting frame. It builds the window from the layout the core's
// tables give (written into the page by the build), forwards every click and key to the
// core, and shows what the core sets through Module.page, its side of the window interface. It holds no rule of the
// frame: cycles, sums, number reading and hexadecimal all happen in the core; so do a practice
// round's tasks, their checking and the words said of them, which the page translates and shows.
'use strict';

(() => {
  const SVG = 'http://www.w3.org/2000/svg';
  const byId = (id) => document.getElementById(id);
  // Every language's texts, each an array by the index of its key (context, source and
  // comment joined by U+0004) in one list of keys (set from the page's data at the start).
  let LANGUAGES = {};
  let KEYS = new Map();

  // Qt Linguist's plural rules: which of a text's forms a count takes.
  const PLURAL_RULES = {
    one: () => 0,
    english: (n) => (n === 1 ? 0 : 1),
    french: (n) => (n <= 1 ? 0 : 1),
    russian: (n) => (n % 10 === 1 && n % 100 !== 11 ? 0
      : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 > 19) ? 1 : 2),
    arabic: (n) => (n === 0 ? 0 : n === 1 ? 1 : n === 2 ? 2
      : n % 100 >= 3 && n % 100 <= 10 ? 3 : n % 100 !== 0 ? 4 : 5),
  };

  // Faces with the widths of the layout's faces, where those are missing.
  const LATIN_TWINS = {
    'Liberation Sans': ['Arimo', 'Arial', 'Helvetica'],
    'Liberation Serif': ['Tinos', 'Times New Roman', 'Times'],
  };
  const TRADITIONAL_CHINESE = ['HANT', 'TW', 'HK', 'MO'];

  // The language: one fixed in the address (#lang=ar), else the browser's first preferred
  // language that has a translation; English where none has.
  function chooseLanguage() {
    const fixed = /(?:^#|[#&])lang=([A-Za-z_-]+)/.exec(location.hash);
    const wanted = fixed ? [fixed[1]] : (navigator.languages && navigator.languages.length
      ? navigator.languages : [navigator.language || 'en']);
    for (const tag of wanted) {
      const parts = tag.replace(/-/g, '_').split('_');
      const language = parts[0].toLowerCase();
      if (language === 'en') return 'en';
      if (language === 'zh') {
        const traditional = parts.slice(1).some((p) => TRADITIONAL_CHINESE.includes(p.toUpperCase()));
        const variant = traditional ? 'zh_TW' : 'zh_CN';
        if (LANGUAGES[variant]) return variant;
      }
      const withTerritory = parts.length > 1 ? `${language}_${parts[parts.length - 1].toUpperCase()}` : '';
      if (withTerritory && LANGUAGES[withTerritory]) return withTerritory;
      if (LANGUAGES[language]) return language;
      const any = Object.keys(LANGUAGES).find((k) => k.startsWith(`${language}_`));
      if (any) return any;
    }
    return 'en';
  }

  let language = 'en';
  let translation = { dir: 'ltr', plural: 'english', texts: {} };

  // A text in the learner's language; `count` chooses the plural form and fills %n.
  function tr(context, source, comment, count) {
    const key = [context, source].concat(comment ? [comment] : []).join('\u0004');
    let text = KEYS.has(key) ? translation.texts[KEYS.get(key)] : null;
    if (Array.isArray(text)) text = text[Math.min(PLURAL_RULES[translation.plural](count), text.length - 1)];
    if (!text) text = source;
    return count === undefined ? text : text.replace(/%n/g, String(count));
  }
  // %1, %2 ... filled in one pass, so that a value is never read as a marker.
  const arg = (text, ...values) => text.replace(/%(\d)/g, (m, d) => (d >= 1 && d <= values.length ? String(values[d - 1]) : m));

  // A caption's access key, and the caption as it is heard: without the key's mark, the
  // bracketed Latin key of Chinese and Japanese captions, or a line break.
  function accessKey(caption) {
    const m = /&([^&])/.exec(caption.replace(/&&/g, ''));
    return m ? m[1].toLocaleLowerCase() : '';
  }
  function spokenCaption(caption) {
    return caption.replace(/\s*[(\uFF08]&[^&()\uFF08\uFF09][)\uFF09]/g, '').replace(/\n/g, ' ')
      .replace(/&(&?)/g, '$1');
  }
  // Fills `element` with the caption as text, the access key underlined.
  function showCaption(element, caption) {
    element.replaceChildren();
    let rest = caption;
    while (rest) {
      const i = rest.indexOf('&');
      if (i < 0 || i === rest.length - 1) {
        element.append(rest);
        break;
      }
      element.append(rest.slice(0, i));
      if (rest[i + 1] === '&') {
        element.append('&');
      } else {
        const key = document.createElement('u');
        key.textContent = rest[i + 1];
        element.append(key);
      }
      rest = rest.slice(i + 2);
    }
  }

  // A control captioned as the layout says: the caption shown with its access key underlined
  // (in `shown`), named by its words as they show (only a bracketed Latin key is left out of
  // the name), and its access key told.
  function caption(control, shown, text) {
    showCaption(shown, text);
    if (spokenCaption(text) !== text.replace(/\n/g, ' ').replace(/&(&?)/g, '$1')) {
      control.setAttribute('aria-label', spokenCaption(text));
    }
    control.accessKeyLetter = accessKey(text);
    if (control.accessKeyLetter) control.setAttribute('aria-keyshortcuts', `Alt+${control.accessKeyLetter.toUpperCase()}`);
  }

  // The faces of the language's own letters as the core's layout gives them (the desktop's,
  // then those that common systems carry: a page cannot bring fonts of its own), whether its
  // captions may slant, and the largest size of its words; none for the languages written in
  // the layout's faces.
  const letters = () => layout.letterFaces[language] || { faces: [], slants: true, largestPixels: 0 };
  function fontFamilies(family) {
    const faces = [family, ...(LATIN_TWINS[family] || []), ...letters().faces];
    return `${faces.map((f) => `"${f}"`).join(', ')}, ${family.includes('Serif') ? 'serif' : 'sans-serif'}`;
  }
  // `words`: the element shows translated words; else only digits, at the layout's size.
  function applyFont(element, font, words = true) {
    element.style.fontFamily = fontFamilies(font.family);
    element.style.fontSize = `${words ? Math.min(font.px, letters().largestPixels || font.px) : font.px}px`;
    element.style.fontWeight = font.bold ? '700' : '400';
    element.style.fontStyle = font.italic && letters().slants ? 'italic' : 'normal';
  }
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

  // ---- The sound of a bead: a short tone through Web Audio, one per click. ----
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
  document.addEventListener('keydown', readyAudio, { capture: true });
  document.addEventListener('pointerdown', (e) => { if (e.pointerType === 'mouse') readyAudio(); }, { capture: true, passive: true });
  document.addEventListener('pointerup', (e) => { if (e.pointerType !== 'mouse') readyAudio(); }, { capture: true, passive: true });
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

  // ---- The window ----
  let core = null;
  // What the learner did before the core was ready, done in order once it is.
  const pending = [];
  const whenReady = (action) => (core ? action() : pending.push(action));
  let layout = null;
  let controls = {};  // by name: LabBase, LabHex, ComHex ..., Label1(r), Command1 ..., TextBin
  let beads = { Shape1: [], Shape2: [] };
  let decks = [];     // the hidden texts that describe each bead button's deck
  let markedRod = -1; // the rod a task names, whose bead buttons say so; -1: none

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
  };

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
  document.addEventListener('pointerdown', (e) => { fingerPressing = e.pointerType === 'touch' || e.pointerType === 'pen'; },
    { capture: true, passive: true });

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
    deck.textContent = deckText(b.upper, 0);
    decks.push(deck);
    button.setAttribute('aria-describedby', deck.id);
    place(button, b.rect);
    button.addEventListener('click', () => whenReady(() => beadClick(b, deck)));
    button.dataset.name = `Command${b.command}`;
    controls[button.dataset.name] = button;
    // Its deck's column, which a finger may press as well (a mouse presses the button).
    const column = document.createElement('div');
    column.className = 'deck-column';
    column.setAttribute('aria-hidden', 'true');
    place(column, b.touch);
    column.addEventListener('click', () => {
      if (!fingerPressing) return;
      button.focus({ preventScroll: true });
      whenReady(() => beadClick(b, deck));
    });
    return [column, button];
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

  function textBin() {
    const box = document.createElement('input');
    box.type = 'text';
    box.className = 'text-bin';
    box.maxLength = layout.textBin.maxLength;
    box.dir = 'ltr';
    box.spellcheck = false;
    box.autocomplete = 'off';
    box.setAttribute('autocapitalize', 'off');
    box.setAttribute('aria-label', tr('Form1', 'Total'));
    box.title = tr('Form1', 'The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal');
    applyFont(box, layout.fonts.textBin, false);
    place(box, layout.textBin.rect);
    box.dataset.name = 'TextBin';
    controls.TextBin = box;
    return box;
  }

  // ---- The menu bar: File, then Practice ----
  // Each menu: its title (a menu item of the bar), the menu, and its items in order.
  const menus = [];
  function menuTitle(id, text) {
    const title = document.createElement('button');
    title.type = 'button';
    title.id = id;
    title.className = 'menu-title';
    title.setAttribute('role', 'menuitem');
    title.setAttribute('aria-haspopup', 'menu');
    title.setAttribute('aria-expanded', 'false');
    title.setAttribute('aria-controls', `${id}-menu`);
    title.tabIndex = -1;
    caption(title, title, text);
    return title;
  }
  function menuItem(role, words, key) {
    const item = document.createElement('div');
    item.setAttribute('role', role);
    item.tabIndex = -1;
    const mark = document.createElement('span');
    mark.className = 'check';
    mark.setAttribute('aria-hidden', 'true');
    const text = document.createElement('span');
    text.className = 'words';
    showCaption(text, words);
    item.accessKeyLetter = accessKey(words);
    if (spokenCaption(words) !== words.replace(/&(&?)/g, '$1')) item.setAttribute('aria-label', spokenCaption(words));
    item.append(mark, text);
    if (key) {
      item.setAttribute('aria-keyshortcuts', key);
      const shortcut = document.createElement('span');
      shortcut.className = 'shortcut';
      shortcut.setAttribute('aria-hidden', 'true');
      shortcut.dir = 'ltr';
      shortcut.textContent = key;
      item.append(shortcut);
    }
    return item;
  }
  function buildMenu() {
    const bar = byId('menubar');
    bar.replaceChildren();
    bar.dir = translation.dir;
    applyFont(bar, layout.fonts.dialog);
    menus.length = 0;
    const practice = layout.practice;
    const contents = [
      ['file', tr('Form1', '&File'), [['New', 'F1', () => newFrame()], ['Exit', 'F2', farewell]].map(([name, key, action]) => {
        const item = menuItem('menuitemcheckbox', tr('Form1', name), key);
        item.setAttribute('aria-checked', 'true');  // both items always carry their mark
        item.firstChild.textContent = '\u2713';
        return [item, action];
      })],
      ['practice', tr('Practice', practice.menuTitle), [
        ...practice.levels.map((title, i) => [menuItem('menuitem', tr('Practice', title)), () => startRound(i + 1)]),
        [null],
        [menuItem('menuitem', tr('Practice', practice.stop)), () => stopPractising()],
      ]],
    ];
    for (const [id, text, entries] of contents) {
      const holder = document.createElement('div');
      holder.className = 'menu-holder';
      holder.setAttribute('role', 'none');
      const title = menuTitle(id, text);
      const menu = document.createElement('div');
      menu.id = `${id}-menu`;
      menu.className = 'menu';
      menu.setAttribute('role', 'menu');
      menu.setAttribute('aria-label', spokenCaption(text));
      menu.hidden = true;
      const items = [];
      for (const [item, action] of entries) {
        if (!item) {
          const line = document.createElement('div');
          line.setAttribute('role', 'separator');
          menu.append(line);
          continue;
        }
        item.addEventListener('click', () => {
          if (item.getAttribute('aria-disabled') === 'true') return;
          closeMenus();
          action();
        });
        menu.append(item);
        items.push(item);
      }
      const entry = { title, menu, items };
      menus.push(entry);
      title.addEventListener('click', () => (menu.hidden ? openMenu(entry) : closeMenus('before')));
      title.addEventListener('keydown', (event) => titleKey(entry, event));
      // A mouse that comes over another title while a menu is open opens that menu instead,
      // and one over an item takes the keyboard there, so that one item is lit.
      title.addEventListener('pointerenter', (event) => {
        if (event.pointerType === 'mouse' && openMenuEntry() && menu.hidden) openMenu(entry);
      });
      for (const item of items) {
        item.addEventListener('pointermove', (event) => {
          if (event.pointerType === 'mouse' && document.activeElement !== item) item.focus();
        });
      }
      menu.addEventListener('keydown', (event) => menuKey(entry, event));
      holder.append(title, menu);
      bar.append(holder);
    }
    showStopEnabled();
  }

  // The menu bar as the WAI-ARIA Authoring Practices' menu bar pattern has it, however a menu
  // was opened (the mouse, a finger, F10 or its access key): an open menu holds the keyboard,
  // its first item focused; Escape closes it and gives the focus to its title; a press
  // outside it closes it and does nothing else. The titles stay out of the Tab order, as a
  // program's menu bar does: from a title, Escape or Tab goes back where the learner was.
  const openMenuEntry = () => menus.find((m) => !m.menu.hidden);
  const forwardKey = () => (translation.dir === 'rtl' ? 'ArrowLeft' : 'ArrowRight');
  const backwardKey = () => (translation.dir === 'rtl' ? 'ArrowRight' : 'ArrowLeft');
  const menuLetter = (event) => (event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey
    ? event.key.toLocaleLowerCase() : '');
  const step = (list, from, by) => list[(list.indexOf(from) + by + list.length) % list.length];

  // The keys of an open menu: up and down through its items (round from the last to the
  // first), Home and End, left and right to the next menu (mirrored from right to left),
  // Enter or Space or an item's access key to choose, Escape back to its title, Tab back
  // where the learner was.
  function menuKey(entry, event) {
    const { items } = entry;
    const at = items.indexOf(document.activeElement);
    const letter = menuLetter(event);
    const keyed = letter ? items.find((i) => i.accessKeyLetter === letter) : null;
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      const from = at >= 0 ? items[at] : items[event.key === 'ArrowDown' ? items.length - 1 : 0];
      step(items, from, event.key === 'ArrowDown' ? 1 : -1).focus();
    } else if (event.key === 'Home' || event.key === 'End') {
      items[event.key === 'Home' ? 0 : items.length - 1].focus();
    } else if (event.key === forwardKey() || event.key === backwardKey()) {
      openMenu(step(menus, entry, event.key === forwardKey() ? 1 : -1));
    } else if (event.key === 'Enter' || event.key === ' ') {
      if (at >= 0) items[at].click();
    } else if (keyed) {
      keyed.focus();
      keyed.click();
    } else if (event.key === 'Escape') {
      closeMenus('title');
    } else if (event.key === 'Tab') {
      closeMenus('before');
    } else {
      return;
    }
    event.preventDefault();
    event.stopPropagation();
  }
  // The keys of a title whose menu is closed (after Escape): down, Enter or Space opens it at
  // its first item, up at its last; left and right, Home and End go from title to title; a
  // title's access key opens its menu; Escape and Tab go back where the learner was.
  function titleKey(entry, event) {
    const letter = menuLetter(event);
    const keyed = letter ? menus.find((m) => m.title.accessKeyLetter === letter) : null;
    if (event.key === 'ArrowDown' || event.key === 'Enter' || event.key === ' ') {
      openMenu(entry);
    } else if (event.key === 'ArrowUp') {
      openMenu(entry, { last: true });
    } else if (event.key === forwardKey() || event.key === backwardKey()) {
      step(menus, entry, event.key === forwardKey() ? 1 : -1).title.focus();
    } else if (event.key === 'Home' || event.key === 'End') {
      menus[event.key === 'Home' ? 0 : menus.length - 1].title.focus();
    } else if (keyed) {
      openMenu(keyed);
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      focusBeforeMenus();
    } else {
      return;
    }
    event.preventDefault();
    event.stopPropagation();
  }

  // Where the focus was before the menu bar took it: given back when the menus are left.
  let focusBeforeMenu = null;
  document.addEventListener('focusin', (event) => {
    if (!byId('menubar').contains(event.target)) focusBeforeMenu = event.target;
  });
  function focusBeforeMenus() {
    const before = focusBeforeMenu;
    if (before && document.contains(before) && before.checkVisibility()) before.focus();
    else if (controls.ComView) controls.ComView.focus();
  }
  // File_Click: the menu opens, nothing else happens; its first item (or its last) takes the
  // keyboard.
  function openMenu(entry, { last = false } = {}) {
    const open = openMenuEntry();
    if (open && open !== entry) {
      open.menu.hidden = true;
      open.title.setAttribute('aria-expanded', 'false');
    }
    entry.menu.hidden = false;
    entry.title.setAttribute('aria-expanded', 'true');
    entry.items[last ? entry.items.length - 1 : 0].focus();
  }
  // `focus`: 'title', the closed menu's title takes the focus; 'before', the focus goes back
  // where it was before the menu bar took it; else it is left to what follows.
  function closeMenus(focus) {
    const open = openMenuEntry();
    if (!open) return;
    open.menu.hidden = true;
    open.title.setAttribute('aria-expanded', 'false');
    if (focus === 'title') open.title.focus();
    else if (focus === 'before') focusBeforeMenus();
  }
  // A press outside an open menu and the titles (a mouse's, a finger's, a pen's) closes it and
  // does nothing else: neither the press nor the click it makes reaches what is under it, and
  // the focus goes back where it was. (A click a key makes, whose detail is 0, is never held
  // back.)
  let pressClosedMenu = false;
  const inMenus = (target) => menus.some((m) => m.title.contains(target) || m.menu.contains(target));
  document.addEventListener('pointerdown', (event) => {
    pressClosedMenu = Boolean(openMenuEntry()) && !inMenus(event.target);
    if (!pressClosedMenu) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    closeMenus('before');
  }, { capture: true });
  for (const type of ['mousedown', 'mouseup', 'click', 'contextmenu']) {
    document.addEventListener(type, (event) => {
      if (!pressClosedMenu || (type === 'click' && event.detail === 0)) return;
      if (type === 'click') pressClosedMenu = false;  // the press's last event
      event.preventDefault();
      event.stopImmediatePropagation();
    }, { capture: true });
  }
  // Stop practising is offered only while a round runs.
  function showStopEnabled() {
    const practice = menus[1];
    if (!practice) return;
    const stop = practice.items[practice.items.length - 1];
    if (round) stop.removeAttribute('aria-disabled'); else stop.setAttribute('aria-disabled', 'true');
  }

  // ---- Practice: the round is the core's; the strip below the frame shows it ----
  let round = null;   // the round as the core tells it (korvinel_practice_round); null: none runs
  let roundsStarted = 0;
  let strip = {};     // the strip's controls, by the layout's names
  let stripWritten = false;
  const stripOpen = () => !byId('strip').hidden;
  const fromCore = (pointer) => JSON.parse(core.UTF8ToString(pointer));
  // A phrase the core chose: translated, with its count, then filled in one pass.
  const phraseText = (p) => arg(tr('Practice', p.source, undefined, p.count >= 0 ? p.count : undefined), ...p.args);
  const joined = (...sentences) => sentences.filter(Boolean).join(' ');

  // A round's seed: fixed in the address (#seed=N: the first round's, each round after it
  // the next number), else random.
  function seedFor() {
    const fixed = /(?:^#|[#&])seed=(\d{1,15})(?:&|$)/.exec(location.hash);
    if (fixed) return Number(fixed[1]) + roundsStarted;
    const [high, low] = crypto.getRandomValues(new Uint32Array(2));
    return (high >>> 11) * 2 ** 32 + low;
  }

  function buildStrip() {
    const p = layout.practice;
    const section = byId('strip');
    section.replaceChildren();
    section.setAttribute('aria-label', tr('Practice', p.strip.name));
    section.dir = translation.dir;
    const [width, height] = p.strip.size;
    section.style.width = `${width}px`;
    section.style.height = `${height}px`;
    section.style.backgroundColor = p.strip.fill;
    section.style.color = p.strip.text;
    applyFont(section, layout.fonts.dialog);
    // Placed as the layout has them, mirrored from right to left.
    const at = (name, element) => {
      const [left, top, w, h] = p.strip.controls[name].rect;
      place(element, [translation.dir === 'rtl' ? width - left - w : left, top, w, h]);
      element.dataset.name = name;
      strip[name] = element;
      return element;
    };
    const text = (name) => {
      const line = at(name, document.createElement('p'));
      line.className = 'strip-text';
      return line;
    };
    const button = (name, action) => {
      const b = at(name, document.createElement('button'));
      b.type = 'button';
      b.className = 'strip-button';
      const inner = document.createElement('span');
      caption(b, inner, tr('Practice', p.strip.controls[name].caption));
      b.append(inner);
      b.addEventListener('click', () => whenReady(action));
      return b;
    };
    strip = {};
    const label = at('AnswerLabel', document.createElement('label'));
    label.className = 'strip-label';
    label.htmlFor = 'answer';
    const labelWords = document.createElement('span');
    caption(label, labelWords, tr('Practice', p.strip.controls.AnswerLabel.caption));
    label.removeAttribute('aria-label');  // named by its words; the box is named by it
    label.removeAttribute('aria-keyshortcuts');
    label.append(labelWords);
    const box = at('AnswerBox', document.createElement('input'));
    box.type = 'text';
    box.id = 'answer';
    box.className = 'answer-box';
    box.maxLength = p.strip.answerMaxLength;
    box.dir = 'ltr';
    box.spellcheck = false;
    box.autocomplete = 'off';
    box.setAttribute('autocapitalize', 'off');
    // Named by its label; by the label's words alone where the caption brackets a Latin key.
    const labelText = tr('Practice', p.strip.controls.AnswerLabel.caption);
    if (spokenCaption(labelText) !== labelText.replace(/&(&?)/g, '$1')) box.setAttribute('aria-label', spokenCaption(labelText));
    if (label.accessKeyLetter) box.setAttribute('aria-keyshortcuts', `Alt+${label.accessKeyLetter.toUpperCase()}`);
    applyFont(box, layout.fonts.textBin, false);
    box.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && !event.altKey && !event.ctrlKey && !event.metaKey) {
        event.preventDefault();
        whenReady(check);
      }
    });
    const controlsInOrder = {
      AnswerBox: box, Check: button('Check', check), ShowMe: button('ShowMe', showMe),
      Again: button('Again', () => startRound(round.level)), NextLevel: button('NextLevel', () => startRound(round.level + 1)),
    };
    section.append(text('Task'), text('Progress'), label);
    // The controls that take the focus, in the strip's keyboard order, after the frame's.
    for (const name of p.strip.tabOrder) section.append(controlsInOrder[name]);
    section.append(text('Feedback'));
    strip.Progress.classList.add('progress');
    section.hidden = true;
  }

  // The strip as the round stands: the task or the tally, and which controls it offers.
  function showRound() {
    round = fromCore(core._korvinel_practice_round());
    const finished = round.finished;
    strip.Task.textContent = phraseText(finished ? round.tally : round.task);
    strip.Progress.textContent = finished ? '' : phraseText(round.progress);
    strip.Progress.hidden = finished;
    showInStrip(strip.AnswerLabel, !finished && round.typed);
    showInStrip(strip.AnswerBox, !finished && round.typed);
    showInStrip(strip.Check, !finished);
    showInStrip(strip.ShowMe, !finished && round.mayShowAnswer);
    showInStrip(strip.Again, finished);
    showInStrip(strip.NextLevel, finished && round.level < round.lastLevel);
    markRod(finished ? -1 : round.rod);
    showStopEnabled();
  }

  // A strip control shown or hidden as the round moves on. The one that has the focus leaves
  // two frames later, unseen and taking no press meanwhile, once the control that takes the
  // focus from it (see focusTask) has it and the browser has told a screen reader so. Told
  // in one update that the focused control has gone and that the control after it has the
  // focus, Orca takes that focus for its own guess at where the learner is, and says nothing
  // of it (Orca 43 with Chromium: at a round's end, the answer box or Check gives way to
  // Practise again, which went unsaid); told of the focus first, it says it, as it says the
  // desktop's.
  function showInStrip(control, shown) {
    const leaving = !shown && !control.hidden && control === document.activeElement;
    control.classList.toggle('leaving', leaving);
    if (!leaving) {
      control.hidden = !shown;
      return;
    }
    requestAnimationFrame(() => requestAnimationFrame(() => {
      if (!control.classList.contains('leaving')) return;
      control.classList.remove('leaving');
      control.hidden = true;
    }));
  }

  // The named rod marked on the frame, its bead buttons saying so; -1: none.
  function markRod(rod) {
    byId('rod-mark')?.remove();
    const before = markedRod;
    markedRod = rod;
    layout.beadButtons.forEach((b, i) => {
      const button = controls[`Command${b.command}`];
      // A button that keeps the focus after a press is described once the focus moves on.
      if (button && (b.rod === before) !== (b.rod === rod) && !undescribed.has(button)) describeDeck(b, decks[i]);
    });
    if (rod < 0 || !controls.TextBin) return;
    const [x, y, w, h] = layout.practice.rodMarks[rod];
    const mark = svg('rect', { id: 'rod-mark', x, y, width: w, height: h });
    mark.style.fill = layout.practice.rodMarkColour;
    byId('client').querySelector('.surface').append(mark);
  }

  // Every deck described as it is now, after the core set the frame without a press.
  function describeDecks() {
    layout.beadButtons.forEach((b, i) => {
      undescribed.delete(controls[`Command${b.command}`]);
      describeDeck(b, decks[i]);
    });
  }

  // A task's start as the frame shows it: the box hidden while the task hides it.
  function taskStarted({ keepAnswer = false } = {}) {
    showRound();
    describeDecks();
    if (round.finished) return;
    controls.TextBin.hidden = round.hidesTotal;
    if (!keepAnswer) strip.AnswerBox.value = '';
  }
  // Where the learner works next: the answer box, or the named rod's upper bead button.
  function focusTask() {
    if (round.finished) strip.Again.focus();
    else if (round.typed) strip.AnswerBox.focus();
    else controls[`Command${round.rod + 1}`].focus();
  }

  function openStrip(open) {
    if (open && !stripWritten) {
      buildStrip();
      stripWritten = true;
    }
    byId('strip').hidden = !open;
    fit();
  }

  function startRound(level) {
    whenReady(() => {
      core._korvinel_practice_start(level, seedFor());
      roundsStarted += 1;
      openStrip(true);
      strip.Feedback.textContent = '';
      taskStarted();
      say(joined(phraseText(round.progress), phraseText(round.task)));
      focusTask();
    });
  }

  function check() {
    if (!round || round.finished) return;
    const result = fromCore(core._korvinel_practice_check());
    if (!result) return;
    const verdict = phraseText(result.verdict);
    strip.Feedback.textContent = verdict;
    if (result.right) {
      taskStarted();
      say(round.finished ? joined(verdict, phraseText(round.tally))
        : joined(verdict, phraseText(round.progress), phraseText(round.task)));
      focusTask();
    } else {
      showRound();
      say(verdict);
      if (round.typed) {
        strip.AnswerBox.focus();
        strip.AnswerBox.select();
      }
    }
  }

  function showMe() {
    if (!round || !round.mayShowAnswer) return;
    const result = fromCore(core._korvinel_practice_show_answer());
    if (!result) return;
    if (round.typed) strip.AnswerBox.value = result.answerText;
    const solution = phraseText(result.solution);
    strip.Feedback.textContent = solution;
    showRound();
    describeDecks();
    say(solution);
    // Show me has gone: Check moves on.
    if (!round.mayShowAnswer) strip.Check.focus();
  }

  // The round ends: the strip and the mark go, the labels and the box show again.
  function endRound() {
    if (core) core._korvinel_practice_stop();
    round = null;
    byId('strip').hidden = true;
    showStopEnabled();
    if (controls.TextBin) {
      markRod(-1);
      core._korvinel_view_click();
      controls.TextBin.hidden = false;
    }
    fit();
  }
  function stopPractising() {
    if (!round) return;
    const focus = document.activeElement;
    const lost = !focus || focus === document.body || byId('strip').contains(focus) || byId('menubar').contains(focus);
    endRound();
    if (!lost) return;
    const before = focusBeforeMenu;
    if (before && document.contains(before) && !byId('strip').contains(before) && !byId('menubar').contains(before)
      && before.checkVisibility()) before.focus();
    else controls.ComView.focus();
  }

  // ---- Start, Reset and File > New, Exit ----
  // `focus`: View Answers takes the focus (not at the start: see focusOnceLoaded).
  function newFrame(focus = true) {
    const old = byId('client');
    whenReady(() => core._korvinel_new_frame());
    const client = buildClient();
    if (old) old.replaceWith(client); else byId('strip').before(client);
    byId('window').hidden = false;
    byId('ended').hidden = true;
    spoken().replaceChildren();
    // A round goes on: its task at hand starts again on the fresh frame.
    if (round) {
      core._korvinel_practice_restart_task();
      taskStarted({ keepAnswer: true });
    }
    if (focus) controls.ComView.focus();
  }

  // The farewell box, in the learner's language; written before it is needed, so that it holds
  // its words as its button takes the focus (see farewell).
  function writeFarewell() {
    const box = byId('farewell');
    box.dir = translation.dir;
    byId('farewell-title').textContent = layout.applicationTitle;
    byId('farewell-text').textContent = tr('Shell', layout.farewell);
    byId('farewell-ok').textContent = tr('Page', layout.ok);
  }
  // The farewell is said once, as its OK button takes the focus: a screen reader then reads the
  // box around it, named Korvinel, with its words (Orca 43 and 48 alike). So the box is not a
  // live region (aria-live off: page.html), which would say them again as it appears, and it is
  // shown in place, modal by its role (aria-modal) rather than as the browser's modal box: Orca
  // 43 reads no focus from a page made inert or hidden around it. Nothing outside the box takes
  // input meanwhile: a click there (a pointer's or a screen reader's) is refused, a focus there
  // goes back to OK, Tab stays on OK, and Escape closes the box as it closes a modal one.
  const outsideOpenFarewell = (target) => byId('farewell').open && !byId('farewell').contains(target);
  document.addEventListener('click', (event) => {
    if (!outsideOpenFarewell(event.target)) return;
    event.preventDefault();
    event.stopImmediatePropagation();
  }, { capture: true });
  document.addEventListener('focusin', (event) => {
    if (outsideOpenFarewell(event.target)) byId('farewell-ok').focus();
  });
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
    controls = {};
    byId('ended-text').textContent = tr('Page', layout.ended);
    byId('start-again').textContent = tr('Page', layout.startAgain);
    byId('ended').hidden = false;
    byId('start-again').focus();
  }

  // ---- Keys: the access keys, F1 and F2 from anywhere in the window ----
  function findAccessKey(letter) {
    const candidates = [...Object.values(controls), ...menus.map((m) => m.title),
      ...(stripOpen() ? Object.values(strip) : [])];
    return candidates.find((c) => c && c.accessKeyLetter === letter && !c.hidden && !c.classList.contains('leaving'));
  }
  document.addEventListener('keydown', (event) => {
    if (byId('window').hidden || byId('farewell').open) return;
    if (!event.ctrlKey && !event.metaKey && !event.altKey && (event.key === 'F1' || event.key === 'F2')) {
      event.preventDefault();
      closeMenus();
      if (event.key === 'F1') newFrame(); else farewell();
      return;
    }
    // F10 takes the keyboard to the menu bar, its first menu open, and back again.
    if (event.key === 'F10' && !event.altKey && !event.ctrlKey) {
      event.preventDefault();
      if (byId('menubar').contains(document.activeElement)) {
        closeMenus();
        focusBeforeMenus();
      } else {
        openMenu(menus[0]);
      }
      return;
    }
    if (event.altKey && !event.ctrlKey && !event.metaKey && event.key.length >= 1) {
      const letter = event.key.toLocaleLowerCase();
      let target = findAccessKey(letter);
      // With a Latin layout, the key's place gives the letter (Alt may change event.key).
      if (!target && /^Key[A-Z]$/.test(event.code)) target = findAccessKey(event.code.slice(3).toLowerCase());
      if (!target) return;
      event.preventDefault();
      const menu = menus.find((m) => m.title === target);
      if (menu) {
        openMenu(menu);
      } else {
        closeMenus();
        target.focus();
        target.click();
      }
    }
  });

  // ---- Any screen: the window scales to the browser's, keeping its proportions ----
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
      const whole = height + barHeight + (strip.hidden ? 0 : layout.practice.strip.size[1]);
      scale = Math.min(window.innerWidth / width, window.innerHeight / whole);
    }
    document.documentElement.style.setProperty('--scale', String(scale > 0 ? scale : 1));
  }

  function start() {
    language = chooseLanguage();
    translation = LANGUAGES[language] || { dir: 'ltr', plural: 'english', texts: {} };
    document.documentElement.lang = language.replace('_', '-');
    document.documentElement.dir = translation.dir;
    document.title = layout.title;
    byId('title').textContent = layout.title;
    if (round) endRound();
    buildMenu();
    stripWritten = false;  // in this language: written as a round first opens it
    fit();
    writeFarewell();
    newFrame(focusGiven);
    if (!focusGiven) focusOnceLoaded();
  }

  // The focus at the start. A screen reader meets a page as the browser tells it the page has
  // loaded; a focus the page took before that is taken for where the page starts, and not
  // said (Orca 43). So the first focus waits for the page to have loaded and for the browser
  // to have told of it, and is then a focus the screen reader says. (Not taken at once, the
  // focus also leaves the frame's style and layout to the browser's first frame, out of the
  // task that builds it.)
  let focusGiven = false;
  function focusOnceLoaded() {
    const give = () => requestAnimationFrame(() => requestAnimationFrame(() => {
      focusGiven = true;
      if (document.activeElement === document.body && controls.ComView) controls.ComView.focus();
    }));
    if (document.readyState === 'complete') give();
    else window.addEventListener('load', give, { once: true });
  }

  // The window is built from the layout the page carries and shown whole (the browser paints
  // only an empty page before it), as soon as the page's data is unpacked (before this script
  // runs, as a rule);
  // meanwhile the core's module compiles off the page's thread, and is instantiated here once
  // it has (emscripten's factory then gives the module, as a promise or, in some releases,
  // with a promise of it as `ready`).
  function begin(data) {
    layout = data.layout;
    LANGUAGES = data.texts.languages;
    KEYS = new Map(data.texts.keys.map((key, index) => [key, index]));
    window.addEventListener('resize', fit);
    forFinger.addEventListener('change', fit);
    // On a touch screen the strip's height follows its words (a feedback of two lines).
    new ResizeObserver(() => { if (forFinger.matches) fit(); }).observe(byId('strip'));
    window.addEventListener('hashchange', start);
    start();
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
  byId('farewell').addEventListener('close', ended);
  byId('farewell-ok').addEventListener('click', () => byId('farewell').close());
  byId('farewell').addEventListener('keydown', (event) => {
    if (event.key === 'Tab') event.preventDefault();
    if (event.key !== 'Escape') return;
    event.preventDefault();
    byId('farewell').close();
  });
  byId('start-again').addEventListener('click', () => {
    fit();
    newFrame();
  });
  const data = window.korvinelPageData;
  if (data.value) begin(data.value); else data.promise.then(begin);
})();
