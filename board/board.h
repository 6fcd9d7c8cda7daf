// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "board_state.h"
#include "board_view.h"

// Bead positions, in twips. Upper beads: Shape1(r) is the inner bead (next to
// the beam), Shape1(r + 15) the outer one. Lower beads: Shape2(r + 15 j), j = 0..4
// counted from the beam.
inline constexpr int kUpperBeadCount = 2 * kRodCount;
inline constexpr int kLowerBeadCount = 5 * kRodCount;

// Where bead `index` of `array` stands at rest (a fresh window). index must be in range.
constexpr float restingTop(BeadArray array, int index)
{
    const int tier = index / kRodCount;  // upper: 0 inner, 1 outer; lower: j
    if (array == BeadArray::Shape1) {
        return tier == 0 ? 600.0f : 360.0f;
    }
    return 4080.0f + 240.0f * static_cast<float>(tier);
}

// One step of a deck's cycle: the deck's value after the k-th click and the one
// bead it moves, Shape(rod + indexOffset), to `top`.
struct CycleStep {
    std::int16_t value;
    std::int16_t indexOffset;
    float top;
};

// The upper deck runs 5, 10, 5, 0: inner bead down, outer down, outer up, inner up.
inline constexpr std::array<CycleStep, 4> kUpperCycle{{
    {5, 0, 1800.0f},
    {10, 15, 1560.0f},
    {5, 15, 360.0f},
    {0, 0, 600.0f},
}};

// The lower deck runs 1..5..0: beads 0..4 up in turn, then back down last-moved first.
inline constexpr std::array<CycleStep, 10> kLowerCycle{{
    {1, 0, 2040.0f},
    {2, 15, 2280.0f},
    {3, 30, 2520.0f},
    {4, 45, 2760.0f},
    {5, 60, 3000.0f},
    {4, 60, 5040.0f},
    {3, 45, 4800.0f},
    {2, 30, 4560.0f},
    {1, 15, 4320.0f},
    {0, 0, 4080.0f},
}};

// One click on the upper-deck button of rod (0..14), Command(rod + 1): beeps, shows
// the decimal mode controls, moves exactly one bead, refreshes the decimal readouts.
void UpperClick(BoardState& state, BoardView& view, int rod);

// One click on the lower-deck button of rod (0..14), Command(rod + 16); as UpperClick.
void LowerClick(BoardState& state, BoardView& view, int rod);

// Bead button Command1..Command30: 1..15 move an upper deck, 16..30 a lower one.
constexpr bool isUpperCommand(int command) { return command <= kRodCount; }
// The rod (0..14) of bead button `command` (1..30).
constexpr int rodOfCommand(int command) { return isUpperCommand(command) ? command - 1 : command - 1 - kRodCount; }

// How many beads of bead button `command`'s deck (1..30) stand at the beam: an upper deck's
// value counts five for each, a lower deck's one.
constexpr int beadsAtBeam(int command, const BoardState& state)
{
    const RodState& rod = state.rods[static_cast<std::size_t>(rodOfCommand(command))];
    return isUpperCommand(command) ? rod.UpperValue / 5 : rod.LowerValue;
}

// Command1..Command30: command 1..15 is UpperClick(command - 1), 16..30 LowerClick(command - 16).
void CommandClick(BoardState& state, BoardView& view, int command);
