// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "answer_reading.h"

namespace {

struct ReadingCase {
    const char* name;
    std::string text;
    AnswerBase base;
    AnswerProblem problem;
    std::uint32_t value;
};

std::ostream& operator<<(std::ostream& out, const ReadingCase& row)
{
    return out << row.name;
}

class ReadAnswerTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadAnswerTest, ReadsWhatALearnerTypes)
{
    const ReadingCase& row = GetParam();
    EXPECT_EQ(readAnswer(row.text, row.base), (ReadAnswer{row.problem, row.value}));
}

constexpr AnswerBase kDec = AnswerBase::Decimal;
constexpr AnswerBase kHex = AnswerBase::Hexadecimal;
using P = AnswerProblem;

INSTANTIATE_TEST_SUITE_P(
    Table, ReadAnswerTest,
    ::testing::Values(
        ReadingCase{"DecimalPlain", "13", kDec, P::None, 13},
        ReadingCase{"DecimalBlanksAround", " \t13 \r\n", kDec, P::None, 13},
        ReadingCase{"DecimalLeadingZero", "007", kDec, P::None, 7},
        ReadingCase{"DecimalEightDigits", "99999999", kDec, P::None, 99999999},
        ReadingCase{"DecimalNineDigits", "123456789", kDec, P::TooLong, 0},
        ReadingCase{"DecimalEmpty", "", kDec, P::Empty, 0},
        ReadingCase{"DecimalBlanksOnly", "  \t ", kDec, P::Empty, 0},
        ReadingCase{"DecimalPastLengthJunk", "@@@@@@@@@@@", kDec, P::TooLong, 0},
        ReadingCase{"DecimalMinus", "-7", kDec, P::Sign, 0},
        ReadingCase{"DecimalPlus", "+7", kDec, P::Sign, 0},
        ReadingCase{"DecimalHexLetter", "1a", kDec, P::LetterInDecimal, 0},
        ReadingCase{"DecimalWithHexPrefix", "0x12", kDec, P::LetterInDecimal, 0},
        ReadingCase{"DecimalWord", "seven", kDec, P::LetterInDecimal, 0},
        ReadingCase{"DecimalBlankInside", "1 2", kDec, P::OtherCharacter, 0},
        ReadingCase{"DecimalPoint", "7.0", kDec, P::OtherCharacter, 0},
        ReadingCase{"DecimalNonAscii", "\xd9\xa7", kDec, P::OtherCharacter, 0},  // Arabic-Indic seven
        ReadingCase{"HexUpper", "B", kHex, P::None, 11},
        ReadingCase{"HexLower", "c8", kHex, P::None, 200},
        ReadingCase{"HexPrefix0x", "0xC8", kHex, P::None, 200},
        ReadingCase{"HexPrefix0X", "0XfF", kHex, P::None, 255},
        ReadingCase{"HexPrefixAmpH", "&HB", kHex, P::None, 11},
        ReadingCase{"HexPrefixAmpLowerH", " &h0b ", kHex, P::None, 11},
        ReadingCase{"HexEightDigitsWithPrefix", "0xFFFFFFFF", kHex, P::None, 0xFFFFFFFFu},
        ReadingCase{"HexNineDigitsWithPrefix", "0x1FFFFFFFF", kHex, P::TooLong, 0},
        ReadingCase{"HexPrefixOnly", "0x", kHex, P::PrefixOnly, 0},
        ReadingCase{"HexAmpOnly", "&", kHex, P::OtherCharacter, 0},
        ReadingCase{"HexPastF", "G", kHex, P::NotAHexDigit, 0},
        ReadingCase{"HexPrefixThenJunk", "0x1z", kHex, P::NotAHexDigit, 0},
        ReadingCase{"HexBlankAfterPrefix", "0x 1", kHex, P::OtherCharacter, 0},
        ReadingCase{"HexSign", "-B", kHex, P::Sign, 0},
        ReadingCase{"HexZero", "0", kHex, P::None, 0}));

}  // namespace
