// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer_reading.h"

#include <array>
#include <cstddef>

#include "utf8.h"

namespace {

// The zero of each script whose ten decimal digits follow it in order, as the keyboards
// of Korvinel's languages type them.
constexpr std::array<char32_t, 5> kDigitZeros{
    0x0660,  // Arabic-Indic: Arabic keyboards
    0x06F0,  // Extended Arabic-Indic: Persian and Urdu keyboards
    0x0966,  // Devanagari: Hindi keyboards
    0x09E6,  // Bengali
    0x0E50,  // Thai
};

// Full-width forms: ASCII 0x21..0x7E moved up by 0xFEE0, as CJK input methods type them.
constexpr char32_t kFullWidthFirst = 0xFF01;
constexpr char32_t kFullWidthLast = 0xFF5E;
constexpr char32_t kFullWidthShift = 0xFEE0;

// Single characters with an ASCII twin.
struct Twin {
    char32_t from;
    char to;
};
constexpr std::array<Twin, 2> kTwins{{
    {0x3000, ' '},  // ideographic blank
    {0x066B, '.'},  // Arabic decimal point
}};

// Stands for a character with no ASCII twin, and for bytes that are not UTF-8: no rule
// of the answer allows it.
constexpr char kNoTwin = '\x7f';

// The character's ASCII twin, or kNoTwin.
char twin(char32_t c)
{
    if (c < 0x80) {
        return static_cast<char>(c);
    }
    for (const char32_t zero : kDigitZeros) {
        if (c >= zero && c <= zero + 9) {
            return static_cast<char>('0' + (c - zero));
        }
    }
    if (c >= kFullWidthFirst && c <= kFullWidthLast) {
        return static_cast<char>(c - kFullWidthShift);
    }
    for (const Twin& entry : kTwins) {
        if (entry.from == c) {
            return entry.to;
        }
    }
    return kNoTwin;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The digit's worth in `base`, or -1.
int digitValue(char c, AnswerBase base)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (base == AnswerBase::Hexadecimal) {
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
    }
    return -1;
}

ReadAnswer problem(AnswerProblem kind)
{
    return ReadAnswer{kind, 0};
}

} // namespace

ReadAnswer readAnswer(std::string_view text, AnswerBase base)
{
    // The text in ASCII twins, blanks around it left out: blanks after a character are
    // held back until another character follows them.
    std::array<char, kMaxAnswerLength> twins{};
    std::size_t length = 0;
    std::size_t heldBlanks = 0;
    while (!text.empty()) {
        const char c = twin(takeCharacter(text));
        if (isBlank(c)) {
            heldBlanks += length > 0 ? 1 : 0;
            continue;
        }
        if (length + heldBlanks >= twins.size()) {
            return problem(AnswerProblem::TooLong);
        }
        for (; heldBlanks > 0; --heldBlanks) {
            twins[length++] = ' ';
        }
        twins[length++] = c;
    }
    std::string_view answer(twins.data(), length);
    if (answer.empty()) {
        return problem(AnswerProblem::Empty);
    }
    if (answer.front() == '+' || answer.front() == '-') {
        return problem(AnswerProblem::Sign);
    }
    if (base == AnswerBase::Hexadecimal && answer.size() >= 2
        && ((answer[0] == '0' && (answer[1] == 'x' || answer[1] == 'X'))
            || (answer[0] == '&' && (answer[1] == 'h' || answer[1] == 'H')))) {
        const bool ampersand = answer[0] == '&';
        answer.remove_prefix(2);
        if (answer.empty()) {
            return problem(ampersand ? AnswerProblem::AmpersandPrefixOnly : AnswerProblem::PrefixOnly);
        }
    }
    for (const char c : answer) {
        if (digitValue(c, base) >= 0) {
            continue;
        }
        if (isLetter(c)) {
            return problem(base == AnswerBase::Decimal ? AnswerProblem::LetterInDecimal
                                                       : AnswerProblem::NotAHexDigit);
        }
        return problem(isBlank(c) || c == '.' ? AnswerProblem::BlankOrPoint : AnswerProblem::NotADigit);
    }
    if (answer.size() > static_cast<std::size_t>(kMaxAnswerDigits)) {
        return problem(AnswerProblem::TooLong);
    }
    const std::uint32_t radix = base == AnswerBase::Hexadecimal ? 16u : 10u;
    std::uint32_t value = 0;
    for (const char c : answer) {
        value = value * radix + static_cast<std::uint32_t>(digitValue(c, base));  // 8 digits fit 32 bits
    }
    return ReadAnswer{AnswerProblem::None, value};
}
