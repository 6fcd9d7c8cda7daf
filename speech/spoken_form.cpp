// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The spoken form of a phrase's values.

#include "spoken_form.h"

#include <algorithm>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexLetter(char c) { return c >= 'A' && c <= 'F'; }

} // namespace

std::string spokenValue(std::string_view value)
{
    // One character outside 0-9 and A-F, such as a sign, a blank or a lowercase letter, leaves the
    // whole value as it is.
    const bool hexDigitsOnly = !value.empty() &&
        std::all_of(value.begin(), value.end(), [](char c) { return isDigit(c) || isHexLetter(c); });
    // "25" passes the digit test but holds no letter, so it is returned unsplit and can be read as
    // a number.
    if (!hexDigitsOnly || std::none_of(value.begin(), value.end(), isHexLetter)) {
        return std::string(value);
    }
    std::string spoken;
    for (const char digit : value) {
        // The blank goes before each digit but the first, so "1C" grows from "1" to "1 C" with
        // none at either end.
        if (!spoken.empty()) {
            spoken += ' ';
        }
        spoken += digit;
    }
    return spoken;
}

Phrase spokenPhrase(const Phrase& phrase)
{
    // Working on a copy keeps the source text and context unchanged, so the face can still
    // translate the phrase.
    Phrase spoken = phrase;
    for (std::string& arg : spoken.args) {
        arg = spokenValue(arg);
    }
    // Recurses through spokenPhrases to any depth, ending at phrases whose inner list is empty.
    spoken.inner = spokenPhrases(phrase.inner);
    return spoken;
}

std::vector<Phrase> spokenPhrases(const std::vector<Phrase>& phrases)
{
    std::vector<Phrase> spoken;
    spoken.reserve(phrases.size());
    for (const Phrase& phrase : phrases) {
        spoken.push_back(spokenPhrase(phrase));
    }
    return spoken;
}
