// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The tasks of the six levels, made from a seed: the same seed gives the same round on every
// compiler and standard library. No timer, nothing stored, no I/O.

#pragma once

#include <cstdint>
#include <vector>

#include "task.h"

// A small deterministic generator (SplitMix64): the same seed gives the same numbers on
// every compiler and standard library.
class PracticeRandom {
public:
    explicit PracticeRandom(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next();
    // A number in low..high (low <= high), every one equally likely (rejection sampling).
    int between(int low, int high);

private:
    std::uint64_t m_state;
};

// One task of `level` (kFirstLevel..kLastLevel) as the `index`-th (0..9) of a round. What
// each level asks:
// 1  SetRod: rod 0..2, value 1..9, labels shown.
// 2  SetRod: rod 0..14, value 1..15, labels hidden.
//    (Value 0 is never asked: the frame starts at rest, so it would be right untouched.)
// 3  ReadRod: 1..3 distinct rods of 0..14 preset to 1..15; the named rod is one of them;
//    labels hidden; typed decimal.
// 4  Even index: SetHexDigit, rod 0..14, value 10..15 (A..F). Odd index: NameHexDigit,
//    rod 0..14 preset to 10..15, typed hexadecimal. Labels hidden.
// 5  AddUp: 2..4 distinct rods of 0..14 preset to 1..15; labels hidden; typed decimal for
//    index 0..4, hexadecimal for index 5..9.
// 6  DecimalToHex: 16..255 for index 0..4, 256..4095 for index 5..9; typed hexadecimal,
//    labels shown (the frame plays no part). Every choice is uniform over its range.
// Throws std::invalid_argument for a level or index out of range.
Task makeTask(int level, int index, PracticeRandom& random);

// The ten tasks of a round of `level` made from `seed`. Same seed, same round. No task
// equals the one before it.
std::vector<Task> makeRound(int level, std::uint64_t seed);
