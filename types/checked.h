// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <stdexcept>

// 16-bit signed addition that throws std::overflow_error instead of wrapping.
// The frame's sums stay far below the limit; this guards the arithmetic, not input.
inline std::int16_t checkedAdd16(std::int16_t a, std::int16_t b)
{
    std::int16_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        throw std::overflow_error("16-bit overflow");
    }
    return sum;
}
