// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

// The reading of an answer the learner types. A pure function: no locale, no exception,
// no allocation; every text gives a result.

enum class AnswerBase { Decimal, Hexadecimal };

// Why a typed text is not an answer. The faces turn each into words.
enum class AnswerProblem {
    None,             // read: the value is in ReadAnswer::value
    Empty,            // nothing, or blanks only
    TooLong,          // more than kMaxAnswerLength characters, or more than kMaxAnswerDigits digits
    Sign,             // a leading "+" or "-": answers are never negative
    LetterInDecimal,  // a Latin letter in a decimal answer ("1a", "0x12", "twelve")
    NotAHexDigit,     // a Latin letter past F in a hexadecimal answer ("G", "0x1z")
    PrefixOnly,       // "0x" or "0X" with no digit after it
    AmpersandPrefixOnly,  // "&H" or "&h" with no digit after it
    BlankOrPoint,     // a blank or a point between the digits ("1 2", "7.5")
    NotADigit,        // any other character: a comma, "&" alone, a letter of another
                      // script, bytes that are not UTF-8
};

// The blanks skipped before and after an answer (and between the parts of a teacher's
// fields and codes): space, tab, carriage return, line feed.
constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The longest text read, in characters, blanks around it not counted: 8 digits and a
// 2-character prefix.
inline constexpr int kMaxAnswerLength = 10;
// The most digits read, leading zeros included; 8 is as many as the total box holds.
inline constexpr int kMaxAnswerDigits = 8;

struct ReadAnswer {
    AnswerProblem problem = AnswerProblem::Empty;
    std::uint32_t value = 0;  // 0 unless problem is None
    bool operator==(const ReadAnswer&) const = default;
};

// Reads `text`, UTF-8, as an answer in `base`.
// - First every character is read as its ASCII twin where it has one, so that a learner
//   may type with the digits their keyboard gives: the decimal digits of the Arabic-Indic,
//   Extended Arabic-Indic (Persian, Urdu), Devanagari, Bengali and Thai scripts; the
//   full-width forms of ASCII that CJK input methods type (digits, letters, signs); the
//   ideographic blank U+3000; the Arabic decimal point U+066B. A mixture ("1٢") reads as
//   the number it spells. A byte sequence that is not UTF-8 is one character with no twin.
// - Blanks (space, tab, carriage return, line feed) before and after are skipped;
//   anything left empty is Empty.
// - More than kMaxAnswerLength characters left is TooLong, whatever they are.
// - A leading "+" or "-" is Sign.
// - Decimal: digits 0-9 only. Hexadecimal: an optional prefix "0x", "0X", "&H" or "&h",
//   then digits 0-9, a-f, A-F. Leading zeros are allowed ("07", "0x0B").
// - More than kMaxAnswerDigits digits is TooLong.
// - Otherwise the first character that is not allowed decides: a Latin letter is
//   LetterInDecimal (decimal) or NotAHexDigit (hexadecimal, past F), a blank or a point
//   BlankOrPoint, anything else NotADigit.
ReadAnswer readAnswer(std::string_view text, AnswerBase base);
