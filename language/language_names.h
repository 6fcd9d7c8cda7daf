// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Each of Korvinel's languages by its own name, as its speakers write it: how a sentence in
// the learner's language names that language ("فارسی", "Deutsch").

#pragma once

#include <string_view>

// The own name of `language`, as a translation's file names it ("fa", "pt_BR") or English
// (kSourceLanguage); "" for a language Korvinel has no translation for.
std::string_view languageOwnName(std::string_view language);
