// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "utf8.h"

#include <array>
#include <cstddef>

namespace {

// The well-formed UTF-8 sequences past ASCII, by their first byte: how many bytes, the
// bits the first byte carries, and the least value that length may encode (shorter
// forms are not well formed).
struct Sequence {
    unsigned char firstLow;
    unsigned char firstHigh;
    std::size_t length;
    unsigned char valueBits;
    char32_t least;
};
constexpr std::array<Sequence, 3> kSequences{{
    {0xC2, 0xDF, 2, 0x1F, 0x80},
    {0xE0, 0xEF, 3, 0x0F, 0x800},
    {0xF0, 0xF4, 4, 0x07, 0x10000},
}};

} // namespace

char32_t takeCharacter(std::string_view& text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80) {
        text.remove_prefix(1);
        return first;
    }
    for (const Sequence& form : kSequences) {
        if (first < form.firstLow || first > form.firstHigh || text.size() < form.length) {
            continue;
        }
        char32_t value = first & form.valueBits;
        std::size_t i = 1;
        for (; i < form.length && (byte(i) & 0xC0u) == 0x80u; ++i) {
            value = (value << 6) | (byte(i) & 0x3Fu);
        }
        if (i == form.length && value >= form.least && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF)) {
            text.remove_prefix(form.length);
            return value;
        }
        break;
    }
    text.remove_prefix(1);
    return kNotUtf8;
}
