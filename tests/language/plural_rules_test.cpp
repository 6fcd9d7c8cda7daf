// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each language's plural forms for the counts that tell Qt Linguist's rules apart, and the
// page's table, which gives every count the form its rule does.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>

#include "plural_rules.h"

namespace {

// The counts each row gives the forms of.
constexpr std::array<unsigned, 20> kCounts{0, 1, 2, 3, 4, 5, 10, 11, 12, 14, 19, 21, 22, 25, 100, 101, 102, 111, 112, 1011};

// One language's row. Its forms are matched to kCounts by position: in the row for "ru" the
// twelfth number, 0, is the form for 21, and the eighteenth, 2, the form for 111.
struct PluralCase {
    const char* language;
    int forms;
    // A row with too few numbers still compiles and is filled up with form 0, so a count added to
    // kCounts needs its form added to each row at the same place.
    std::array<int, kCounts.size()> formOfCount;
};

// Lets GoogleTest show a failing row by its language.
std::ostream& operator<<(std::ostream& out, const PluralCase& row)
{
    return out << row.language;
}

class PluralRuleTest : public ::testing::TestWithParam<PluralCase> {};

TEST_P(PluralRuleTest, FormOfEachCount)
{
    const PluralCase& row = GetParam();
    const std::optional<PluralRule> rule = pluralRuleOf(row.language);
    // Stops here when there is no rule, because reading an empty optional below would be
    // undefined.
    ASSERT_TRUE(rule.has_value());
    EXPECT_EQ(pluralFormCount(*rule), row.forms);
    for (std::size_t i = 0; i < kCounts.size(); ++i) {
        // The count is added to the message, since the position alone says little: for "ar" at i =
        // 15 the count is 101 and the form 5.
        EXPECT_EQ(pluralForm(*rule, kCounts[i]), row.formOfCount[i]) << kCounts[i];
    }
}

//                                      0  1  2  3  4  5 10 11 12 14 19 21 22 25 100 101 102 111 112 1011
INSTANTIATE_TEST_SUITE_P(
    Table, PluralRuleTest,
    ::testing::Values(
        PluralCase{"ar", 6, {0, 1, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 4, 4, 4}},
        PluralCase{"bn", 2, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        PluralCase{"de", 2, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        PluralCase{"es", 2, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        PluralCase{"fa", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        PluralCase{"fr", 2, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        PluralCase{"hi", 2, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        PluralCase{"id", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        PluralCase{"ja", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        PluralCase{"ko", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        PluralCase{"pt_BR", 2, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        PluralCase{"ru", 3, {2, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 0, 1, 2, 2, 0, 1, 2, 2, 2}},
        PluralCase{"th", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        PluralCase{"tr", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        PluralCase{"ur", 2, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        PluralCase{"vi", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        PluralCase{"zh_CN", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        PluralCase{"zh_TW", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));

// An unknown language and an empty name give no rule at all rather than a default one, so the
// caller has to handle the missing value.
TEST(PluralRule, NoneForALanguageWithoutARow)
{
    EXPECT_FALSE(pluralRuleOf("xx").has_value());
    EXPECT_FALSE(pluralRuleOf("").has_value());
}

// The page's table gives every count the form of its rule: below the table's size by the
// count itself, from there on by 100 + n % 100; and every form of the rule is in it.
TEST(PluralRule, TableGivesEveryCountItsForm)
{
    // The rules are listed by hand: a rule added to PluralRule is checked here once it is added to
    // this list too.
    for (const PluralRule rule : {PluralRule::One, PluralRule::English, PluralRule::French, PluralRule::Russian,
                                  PluralRule::Arabic}) {
        const std::array<int, kPluralTableSize> table = pluralTable(rule);
        // One flag for each form. Six are enough for Arabic, whose row above has the highest form
        // count; a rule with more forms needs a larger array.
        std::array<bool, 6> seen{};
        for (const int form : table) {
            // Both bounds are asserted before the form is used as an index into `seen`, as a
            // negative one would turn into a huge size_t.
            ASSERT_GE(form, 0);
            ASSERT_LT(form, pluralFormCount(rule));
            seen[static_cast<std::size_t>(form)] = true;
        }
        for (int form = 0; form < pluralFormCount(rule); ++form) {
            EXPECT_TRUE(seen[static_cast<std::size_t>(form)]) << static_cast<int>(rule) << ": form " << form;
        }
        // ASSERT_EQ ends the test at the first mismatch; with EXPECT_EQ a wrong table could report
        // up to 100000 failures for a single rule.
        for (unsigned count = 0; count < 100000; ++count) {
            ASSERT_EQ(table[pluralTableIndex(count)], pluralForm(rule, count)) << static_cast<int>(rule) << ": " << count;
        }
        // Counts near the top of 32 bits, beyond what a signed int holds, so a conversion to int
        // on the way would show. 4000000011 must be read at 100 + 11 = 111, and 4294967295 at 100
        // + 95 = 195.
        for (const unsigned count : {4000000000u, 4000000001u, 4000000011u, 4294967295u}) {
            EXPECT_EQ(table[pluralTableIndex(count)], pluralForm(rule, count)) << static_cast<int>(rule) << ": " << count;
        }
    }
}

} // namespace
