// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The levels' tasks and rounds made from a seed.

#include "task_making.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "board_state.h"

namespace {

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// n distinct rods of 0..14, in rising order, each preset to 1..15.
std::vector<PresetRod> presetRods(int count, PracticeRandom& random)
{
    std::vector<PresetRod> presets;
    // Ends only while `count` is at most kRodCount, as no rod is taken twice; the callers here ask
    // for 1 to 4. A rod already taken costs one draw and no value is drawn for it.
    while (static_cast<int>(presets.size()) < count) {
        const int rod = random.between(0, kRodCount - 1);
        const bool taken = std::any_of(presets.begin(), presets.end(),
                                       [rod](const PresetRod& p) { return p.rod == rod; });
        if (!taken) {
            presets.push_back({rod, random.between(1, 15)});
        }
    }
    std::sort(presets.begin(), presets.end(),
              [](const PresetRod& a, const PresetRod& b) { return a.rod < b.rod; });
    return presets;
}

} // namespace

std::uint64_t PracticeRandom::next()
{
    // The state only ever steps by an odd constant, wrapping at 64 bits, so it passes through all
    // 2^64 values before it repeats. The mixing below works on a copy and never feeds back into
    // the state.
    m_state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int PracticeRandom::between(int low, int high)
{
    // Needs low <= high: with high one below low the span would be 0, and the remainders below
    // would divide by it.
    const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    // The largest multiple of span that 64 bits hold: draws at or above it are redrawn.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = next();
    // Without the redraw the lowest remainders would come up slightly more often. For 1..15 the
    // span is 15, which divides UINT64_MAX evenly, so just that one draw is refused; a draw with
    // remainder 14 then gives 1 + 14 = 15.
    while (draw >= limit) {
        draw = next();
    }
    return low + static_cast<int>(draw % span);
}

Task makeTask(int level, int index, PracticeRandom& random)
{
    // Checked before anything is drawn, so a refused call leaves the generator where it was.
    if (level < kFirstLevel || level > kLastLevel || index < 0 || index >= kTasksPerRound) {
        throw std::invalid_argument("no such practice level or task index");
    }
    const bool laterHalf = index >= kTasksPerRound / 2;
    Task task;
    task.level = level;
    switch (level) {
    case 1:
    case 2:
        task.kind = TaskKind::SetRod;
        // Rod and value are drawn in separate statements, which fixes their order. Swapping them,
        // or drawing both as arguments of one call, could change the round a seed gives.
        task.rod = random.between(0, level == 1 ? 2 : kRodCount - 1);
        task.value = random.between(1, level == 1 ? 9 : 15);
        task.labelsShown = level == 1;
        task.way = AnswerWay::OnFrame;
        task.answer = task.value;
        break;
    case 3: {
        task.kind = TaskKind::ReadRod;
        task.presets = presetRods(random.between(1, 3), random);
        // Picks among the presets already sorted by rod, so the named rod is always one the frame
        // sets, and its value is the answer.
        const PresetRod& asked = task.presets[at(random.between(0, static_cast<int>(task.presets.size()) - 1))];
        task.rod = asked.rod;
        task.value = asked.value;
        task.answer = asked.value;
        break;
    }
    case 4:
        task.rod = random.between(0, kRodCount - 1);
        task.value = random.between(10, 15);
        task.answer = task.value;
        task.base = AnswerBase::Hexadecimal;
        if (index % 2 == 0) {
            task.kind = TaskKind::SetHexDigit;
            task.way = AnswerWay::OnFrame;
        } else {
            task.kind = TaskKind::NameHexDigit;
            task.presets = {PresetRod{task.rod, task.value}};
        }
        break;
    case 5:
        task.kind = TaskKind::AddUp;
        task.presets = presetRods(random.between(2, 4), random);
        task.base = laterHalf ? AnswerBase::Hexadecimal : AnswerBase::Decimal;
        // Adds onto the answer a new Task starts with, which has to be 0. Presets of 7 and 12 give
        // 19, which a hexadecimal task takes as 13.
        for (const PresetRod& preset : task.presets) {
            task.answer += preset.value;
        }
        task.value = task.answer;
        break;
    // The range check above leaves only the last level for this branch. Its numbers take two
    // hexadecimal digits in the first half (16 is 10, 255 is FF) and three in the second (256 is
    // 100, 4095 is FFF).
    default:
        task.kind = TaskKind::DecimalToHex;
        task.value = laterHalf ? random.between(256, 4095) : random.between(16, 255);
        task.answer = task.value;
        task.base = AnswerBase::Hexadecimal;
        task.labelsShown = true;
        break;
    }
    return task;
}

std::vector<Task> makeRound(int level, std::uint64_t seed)
{
    PracticeRandom random(seed);
    std::vector<Task> tasks;
    for (int index = 0; index < kTasksPerRound; ++index) {
        Task task = makeTask(level, index, random);
        // Redraws with the same index, so what depends on the index still holds, while the
        // generator has moved on and can give another task. Only neighbours are compared; a task
        // may return later in the round.
        while (!tasks.empty() && task == tasks.back()) {
            task = makeTask(level, index, random);
        }
        tasks.push_back(std::move(task));
    }
    return tasks;
}
