// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lessons' data checked whole: every lesson has steps and words, every step can be
// done from its start and is reached by the steps before it, every goal is a state the frame
// can show with the decks the step uses, and every text is one the translations carry.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board.h"
#include "lesson_book.h"
#include "lesson_desk.h"
#include "lesson_words.h"
#include "task.h"

namespace {

std::string where(int lesson, std::size_t step)
{
    return "lesson " + std::to_string(lesson) + ", step " + std::to_string(step + 1);
}

TEST(LessonBook, HasEightLessonsWithTheirWords)
{
    ASSERT_EQ(lessonBook().size(), static_cast<std::size_t>(kLessonCount));
    std::set<std::string_view> texts;
    for (int number = 1; number <= kLessonCount; ++number) {
        const Lesson& lesson = lessonOf(number);
        SCOPED_TRACE("lesson " + std::to_string(number));
        EXPECT_GE(lesson.steps.size(), 3U);
        EXPECT_NE(lesson.title.find("&" + std::to_string(number)), std::string_view::npos) << lesson.title;
        EXPECT_FALSE(lesson.learned.empty());
        EXPECT_GE(lesson.practiceLevel, kFirstLevel);
        EXPECT_LE(lesson.practiceLevel, kLastLevel);
        EXPECT_TRUE(texts.insert(lesson.title).second);
        EXPECT_TRUE(texts.insert(lesson.learned).second);
        for (const LessonStep& step : lesson.steps) {
            EXPECT_FALSE(step.sentence.empty());
            EXPECT_FALSE(step.done.empty());
            EXPECT_TRUE(texts.insert(step.sentence).second) << step.sentence;
            EXPECT_EQ(step.deed == StepDeed::AnswerInStrip, !step.hint.empty()) << step.sentence;
        }
    }
    EXPECT_THROW(lessonOf(0), std::out_of_range);
    EXPECT_THROW(lessonOf(kLessonCount + 1), std::out_of_range);
}

TEST(LessonBook, EveryStepIsOneTheFrameCanDo)
{
    for (int number = 1; number <= kLessonCount; ++number) {
        const Lesson& lesson = lessonOf(number);
        for (std::size_t index = 0; index < lesson.steps.size(); ++index) {
            const LessonStep& step = lesson.steps[index];
            SCOPED_TRACE(where(number, index));
            const BoardState start = stepStartState(step);
            for (const RodStart& rod : step.start) {
                EXPECT_GE(rod.rod, 0);
                EXPECT_LT(rod.rod, kRodCount);
                EXPECT_GE(rod.upperClicks, 0);
                EXPECT_LT(rod.upperClicks, static_cast<int>(kUpperCycle.size()));
                EXPECT_GE(rod.lowerClicks, 0);
                EXPECT_LT(rod.lowerClicks, static_cast<int>(kLowerCycle.size()));
            }
            EXPECT_GE(step.markedRod, -1);
            EXPECT_LT(step.markedRod, kRodCount);
            EXPECT_EQ(step.deed == StepDeed::SetRods, !step.goal.empty());
            bool moved = false;
            for (const RodGoal& goal : step.goal) {
                ASSERT_GE(goal.rod, 0);
                ASSERT_LT(goal.rod, kRodCount);
                // A state the frame can show, reached with the step's decks from its start.
                const RodMoves moves = movesTo(start.rods[static_cast<std::size_t>(goal.rod)], goal.value, step.decks);
                EXPECT_TRUE(moves.possible) << "rod " << goal.rod + 1 << " to " << goal.value;
                moved = moved || moves.total() > 0;
            }
            if (step.deed == StepDeed::SetRods) {
                EXPECT_TRUE(moved) << "a step that is done as it starts";
                EXPECT_EQ(step.markedRod, step.goal.front().rod);
            }
            if (step.deed == StepDeed::AnswerInStrip) {
                EXPECT_GE(step.answer, 0);
                EXPECT_LE(step.answer, 15 * kRodCount);
            }
            if (step.deed == StepDeed::PressBase) {
                EXPECT_TRUE(step.hexadecimal) << "Base 10 pressed in decimal changes nothing to see";
            }
            if (step.deed == StepDeed::PressHexadecimal) {
                EXPECT_FALSE(step.hexadecimal);
            }
            if (step.deed == StepDeed::ViewAnswers) {
                EXPECT_FALSE(step.labelsShown);
            }
        }
    }
}

// Each step's start is the frame the step before leaves (its rods' values; the mode as its
// button leaves it), so that Next never changes what the learner made; only after a step
// answered in the strip may the next show another frame to read.
TEST(LessonBook, EveryStepStartsWhereTheOneBeforeEnds)
{
    for (int number = 1; number <= kLessonCount; ++number) {
        const Lesson& lesson = lessonOf(number);
        Desk desk(number);
        for (std::size_t index = 0; index + 1 < lesson.steps.size(); ++index) {
            SCOPED_TRACE(where(number, index));
            desk.player.showMe(desk.state, desk.view.text);
            while (desk.player.nextShownMove(desk.state, desk.view).more) {
            }
            ASSERT_TRUE(desk.player.stepDone());
            const BoardState end = desk.state;
            const bool hexadecimal = desk.view.hexMode();
            const LessonStep& after = lesson.steps[index + 1];
            const BoardState start = stepStartState(after);
            // A step answered in the strip only shows the frame: the next may show another.
            for (int rod = 0; rod < kRodCount && lesson.steps[index].deed != StepDeed::AnswerInStrip; ++rod) {
                EXPECT_EQ(end.rods[static_cast<std::size_t>(rod)].RodValue, start.rods[static_cast<std::size_t>(rod)].RodValue)
                    << "rod " << rod + 1;
            }
            // A bead press leaves hexadecimal; a button step's end is the mode it chose.
            const LessonStep& before = lesson.steps[index];
            if (before.deed != StepDeed::SetRods) {
                EXPECT_EQ(hexadecimal, after.hexadecimal);
            }
            ASSERT_TRUE(desk.player.next());
            desk.player.setStart(desk.state, desk.view, desk.view.hexMode());
        }
    }
}

TEST(LessonWords, StripButtonsHaveAccessKeysOfTheirOwn)
{
    // Against each other, the side buttons' (H, V, D, B, R, E), the menus' (F, P, L) and
    // the practice strip's answer box and Check, which a typed step shows (A, C).
    std::set<char> keys{'h', 'v', 'd', 'b', 'r', 'e', 'f', 'p', 'l', 'a', 'c'};
    for (const std::string_view caption : kLessonButtonCaptions) {
        const std::size_t amp = caption.find('&');
        ASSERT_NE(amp, std::string_view::npos) << caption;
        const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(caption[amp + 1])));
        EXPECT_TRUE(keys.insert(key).second) << caption;
    }
}

} // namespace
