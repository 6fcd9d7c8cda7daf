// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversions.h"

#include <cmath>
#include <limits>
#include <locale.h>
#include <stdlib.h>

namespace {

bool isSkipped(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string DecimalText(std::int16_t value)
{
    return std::to_string(value);
}

std::string DecimalText(std::int32_t value)
{
    return std::to_string(value);
}

std::string HexText(std::int32_t value, HexWidth width)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::uint32_t bits = static_cast<std::uint32_t>(value);
    if (width == HexWidth::Bits16) {
        bits &= 0xFFFFu;
    }
    std::string reversed;
    do {
        reversed.push_back(kDigits[bits & 0xFu]);
        bits >>= 4;
    } while (bits != 0);
    return {reversed.rbegin(), reversed.rend()};
}

double LeadingNumber(std::string_view text)
{
    // Gather the number's own characters ("-", digits, ".") and let the C library's reader
    // in the C locale turn them into the nearest double. (A floating-point std::from_chars
    // would do, but not every standard library the core is built with has one; a stream
    // would bring the whole of the C++ locales into the browser's download.)
    std::string number;
    bool signSeen = false;
    bool stopSeen = false;
    bool digitSeen = false;
    for (const char c : text) {
        if (isSkipped(c)) {
            continue;
        }
        if ((c == '+' || c == '-') && !signSeen && !stopSeen && !digitSeen) {
            signSeen = true;
            if (c == '-') {
                number.push_back(c);
            }
        } else if (c == '.' && !stopSeen) {
            stopSeen = true;
            number.push_back(c);
        } else if (isDigit(c)) {
            digitSeen = true;
            number.push_back(c);
        } else {
            break;
        }
        signSeen = true;  // a sign may only lead
    }
    if (!digitSeen) {
        return 0.0;
    }
    // strtod in the C locale, whatever locale the process is in: correctly rounded; past
    // double's range +-infinity, below it the nearest subnormal or zero.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(number.c_str(), nullptr, cLocale);
}

std::optional<std::int32_t> RoundToInt32(double value)
{
    if (std::isnan(value)) {
        return std::nullopt;
    }
    const double below = std::floor(value);
    const double fraction = value - below;
    double nearest = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        nearest = below + 1.0;
    }
    if (nearest < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        nearest > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(nearest);
}
