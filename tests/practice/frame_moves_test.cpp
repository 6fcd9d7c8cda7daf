// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a task does to the frame: its start reached silently from whatever the learner left,
// the box hidden with the labels, and Show me's clicks, the fewest, reaching a right frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "board.h"
#include "checking.h"
#include "frame_tasks.h"
#include "frame_moves.h"
#include "task_making.h"

namespace {

// A window that counts beeps and keeps the bead tops it is given.
class CountingView : public BoardView {
public:
    void setBeadTop(BeadArray, int, float) override { ++moves; }
    void setLabelCaption(int, const std::string&) override {}
    std::string textBinText() const override { return box; }
    void setTextBinText(const std::string& text) override { box = text; }
    void setModeControlVisible(ModeControl, bool) override {}
    void setLabelVisible(int, bool) override {}
    void beep() override { ++beeps; }
    int beeps = 0;
    int moves = 0;
    std::string box;
};

std::vector<int> valuesOf(const BoardState& state)
{
    std::vector<int> values;
    for (const RodState& rod : state.rods) {
        values.push_back(rod.UpperValue);
        values.push_back(rod.LowerValue);
    }
    return values;
}

// From whatever frame the learner left (every level's tasks, frames clicked at random),
// the task's start is reached silently, the box showing its sum.
TEST(PracticeFrame, EveryTaskStartsFromWhateverTheLearnerLeft)
{
    PracticeRandom random(99);
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        for (const Task& task : makeRound(level, 5)) {
            BoardState state{};
            CountingView view;
            std::vector<int> mess;
            for (int i = random.between(0, 40); i > 0; --i) {
                mess.push_back(random.between(1, 2 * kRodCount));
            }
            clickSilently(state, view, mess);
            const std::vector<int> clicks = clicksToStart(task, state);
            clickSilently(state, view, clicks);
            EXPECT_EQ(valuesOf(state), valuesOf(startingState(task))) << "level " << level;
            EXPECT_EQ(state.Total, startingState(task).Total);
            EXPECT_EQ(view.box, std::to_string(state.Total));
            EXPECT_EQ(view.beeps, 0);
            EXPECT_TRUE(clicksToStart(task, state).empty());
            for (const int command : clicks) {
                EXPECT_TRUE(command >= 1 && command <= 2 * kRodCount);
            }
        }
    }
}

TEST(PracticeFrame, TheBoxHidesWithTheLabels)
{
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        for (const Task& task : makeRound(level, 3)) {
            EXPECT_EQ(hidesTotal(task), !task.labelsShown);
        }
    }
    EXPECT_FALSE(hidesTotal(makeRound(1, 3).front()));
    EXPECT_TRUE(hidesTotal(makeRound(5, 3).front()));
}

struct SolveCase {
    const char* name;
    int rod;
    int value;
    std::vector<int> before;  // what the learner clicked, from rest
};

std::ostream& operator<<(std::ostream& out, const SolveCase& row)
{
    return out << row.name;
}

class SolveTest : public ::testing::TestWithParam<SolveCase> {};

TEST_P(SolveTest, ClicksReachTheShownFrameWhichIsRight)
{
    const SolveCase& row = GetParam();
    const Task task = setRod(row.rod, row.value);
    const BoardState current = clicked(BoardState{}, row.before);
    const Solution solution = solve(task, current);
    EXPECT_EQ(solution.answer, row.value);
    EXPECT_EQ(checkFrame(task, solution.shownState).kind, VerdictKind::Right);
    const BoardState reached = clicked(current, solution.clicks);
    for (int rod = 0; rod < kRodCount; ++rod) {
        const RodState& a = reached.rods[static_cast<std::size_t>(rod)];
        const RodState& b = solution.shownState.rods[static_cast<std::size_t>(rod)];
        EXPECT_EQ(a.UpperClicks, b.UpperClicks) << "rod " << rod;
        EXPECT_EQ(a.LowerClicks, b.LowerClicks) << "rod " << rod;
        EXPECT_EQ(a.RodValue, b.RodValue) << "rod " << rod;
    }
    EXPECT_EQ(reached.Total, solution.shownState.Total);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SolveTest,
    ::testing::Values(SolveCase{"FromRest", 3, 7, {}},
                      SolveCase{"FifteenFromRest", 14, 15, {}},
                      SolveCase{"PastTheValue", 0, 3, {16, 16, 16, 16, 16}},
                      SolveCase{"OtherRodsClickedRound", 1, 12, {1, 1, 1, 30, 30, 17}},
                      SolveCase{"TenFromFive", 2, 10, {3}}));

TEST(Solve, TakesTheFewestClicks)
{
    // Rod 1 at 5 by its lower deck: 10 is five more lower clicks... or one upper click.
    const Solution fromLower = solve(setRod(0, 10), clicked(BoardState{}, {16, 16, 16, 16, 16}));
    EXPECT_EQ(fromLower.clicks, (std::vector<int>{1}));
    // From rest, 7 is one upper click and two lower ones.
    EXPECT_EQ(solve(setRod(3, 7), BoardState{}).clicks, (std::vector<int>{4, 19, 19}));
}

TEST(Solve, ATypedTaskShowsItsStartingFrame)
{
    Task task;
    task.kind = TaskKind::AddUp;
    task.base = AnswerBase::Hexadecimal;
    task.value = 21;
    task.answer = 21;
    task.presets = {{0, 15}, {6, 6}};
    const Solution solution = solve(task, BoardState{});
    EXPECT_EQ(solution.answerText, "15");
    EXPECT_TRUE(solution.clicks.empty());
    EXPECT_EQ(solution.shownState.rods[0].RodValue, 15);
    EXPECT_EQ(solution.shownState.rods[6].RodValue, 6);
    EXPECT_EQ(solution.shownState.Total, 21);
}

} // namespace
