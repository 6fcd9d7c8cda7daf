// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A caption's access key and its words as shown and as said, for the ways each script's
// captions carry their keys.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "captions.h"

namespace {

struct CaptionCase {
    const char* name;
    std::string caption;
    std::string key;
    std::vector<std::string> shown;
    std::string spoken;
    bool saidApart;
};

std::ostream& operator<<(std::ostream& out, const CaptionCase& row)
{
    return out << row.name;
}

class CaptionFormTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionFormTest, KeyWordsShownAndSaid)
{
    const CaptionCase& row = GetParam();
    const CaptionForm form = captionForm(row.caption);
    EXPECT_EQ(form.key, row.key);
    EXPECT_EQ(form.shown, row.shown);
    EXPECT_EQ(form.spoken, row.spoken);
    EXPECT_EQ(form.saidApart, row.saidApart);
    EXPECT_EQ(spokenCaption(row.caption), row.spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CaptionFormTest,
    ::testing::Values(
        // Latin, Cyrillic, Arabic and Persian letters: the key's letter marked in the words.
        CaptionCase{"KeyFirst", "&Hide Answers", "H", {"", "H", "ide Answers"}, "Hide Answers", false},
        CaptionCase{"KeyInside", "He&xadezimal", "x", {"He", "x", "adezimal"}, "Hexadezimal", false},
        CaptionCase{"KeyLast", "Nex&t", "t", {"Nex", "t", ""}, "Next", false},
        CaptionCase{"TwoLines", "Lösungen\n&verstecken", "v", {"Lösungen\n", "v", "erstecken"},
                    "Lösungen verstecken", false},
        CaptionCase{"Cyrillic", "&Заново", "З", {"", "З", "аново"}, "Заново", false},
        CaptionCase{"Arabic", "&صفّر", "ص", {"", "ص", "فّر"}, "صفّر", false},
        CaptionCase{"LetterWithMark", "Th&oát", "o", {"Th", "o", "át"}, "Thoát", false},
        // Chinese, Japanese, Korean and the scripts that write their keys the same way: a
        // Latin key in brackets after the words, shown and not said.
        CaptionCase{"BracketedKey", "隱藏答案(&H)", "H", {"隱藏答案(", "H", ")"}, "隱藏答案", true},
        CaptionCase{"BracketedKeyOnTwoLines", "答えを\n隠す(&H)", "H", {"答えを\n隠す(", "H", ")"}, "答えを 隠す", true},
        CaptionCase{"BracketedKeyBeforeColon", "标题(&I)：", "I", {"标题(", "I", ")："}, "标题：", true},
        CaptionCase{"FullWidthBrackets", "答えを隠す（&H）", "H", {"答えを隠す（", "H", "）"}, "答えを隠す", true},
        CaptionCase{"BracketedKeyAfterBlanks", "Hide Answers \t(&H)", "H", {"Hide Answers \t(", "H", ")"},
                    "Hide Answers", true},
        CaptionCase{"BracketedKeyAfterLineBreak", "Hide\n(&H)", "H", {"Hide\n(", "H", ")"}, "Hide", true},
        CaptionCase{"DigitsThenBracketedKey", "আধার 16(&D)", "D", {"আধার 16(", "D", ")"}, "আধার 16", true},
        // A bracketed word, or marks that key nothing, stay in what is said.
        CaptionCase{"BracketedWord", "Show the numbers (&labels)", "l", {"Show the numbers (", "l", "abels)"},
                    "Show the numbers (labels)", false},
        CaptionCase{"BracketedAmpersand", "Sums (&&)", "", {"Sums (&)"}, "Sums (&)", false},
        CaptionCase{"BracketedBracket", "Sums (&()", "(", {"Sums (", "(", ")"}, "Sums (()", false},
        CaptionCase{"BracketNotClosed", "Sums (&S", "S", {"Sums (", "S", ""}, "Sums (S", false},
        // "&&" is an "&" shown; a last "&" is shown and not said.
        CaptionCase{"Ampersand", "Rock && &Roll", "R", {"Rock & ", "R", "oll"}, "Rock & Roll", false},
        CaptionCase{"AmpersandThenKey", "&&&x", "x", {"&", "x", ""}, "&x", false},
        CaptionCase{"AmpersandLast", "Save &", "", {"Save &"}, "Save ", false},
        CaptionCase{"TwoKeys", "&a&b", "a", {"", "a", "", "b", ""}, "ab", false},
        CaptionCase{"NoKey", "OK", "", {"OK"}, "OK", false},
        CaptionCase{"Empty", "", "", {""}, "", false}));

} // namespace
