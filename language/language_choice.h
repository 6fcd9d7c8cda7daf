// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The learner's language, chosen from the languages they prefer, most wanted first, as a
// browser names them ("de-DE", "zh-Hant-HK") or a desktop does (QLocale's languages of the
// user's settings, or a locale's name: "de_DE.UTF-8@euro", "C"). The rules make a table;
// both faces choose by the same lookup in it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// English, the language of the texts' sources.
inline constexpr std::string_view kSourceLanguage = "en";

// The language a wanted one is given, by its language ("pt": "pt_BR") and by its language
// with one subtag after "_", in upper case ("zh_HANT": "zh_TW"); each a translation's name or
// kSourceLanguage. A language with a subtag has its own entry only where it is given another
// language than its language alone.
using LanguageChoices = std::map<std::string, std::string, std::less<>>;

// The table for Korvinel's translations, `translated`, as their files name them ("de",
// "pt_BR", "zh_TW"). English is English. Chinese in traditional letters, by its script or
// its territory (Hant, TW, HK, MO), is given zh_TW, any other Chinese zh_CN, each where it
// is translated. Otherwise a language is given the translation of the language and
// territory, else of the language alone, else the first translation of the language for
// another territory ("pt", "pt-PT": "pt_BR"); one without a translation has no entry.
LanguageChoices languageChoices(const std::vector<std::string>& translated);

// The language given to the first of `preferred` that `choices` gives one, kSourceLanguage
// where none is given one. Each is split at "-" and "_" into its language (in lower case)
// and subtags (in upper case) and looked up by its language with each subtag in turn, then
// by its language alone ("zh-Hans-HK": "zh_HANS", "zh_HK", "zh"). A locale's name is read
// without its character set and modifier ("de_DE.UTF-8@euro" as "de_DE"), and "C" and
// "POSIX" are English. The page looks up a browser's languages the same way.
std::string chooseLanguage(const std::vector<std::string>& preferred, const LanguageChoices& choices);
