// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A round of a teacher's list: its tally counts its own tasks, and its result line says what
// each task took; a level's round keeps a level's tally.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "list_result.h"
#include "practice_round.h"
#include "practice_words.h"
#include "teacher_task.h"

namespace {

using teacher_task::teacherTask;

// Plays teacher's lists through a round and checks the phrases that sum it up. A round takes its
// tasks from the list, each task is settled by an answer or by being shown before next() moves on,
// and resultPhrases then turns the kept outcomes into a title, a tally and a line for each task
// not right at the first try. A level's round is checked beside it for its own wording of the
// tally.
TEST(TeacherRound, CountsItsOwnTasksAndSaysWhatEachTook)
{
    std::vector<Task> tasks;
    for (int i = 0; i < 12; ++i) {
        tasks.push_back(teacherTask(TaskKind::DecimalToHex, -1, 100 + i, {}, AnswerBase::Decimal, i != 6));
    }
    tasks[6] = teacherTask(TaskKind::ReadRod, 3, 9);  // labels hidden
    PracticeRound round(TaskList{"Week 3", tasks});
    EXPECT_TRUE(round.isTeacherList());
    // The round's index starts at 0, while the phrases number tasks from 1.
    EXPECT_EQ(progressPhrase(round.index(), round.taskCount()).args, (std::vector<std::string>{"1", "12"}));
    for (int i = 0; i < 12; ++i) {
        const Task task = round.task();
        if (i == 3) {
            round.checkTyped("1");  // a wrong try, then right: 2 tries
        }
        if (i == 6) {
            round.labelsViewed();  // answered after viewing the hidden numbers
        }
        if (i == 9) {
            round.checkTyped("1");
            round.checkTyped("2");
            round.checkTyped("");  // nothing given: no try
            // Showing the answer needs the two wrong tries above; it also settles the task, so no
            // right answer follows.
            round.showAnswer(BoardState{});
        } else {
            round.checkTyped(answerText(task));
        }
        // True for the last task as well: that call is what finishes the round.
        ASSERT_TRUE(round.next());
    }
    ASSERT_TRUE(round.finished());
    // Indexes 3, 6 and 9 miss the first-try count, so 12 - 3 = 9.
    EXPECT_EQ(round.rightAtFirstTry(), 9);

    const std::vector<Phrase> result = resultPhrases(round);
    ASSERT_EQ(result.size(), 5u);
    EXPECT_EQ(result[0].source, "%1:");
    // The title is wrapped in Unicode's first strong isolate and pop directional isolate, which
    // keep its writing direction from disturbing the text around it.
    EXPECT_EQ(result[0].args, (std::vector<std::string>{"\u2068Week 3\u2069"}));
    EXPECT_EQ(result[1].source, "%n of %1 right at the first try.");
    EXPECT_EQ(result[1].count, 9);
    // The list's length travels as an inner phrase with a count of its own, apart from the outer
    // count of 9.
    ASSERT_EQ(result[1].inner.size(), 1u);
    EXPECT_EQ(result[1].inner[0].count, 12);
    EXPECT_EQ(result[2], (Phrase{"Task %1: %n tries.", {"4"}, 2}));
    EXPECT_EQ(result[3], (Phrase{"Task %1: numbers viewed.", {"7"}}));
    EXPECT_EQ(result[4], (Phrase{"Task %1: shown.", {"10"}}));
}

TEST(TeacherRound, WithoutATitleTheResultStartsWithTheTally)
{
    PracticeRound round(TaskList{"", {teacherTask(TaskKind::SetRod, 0, 5)}});
    BoardState state{};
    // Setting RodValue alone is enough for the frame check; no clicks are needed.
    state.rods[0].RodValue = 5;
    EXPECT_TRUE(round.checkFrame(state).isRight());
    ASSERT_TRUE(round.next());
    const std::vector<Phrase> result = resultPhrases(round);
    // An empty title adds no heading and a task right at the first try adds no line, so the tally
    // stands alone.
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].count, 1);
    EXPECT_EQ(result[0].inner[0].count, 1);
}

TEST(TeacherRound, NeedsATask)
{
    EXPECT_THROW(PracticeRound(TaskList{"", {}}), std::invalid_argument);
}

TEST(LevelRound, KeepsItsTally)
{
    PracticeRound round(1, 7);
    EXPECT_FALSE(round.isTeacherList());
    // Here the 10 is part of the text, so no inner phrase is needed.
    EXPECT_EQ(tallyPhrase(round).source, "%n of 10 right at the first try.");
    EXPECT_TRUE(tallyPhrase(round).inner.empty());
}

} // namespace
