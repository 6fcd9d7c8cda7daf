// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include "board.h"
#include "checked.h"
#include "readouts.h"
#include "recording_view.h"

namespace {

// Clicks beads on a fresh frame and checks the state together with what a RecordingView saw: the
// latest control properties and a text log of the calls in order. Entries are compared as whole
// strings, built by `top` for bead moves, or counted by their beginning with countOf. The
// parameterized CycleTest walks each deck through a full cycle from a table; the other tests cover
// how commands, decks, rods and modes combine.
std::string top(const char* array, int index, int twips)
{
    return std::string(array) + "(" + std::to_string(index) + ").Top=" + std::to_string(twips);
}

// rfind with position 0 can match only at the start, so this is a starts-with test. A complete
// entry also works as the prefix.
long countOf(const std::vector<std::string>& log, const std::string& prefix)
{
    return std::count_if(log.begin(), log.end(),
                         [&](const std::string& entry) { return entry.rfind(prefix, 0) == 0; });
}

class BoardTest : public ::testing::Test {
protected:
    BoardState state;
    RecordingView view;
};

TEST_F(BoardTest, FirstUpperClickRunsEveryStepInOrder)
{
    CommandClick(state, view, 1);

    // The mode steps appear twice: the click shows decimal mode before the bead moves, and
    // BaseView shows it again after writing the labels and the box.
    std::vector<std::string> expected{
        "beep", "show LabBase", "hide LabHex", "hide ComBase", "show ComHex", top("Shape1", 0, 1800),
        "Label1(0)=5"};
    // The labels of untouched rods are rewritten too, so they belong in the log.
    for (int rod = 1; rod < kRodCount; ++rod) {
        expected.push_back("Label1(" + std::to_string(rod) + ")=0");
    }
    expected.insert(expected.end(),
                    {"TextBin=5", "show LabBase", "hide LabHex", "hide ComBase", "show ComHex"});
    EXPECT_EQ(view.log, expected);
    EXPECT_EQ(state.rods[0].UpperValue, 5);
    EXPECT_EQ(state.rods[0].RodValue, 5);
    EXPECT_EQ(state.Total, 5);
}

TEST_F(BoardTest, CommandsMapToRodsAndDecks)
{
    // Commands 1 to 15 are the upper deck and 16 to 30 the lower, each counted from rod 0. The box
    // adds plain rod values without place weights: 6 on rod 14 and 1 on rod 0 give 7.
    CommandClick(state, view, 15);  // upper deck, leftmost rod
    CommandClick(state, view, 16);  // lower deck, rightmost rod
    CommandClick(state, view, 30);  // lower deck, leftmost rod
    EXPECT_EQ(state.rods[14].UpperValue, 5);
    EXPECT_EQ(state.rods[0].LowerValue, 1);
    EXPECT_EQ(state.rods[14].LowerValue, 1);
    EXPECT_EQ(state.rods[14].RodValue, 6);
    EXPECT_EQ(view.captions[14], "6");
    EXPECT_EQ(view.text, "7");
}

struct Move {
    const char* array;
    int offset;  // bead index minus the rod index
    int top;
};

// values[k] and moves[k] both describe click k + 1, so the two lists must have the same length.
struct CycleCase {
    const char* name;
    bool upper;
    std::vector<int> values;
    std::vector<Move> moves;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const CycleCase& row)
{
    return out << row.name;
}

class CycleTest : public ::testing::TestWithParam<std::tuple<CycleCase, int>> {};

TEST_P(CycleTest, DeckRunsItsCycleMovingOneBeadPerClickAndRestartsAtRest)
{
    const CycleCase& deck = std::get<0>(GetParam());
    const int rod = std::get<1>(GetParam());
    BoardState state;
    RecordingView view;
    const auto click = [&] { deck.upper ? UpperClick(state, view, rod) : LowerClick(state, view, rod); };

    for (std::size_t k = 0; k < deck.values.size(); ++k) {
        view.log.clear();
        click();
        const RodState& r = state.rods[static_cast<std::size_t>(rod)];
        EXPECT_EQ(deck.upper ? r.UpperValue : r.LowerValue, deck.values[k]) << "click " << k + 1;
        // The other deck stays at rest, so the rod's value equals the value of the deck under
        // test.
        EXPECT_EQ(r.RodValue, deck.values[k]);
        EXPECT_EQ(countOf(view.log, "beep"), 1);
        // "Shape" matches a move of either deck's beads. One such entry, together with the exact
        // match below, proves that no other bead moved.
        EXPECT_EQ(countOf(view.log, "Shape"), 1);
        const Move& move = deck.moves[k];
        EXPECT_EQ(countOf(view.log, top(move.array, rod + move.offset, move.top)), 1) << "click " << k + 1;
    }

    const RodState& r = state.rods[static_cast<std::size_t>(rod)];
    // After a full cycle the counters must be back at 0, not at 4 or 10.
    EXPECT_EQ(r.UpperClicks, 0);
    EXPECT_EQ(r.LowerClicks, 0);
    // An untouched view supplies the rest positions to compare with.
    RecordingView rest;
    EXPECT_EQ(view.upperTops, rest.upperTops);
    EXPECT_EQ(view.lowerTops, rest.lowerTops);

    view.log.clear();
    click();  // the cycle starts again
    // `r` refers into `state`, so it already shows the value after the extra click.
    EXPECT_EQ(r.RodValue, deck.values.front());
    EXPECT_EQ(countOf(view.log, top(deck.moves.front().array, rod + deck.moves.front().offset,
                                    deck.moves.front().top)),
              1);
}

// Clicks 1 and 3 both give 5 but move different beads: the bead that came last goes back first.
const CycleCase kUpperDeck{"Upper", true, {5, 10, 5, 0},
                           {{"Shape1", 0, 1800}, {"Shape1", 15, 1560}, {"Shape1", 15, 360}, {"Shape1", 0, 600}}};
// Row j of the deck has offset 15 * j. Its bead goes to 2040 + 240 * j when counted and returns to
// 4080 + 240 * j: row 4 moves to 3000, then back to 5040.
const CycleCase kLowerDeck{"Lower", false, {1, 2, 3, 4, 5, 4, 3, 2, 1, 0},
                           {{"Shape2", 0, 2040}, {"Shape2", 15, 2280}, {"Shape2", 30, 2520},
                            {"Shape2", 45, 2760}, {"Shape2", 60, 3000}, {"Shape2", 60, 5040},
                            {"Shape2", 45, 4800}, {"Shape2", 30, 4560}, {"Shape2", 15, 4320},
                            {"Shape2", 0, 4080}}};

// Two decks times three rods, both ends and one between, give six tests with names such as
// UpperDeckRod6. The names must stay unique.
INSTANTIATE_TEST_SUITE_P(Decks, CycleTest,
                         ::testing::Combine(::testing::Values(kUpperDeck, kLowerDeck),
                                            ::testing::Values(0, 6, 14)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "DeckRod" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_F(BoardTest, DecksOfOneRodAddUp)
{
    const int rod = 3;
    std::vector<int> values;
    // The lower clicks add 1 each to the 5 of the first upper click, and the second upper click
    // adds 5 more: 8 becomes 13.
    for (const bool upper : {true, false, false, false, true}) {
        upper ? UpperClick(state, view, rod) : LowerClick(state, view, rod);
        values.push_back(state.rods[rod].RodValue);
    }
    EXPECT_EQ(values, (std::vector<int>{5, 6, 7, 8, 13}));
}

TEST_F(BoardTest, LargestRodValueIsFifteen)
{
    const int rod = 9;
    for (int i = 0; i < 2; ++i) {
        UpperClick(state, view, rod);
    }
    for (int i = 0; i < 5; ++i) {
        LowerClick(state, view, rod);
    }
    EXPECT_EQ(state.rods[rod].RodValue, 15);
    EXPECT_EQ(view.captions[rod], "15");
    // Five lower clicks are the top of that cycle, so the sixth takes a bead away: 10 + 4 = 14.
    LowerClick(state, view, rod);
    EXPECT_EQ(state.rods[rod].RodValue, 14);
}

TEST_F(BoardTest, ClickChangesOnlyItsOwnRod)
{
    // Put every rod somewhere mid-cycle first.
    for (int rod = 0; rod < kRodCount; ++rod) {
        // Rod 6 gets three upper and seven lower clicks here, so it holds 5 + 3 = 8.
        for (int i = 0; i <= rod % 4; ++i) {
            UpperClick(state, view, rod);
        }
        for (int i = 0; i <= rod % 10; ++i) {
            LowerClick(state, view, rod);
        }
    }
    const BoardState before = state;
    const RecordingView viewBefore = view;

    LowerClick(state, view, 6);

    for (int rod = 0; rod < kRodCount; ++rod) {
        if (rod == 6) {
            continue;
        }
        const RodState& now = state.rods[static_cast<std::size_t>(rod)];
        const RodState& then = before.rods[static_cast<std::size_t>(rod)];
        EXPECT_EQ(now.UpperClicks, then.UpperClicks) << "rod " << rod;
        EXPECT_EQ(now.LowerClicks, then.LowerClicks) << "rod " << rod;
        EXPECT_EQ(now.RodValue, then.RodValue) << "rod " << rod;
        EXPECT_EQ(view.captions[static_cast<std::size_t>(rod)],
                  viewBefore.captions[static_cast<std::size_t>(rod)]);
    }
    EXPECT_EQ(state.rods[6].UpperClicks, before.rods[6].UpperClicks);
    // Rod 6 goes from seven lower clicks to eight, short of the wrap at ten, so a plain + 1 holds.
    EXPECT_EQ(state.rods[6].LowerClicks, before.rods[6].LowerClicks + 1);
    EXPECT_EQ(view.upperTops, viewBefore.upperTops);
    int movedLower = 0;
    for (int i = 0; i < kLowerBeadCount; ++i) {
        if (view.lowerTops[static_cast<std::size_t>(i)] != viewBefore.lowerTops[static_cast<std::size_t>(i)]) {
            // Beads are numbered row by row, so the remainder is the rod. The bead that moves here
            // is 36 = 6 + 2 * 15.
            EXPECT_EQ(i % kRodCount, 6) << "bead " << i << " belongs to another rod";
            ++movedLower;
        }
    }
    EXPECT_EQ(movedLower, 1);
}

TEST_F(BoardTest, ClickInHexModeReturnsToDecimal)
{
    for (int i = 0; i < 2; ++i) {
        UpperClick(state, view, 0);  // rod 0 at 10
    }
    ComHex_Click(state, view);
    ASSERT_TRUE(view.hexMode());
    ASSERT_EQ(view.captions[0], "A");

    // The box now holds "A". The click must total the rods again, 10 + 1 = 11, and not read the
    // box.
    LowerClick(state, view, 1);

    EXPECT_TRUE(view.decimalMode());
    EXPECT_EQ(view.captions[0], "10");
    EXPECT_EQ(view.captions[1], "1");
    EXPECT_EQ(view.text, "11");
}

TEST(CheckedAdd16, ThrowsInsteadOfWrapping)
{
    // The last sums that fit at either end, then one step past each.
    EXPECT_EQ(checkedAdd16(32766, 1), 32767);
    EXPECT_EQ(checkedAdd16(-32768, 0), -32768);
    EXPECT_THROW(checkedAdd16(32767, 1), std::overflow_error);
    EXPECT_THROW(checkedAdd16(-32768, -1), std::overflow_error);
}

} // namespace
