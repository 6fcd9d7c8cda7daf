// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plural_rules.h"

// Finds a language's plural rule and turns a count into the index of a form. The arithmetic stands
// in pluralForm() alone, and pluralTable() tabulates it; pluralFormCount() has to stay one above
// the highest index pluralForm() returns for the same rule.
std::optional<PluralRule> pluralRuleOf(std::string_view language)
{
    const std::string_view alone = language.substr(0, language.find('_'));
    for (const LanguagePlurals& row : kLanguagePlurals) {
        if (row.language == alone) {
            return row.rule;
        }
    }
    return std::nullopt;
}

int pluralFormCount(PluralRule rule)
{
    switch (rule) {
    case PluralRule::One:
        return 1;
    case PluralRule::English:
    case PluralRule::French:
        return 2;
    case PluralRule::Russian:
        return 3;
    case PluralRule::Arabic:
        return 6;
    }
    return 1;
}

int pluralForm(PluralRule rule, unsigned count)
{
    const unsigned tens = count % 100;
    const unsigned ones = count % 10;
    switch (rule) {
    case PluralRule::One:
        return 0;
    case PluralRule::English:
        return count == 1 ? 0 : 1;
    case PluralRule::French:
        return count <= 1 ? 0 : 1;
    case PluralRule::Russian:
        // 21 passes; 11 and 111 end in 1 too, but their last two digits send them on to form 2.
        if (ones == 1 && tens != 11) {
            return 0;
        }
        return ones >= 2 && ones <= 4 && (tens < 10 || tens > 19) ? 1 : 2;
    case PluralRule::Arabic:
        if (count <= 2) {
            return static_cast<int>(count);
        }
        if (tens >= 3 && tens <= 10) {
            return 3;
        }
        // Counts 0 to 2 have returned already, so a remainder below 3 here means 100, 101, 202 and
        // the like: form 5, while 111 takes 4.
        return tens >= 11 ? 4 : 5;
    }
    return 0;
}

std::array<int, kPluralTableSize> pluralTable(PluralRule rule)
{
    std::array<int, kPluralTableSize> table{};
    for (unsigned count = 0; count < kPluralTableSize; ++count) {
        table[count] = pluralForm(rule, count);
    }
    return table;
}
