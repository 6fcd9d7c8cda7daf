// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the page needs of its languages, as the core has it (language/): the table it
// chooses the learner's language by, each translation's plural table, and the caption form
// of every text of the translations and their sources that is a caption with a key.
#pragma once

#include <string>
#include <vector>

#include "json_writer.h"

// The page's languages, as the build hands them to the layout's tool.
struct PageLanguages {
    std::vector<std::string> translated;  // the translations, as their files name them: "de", "pt_BR"
    std::vector<std::string> texts;       // every text of the translations and of their sources
};

// The first translation of `languages` that has no plural rule in the core, or empty.
std::string withoutPluralRule(const PageLanguages& languages);

// Into the open object of `j`:
// - "languageChoice": languageChoices() of the translations, {"pt": "pt_BR", "zh_HANT":
//   "zh_TW", ...}, which the page looks the browser's languages up in as chooseLanguage() does;
// - "plurals": for each translation, {"forms": how many its rule has, "byCount": the form of
//   each count below kPluralTableSize (pluralTable)};
// - "captions": by text, the caption form of each text that shows or says other than it is
//   written (a key marked, a line break): {"key", "shown", "spoken", "saidApart"}, where
//   "spoken" is left out when it is the shown parts joined, and "saidApart" when false.
//   A text without one is shown and said as written, and has no key.
void languageJson(JsonWriter& j, const PageLanguages& languages);
