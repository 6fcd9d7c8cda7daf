// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's language and its texts: the language chosen (from the address or the
// browser's), a text translated with Qt Linguist's plural rules, %1 filled in, a caption's
// access key and the caption as it is shown and heard, and the faces and sizes words show in.

import { layout } from './window.js';

export {
  LANGUAGES, KEYS, setTexts, chooseLanguage, language, translation, setLanguage, tr, arg, accessKey,
  spokenCaption, showCaption, caption, fontFamilies, applyFont,
};

// Every language's texts, each an array by the index of its key (context, source and
// comment joined by U+0004) in one list of keys (set from the page's data at the start).
let LANGUAGES = {};
let KEYS = new Map();
function setTexts(languages, keys) {
  LANGUAGES = languages;
  KEYS = keys;
}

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
function setLanguage(chosen, itsTexts) {
  language = chosen;
  translation = itsTexts;
}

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
