// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's language and its texts: the language chosen (from the address or the
// browser's), a text translated in the plural form its count takes, %1 filled in, a caption's
// access key and the caption as it is shown and heard, and the faces and sizes words show in.
// The rules of each are the core's (language/), which the page's data carries as tables
// (the layout's languageChoice, plurals, and the caption form of each text).

import { layout } from './window.js';

export {
  LANGUAGES, setTexts, chooseLanguage, language, translation, setLanguage, tr, arg, accessKey,
  spokenCaption, saidApart, showCaption, caption, fontFamilies, applyFont,
};

// Every language's texts, each an array by the index of its key (context, source and
// comment joined by U+0004) in one list of keys, with the caption forms of those that have
// one by the same index, the sources' too (set from the page's data at the start).
let LANGUAGES = {};
let KEYS = new Map();
let SOURCE_CAPTIONS = new Map();
function setTexts(texts) {
  LANGUAGES = texts.languages;
  KEYS = new Map(texts.keys.map((key, index) => [key, index]));
  SOURCE_CAPTIONS = new Map(Object.entries(texts.captions).map(([index, form]) => [texts.keys[index].split('\u0004')[1], form]));
}

// Faces with the widths of the layout's faces, where those are missing.
const LATIN_TWINS = {
  'Liberation Sans': ['Arimo', 'Arial', 'Helvetica'],
  'Liberation Serif': ['Tinos', 'Times New Roman', 'Times'],
};

// The language: one fixed in the address (#lang=ar), else the first of the browser's
// preferred languages that the core's table gives a language for, looked up as the core's
// chooseLanguage does (language/language_choice.h): by its language with each subtag in
// turn, then by its language alone; English where it gives none.
function chooseLanguage() {
  const fixed = /(?:^#|[#&])lang=([A-Za-z_-]+)/.exec(location.hash);
  const wanted = fixed ? [fixed[1]] : (navigator.languages && navigator.languages.length
    ? navigator.languages : [navigator.language || 'en']);
  const choices = new Map(Object.entries(layout.languageChoice));
  for (const tag of wanted) {
    const [first, ...subtags] = tag.split(/[-_]/);
    const language = first.toLowerCase();
    for (const looked of [...subtags.map((subtag) => `${language}_${subtag.toUpperCase()}`), language]) {
      if (choices.has(looked)) return choices.get(looked);
    }
  }
  return 'en';
}

let language = 'en';
let translation = { dir: 'ltr', texts: [], captions: {} };
let captions = new Map();  // the caption form of each text of the language and the sources, by text
function setLanguage(chosen, itsTexts) {
  language = chosen;
  translation = itsTexts;
  captions = new Map(SOURCE_CAPTIONS);
  for (const [index, form] of Object.entries(translation.captions)) captions.set(translation.texts[index], form);
}

// A text in the learner's language; `count` chooses the plural form, by the table of the
// language's rule (a count past the table's end as 100 + count % 100: pluralTableIndex in
// language/plural_rules.h), and fills %n.
function tr(context, source, comment, count) {
  const key = [context, source].concat(comment ? [comment] : []).join('\u0004');
  let text = KEYS.has(key) ? translation.texts[KEYS.get(key)] : null;
  if (Array.isArray(text)) {
    const { byCount } = layout.plurals[language];
    text = text[Math.min(byCount[count < byCount.length ? count : 100 + (count % 100)], text.length - 1)];
  }
  if (!text) text = source;
  return count === undefined ? text : text.replace(/%n/g, String(count));
}
// %1, %2 ... filled in one pass, so that a value is never read as a marker.
const arg = (text, ...values) => text.replace(/%(\d)/g, (m, d) => (d >= 1 && d <= values.length ? String(values[d - 1]) : m));

// A caption as the core reads it (language/captions.h): its key, its words as shown (the odd
// parts underlined) and as said, and whether what is said leaves out a bracketed key. A
// text the core gives no form for has no key, and is shown and said as written.
function captionOf(text) {
  const form = captions.get(text);
  if (!form) return { key: '', shown: [text], spoken: text, saidApart: false };
  return { key: form.key, shown: form.shown, spoken: form.spoken ?? form.shown.join(''), saidApart: !!form.saidApart };
}
// The caption's access key as key presses are matched (in lower case: keys.js), its words
// as heard, and whether a control is named by those apart from the words it shows.
const accessKey = (text) => captionOf(text).key.toLocaleLowerCase();
const spokenCaption = (text) => captionOf(text).spoken;
const saidApart = (text) => captionOf(text).saidApart;
// Fills `element` with the caption as text, the access key underlined.
function showCaption(element, text) {
  element.replaceChildren(...captionOf(text).shown.map((part, i) => {
    if (i % 2 === 0) return part;
    const key = document.createElement('u');
    key.textContent = part;
    return key;
  }));
}

// A control captioned as the layout says: the caption shown with its access key underlined
// (in `shown`), named by its words as they show (only a bracketed Latin key is left out of
// the name), and its access key told.
function caption(control, shown, text) {
  showCaption(shown, text);
  if (saidApart(text)) control.setAttribute('aria-label', spokenCaption(text));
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
