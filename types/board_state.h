// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

inline constexpr int kRodCount = 15;  // rod 0 is the rightmost, rod 14 the leftmost

// One rod between clicks: UpperClicks 0..3, LowerClicks 0..9, UpperValue 0/5/10,
// LowerValue 0..5, RodValue = UpperValue + LowerValue, 0..15.
struct RodState {
    std::int16_t UpperClicks = 0;
    std::int16_t LowerClicks = 0;
    std::int16_t UpperValue = 0;
    std::int16_t LowerValue = 0;
    std::int16_t RodValue = 0;
};

// The state of one window; value-initialised it is the frame at rest.
struct BoardState {
    std::array<RodState, kRodCount> rods{};
    // The sum the decimal readout last wrote, or the number the hexadecimal readout last read.
    std::int32_t Total = 0;
};
