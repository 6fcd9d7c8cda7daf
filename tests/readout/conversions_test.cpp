// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <optional>
#include <ostream>
#include <string>

#include "conversions.h"

namespace {

// Checks the conversions between numbers and text: integers to decimal and to hexadecimal digits,
// the number at the start of a text to a double, and a double to a 32-bit integer. The larger sets
// of cases are tables, where each row becomes a test of its own, named after the row, and a
// one-line body compares the result with the row. Expected doubles are compared exactly, because
// several rows are about which of two neighbouring doubles is chosen. The locale tests change
// settings of the whole process, which other tests in the same run would share.
TEST(DecimalText, SixteenBitLimits)
{
    EXPECT_EQ(DecimalText(std::int16_t{0}), "0");
    EXPECT_EQ(DecimalText(std::int16_t{15}), "15");
    EXPECT_EQ(DecimalText(std::int16_t{-1}), "-1");
    EXPECT_EQ(DecimalText(std::numeric_limits<std::int16_t>::max()), "32767");
    // The smallest value has no positive counterpart of the same width, so a conversion that first
    // turned it positive in 16 bits would go wrong here.
    EXPECT_EQ(DecimalText(std::numeric_limits<std::int16_t>::min()), "-32768");
}

TEST(DecimalText, ThirtyTwoBitLimits)
{
    EXPECT_EQ(DecimalText(std::int32_t{0}), "0");
    EXPECT_EQ(DecimalText(std::int32_t{225}), "225");
    EXPECT_EQ(DecimalText(std::int32_t{1000000}), "1000000");  // no grouping
    EXPECT_EQ(DecimalText(std::numeric_limits<std::int32_t>::max()), "2147483647");
    EXPECT_EQ(DecimalText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

// The width matters for negative values: -1 is FFFF in 16 bits and FFFFFFFF in 32. The name
// becomes part of the test's name, so it must be unique in its table and hold only letters, digits
// and underscores.
struct HexCase {
    const char* name;
    std::int32_t value;
    HexWidth width;
    const char* text;
};

// googletest prints a failing row through this operator; without it, it would show the bytes of
// the struct.
std::ostream& operator<<(std::ostream& out, const HexCase& row)
{
    return out << row.name;
}

class HexTextTest : public ::testing::TestWithParam<HexCase> {};

// The digits are those of the value taken as unsigned in its width, without leading zeros. For
// -255 in 32 bits that is 4294967296 - 255 = 4294967041, or FFFFFF01.
TEST_P(HexTextTest, GivesTwosComplementDigits)
{
    EXPECT_EQ(HexText(GetParam().value, GetParam().width), GetParam().text);
}

// The function at the end turns a row into the last part of its test's name; without it the rows
// would only be numbered.
INSTANTIATE_TEST_SUITE_P(
    Table, HexTextTest,
    ::testing::Values(HexCase{"Zero16", 0, HexWidth::Bits16, "0"},
                      HexCase{"Ten16", 10, HexWidth::Bits16, "A"},
                      HexCase{"Fifteen16", 15, HexWidth::Bits16, "F"},
                      HexCase{"MinusOne16", -1, HexWidth::Bits16, "FFFF"},
                      HexCase{"Max16", 32767, HexWidth::Bits16, "7FFF"},
                      HexCase{"Min16", -32768, HexWidth::Bits16, "8000"},
                      HexCase{"Zero32", 0, HexWidth::Bits32, "0"},
                      HexCase{"Sum32", 225, HexWidth::Bits32, "E1"},
                      HexCase{"EightNines32", 99999999, HexWidth::Bits32, "5F5E0FF"},
                      HexCase{"MinusOne32", -1, HexWidth::Bits32, "FFFFFFFF"},
                      HexCase{"MinusTwo55_32", -255, HexWidth::Bits32, "FFFFFF01"},
                      HexCase{"Max32", 2147483647, HexWidth::Bits32, "7FFFFFFF"},
                      HexCase{"Min32", std::numeric_limits<std::int32_t>::min(), HexWidth::Bits32,
                              "80000000"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
    const char* name;
    // A std::string and not a char pointer, because the NulEnds row holds a zero byte in the
    // middle. It is built with its length, 3, so the "2" after that byte is really there and the
    // test shows that reading stops before it.
    std::string text;
    double value;
};

std::ostream& operator<<(std::ostream& out, const NumberCase& row)
{
    return out << row.name;
}

class LeadingNumberTest : public ::testing::TestWithParam<NumberCase> {};

// Blanks, tabs and line feeds are passed over even between digits, so "1 0" is 10, but a carriage
// return ends the number. A text that does not begin with a number gives 0, which cannot be told
// apart from a written 0.
TEST_P(LeadingNumberTest, ReadsTheNumberTheTextBeginsWith)
{
    const double value = LeadingNumber(GetParam().text);
    EXPECT_EQ(value, GetParam().value) << "text \"" << GetParam().text << "\"";
}

// The last rows go to the edges of a double. The smallest one reads 5e-324, which is nearer to the
// smallest subnormal, about 4.94e-324, than to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, LeadingNumberTest,
    ::testing::Values(NumberCase{"Integer", "255", 255},
                      NumberCase{"Negative", "-255", -255},
                      NumberCase{"PlusSign", "+5", 5},
                      NumberCase{"Fraction", "2.5", 2.5},
                      NumberCase{"LeadingStop", ".5", 0.5},
                      NumberCase{"TrailingStop", "7.", 7},
                      NumberCase{"NegativeLeadingStop", "-.25", -0.25},
                      NumberCase{"SecondStopEnds", "1.2.3", 1.2},
                      NumberCase{"LettersEnd", "12abc", 12},
                      NumberCase{"CommaEnds", "1,000", 1},
                      NumberCase{"BlankBetweenDigits", "1 0", 10},
                      NumberCase{"TabsAndLineFeeds", "\t-\n1\t2 .\n5", -12.5},
                      NumberCase{"BlankAfterSign", "- 3", -3},
                      NumberCase{"CarriageReturnEnds", "1\r2", 1},
                      NumberCase{"NoNumber", "abc", 0},
                      NumberCase{"Empty", "", 0},
                      NumberCase{"OnlyBlanks", "   ", 0},
                      NumberCase{"LoneSign", "-", 0},
                      NumberCase{"LoneStop", ".", 0},
                      NumberCase{"DoubleSign", "--5", 0},
                      NumberCase{"SignAfterDigits", "5-3", 5},
                      NumberCase{"ExponentEnds", "1e10", 1},
                      NumberCase{"UpperExponentEnds", "2E3", 2},
                      NumberCase{"HexPrefixEnds", "0x1F", 0},
                      NumberCase{"AmpersandPrefixEnds", "&H1F", 0},
                      NumberCase{"TypeSuffixEnds", "12%", 12},
                      NumberCase{"CurrencyEnds", "$5", 0},
                      NumberCase{"NulEnds", std::string("4\0" "2", 3), 4},
                      NumberCase{"FullWidthDigitEnds", "1\xEF\xBC\x92", 1},
                      NumberCase{"EightNines", "99999999", 99999999},
                      // 2^53 + 1 lies halfway between two doubles: the even one wins.
                      NumberCase{"HalfwayToEven", "9007199254740993", 9007199254740992.0},
                      // A non-zero digit far past the seventeenth tips the tie upwards.
                      NumberCase{"PastHalfwayByALastDigit",
                                 "9007199254740993." + std::string(40, '0') + "1", 9007199254740994.0},
                      NumberCase{"LargestDouble", "17976931348623157" + std::string(292, '0'),
                                 std::numeric_limits<double>::max()},
                      // Below 2^1024, yet nearer to it than to the largest double.
                      NumberCase{"RoundsUpToInfinity", "17976931348623159" + std::string(292, '0'),
                                 std::numeric_limits<double>::infinity()},
                      NumberCase{"SmallestSubnormal", "0." + std::string(323, '0') + "5",
                                 std::numeric_limits<double>::denorm_min()}),
    [](const auto& info) { return std::string(info.param.name); });

// Too large a number becomes an infinity that keeps its sign, and too small a one becomes 0:
// 1e-401 is far less than half the smallest subnormal.
TEST(LeadingNumber, BeyondDoubleRange)
{
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(LeadingNumber(huge), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadingNumber("-" + huge), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadingNumber("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(LeadingNumber, FullStopIsTheSeparatorWhateverTheLocale)
{
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "emscripten's C library has no locale with a comma for decimals; "
                    "FullStopIsTheSeparatorWhateverTheStreamLocale covers the C++ side";
#endif
    // LOCPATH points at a German locale built for the tests (comma decimals).
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the comma locale is missing";
    // Makes sure that the locale really uses a comma; with a full stop here, the checks below
    // would pass without showing anything.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(LeadingNumber("2.5"), 2.5);
    // The comma must end the number, although it is the decimal separator of the locale now set. A
    // reader that followed the locale, such as strtod, would give 2.5 here and 2 for the text
    // above.
    EXPECT_EQ(LeadingNumber("2,5"), 2.0);
    // Later tests in this process would otherwise run with the comma. The two checks above are
    // EXPECTs, so a wrong value does not skip this line.
    std::setlocale(LC_ALL, "C");
}

// German number punctuation: a comma before the decimals, full stops between thousands.
class CommaDecimals : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One character with the value 3, not the digit "3": groups of three, repeated to the left, so
    // a stream would write 1234 as 1.234.
    std::string do_grouping() const override { return "\3"; }
};

TEST(LeadingNumber, FullStopIsTheSeparatorWhateverTheStreamLocale)
{
    // The C++ global locale is the one every new stream starts with.
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // The results are only stored while the comma locale is in force and compared once the old one
    // is back, so that the streams googletest uses for its messages do not pick up the comma.
    const double fraction = LeadingNumber("2.5");
    const double comma = LeadingNumber("2,5");
    // In this locale the full stop separates thousands; a stream would take it for grouping, not
    // for the start of the decimals.
    const double thousands = LeadingNumber("1.234");
    // The facet made with new needs no delete: the locale owns it and frees it with its last copy.
    std::locale::global(before);
    EXPECT_EQ(fraction, 2.5);
    EXPECT_EQ(comma, 2.0);
    EXPECT_EQ(thousands, 1.234);
}

// An empty result stands for a value that does not fit in 32 bits once it is rounded.
struct RoundCase {
    const char* name;
    double value;
    std::optional<std::int32_t> rounded;
};

std::ostream& operator<<(std::ostream& out, const RoundCase& row)
{
    return out << row.name;
}

class RoundToInt32Test : public ::testing::TestWithParam<RoundCase> {};

// An empty optional equals only another empty one, so an overflow cannot pass for a 0. NaN needs
// its own row because it compares false with every limit, and a check for "too small or too large"
// alone would let it through.
TEST_P(RoundToInt32Test, RoundsTiesToEvenAndReportsOverflow)
{
    EXPECT_EQ(RoundToInt32(GetParam().value), GetParam().rounded);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The limits apply after rounding. 2147483647.5 is a tie, goes to the even 2147483648 and no
// longer fits, while -2147483648.5 goes to the even -2147483648, which still does.
INSTANTIATE_TEST_SUITE_P(
    Table, RoundToInt32Test,
    ::testing::Values(RoundCase{"TieDownToEven", 2.5, 2},
                      RoundCase{"TieUpToEven", 3.5, 4},
                      RoundCase{"NegativeTieUpToEven", -2.5, -2},
                      RoundCase{"NegativeTieDownToEven", -3.5, -4},
                      RoundCase{"HalfToZero", 0.5, 0},
                      RoundCase{"MinusHalfToZero", -0.5, 0},
                      RoundCase{"BelowHalf", 2.4999, 2},
                      RoundCase{"AboveHalf", -2.5001, -3},
                      RoundCase{"Max", 2147483647.0, 2147483647},
                      RoundCase{"JustBelowMaxTie", 2147483647.4, 2147483647},
                      RoundCase{"MaxTieOverflows", 2147483647.5, std::nullopt},
                      RoundCase{"MinTieStays", -2147483648.5, std::numeric_limits<std::int32_t>::min()},
                      RoundCase{"BelowMinOverflows", -2147483649.0, std::nullopt},
                      RoundCase{"Huge", 1e300, std::nullopt},
                      RoundCase{"Infinity", kInfinity, std::nullopt},
                      RoundCase{"MinusInfinity", -kInfinity, std::nullopt},
                      RoundCase{"NotANumber", std::nan(""), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
