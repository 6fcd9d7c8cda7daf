// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Which of a text's plural forms a count takes, in each language Korvinel speaks, by Qt
// Linguist's rules: the desktop's translations carry the same rules (lrelease compiles them
// in), the page looks its counts up in the table of its language's rule.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The rules, by the name Qt gives their kind of language.
enum class PluralRule {
    One,      // one form for every count
    English,  // 1; any other count
    French,   // 0 and 1; any other count
    Russian,  // 1, 21, 31 ... but 11; 2-4, 22-24 ... but 12-14; any other count
    Arabic,   // 0; 1; 2; n % 100 from 3 to 10; n % 100 from 11 to 99; any other count (100, 101, 102 ...)
};

struct LanguagePlurals {
    std::string_view language;  // the language alone: "pt" for "pt_BR"
    PluralRule rule;
};

inline constexpr std::array<LanguagePlurals, 17> kLanguagePlurals{{
    {"ar", PluralRule::Arabic},
    {"bn", PluralRule::English},
    {"de", PluralRule::English},
    {"es", PluralRule::English},
    {"fa", PluralRule::One},
    {"fr", PluralRule::French},
    {"hi", PluralRule::English},
    {"id", PluralRule::One},
    {"ja", PluralRule::One},
    {"ko", PluralRule::One},
    {"pt", PluralRule::French},
    {"ru", PluralRule::Russian},
    {"th", PluralRule::One},
    {"tr", PluralRule::One},
    {"ur", PluralRule::English},
    {"vi", PluralRule::One},
    {"zh", PluralRule::One},
}};

// The rule of `language` as a translation's file names it ("de", "pt_BR", "zh_TW": by the
// part before "_"); none for a language that is not in kLanguagePlurals.
std::optional<PluralRule> pluralRuleOf(std::string_view language);

// How many forms a text has under `rule`: 1 to 6.
int pluralFormCount(PluralRule rule);

// The form, from 0, that `count` takes under `rule`.
int pluralForm(PluralRule rule, unsigned count);

// The page's table of a rule: the form of each count below kPluralTableSize. A rule reads a
// count n by n % 10, n % 100 and comparisons of n with numbers below 100 alone, which n and
// 100 + n % 100 share: a count from kPluralTableSize on takes the form of that entry,
// pluralTableIndex(n).
inline constexpr unsigned kPluralTableSize = 200;
constexpr unsigned pluralTableIndex(unsigned count)
{
    return count < kPluralTableSize ? count : 100 + count % 100;
}
std::array<int, kPluralTableSize> pluralTable(PluralRule rule);
