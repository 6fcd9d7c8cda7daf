// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The spoken form of a phrase's values: a hexadecimal number with a letter digit by digit,
// everything else as it is written.

#include <gtest/gtest.h>

#include <string>

#include "spoken_form.h"

namespace {

// Runs spokenValue over a table of values, one test a row, then spokenPhrase over a phrase that
// holds another, so the rule for one value and its reach through a whole phrase are both pinned.
struct ValueRow {
    const char* name;
    const char* value;
    const char* spoken;
};

class SpokenValue : public testing::TestWithParam<ValueRow> {};

TEST_P(SpokenValue, IsReadAsAVoiceReadsItRight)
{
    EXPECT_EQ(spokenValue(GetParam().value), GetParam().spoken);
}

// The CAFE literals are split in two because a \x escape would take in the hex digits after it.
// The marks around the word, U+2068 and U+2069, keep it whole although its letters are all hex
// digits.
INSTANTIATE_TEST_SUITE_P(Values, SpokenValue, testing::Values(
    ValueRow{"DecimalNumber", "200", "200"},
    ValueRow{"OneDigit", "7", "7"},
    ValueRow{"HexLetter", "C", "C"},
    ValueRow{"DigitAndLetter", "1C", "1 C"},
    ValueRow{"TwoLetters", "FF", "F F"},
    ValueRow{"LetterBetweenDigits", "10A", "1 0 A"},
    ValueRow{"TypedPrefix", "0x", "0x"},
    ValueRow{"BasicPrefix", "&H", "&H"},
    ValueRow{"TitleInUpperCase", "\xE2\x81\xA8" "CAFE\xE2\x81\xA9", "\xE2\x81\xA8" "CAFE\xE2\x81\xA9"},
    ValueRow{"Empty", "", ""}),
    [](const testing::TestParamInfo<ValueRow>& info) { return std::string(info.param.name); });

TEST(SpokenPhrase, SpeaksEveryValueAndInnerPhraseInItsSpokenForm)
{
    const Phrase shown{"%1 and %2", {"1C", "12"}, -1, {Phrase{"%1", {"AB"}}}};
    const Phrase spoken = spokenPhrase(shown);
    EXPECT_EQ(spoken.source, shown.source);
    EXPECT_EQ(spoken.args, (std::vector<std::string>{"1 C", "12"}));
    // Stops the test on a wrong size, since inner[0] below would read past an empty list.
    ASSERT_EQ(spoken.inner.size(), 1U);
    EXPECT_EQ(spoken.inner[0].args, std::vector<std::string>{"A B"});
}

} // namespace
