// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a voice reads of a phrase: the phrase as it is written, with its numbers in the form a
// voice reads right in every language. A decimal number stays as it is, read as a number; a
// hexadecimal number with a digit A to F is read digit by digit, each letter as a letter, so
// that "1C" is said "1 C", never as one word.

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "practice_words.h"

// `value` in its spoken form: a value of the digits 0-9 and A-F alone, holding one of A-F,
// with a blank between each two of its digits ("1C": "1 C", "FF": "F F"); any other value
// (a decimal number, a teacher's title, "0x") as it is.
std::string spokenValue(std::string_view value);

// `phrase` with every value, its inner phrases' too, in its spoken form; the face translates
// and fills it as it does the phrase shown.
Phrase spokenPhrase(const Phrase& phrase);
std::vector<Phrase> spokenPhrases(const std::vector<Phrase>& phrases);
