// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Text conversions of the readouts. Pure functions; none depends on the locale.

enum class HexWidth { Bits16 = 16, Bits32 = 32 };

// Decimal digits without leading zeros or grouping, "-" first when negative; 0 gives "0".
std::string DecimalText(std::int16_t value);
std::string DecimalText(std::int32_t value);

// The two's-complement pattern of value's low `width` bits in uppercase hexadecimal,
// without leading zeros; 0 gives "0". A negative value gives 4 digits at 16 bits and
// 8 at 32 bits.
std::string HexText(std::int32_t value, HexWidth width);

// The number the text begins with. Blanks, tabs and line feeds are skipped anywhere;
// then an optional sign and decimal digits with at most one full stop. Reading ends at
// the first other character, so exponent letters, radix prefixes ("&H", "0x") and type
// suffixes end the number. No number gives 0. Magnitudes beyond double give +-infinity.
double LeadingNumber(std::string_view text);

// The nearest integer, a tie going to the even neighbour (2.5 -> 2, -2.5 -> -2).
// Empty when that integer lies outside the 32-bit signed range or value is NaN.
std::optional<std::int32_t> RoundToInt32(double value);
