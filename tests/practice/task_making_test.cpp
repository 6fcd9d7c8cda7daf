// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "board_state.h"
#include "frame_moves.h"
#include "task_making.h"

namespace {

// What every task of a level must be, checked over many seeds.
struct LevelCase {
    // Shown through operator<< when a case fails. The suite is given no name generator, so the
    // tests themselves are numbered.
    const char* name;
    int level;
    // Gets the task's place in the round as well, because levels 4, 5 and 6 ask for different
    // things at different places.
    std::function<void(const Task&, int index)> check;
};

// Lets GoogleTest print the row's name, as the struct holds a std::function it could not show in a
// readable way.
std::ostream& operator<<(std::ostream& out, const LevelCase& row)
{
    return out << row.name;
}

// Checks the count, the order and the values of a task's presets, with both bounds included. Being
// a void function it may use ASSERT, which leaves only this helper; the caller goes on until its
// own check for failures.
void expectPresets(const Task& task, int fewest, int most)
{
    ASSERT_GE(static_cast<int>(task.presets.size()), fewest);
    ASSERT_LE(static_cast<int>(task.presets.size()), most);
    // One below the first rod, so that a preset on rod 0 passes the rising test.
    int previous = -1;
    for (const PresetRod& preset : task.presets) {
        EXPECT_GT(preset.rod, previous);  // distinct, rising
        EXPECT_LE(preset.rod, kRodCount - 1);
        // A preset of 0 would look just like a rod without one, so values start at 1.
        EXPECT_GE(preset.value, 1);
        EXPECT_LE(preset.value, 15);
        previous = preset.rod;
    }
}

class LevelTest : public ::testing::TestWithParam<LevelCase> {};

// Checks for 300 rounds of each level that the tasks obey the level's rules and that the starting
// frame agrees with the presets. The level's own check runs first, the frame's after it.
TEST_P(LevelTest, MakesTasksOnlyWithinItsRangeAndRods)
{
    const LevelCase& row = GetParam();
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        // Spreads the loop's small counts into seeds that lie far apart: 0 gives 5 and 1 gives
        // 0x123456C.
        const std::vector<Task> round = makeRound(row.level, seed * 0x1234567ull + 5);
        // The loop indexes the round up to kTasksPerRound, so a shorter one has to stop the test
        // here.
        ASSERT_EQ(round.size(), static_cast<std::size_t>(kTasksPerRound));
        for (int index = 0; index < kTasksPerRound; ++index) {
            const Task& task = round[static_cast<std::size_t>(index)];
            EXPECT_EQ(task.level, row.level);
            row.check(task, index);
            // The frame a task starts from shows exactly its presets.
            const BoardState start = startingState(task);
            std::int32_t sum = 0;
            for (int rod = 0; rod < kRodCount; ++rod) {
                int expected = 0;
                for (const PresetRod& preset : task.presets) {
                    // Keeps the value found so far unless this preset sits on the rod, so a rod
                    // without a preset is expected to show 0.
                    expected = preset.rod == rod ? preset.value : expected;
                }
                EXPECT_EQ(start.rods[static_cast<std::size_t>(rod)].RodValue, expected);
                sum += expected;
            }
            // The total kept in the state must agree with its rods: presets of 3 and 12 need a
            // total of 15.
            EXPECT_EQ(start.Total, sum);
            // A failed ASSERT inside the level's check leaves only that check, so the loop looks
            // for failures itself. Stopping at the first bad task avoids a flood of messages. The
            // seed printed is the loop's count; makeRound was given the number computed from it
            // above.
            if (::testing::Test::HasFailure()) {
                FAIL() << "seed " << seed << ", task " << index;
            }
        }
    }
}

// One row for each level from 1 to 6. Rods are counted from 0 here, so the rightmost three are 0
// to 2 and the last is 14.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelTest,
    ::testing::Values(
        LevelCase{"SetRodRightmostThreeLabelsShown", 1,
                  [](const Task& t, int) {
                      EXPECT_EQ(t.kind, TaskKind::SetRod);
                      EXPECT_GE(t.rod, 0);
                      // Three rods with nine values each make the 27 different tasks of this
                      // level.
                      EXPECT_LE(t.rod, 2);
                      EXPECT_GE(t.value, 1);
                      EXPECT_LE(t.value, 9);
                      EXPECT_EQ(t.answer, t.value);
                      EXPECT_TRUE(t.labelsShown);
                      EXPECT_EQ(t.way, AnswerWay::OnFrame);
                      EXPECT_TRUE(t.presets.empty());
                  }},
        LevelCase{"SetRodAnyRodLabelsHidden", 2,
                  [](const Task& t, int) {
                      EXPECT_EQ(t.kind, TaskKind::SetRod);
                      EXPECT_GE(t.rod, 0);
                      EXPECT_LE(t.rod, 14);
                      EXPECT_GE(t.value, 1);
                      // A rod shows up to 15, so this level goes past the nine of level 1.
                      EXPECT_LE(t.value, 15);
                      EXPECT_FALSE(t.labelsShown);
                      EXPECT_EQ(t.way, AnswerWay::OnFrame);
                      EXPECT_TRUE(t.presets.empty());
                  }},
        LevelCase{"ReadOneOfItsOwnPresetRods", 3,
                  [](const Task& t, int) {
                      EXPECT_EQ(t.kind, TaskKind::ReadRod);
                      expectPresets(t, 1, 3);
                      // The rod asked about must be one of the presets and carry the answer as its
                      // value; otherwise the learner could not read the answer off the frame.
                      bool named = false;
                      for (const PresetRod& p : t.presets) {
                          named = named || (p.rod == t.rod && p.value == t.answer);
                      }
                      EXPECT_TRUE(named);
                      EXPECT_FALSE(t.labelsShown);
                      EXPECT_EQ(t.way, AnswerWay::Typed);
                      EXPECT_EQ(t.base, AnswerBase::Decimal);
                  }},
        LevelCase{"HexDigitsSetThenNamedInTurn", 4,
                  [](const Task& t, int index) {
                      // Counted from 0, even places set a digit and odd places name one, so a
                      // round takes the two in turn.
                      EXPECT_EQ(t.kind, index % 2 == 0 ? TaskKind::SetHexDigit : TaskKind::NameHexDigit);
                      // 10 to 15 are the values whose hexadecimal digit is a letter, A to F.
                      EXPECT_GE(t.value, 10);
                      EXPECT_LE(t.value, 15);
                      EXPECT_LE(t.rod, 14);
                      EXPECT_EQ(t.base, AnswerBase::Hexadecimal);
                      EXPECT_FALSE(t.labelsShown);
                      if (t.kind == TaskKind::NameHexDigit) {
                          // The digit to name is read off the frame, so exactly that rod is preset
                          // and no other could distract from it.
                          EXPECT_EQ(t.presets, (std::vector<PresetRod>{{t.rod, t.value}}));
                          EXPECT_EQ(t.way, AnswerWay::Typed);
                      } else {
                          EXPECT_TRUE(t.presets.empty());
                          EXPECT_EQ(t.way, AnswerWay::OnFrame);
                      }
                  }},
        LevelCase{"AddUpDecimalThenHexadecimal", 5,
                  [](const Task& t, int index) {
                      EXPECT_EQ(t.kind, TaskKind::AddUp);
                      expectPresets(t, 2, 4);
                      std::int32_t sum = 0;
                      for (const PresetRod& p : t.presets) {
                          sum += p.value;
                      }
                      // The answer is the sum itself, whatever base it is to be written in. Four
                      // presets of 15 at most make 60.
                      EXPECT_EQ(t.answer, sum);
                      // No single rod is asked about, which -1 expresses.
                      EXPECT_EQ(t.rod, -1);
                      // Places 0 to 4 ask for decimal and the rest of the round for hexadecimal.
                      EXPECT_EQ(t.base, index < 5 ? AnswerBase::Decimal : AnswerBase::Hexadecimal);
                      EXPECT_FALSE(t.labelsShown);
                  }},
        LevelCase{"DecimalToHexTwoDigitsThenThree", 6,
                  [](const Task& t, int index) {
                      EXPECT_EQ(t.kind, TaskKind::DecimalToHex);
                      // 16 to 255 are 0x10 to 0xFF, the numbers with two hexadecimal digits; 256
                      // to 4095 are 0x100 to 0xFFF, those with three.
                      EXPECT_GE(t.value, index < 5 ? 16 : 256);
                      EXPECT_LE(t.value, index < 5 ? 255 : 4095);
                      EXPECT_EQ(t.answer, t.value);
                      EXPECT_EQ(t.base, AnswerBase::Hexadecimal);
                      EXPECT_TRUE(t.presets.empty());
                  }}));

// Fixes the generator under all rounds. Any other sequence would give different tasks for the same
// seed.
TEST(PracticeRandom, IsSplitMix64)
{
    // SplitMix64's published first outputs from seed 0 and from seed 1.
    PracticeRandom zero(0);
    EXPECT_EQ(zero.next(), 0xE220A8397B1DCDAFull);
    // The second draw comes from the same generator, so it also checks how the state moves on.
    EXPECT_EQ(zero.next(), 0x6E789E6AA1B965F4ull);
    PracticeRandom one(1);
    EXPECT_EQ(one.next(), 0x910A2DEC89025CC1ull);
}

// Both bounds belong to the range. The fixed seed makes the outcome the same on every run, and
// 2000 draws over six values leave ample room to meet each one.
TEST(PracticeRandom, BetweenReachesEveryValueAndNoOther)
{
    PracticeRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.between(10, 15);
        ASSERT_GE(value, 10);
        ASSERT_LE(value, 15);
        seen.insert(value);
    }
    // A missing value would show here, while one outside the range has already stopped the loop.
    EXPECT_EQ(seen, (std::set<int>{10, 11, 12, 13, 14, 15}));
}

// A round depends on nothing but its level and seed, and even neighbouring seeds give different
// rounds at every level.
TEST(MakeRound, SameSeedSameRoundOtherSeedOtherRound)
{
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        EXPECT_EQ(makeRound(level, 2026), makeRound(level, 2026)) << "level " << level;
        EXPECT_NE(makeRound(level, 2026), makeRound(level, 2027)) << "level " << level;
    }
}

TEST(MakeRound, IsTheSameOnEveryCompiler)
{
    // Pinned, as an independent SplitMix64 with the same rejection sampling gives them: the
    // same on every build (GCC, clang, emscripten).
    const std::vector<Task> round = makeRound(2, 42);
    std::vector<std::pair<int, int>> rodsAndValues;
    for (const Task& task : round) {
        rodsAndValues.emplace_back(task.rod, task.value);
    }
    // Rod and value of each task in order, rods counted from 0. Rod 10 comes three times running,
    // with 13, 9 and 15: only a wholly equal task counts as a repeat. Drawing in another order, or
    // one draw more, changes this list and with it the round behind every seed.
    EXPECT_EQ(rodsAndValues, (std::vector<std::pair<int, int>>{{13, 2}, {3, 10}, {10, 13}, {10, 9}, {10, 15}, {2, 2}, {8, 11}, {11, 6}, {14, 7}, {12, 4}}));
}

// Were the 27 tasks drawn evenly without the rule, the 2000 rounds with their nine neighbouring
// pairs each would show some 667 repeats.
TEST(MakeRound, NeverRepeatsATaskBackToBack)
{
    // Level 1 has only 27 different tasks, so without the rule repeats would come often.
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        const std::vector<Task> round = makeRound(1, seed);
        for (std::size_t i = 1; i < round.size(); ++i) {
            // Compares whole tasks, and only neighbours; the same task may come again later in the
            // round.
            ASSERT_NE(round[i], round[i - 1]) << "seed " << seed << ", task " << i;
        }
    }
}

// Takes the values just outside each range: levels 0 and 7 around 1 to 6, and the place one past
// the last of a round.
TEST(MakeTask, RefusesALevelOutOfRange)
{
    PracticeRandom random(1);
    EXPECT_THROW(makeTask(0, 0, random), std::invalid_argument);
    EXPECT_THROW(makeTask(7, 0, random), std::invalid_argument);
    EXPECT_THROW(makeTask(1, kTasksPerRound, random), std::invalid_argument);
}

}  // namespace
