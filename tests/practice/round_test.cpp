// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "checking.h"
#include "frame_moves.h"
#include "practice_round.h"
#include "task_making.h"

namespace {

// Answers a typed task right, or wrong by one.
std::string rightText(const Task& task)
{
    // The text is written in the task's own base, so it reads back as the answer: 200 in a
    // hexadecimal task becomes "C8".
    return answerText(task);
}

std::string wrongText(const Task& task)
{
    // Decimal digits read as hexadecimal never give a smaller number, so the result stays above
    // the answer: for 9 the text is "10", which reads as 10 or 16.
    return std::to_string(task.answer + 1);  // decimal digits read in either base, never the answer
}

// The frame of a set-on-the-frame task with the named rod right, or wrong.
BoardState frameWith(const Task& task, int value)
{
    BoardState state{};
    RodState& rod = state.rods[static_cast<std::size_t>(task.rod)];
    // Only the rod's value is set; the click counts stay at rest. The task must name a rod, as its
    // index is used directly.
    rod.RodValue = static_cast<std::int16_t>(value);
    return state;
}

// What the learner does with one task: returns nothing; the round keeps the tally.
using Play = std::function<void(PracticeRound&)>;

void answerRight(PracticeRound& round)
{
    const Task& task = round.task();
    if (task.way == AnswerWay::OnFrame) {
        round.checkFrame(frameWith(task, task.answer));
    } else {
        round.checkTyped(rightText(task));
    }
}

void answerWrong(PracticeRound& round)
{
    const Task& task = round.task();
    if (task.way == AnswerWay::OnFrame) {
        // Picks 1, or 2 when 1 is the answer, so the frame is wrong for every task.
        round.checkFrame(frameWith(task, task.answer == 1 ? 2 : 1));
    } else {
        round.checkTyped(wrongText(task));
    }
}

struct TallyCase {
    const char* name;
    int level;
    std::vector<Play> tasks;  // one per task of the round
    int rightFirst;
    int helped;
    // Indexed by task, so a row needs kTasksPerRound entries here as well as in tasks.
    std::vector<TaskOutcome> outcomes;
};

std::ostream& operator<<(std::ostream& out, const TallyCase& row)
{
    return out << row.name;
}

const Play kRight = answerRight;
// Ends as RightLater, which counts neither as right at the first try nor as helped.
const Play kWrongThenRight = [](PracticeRound& r) { answerWrong(r); answerRight(r); };
// Blanks are not a try, so the right answer after them still counts as the first. This play fits
// typed tasks only.
const Play kEmptyThenRight = [](PracticeRound& r) { r.checkTyped("   "); answerRight(r); };
// Both wrong answers are needed: showAnswer throws std::logic_error before the second one.
const Play kShown = [](PracticeRound& r) {
    answerWrong(r);
    answerWrong(r);
    r.showAnswer(BoardState{});
};
// Whether this counts as help depends on the task: it does where the labels are hidden, as in the
// level 5 row, but not in the level 1 row, where they are shown anyway.
const Play kLabelsThenRight = [](PracticeRound& r) { r.labelsViewed(); answerRight(r); };
// The same two steps the other way round: the right answer has already settled the task, so
// viewing the labels afterwards leaves RightFirstTry.
const Play kRightThenLabels = [](PracticeRound& r) { answerRight(r); r.labelsViewed(); };

using O = TaskOutcome;

class RoundTallyTest : public ::testing::TestWithParam<TallyCase> {};

// Builds a round from the row's level and a fixed seed, lets each play act on the current task,
// and steps on with next(), which succeeds only once the task is settled. The tally and the
// outcomes are read after the round is finished.
TEST_P(RoundTallyTest, CountsRightAtTheFirstTry)
{
    const TallyCase& row = GetParam();
    PracticeRound round(row.level, 99);
    // Checked before the loop, because a shorter or longer list of plays would leave the round
    // unfinished or run past its end.
    ASSERT_EQ(row.tasks.size(), static_cast<std::size_t>(kTasksPerRound));
    for (const Play& play : row.tasks) {
        ASSERT_FALSE(round.finished());
        play(round);
        ASSERT_TRUE(round.next()) << "task " << round.index() << " not settled";
    }
    EXPECT_TRUE(round.finished());
    // Once the round is finished there is nothing to move on to, so next() returns false.
    EXPECT_FALSE(round.next());
    EXPECT_EQ(round.rightAtFirstTry(), row.rightFirst);
    EXPECT_EQ(round.helpedCount(), row.helped);
    for (int i = 0; i < kTasksPerRound; ++i) {
        EXPECT_EQ(round.outcome(i), row.outcomes[static_cast<std::size_t>(i)]) << "task " << i;
    }
}

// The two counts need not add up to ten. In EightOfTenTyped, task 1 is right later and task 4 is
// shown, which leaves 10 - 2 = 8 at the first try but only 1 helped. In
// HiddenLabelsViewedCountAsHelped, tasks 0, 5 and 9 are helped, giving 7 and 3.
INSTANTIATE_TEST_SUITE_P(
    Table, RoundTallyTest,
    ::testing::Values(
        TallyCase{"AllRightOnTheFrame", 2,
                  {kRight, kRight, kRight, kRight, kRight, kRight, kRight, kRight, kRight, kRight},
                  10, 0,
                  {O::RightFirstTry, O::RightFirstTry, O::RightFirstTry, O::RightFirstTry, O::RightFirstTry,
                   O::RightFirstTry, O::RightFirstTry, O::RightFirstTry, O::RightFirstTry, O::RightFirstTry}},
        TallyCase{"EightOfTenTyped", 3,
                  {kRight, kWrongThenRight, kRight, kRight, kShown, kRight, kRight, kRight, kEmptyThenRight, kRight},
                  8, 1,
                  {O::RightFirstTry, O::RightLater, O::RightFirstTry, O::RightFirstTry, O::Helped,
                   O::RightFirstTry, O::RightFirstTry, O::RightFirstTry, O::RightFirstTry, O::RightFirstTry}},
        TallyCase{"HiddenLabelsViewedCountAsHelped", 5,
                  {kLabelsThenRight, kRightThenLabels, kRight, kRight, kRight, kLabelsThenRight, kRight, kRight,
                   kRight, kShown},
                  7, 3,
                  {O::Helped, O::RightFirstTry, O::RightFirstTry, O::RightFirstTry, O::RightFirstTry, O::Helped,
                   O::RightFirstTry, O::RightFirstTry, O::RightFirstTry, O::Helped}},
        TallyCase{"LabelsShownByTheTaskAreNoHelp", 1,
                  {kLabelsThenRight, kLabelsThenRight, kRight, kRight, kRight, kRight, kRight, kRight, kRight,
                   kWrongThenRight},
                  9, 0,
                  {O::RightFirstTry, O::RightFirstTry, O::RightFirstTry, O::RightFirstTry, O::RightFirstTry,
                   O::RightFirstTry, O::RightFirstTry, O::RightFirstTry, O::RightFirstTry, O::RightLater}}));

TEST(PracticeRound, ShowMeComesAfterTheSecondWrongTry)
{
    PracticeRound round(4, 3);  // task 0 sets a hexadecimal digit on the frame
    const Task task = round.task();
    // Pins the task this level and seed begin with; if task making changes, the test stops here
    // instead of failing obscurely further on.
    ASSERT_EQ(task.kind, TaskKind::SetHexDigit);
    EXPECT_FALSE(round.mayShowAnswer());
    EXPECT_THROW(round.showAnswer(BoardState{}), std::logic_error);
    answerWrong(round);
    EXPECT_FALSE(round.mayShowAnswer());
    EXPECT_FALSE(round.next());  // an open task is not left
    answerWrong(round);
    EXPECT_EQ(round.wrongTries(), 2);
    ASSERT_TRUE(round.mayShowAnswer());
    const Solution solution = round.showAnswer(BoardState{});
    EXPECT_EQ(checkFrame(task, solution.shownState).kind, VerdictKind::Right);
    // The solution starts from a frame at rest, which does not show the digit yet, so there must
    // be clicks.
    EXPECT_FALSE(solution.clicks.empty());
    // Settled as helped: a right answer now changes nothing.
    EXPECT_TRUE(round.checkFrame(solution.shownState).isRight());
    EXPECT_EQ(round.outcome(0), TaskOutcome::Helped);
    // A settled task can't be shown again, although its two wrong tries are still counted until
    // next() clears them.
    EXPECT_FALSE(round.mayShowAnswer());
    EXPECT_TRUE(round.next());
    EXPECT_EQ(round.wrongTries(), 0);
}

// Both texts are Unreadable, so the kind alone can't decide what counts as a try: the empty text
// leaves the count at 0, while "x" raises it to 1.
TEST(PracticeRound, AnEmptyAnswerIsNoTryButJunkIs)
{
    PracticeRound round(3, 8);
    EXPECT_EQ(round.checkTyped("").kind, VerdictKind::Unreadable);
    EXPECT_EQ(round.wrongTries(), 0);
    EXPECT_EQ(round.checkTyped("x").problem, AnswerProblem::LetterInDecimal);
    EXPECT_EQ(round.wrongTries(), 1);
}

TEST(PracticeRound, HasTheTasksOfItsSeed)
{
    // The level and seed fully determine the tasks, so a separate makeRound call with the same
    // pair gives an equal list.
    EXPECT_EQ(PracticeRound(6, 12345).tasks(), makeRound(6, 12345));
}


// The box converts to hexadecimal: a task answered by typing hexadecimal counts as helped
// when the learner used it; every other task does not.
TEST(PracticeRound, TheBoxAsConverterHelps)
{
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        PracticeRound round(level, 11);
        for (int index = 0; index < kTasksPerRound; ++index) {
            const Task task = round.task();
            // Called before the answer on every task, so only the way of answering and the base
            // can make the outcomes differ.
            round.hexadecimalViewed();
            if (task.way == AnswerWay::Typed) {
                round.checkTyped(rightText(task));
            } else {
                round.checkFrame(frameWith(task, task.answer));
            }
            const bool converter = task.way == AnswerWay::Typed && task.base == AnswerBase::Hexadecimal;
            EXPECT_EQ(round.outcome(index), converter ? TaskOutcome::Helped : TaskOutcome::RightFirstTry)
                << "level " << level << " task " << index;
            round.hexadecimalViewed();  // after the task is settled: changes nothing
            EXPECT_NE(round.outcome(index), TaskOutcome::Open);
            ASSERT_TRUE(round.next());
        }
    }
}

} // namespace
