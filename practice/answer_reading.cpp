// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answer_reading.h"

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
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
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return problem(AnswerProblem::Empty);
    }
    if (text.size() > static_cast<std::size_t>(kMaxAnswerLength)) {
        return problem(AnswerProblem::TooLong);
    }
    if (text.front() == '+' || text.front() == '-') {
        return problem(AnswerProblem::Sign);
    }
    if (base == AnswerBase::Hexadecimal && text.size() >= 2
        && ((text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
            || (text[0] == '&' && (text[1] == 'h' || text[1] == 'H')))) {
        text.remove_prefix(2);
        if (text.empty()) {
            return problem(AnswerProblem::PrefixOnly);
        }
    }
    for (const char c : text) {
        if (digitValue(c, base) < 0) {
            if (isLetter(c)) {
                return problem(base == AnswerBase::Decimal ? AnswerProblem::LetterInDecimal
                                                           : AnswerProblem::NotAHexDigit);
            }
            return problem(AnswerProblem::OtherCharacter);
        }
    }
    if (text.size() > static_cast<std::size_t>(kMaxAnswerDigits)) {
        return problem(AnswerProblem::TooLong);
    }
    const std::uint32_t radix = base == AnswerBase::Hexadecimal ? 16u : 10u;
    std::uint32_t value = 0;
    for (const char c : text) {
        value = value * radix + static_cast<std::uint32_t>(digitValue(c, base));  // 8 digits fit 32 bits
    }
    return ReadAnswer{AnswerProblem::None, value};
}
