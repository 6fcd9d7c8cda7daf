// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "answer_reading.h"

namespace {

// Runs readAnswer over two tables of typed texts, one for ordinary keyboard input and one for
// other scripts, full-width forms and malformed bytes. Each row gives a text, the base to read it
// in, and the expected problem and value. A single parameterized test body serves both tables, so
// a new case needs only a new row. Together the rows fix which characters count as digits, how
// blanks and prefixes are treated, and which problem is reported when several could apply.
struct ReadingCase {
    const char* name;
    // A std::string rather than a pointer, so that a text can contain a NUL: the row NulInside
    // passes three bytes, of which a C string would keep only the "1".
    std::string text;
    AnswerBase base;
    // None means that the text was read as a number; the other values say why it was refused.
    AnswerProblem problem;
    // Rows with a problem expect 0 here, yet 0 is also a proper answer ("007" gives 7, "0" gives
    // 0), so only `problem` tells the two apart. Unsigned, because eight hexadecimal digits reach
    // FFFFFFFF.
    std::uint32_t value;
};

// GoogleTest finds this operator through the namespace of ReadingCase and prints the row's name
// when a case fails, instead of the struct's bytes.
std::ostream& operator<<(std::ostream& out, const ReadingCase& row)
{
    return out << row.name;
}

// Both tables instantiate this suite, told apart by their prefixes Table and OtherScripts. No name
// generator is given, so the tests are numbered by position, as in
// Table/ReadAnswerTest.ReadsWhatALearnerTypes/0. A row inserted in the middle shifts the numbers
// after it.
class ReadAnswerTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadAnswerTest, ReadsWhatALearnerTypes)
{
    const ReadingCase& row = GetParam();
    // Problem and value are compared together, so a refused text must not leave a partly read
    // number behind: "1a" in decimal has to give LetterInDecimal with 0, not with 1.
    EXPECT_EQ(readAnswer(row.text, row.base), (ReadAnswer{row.problem, row.value}));
}

// The base comes from the caller and is not guessed from the text: "0x12" read with kDec is
// refused for its letter, although it would be a number with kHex.
constexpr AnswerBase kDec = AnswerBase::Decimal;
constexpr AnswerBase kHex = AnswerBase::Hexadecimal;
using P = AnswerProblem;

// Blanks around the text are dropped, but one inside it is a problem, even right after a prefix.
// At most eight digits are accepted, and a prefix does not count towards them: "0xFFFFFFFF" is
// read, "0x1FFFFFFFF" is too long. Length is judged before content, so eleven "@" give TooLong and
// not NotADigit. In " &h0b " the blanks and the prefix go, and 0b is 11; "c8" is 12 * 16 + 8 =
// 200. A point gives BlankOrPoint, whereas a comma is just NotADigit.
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
        ReadingCase{"DecimalBlankInside", "1 2", kDec, P::BlankOrPoint, 0},
        ReadingCase{"DecimalTabInside", "1\t2", kDec, P::BlankOrPoint, 0},
        ReadingCase{"DecimalPoint", "7.0", kDec, P::BlankOrPoint, 0},
        ReadingCase{"DecimalComma", "7,5", kDec, P::NotADigit, 0},
        ReadingCase{"DecimalOtherSign", "7#", kDec, P::NotADigit, 0},
        ReadingCase{"HexUpper", "B", kHex, P::None, 11},
        ReadingCase{"HexLower", "c8", kHex, P::None, 200},
        ReadingCase{"HexPrefix0x", "0xC8", kHex, P::None, 200},
        ReadingCase{"HexPrefix0X", "0XfF", kHex, P::None, 255},
        ReadingCase{"HexPrefixAmpH", "&HB", kHex, P::None, 11},
        ReadingCase{"HexPrefixAmpLowerH", " &h0b ", kHex, P::None, 11},
        ReadingCase{"HexEightDigitsWithPrefix", "0xFFFFFFFF", kHex, P::None, 0xFFFFFFFFu},
        ReadingCase{"HexNineDigitsWithPrefix", "0x1FFFFFFFF", kHex, P::TooLong, 0},
        ReadingCase{"HexPrefixOnly", "0x", kHex, P::PrefixOnly, 0},
        ReadingCase{"HexUpperPrefixOnly", " 0X ", kHex, P::PrefixOnly, 0},
        ReadingCase{"HexAmpersandPrefixOnly", "&h", kHex, P::AmpersandPrefixOnly, 0},
        ReadingCase{"HexAmpOnly", "&", kHex, P::NotADigit, 0},
        ReadingCase{"HexPastF", "G", kHex, P::NotAHexDigit, 0},
        ReadingCase{"HexPrefixThenJunk", "0x1z", kHex, P::NotAHexDigit, 0},
        ReadingCase{"HexBlankAfterPrefix", "0x 1", kHex, P::BlankOrPoint, 0},
        ReadingCase{"HexSign", "-B", kHex, P::Sign, 0},
        ReadingCase{"HexZero", "0", kHex, P::None, 0}));

// The digits, letters and signs of the learners' keyboards, read as their ASCII twins.
// Written as UTF-8 byte escapes, so that the table reads the same in every editor.
INSTANTIATE_TEST_SUITE_P(
    OtherScripts, ReadAnswerTest,
    ::testing::Values(
        // Each script's ten digits, 98765 and 43210, and so each digit's worth.
        ReadingCase{"ArabicIndicHighDigits", "\u0669\u0668\u0667\u0666\u0665", kDec, P::None, 98765},
        ReadingCase{"ArabicIndicLowDigits", "\u0664\u0663\u0662\u0661\u0660", kDec, P::None, 43210},
        ReadingCase{"PersianHighDigits", "\u06f9\u06f8\u06f7\u06f6\u06f5", kDec, P::None, 98765},
        ReadingCase{"PersianLowDigits", "\u06f4\u06f3\u06f2\u06f1\u06f0", kDec, P::None, 43210},
        ReadingCase{"DevanagariHighDigits", "\u096f\u096e\u096d\u096c\u096b", kDec, P::None, 98765},
        ReadingCase{"DevanagariLowDigits", "\u096a\u0969\u0968\u0967\u0966", kDec, P::None, 43210},
        ReadingCase{"BengaliHighDigits", "\u09ef\u09ee\u09ed\u09ec\u09eb", kDec, P::None, 98765},
        ReadingCase{"BengaliLowDigits", "\u09ea\u09e9\u09e8\u09e7\u09e6", kDec, P::None, 43210},
        ReadingCase{"ThaiHighDigits", "\u0e59\u0e58\u0e57\u0e56\u0e55", kDec, P::None, 98765},
        ReadingCase{"ThaiLowDigits", "\u0e54\u0e53\u0e52\u0e51\u0e50", kDec, P::None, 43210},
        ReadingCase{"FullWidthHighDigits", "\uff19\uff18\uff17\uff16\uff15", kDec, P::None, 98765},
        ReadingCase{"FullWidthLowDigits", "\uff14\uff13\uff12\uff11\uff10", kDec, P::None, 43210},
        // Past each script's 9: a letter or sign of that script, not a digit.
        ReadingCase{"ArabicLetterAfterDigits", "\u0669\u066a", kDec, P::NotADigit, 0},  // percent sign
        ReadingCase{"ThaiLetterAfterDigits", "\u0e5a", kDec, P::NotADigit, 0},
        // Full-width letters and signs, as a CJK input method types them.
        ReadingCase{"FullWidthHexUpper", "\uff16\uff24", kHex, P::None, 0x6D},
        ReadingCase{"FullWidthHexLower", "\uff41\uff46", kHex, P::None, 0xAF},
        ReadingCase{"FullWidthPrefix", "\uff10\uff58\uff11\uff21", kHex, P::None, 0x1A},
        ReadingCase{"FullWidthAmpersandPrefix", "\uff06\uff28\uff22", kHex, P::None, 0xB},
        ReadingCase{"FullWidthPastF", "\uff27", kHex, P::NotAHexDigit, 0},
        ReadingCase{"FullWidthLetterInDecimal", "\uff11\uff41", kDec, P::LetterInDecimal, 0},
        ReadingCase{"FullWidthMinus", "\uff0d\uff17", kDec, P::Sign, 0},
        ReadingCase{"FullWidthPoint", "\uff17\uff0e\uff15", kDec, P::BlankOrPoint, 0},
        ReadingCase{"IdeographicBlanksAround", "\u3000\uff11\uff12\u3000", kDec, P::None, 12},
        ReadingCase{"IdeographicBlankInside", "\uff11\u3000\uff12", kDec, P::BlankOrPoint, 0},
        // Mixtures read as the number they spell.
        ReadingCase{"MixedAsciiArabic", "1\u0662", kDec, P::None, 12},
        ReadingCase{"MixedArabicDigitLatinLetter", "\u0666D", kHex, P::None, 0x6D},
        ReadingCase{"MixedScriptsAndWidths", "\u09e7\u0968\uff13", kDec, P::None, 123},
        ReadingCase{"ArabicDecimalPoint", "\u0667\u066b\u0665", kDec, P::BlankOrPoint, 0},
        // Characters are counted, not bytes: ten three-byte digits are no more than ten ASCII ones.
        ReadingCase{"EightWideDigitsWithPrefix", "\uff10\uff58\uff26\uff26\uff26\uff26\uff26\uff26\uff26\uff26",
                    kHex, P::None, 0xFFFFFFFFu},
        ReadingCase{"ElevenWideCharacters", "\uff10\uff58\uff26\uff26\uff26\uff26\uff26\uff26\uff26\uff26\uff26",
                    kHex, P::TooLong, 0},
        // Letters of other alphabets are not digits, nor Latin letters.
        ReadingCase{"CyrillicLetter", "\u0430", kHex, P::NotADigit, 0},     // looks like a
        ReadingCase{"GreekLetter", "1\u03b2", kDec, P::NotADigit, 0},
        ReadingCase{"ArabicLetter", "\u0628", kDec, P::NotADigit, 0},
        ReadingCase{"Superscript", "\u00b2", kDec, P::NotADigit, 0},
        ReadingCase{"NoBreakSpaceInside", "1\u00a02", kDec, P::NotADigit, 0},
        ReadingCase{"Emoji", "\U0001F600", kDec, P::NotADigit, 0},
        // Bytes that are not UTF-8: one character each, never a digit.
        ReadingCase{"LoneContinuationByte", "1\x80", kDec, P::NotADigit, 0},
        ReadingCase{"CutShortSequence", "\xd9", kDec, P::NotADigit, 0},
        ReadingCase{"CutShortBeforeDigit", "\xef\xbc" "1", kDec, P::NotADigit, 0},
        ReadingCase{"OverlongDigit", "\xc0\xb1", kDec, P::NotADigit, 0},  // "1" in two bytes
        ReadingCase{"OverlongThreeBytes", "\xe0\x80\xb1", kDec, P::NotADigit, 0},
        ReadingCase{"Surrogate", "\xed\xa0\x80", kDec, P::NotADigit, 0},
        ReadingCase{"PastLastCharacter", "\xf4\x90\x80\x80", kDec, P::NotADigit, 0},
        ReadingCase{"InvalidBytesPastLength", "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff", kDec,
                    P::TooLong, 0},
        ReadingCase{"NulInside", std::string("1\0" "2", 3), kDec, P::NotADigit, 0}));

}  // namespace
