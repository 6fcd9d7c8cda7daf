// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Feeds arbitrary bytes through the reading of a practice answer, in both bases. Checks,
// besides "no crash and no sanitizer finding": a text is read exactly when a plain
// grammar (blanks, optional prefix, 1..8 digits) says it is an answer, the value is the
// one that grammar gives, and it is written back by DecimalText or HexText as the digits
// the learner typed, leading zeros aside.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "answer_reading.h"
#include "conversions.h"
#include "violated.h"

namespace {

// The oracle: the digits of an answer, uppercase, or "-" when the text is none.
std::string answerDigits(std::string_view text, AnswerBase base)
{
    const std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return "-";
    }
    std::string_view core = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    if (core.size() > 10) {
        return "-";
    }
    if (base == AnswerBase::Hexadecimal) {
        for (const std::string_view prefix : {"0x", "0X", "&H", "&h"}) {
            if (core.substr(0, 2) == prefix) {
                core.remove_prefix(2);
                break;
            }
        }
    }
    const std::string_view digits = base == AnswerBase::Hexadecimal ? "0123456789abcdefABCDEF" : "0123456789";
    if (core.empty() || core.size() > 8 || core.find_first_not_of(digits) != std::string_view::npos) {
        return "-";
    }
    std::string upper;
    for (const char c : core) {
        upper += (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    const std::size_t nonZero = upper.find_first_not_of('0');
    return nonZero == std::string::npos ? "0" : upper.substr(nonZero);
}

void check(std::string_view text, AnswerBase base)
{
    const ReadAnswer read = readAnswer(text, base);
    const std::string expected = answerDigits(text, base);
    if ((read.problem == AnswerProblem::None) != (expected != "-")) {
        violated(expected == "-" ? "junk read as an answer" : "an answer not read", text);
    }
    if (read.problem != AnswerProblem::None) {
        if (read.value != 0) {
            violated("a value beside a problem", text);
        }
        return;
    }
    const std::string written = base == AnswerBase::Hexadecimal
                                    ? HexText(static_cast<std::int32_t>(read.value), HexWidth::Bits32)
                                    : std::to_string(read.value);
    if (written != expected) {
        violated("the value is not the digits typed", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check(text, AnswerBase::Decimal);
    check(text, AnswerBase::Hexadecimal);
    return 0;
}
