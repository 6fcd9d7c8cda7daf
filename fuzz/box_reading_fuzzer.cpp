// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Feeds arbitrary bytes through the box's reading, as a click on HexaDecimal does:
// LeadingNumber -> RoundToInt32 -> HexText. Checks, besides "no crash and no sanitizer
// finding": plain decimal texts give what exact decimal arithmetic gives, the hexadecimal
// text reads back as the same 32-bit value, and it always fits the box.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "conversions.h"
#include "violated.h"

namespace {

// The oracle: reads a plain decimal the slow way, with digit strings and no floating
// point, and rounds half to even. Empty when the text is not of plain decimal form as
// far as it goes (a second sign, say) or has too many digits for double to keep exact.
struct OracleResult {
    bool inRange;
    std::int64_t value;
};

std::optional<OracleResult> exactRounding(std::string_view text)
{
    std::string integerDigits;
    std::string fractionDigits;
    bool negative = false;
    bool signAllowed = true;
    bool inFraction = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') {
            continue;
        }
        if (signAllowed && (c == '-' || c == '+')) {
            negative = c == '-';
        } else if (c == '.' && !inFraction) {
            inFraction = true;
        } else if (c >= '0' && c <= '9') {
            (inFraction ? fractionDigits : integerDigits) += c;
        } else {
            break;
        }
        signAllowed = false;
    }
    // Significant digits: beyond 15, a double may not keep the text's value apart from a tie.
    const std::string all = integerDigits + fractionDigits;
    const std::size_t firstNonZero = all.find_first_not_of('0');
    if (firstNonZero != std::string::npos && all.size() - firstNonZero > 15) {
        return std::nullopt;
    }
    const std::size_t leading = integerDigits.find_first_not_of('0');
    const std::string integerPart = leading == std::string::npos ? "" : integerDigits.substr(leading);
    if (integerPart.size() > 11) {
        return OracleResult{false, 0};
    }
    std::int64_t magnitude = 0;
    for (const char c : integerPart) {
        magnitude = magnitude * 10 + (c - '0');
    }
    // Compare the fraction with one half, digit by digit.
    int versusHalf = -1;
    if (!fractionDigits.empty()) {
        if (fractionDigits[0] > '5') {
            versusHalf = 1;
        } else if (fractionDigits[0] == '5') {
            versusHalf = fractionDigits.find_first_not_of('0', 1) == std::string::npos ? 0 : 1;
        }
    }
    if (versusHalf > 0 || (versusHalf == 0 && magnitude % 2 == 1)) {
        magnitude += 1;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    return OracleResult{value >= INT32_MIN && value <= INT32_MAX, value};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> rounded = RoundToInt32(LeadingNumber(text));

    if (const std::optional<OracleResult> expected = exactRounding(text)) {
        if (expected->inRange != rounded.has_value()) {
            violated("range differs from exact arithmetic", text);
        }
        if (rounded && *rounded != expected->value) {
            violated("value differs from exact arithmetic", text);
        }
    }
    if (!rounded) {
        return 0;
    }
    const std::string hex = HexText(*rounded, HexWidth::Bits32);
    if (hex.empty() || hex.size() > 8) {
        violated("hexadecimal text does not fit the box", text);
    }
    if (hex.find_first_not_of("0123456789ABCDEF") != std::string::npos) {
        violated("hexadecimal text has other characters", text);
    }
    const auto readBack = static_cast<std::int32_t>(static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16)));
    if (readBack != *rounded) {
        violated("hexadecimal text reads back as another value", text);
    }
    return 0;
}
