// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"

#include <span>

#include "checked.h"
#include "readouts.h"

namespace {

// Steps shared by both decks; the deck differs in its counter, value, bead array and cycle.
void deckClick(BoardState& state, BoardView& view, int rod, std::int16_t& counter,
               std::int16_t& deckValue, BeadArray beads, std::span<const CycleStep> cycle)
{
    view.beep();
    ShowDecimalMode(view);
    counter = checkedAdd16(counter, 1);
    // The counter is 0 to size - 1 on entry and 1 to size here, so the first click takes step 0.
    const CycleStep& step = cycle[static_cast<std::size_t>(counter - 1)];
    deckValue = step.value;
    // On rod 3 the second upper click has offset 15, so it moves bead 18.
    view.setBeadTop(beads, rod + step.indexOffset, step.top);
    RodState& r = state.rods[static_cast<std::size_t>(rod)];
    r.RodValue = checkedAdd16(r.UpperValue, r.LowerValue);
    BaseView(state, view);
    // The fourth upper click leaves 4 > 3, so the counter returns to 0 and the next click starts
    // the cycle again.
    if (counter > static_cast<std::int16_t>(cycle.size()) - 1) {
        counter = 0;
    }
}

} // namespace

void UpperClick(BoardState& state, BoardView& view, int rod)
{
    // at() throws on a rod out of range before anything beeps or changes; deckClick() itself
    // indexes unchecked.
    RodState& r = state.rods.at(static_cast<std::size_t>(rod));
    deckClick(state, view, rod, r.UpperClicks, r.UpperValue, BeadArray::Shape1, kUpperCycle);
}

void LowerClick(BoardState& state, BoardView& view, int rod)
{
    RodState& r = state.rods.at(static_cast<std::size_t>(rod));
    deckClick(state, view, rod, r.LowerClicks, r.LowerValue, BeadArray::Shape2, kLowerCycle);
}

void CommandClick(BoardState& state, BoardView& view, int command)
{
    // Commands 3 and 18 both belong to rod 2, the first to its upper deck, the second to its
    // lower.
    if (isUpperCommand(command)) {
        UpperClick(state, view, rodOfCommand(command));
    } else {
        LowerClick(state, view, rodOfCommand(command));
    }
}
