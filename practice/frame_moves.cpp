// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A task's start and Show me's answer as clicks of the bead buttons, and the clicks made
// without a beep.

#include "frame_moves.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "board.h"
#include "readouts.h"
#include "silent_view.h"

namespace {

std::size_t at(int rod)
{
    return static_cast<std::size_t>(rod);
}

// The value of a deck whose counter stands at `clicks` (between clicks).
template <std::size_t N>
int deckValue(const std::array<CycleStep, N>& cycle, int clicks)
{
    return clicks == 0 ? 0 : cycle[static_cast<std::size_t>(clicks - 1)].value;
}

// The fewest clicks that take a deck from counter `from` to a counter with value `value`,
// and that counter; clicks -1 when no counter has that value.
struct DeckMove {
    int clicks;
    int counter;
};

template <std::size_t N>
DeckMove deckMove(const std::array<CycleStep, N>& cycle, int from, int value)
{
    const int length = static_cast<int>(N);
    for (int clicks = 0; clicks < length; ++clicks) {
        const int counter = (from + clicks) % length;
        if (deckValue(cycle, counter) == value) {
            return {clicks, counter};
        }
    }
    return {-1, from};
}

// Sets a rod's decks as `upperClicks` and `lowerClicks` clicks from rest leave them.
void setCounters(RodState& rod, int upperClicks, int lowerClicks)
{
    rod.UpperClicks = static_cast<std::int16_t>(upperClicks);
    rod.LowerClicks = static_cast<std::int16_t>(lowerClicks);
    rod.UpperValue = static_cast<std::int16_t>(deckValue(kUpperCycle, upperClicks));
    rod.LowerValue = static_cast<std::int16_t>(deckValue(kLowerCycle, lowerClicks));
    rod.RodValue = static_cast<std::int16_t>(rod.UpperValue + rod.LowerValue);
}

std::int32_t sumOfRods(const BoardState& state)
{
    std::int32_t sum = 0;
    for (const RodState& rod : state.rods) {
        sum += rod.RodValue;
    }
    return sum;
}

bool isSetOnFrame(const Task& task)
{
    return task.way == AnswerWay::OnFrame;
}

} // namespace

BoardState startingState(const Task& task)
{
    BoardState state{};
    for (const PresetRod& preset : task.presets) {
        const int upper = std::min(preset.value / 5, 2);
        setCounters(state.rods[at(preset.rod)], upper, preset.value - 5 * upper);
    }
    state.Total = sumOfRods(state);
    return state;
}

std::vector<int> clicksToStart(const Task& task, const BoardState& current)
{
    const BoardState start = startingState(task);
    std::vector<int> clicks;
    for (int rod = 0; rod < kRodCount; ++rod) {
        const RodState& from = current.rods[at(rod)];
        const RodState& to = start.rods[at(rod)];
        clicks.insert(clicks.end(), static_cast<std::size_t>(deckMove(kUpperCycle, from.UpperClicks, to.UpperValue).clicks), rod + 1);
        clicks.insert(clicks.end(), static_cast<std::size_t>(deckMove(kLowerCycle, from.LowerClicks, to.LowerValue).clicks),
                      rod + 1 + kRodCount);
    }
    return clicks;
}

void clickSilently(BoardState& state, BoardView& view, const std::vector<int>& clicks)
{
    SilentView silent(view);
    for (const int command : clicks) {
        if (command >= 1 && command <= 2 * kRodCount) {
            CommandClick(state, silent, command);
        }
    }
}

void setTaskStart(BoardState& state, BoardView& view, const Task& task, bool hexadecimalShown)
{
    const std::vector<int> clicks = clicksToStart(task, state);
    clickSilently(state, view, clicks);
    if (clicks.empty() && hexadecimalShown) {
        ComBase_Click(state, view);
    }
    if (task.labelsShown) {
        ComView_Click(view);
    } else {
        ComHide_Click(view);
    }
}

Solution solve(const Task& task, const BoardState& current)
{
    Solution solution;
    solution.answer = task.answer;
    solution.answerText = answerText(task);
    const BoardState start = startingState(task);
    if (!isSetOnFrame(task)) {
        solution.shownState = start;
        return solution;
    }
    BoardState shown = current;
    for (int rod = 0; rod < kRodCount; ++rod) {
        RodState& state = shown.rods[at(rod)];
        const int from[2] = {state.UpperClicks, state.LowerClicks};
        // The decks' values wanted: the start's for other rods; for the named rod the
        // split of the answer (upper 0/5/10, lower 0..5) that takes the fewest clicks.
        DeckMove best[2] = {{-1, 0}, {-1, 0}};
        for (int upper = 0; upper <= 10; upper += 5) {
            const RodState& target = start.rods[at(rod)];
            const int lower = rod == task.rod ? task.answer - upper : target.LowerValue;
            if (rod != task.rod && upper != target.UpperValue) {
                continue;
            }
            if (lower < 0 || lower > 5) {
                continue;
            }
            const DeckMove up = deckMove(kUpperCycle, from[0], upper);
            const DeckMove down = deckMove(kLowerCycle, from[1], lower);
            if (best[0].clicks < 0 || up.clicks + down.clicks < best[0].clicks + best[1].clicks) {
                best[0] = up;
                best[1] = down;
            }
        }
        for (int i = 0; i < best[0].clicks; ++i) {
            solution.clicks.push_back(rod + 1);
        }
        for (int i = 0; i < best[1].clicks; ++i) {
            solution.clicks.push_back(rod + 1 + kRodCount);
        }
        setCounters(state, best[0].counter, best[1].counter);
    }
    shown.Total = sumOfRods(shown);
    solution.shownState = shown;
    return solution;
}
