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
    LetterInDecimal,  // a letter in a decimal answer ("1a", "0x12", "twelve")
    NotAHexDigit,     // a letter past F in a hexadecimal answer ("G", "0x1z")
    PrefixOnly,       // "0x" or "&H" with no digit after it
    OtherCharacter,   // anything else: a blank inside, a point, a comma, "&", a byte past ASCII
};

// The longest text read, blanks around it not counted: 8 digits and a 2-character prefix.
inline constexpr int kMaxAnswerLength = 10;
// The most digits read, leading zeros included; 8 is as many as the total box holds.
inline constexpr int kMaxAnswerDigits = 8;

struct ReadAnswer {
    AnswerProblem problem = AnswerProblem::Empty;
    std::uint32_t value = 0;  // 0 unless problem is None
    bool operator==(const ReadAnswer&) const = default;
};

// Reads `text` as an answer in `base`.
// - Blanks (space, tab, carriage return, line feed) before and after are skipped;
//   anything left empty is Empty.
// - More than kMaxAnswerLength characters left is TooLong, whatever they are.
// - A leading "+" or "-" is Sign.
// - Decimal: digits 0-9 only. Hexadecimal: an optional prefix "0x", "0X", "&H" or "&h",
//   then digits 0-9, a-f, A-F. Leading zeros are allowed ("07", "0x0B").
// - More than kMaxAnswerDigits digits is TooLong.
// - Otherwise the first character that is not allowed decides: a letter is
//   LetterInDecimal (decimal) or NotAHexDigit (hexadecimal, past F), anything else
//   OtherCharacter.
ReadAnswer readAnswer(std::string_view text, AnswerBase base);
