// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Feeds arbitrary bytes through the reading of a practice answer, in both bases. Checks,
// besides "no crash and no sanitizer finding": a text is read exactly when a plain
// grammar (blanks, optional prefix, 1..8 digits) says it is an answer, the value is the
// one that grammar gives, and it is written back by DecimalText or HexText as the digits
// the learner typed, leading zeros aside. The oracle reads UTF-8 on its own: it writes
// every twin the learner may type as UTF-8 and replaces it by its ASCII character, longest
// first, and takes any other byte past ASCII as a character no answer allows; and a
// problem named BlankOrPoint must have a blank or a point to name.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>

#include "answer_reading.h"
#include "conversions.h"
#include "violated.h"

namespace {

// UTF-8 of a character below U+10000.
std::string utf8(char32_t c)
{
    std::string out;
    if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (c & 0x3F));
    return out;
}

// Every character with an ASCII twin, as UTF-8 (two or three bytes), with its twin.
const std::unordered_map<std::string, char>& spellings()
{
    static const std::unordered_map<std::string, char> all = [] {
        std::unordered_map<std::string, char> map;
        for (const char32_t zero : {0x0660, 0x06F0, 0x0966, 0x09E6, 0x0E50, 0xFF10}) {
            for (char32_t d = 0; d < 10; ++d) {
                map.emplace(utf8(zero + d), static_cast<char>('0' + d));
            }
        }
        for (char c = 0x21; c <= 0x7E; ++c) {
            map.emplace(utf8(0xFF01 + static_cast<char32_t>(c - 0x21)), c);
        }
        map.emplace(utf8(0x3000), ' ');
        map.emplace(utf8(0x066B), '.');
        return map;
    }();
    return all;
}

// The text in ASCII: each twin by its character, any other byte past ASCII by "~" (a
// character no answer allows, as UTF-8 or not), so a character past ASCII with no twin is
// one or more "~", never a digit, and its text is never an answer, however long.
std::string asAscii(std::string_view text)
{
    std::string out;
    while (!text.empty()) {
        if (static_cast<unsigned char>(text.front()) < 0x80) {
            out += text.front() == '~' ? '~' : text.front();
            text.remove_prefix(1);
            continue;
        }
        bool matched = false;
        for (const std::size_t length : {2, 3}) {
            const auto found = spellings().find(std::string(text.substr(0, length)));
            if (found != spellings().end()) {
                out += found->second;
                text.remove_prefix(length);
                matched = true;
                break;
            }
        }
        if (!matched) {
            out += '~';
            text.remove_prefix(1);
        }
    }
    return out;
}

// The oracle: the digits of an answer, uppercase, or "-" when the text is none. Works on
// the text in ASCII; a "~" there is never an answer's.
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
    const std::string ascii = asAscii(text);
    const std::string expected = answerDigits(ascii, base);
    if ((read.problem == AnswerProblem::None) != (expected != "-")) {
        violated(expected == "-" ? "junk read as an answer" : "an answer not read", text);
    }
    if (read.problem != AnswerProblem::None) {
        if (read.value != 0) {
            violated("a value beside a problem", text);
        }
        if (read.problem == AnswerProblem::BlankOrPoint && ascii.find_first_of(" \t\r\n.") == std::string::npos) {
            violated("a blank or point named where there is none", text);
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
