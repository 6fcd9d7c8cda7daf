// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The step player on every lesson: for each lesson a table of moves and what they are
// answered with (a step's moves reach its done, each kind of wrong move its own answer);
// Show me's moves from wherever the frame is; Back and Again set the frame as the step
// started. The words are read in English.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "lesson_book.h"
#include "lesson_desk.h"
#include "lesson_words.h"
#include "english_phrase.h"

namespace {

// One try at a step: the frame is brought to the start of `step` in `lesson`, the moves are made
// in order, and the answer to the last one is compared. Earlier moves only lead up to it.
struct MoveRow {
    const char* name;
    int lesson;
    int step;  // from 0
    // The last move should be a press or a Check: typing in the box is given just a default
    // StepAnswer, with nothing to compare.
    std::vector<Move> moves;
    std::string said;  // the answer to the last move
    bool done;         // the step is done after it
    // Counted from 1 as the learner does; Desk::rod takes off the 1 to index the state.
    int rod = 1;       // and then this rod shows `shows`
    int shows = -1;    // -1: not checked
};

// GoogleTest finds this by the type of the row, so it has to stay in the same namespace as
// MoveRow.
void PrintTo(const MoveRow& row, std::ostream* out)
{
    *out << row.name;
}

class LessonMoves : public testing::TestWithParam<MoveRow> {};

TEST_P(LessonMoves, AnswersTheLastMove)
{
    const MoveRow& row = GetParam();
    // The desk plays the earlier steps through Show me, so a row starts from the beads they leave.
    // Lesson 1, step 1 begins with rod 1 at 1, which is why two clicks there make 3.
    Desk desk(row.lesson, row.step);
    const StepAnswer answer = desk.make(row.moves);
    EXPECT_TRUE(answer.answered);
    // The player answers with a phrase and not with finished text; english() turns it into the
    // words the row holds.
    EXPECT_EQ(english(answer.said), row.said);
    EXPECT_EQ(desk.player.stepDone(), row.done);
    // Rows about buttons or typed answers mostly leave `shows` at -1, as the beads are not what
    // they test.
    if (row.shows >= 0) {
        EXPECT_EQ(desk.rod(row.rod), row.shows);
    }
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique within its suite. "OtherDeck" can come back in several lessons because each
// has its own prefix.
std::string rowName(const testing::TestParamInfo<MoveRow>& info)
{
    return info.param.name;
}

// The answers to a refused bead are shared by several rows. A refused bead is taken back at once,
// so those rows also expect the rod's old value; a bead on the right rod and deck that goes too
// far stays where it is.
const std::string kOtherRod1 = "That was rod 3. This step is about rod 1, with the mark under it. The bead went back.";
const std::string kUpperNotLower =
    "That was an upper bead, worth 5. This step uses the lower beads, below the beam. The bead went back.";
const std::string kLowerNotUpper =
    "That was a lower bead, worth 1. This step uses the upper beads, above the beam. The bead went back.";
// In a step done with a button, a bead of either deck is refused, and the answer names the button
// to press instead.
const std::string kNoBeadsHex = "This step needs no beads. The bead went back. Press the HexaDecimal button.";
const std::string kNoBeadsBase = "This step needs no beads. The bead went back. Press the Base 10 button.";

// Rod 1 goes 0 to 1, 1 to 3 and 3 to 5 over the three steps. A third click in step 1 makes 4: it
// is not taken back, since more clicks on the same deck lead round to 3 again.
INSTANTIATE_TEST_SUITE_P(LessonOne, LessonMoves, testing::Values(
    MoveRow{"OneBead", 1, 0, {lower(1)}, "Right! One bead at the beam makes 1.", true, 1, 1},
    MoveRow{"ThreeBeadsOneByOne", 1, 1, {lower(1)}, "Yes! Rod 1 shows 2 now. 1 more to go.", false, 1, 2},
    MoveRow{"ThreeBeads", 1, 1, times(2, lower(1)), "Right! Three lower beads make 3.", true, 1, 3},
    MoveRow{"OneTooMany", 1, 1, times(3, lower(1)),
            "Rod 1 shows 4 now, but it should show 3. Keep clicking: once all five lower beads are up, they come back "
            "down one by one.", false, 1, 4},
    MoveRow{"OtherRod", 1, 1, {lower(3)}, kOtherRod1, false, 3, 0},
    MoveRow{"OtherDeck", 1, 1, {upper(1)}, kUpperNotLower, false, 1, 1},
    MoveRow{"FiveBeads", 1, 2, times(2, lower(1)), "Right! Five lower beads make 5. That is all the lower beads of a rod.",
            true, 1, 5}), rowName);

// The lower beads move in a cycle, up to five and then down again, so the same click that added a
// bead in lesson 1 removes one here. Rod 1 starts at 5, and PastZero goes 2, 1, 0 and then up to
// 1.
INSTANTIATE_TEST_SUITE_P(LessonTwo, LessonMoves, testing::Values(
    MoveRow{"OneComesBack", 2, 0, {lower(1)}, "Right! One bead came back down. Rod 1 shows 4.", true, 1, 4},
    MoveRow{"DownToThree", 2, 1, {lower(1)}, "Yes! Rod 1 shows 3 now. 1 more to go.", false, 1, 3},
    MoveRow{"DownToTwo", 2, 1, times(2, lower(1)), "Right! Each click took one bead down. Rod 1 shows 2.", true, 1, 2},
    MoveRow{"OtherDeck", 2, 1, {upper(1)}, kUpperNotLower, false, 1, 4},
    MoveRow{"DownToZero", 2, 2, times(2, lower(1)), "Right! All the beads are back down. Rod 1 shows 0 again.", true, 1, 0},
    MoveRow{"PastZero", 2, 2, times(3, lower(1)),
            "Rod 1 shows 1 now, but it should show 0. Keep clicking: once all five lower beads are up, they come back "
            "down one by one.", false, 1, 1},
    MoveRow{"OtherRod", 2, 2, {lower(3)}, kOtherRod1, false, 1, 2}), rowName);

// The upper deck's cycle is shorter: 0, 5, 10, 5, 0. "1 more to go" at 5 counts clicks and not
// units, as a single click takes the rod from 5 to 0.
INSTANTIATE_TEST_SUITE_P(LessonThree, LessonMoves, testing::Values(
    MoveRow{"OneUpper", 3, 0, {upper(1)}, "Right! One upper bead makes 5.", true, 1, 5},
    MoveRow{"OtherDeck", 3, 0, {lower(1)}, kLowerNotUpper, false, 1, 0},
    MoveRow{"TwoUpper", 3, 1, {upper(1)}, "Right! Two upper beads make 10.", true, 1, 10},
    MoveRow{"OneGoesBack", 3, 2, {upper(1)}, "Yes! Rod 1 shows 5 now. 1 more to go.", false, 1, 5},
    MoveRow{"BothBack", 3, 2, times(2, upper(1)), "Right! Both upper beads are back up. Rod 1 shows 0.", true, 1, 0},
    MoveRow{"PastZero", 3, 2, times(3, upper(1)),
            "Rod 1 shows 5 now, but it should show 0. Keep clicking: once both upper beads are down, they go back up "
            "one by one.", false, 1, 5}), rowName);

// Both decks are allowed here, and their order does not matter: 5, 6, 7 and 1, 2, 7 both finish
// the step. Rod 1 keeps its 7 through the step on rod 2, so Fifteen needs one upper bead and three
// lower ones: 7 + 5 + 3.
INSTANTIATE_TEST_SUITE_P(LessonFour, LessonMoves, testing::Values(
    MoveRow{"FiveFirst", 4, 0, {upper(1)}, "Yes! Rod 1 shows 5 now. 2 more to go.", false, 1, 5},
    MoveRow{"Seven", 4, 0, {upper(1), lower(1), lower(1)}, "Right! 5 and 2 make 7.", true, 1, 7},
    MoveRow{"SevenOnesFirst", 4, 0, {lower(1), lower(1), upper(1)}, "Right! 5 and 2 make 7.", true, 1, 7},
    MoveRow{"Twelve", 4, 1, {upper(2), upper(2), lower(2), lower(2)}, "Right! 10 and 2 make 12.", true, 2, 12},
    MoveRow{"PastTwelve", 4, 1, {upper(2), upper(2), lower(2), lower(2), lower(2)},
            "Rod 2 shows 13 now, but it should show 12. Keep clicking: the beads come back one by one.", false, 2, 13},
    MoveRow{"OtherRod", 4, 1, {lower(1)},
            "That was rod 1. This step is about rod 2, with the mark under it. The bead went back.", false, 1, 7},
    MoveRow{"Fifteen", 4, 2, {upper(1), lower(1), lower(1), lower(1)},
            "Right! 10 and 5 make 15. That is the most one rod can show.", true, 1, 15}), rowName);

// Answers go through Desk::make to the player's check and leave the beads alone. A blank answer
// asks for a number and is not treated as a wrong count. A bead clicked here goes back, so rod 1
// still shows 8.
INSTANTIATE_TEST_SUITE_P(LessonFive, LessonMoves, testing::Values(
    MoveRow{"Eight", 5, 0, {checkAnswer("8")}, "Right! 5 and 3 make 8.", true},
    MoveRow{"NotEight", 5, 0, {checkAnswer("4")},
            "Not yet. Count again: 5 for the upper bead, then 1 for each lower bead at the beam.", false},
    MoveRow{"Empty", 5, 0, {checkAnswer(" ")}, "Type your number in the answer box, then press Check.", false},
    MoveRow{"BeadsNotAsked", 5, 0, {lower(1)},
            "This step needs no beads. The bead went back. Type the number in the answer box.", false, 1, 8},
    MoveRow{"Eleven", 5, 1, {checkAnswer("11")}, "Right! 10 and 1 make 11.", true},
    MoveRow{"NotEleven", 5, 1, {checkAnswer("6")}, "Not yet. Two upper beads make 10. Then add the lower bead.", false},
    MoveRow{"Fourteen", 5, 2, {checkAnswer("14")}, "Right! 10 and 4 make 14.", true},
    MoveRow{"NumbersBack", 5, 3, {viewButton()}, "Right! The numbers are back: rod 3 shows 14, as you counted.", true,
            3, 14}), rowName);

// Rod 1 starts at 9, and one lower bead makes 10 as 5 + 5. All five lower beads are then up, so in
// AwayFromFifteen another lower click brings one down and gives 9, while the upper bead gives 15.
// Bead presses are refused in hexadecimal mode as well.
INSTANTIATE_TEST_SUITE_P(LessonSix, LessonMoves, testing::Values(
    MoveRow{"Ten", 6, 0, {lower(1)}, "Right! Rod 1 shows 10. That is two digits for one rod.", true, 1, 10},
    MoveRow{"TenOtherDeck", 6, 0, {upper(1)}, kUpperNotLower, false, 1, 9},
    MoveRow{"DigitA", 6, 1, {hexadecimalButton()}, "Right! In hexadecimal, 10 is the digit A.", true},
    MoveRow{"BeadsNotAsked", 6, 1, {lower(1)}, kNoBeadsHex, false, 1, 10},
    MoveRow{"Fifteen", 6, 2, {upper(1)}, "Right! Rod 1 shows 15.", true, 1, 15},
    MoveRow{"AwayFromFifteen", 6, 2, {lower(1)},
            "Rod 1 shows 9 now, but it should show 15. Keep clicking: the beads come back one by one.", false, 1, 9},
    MoveRow{"DigitF", 6, 3, {hexadecimalButton()}, "Right! 15 is the digit F. After 9 come A, B, C, D, E and F.", true},
    MoveRow{"BackToBase", 6, 4, {baseButton()}, "Right! In Base 10, rod 1 shows 15 again.", true},
    MoveRow{"BeadsNotAskedInHexadecimal", 6, 4, {upper(1)}, kNoBeadsBase, false, 1, 15}), rowName);

// The box adds up the rods: rod 1 reaches 5 beside rod 2's 4, which makes 9. For 13, rod 2 goes
// from 4 to 9 with the upper bead, then to 10, 9 and 8 with three lower clicks, as its fifth lower
// bead goes up before they start coming down.
INSTANTIATE_TEST_SUITE_P(LessonSeven, LessonMoves, testing::Values(
    MoveRow{"Nine", 7, 0, times(2, lower(1)), "Right! 5 and 4 make 9, and the box shows 9.", true, 1, 5},
    MoveRow{"OtherRod", 7, 0, {lower(2)},
            "That was rod 2. This step is about rod 1, with the mark under it. The bead went back.", false, 2, 4},
    MoveRow{"Thirteen", 7, 1, {upper(2), lower(2), lower(2), lower(2)}, "Right! 5 and 8 make 13, and the box shows 13.",
            true, 2, 8},
    MoveRow{"BoxInHexadecimal", 7, 2, {hexadecimalButton()}, "Right! In hexadecimal, the box shows D: the digit for 13.",
            true},
    MoveRow{"BoxInBase", 7, 3, {baseButton()}, "Right! The box shows 13 again.", true}), rowName);

// Typing alone is not judged; the button press is. Pressing it rewrites the box, so Desk::make
// saves the text beforehand and hands it to the player, which lets the answer quote what was
// typed, such as "20" or "abc". An untouched box counts as 0.
INSTANTIATE_TEST_SUITE_P(LessonEight, LessonMoves, testing::Values(
    MoveRow{"TwoHundredTwo", 8, 0, {typeInBox("202"), hexadecimalButton()}, "Right! 202 in hexadecimal is CA.", true},
    MoveRow{"NothingTyped", 8, 0, {hexadecimalButton()},
            "The box had 0 in it, not 202. Press the Again button, then type 202 into the box.", false},
    MoveRow{"Mistyped", 8, 0, {typeInBox("20"), hexadecimalButton()},
            "The box had 20 in it, not 202. Press the Again button, then type 202 into the box.", false},
    MoveRow{"NoNumber", 8, 0, {typeInBox("abc"), hexadecimalButton()},
            "The box had abc in it, not 202. Press the Again button, then type 202 into the box.", false},
    MoveRow{"BackToTheRods", 8, 1, {baseButton()}, "Right! The box shows 0, the sum of the rods.", true},
    MoveRow{"TwoFiftyFive", 8, 2, {typeInBox("255"), hexadecimalButton()}, "Right! 255 in hexadecimal is FF.", true}),
    rowName);

// What the box shows after the step, as a face reads it.
struct BoxRow {
    const char* name;
    int lesson;
    int step;
    std::vector<Move> moves;
    // Text and not a number, because in hexadecimal the box holds digits such as "CA".
    std::string box;
};

void PrintTo(const BoxRow& row, std::ostream* out)
{
    *out << row.name;
}

class LessonBox : public testing::TestWithParam<BoxRow> {};

TEST_P(LessonBox, ShowsWhatTheStepSays)
{
    const BoxRow& row = GetParam();
    Desk desk(row.lesson, row.step);
    desk.make(row.moves);
    // The box is worth comparing only when the moves really finished the step, so that is checked
    // along with it.
    EXPECT_TRUE(desk.player.stepDone());
    EXPECT_EQ(desk.view.text, row.box);
}

// The sum is expected and not the pressed rod's own value: 9 where rod 1 shows 5. In hexadecimal
// 202 is 12 * 16 + 10, so CA, and 255 is 15 * 16 + 15, so FF.
INSTANTIATE_TEST_SUITE_P(Lessons, LessonBox, testing::Values(
    BoxRow{"AddsUpNine", 7, 0, times(2, lower(1)), "9"},
    BoxRow{"AddsUpThirteen", 7, 1, {upper(2), lower(2), lower(2), lower(2)}, "13"},
    BoxRow{"ThirteenIsD", 7, 2, {hexadecimalButton()}, "D"},
    BoxRow{"TwoHundredTwoIsCA", 8, 0, {typeInBox("202"), hexadecimalButton()}, "CA"},
    BoxRow{"TwoFiftyFiveIsFF", 8, 2, {typeInBox("255"), hexadecimalButton()}, "FF"}),
    [](const testing::TestParamInfo<BoxRow>& info) { return std::string(info.param.name); });

// Every step of every lesson, as (lesson, step).
std::vector<std::pair<int, int>> everyStep()
{
    // Lessons count from 1 and steps from 0, as Desk's constructor takes them. The number of steps
    // is read from the book, so a step added there is tested without a change here.
    std::vector<std::pair<int, int>> steps;
    for (int lesson = 1; lesson <= kLessonCount; ++lesson) {
        for (int step = 0; step < static_cast<int>(lessonOf(lesson).steps.size()); ++step) {
            steps.emplace_back(lesson, step);
        }
    }
    return steps;
}

// The moves that leave the frame away from the step's start: a bead of each deck of rod 1
// and of rod 2 clicked a few times, as a learner who tried may leave it.
const std::vector<std::vector<Move>> kTries{
    {},
    {lower(1)},
    {upper(1), lower(1), lower(1), lower(1)},
    {upper(2), upper(2), lower(2)},
    {lower(1), lower(1), lower(1), lower(1), lower(1), lower(1), lower(1)},
};

// Show me has to plan from the frame as it is and not from the step's start. Seven lower clicks on
// an empty rod, for example, leave it at 3 with the beads on their way down, and the plan must
// lead on from there.
TEST(ShowMe, DoesEveryStepFromWhereTheFrameIs)
{
    for (const auto& [lesson, step] : everyStep()) {
        for (std::size_t tried = 0; tried < kTries.size(); ++tried) {
            SCOPED_TRACE("lesson " + std::to_string(lesson) + ", step " + std::to_string(step + 1) + ", tries " +
                         std::to_string(tried));
            Desk desk(lesson, step);
            desk.make(kTries[tried]);
            // Some tries happen to finish the step, as one lower bead does in lesson 1, step 0.
            // The plan must then be empty, and there is nothing to play.
            if (desk.player.stepDone()) {
                // Done by the tries: Show me has nothing left to show.
                EXPECT_TRUE(desk.player.showMe(desk.state, desk.view.text).empty());
                continue;
            }
            // showMe only plans and returns the list; each call of nextShownMove then makes one
            // move on the frame.
            const std::vector<ShownMove> moves = desk.player.showMe(desk.state, desk.view.text);
            ASSERT_FALSE(moves.empty());
            std::size_t made = 0;
            StepPlayer::ShownStep shown;
            do {
                // The log also holds the beeps of the earlier steps and the tries, so the beeps
                // are counted before and after the move and the difference is checked.
                const std::size_t beeps = static_cast<std::size_t>(std::count(desk.view.log.begin(), desk.view.log.end(), "beep"));
                shown = desk.player.nextShownMove(desk.state, desk.view);
                ASSERT_TRUE(shown.made);
                EXPECT_EQ(shown.move, moves[made]);
                if (shown.move.kind == ShownMove::Kind::Bead) {
                    // Each bead with its click.
                    EXPECT_EQ(static_cast<std::size_t>(std::count(desk.view.log.begin(), desk.view.log.end(), "beep")),
                              beeps + 1);
                }
                ++made;
            } while (shown.more);
            EXPECT_EQ(made, moves.size());
            EXPECT_TRUE(desk.player.stepDone());
            // The last shown move earns the same words the learner would get for doing the step.
            EXPECT_EQ(english(shown.answer.said), english(lessonPhrase(lessonOf(lesson).steps[static_cast<std::size_t>(step)].done)));
            const LessonStep& here = lessonOf(lesson).steps[static_cast<std::size_t>(step)];
            // Steps done with a button or a typed answer have no goal, and this loop then checks
            // nothing.
            for (const RodGoal& goal : here.goal) {
                EXPECT_EQ(desk.state.rods[static_cast<std::size_t>(goal.rod)].RodValue, goal.value);
            }
            // Once the plan is used up, a further call makes no move, so a caller that asks once
            // too often changes nothing.
            EXPECT_FALSE(desk.player.nextShownMove(desk.state, desk.view).made);
        }
    }
}

TEST(ShowMe, GivesOneBeadAtATime)
{
    Desk desk(4, 0);
    const std::vector<ShownMove> moves = desk.player.showMe(desk.state, desk.view.text);
    // Beads are given by command number: 1 to 15 for the upper deck and the rod plus 15 for the
    // lower. Making 7 on rod 1 is therefore command 1 once and 16 twice, the upper bead first.
    EXPECT_EQ(moves, (std::vector<ShownMove>{{ShownMove::Kind::Bead, 1, {}},
                                             {ShownMove::Kind::Bead, 16, {}},
                                             {ShownMove::Kind::Bead, 16, {}}}));
    EXPECT_EQ(english(desk.player.feedback()), "Watch!");
    // A single call makes just the first move, so the rod stops at 5, two lower beads short of 7.
    desk.player.nextShownMove(desk.state, desk.view);
    EXPECT_EQ(desk.rod(1), 5);
    EXPECT_FALSE(desk.player.stepDone());
}

TEST(ShowMe, StopsAtTheLearnersNextMove)
{
    Desk desk(4, 0);
    desk.player.showMe(desk.state, desk.view.text);
    desk.player.nextShownMove(desk.state, desk.view);
    // The learner's own bead ends the showing. One lower bead of the plan is still left, but it
    // must not be played afterwards, when the frame is no longer the one the plan was made for.
    desk.make(lower(1));
    EXPECT_FALSE(desk.player.showingMoves());
    EXPECT_FALSE(desk.player.nextShownMove(desk.state, desk.view).made);
}

// The frame as a step starts, to compare: the rods' counters and values, the mode, the box,
// the labels.
struct Seen {
    // The fields are copies, because the desk they are taken from goes on changing before the
    // comparison.
    BoardState state;
    bool hexadecimal;
    std::string box;
    std::array<bool, kRodCount> labels;
    std::array<std::string, kRodCount> captions;
};

void expectSame(const Desk& desk, const Seen& seen)
{
    for (int rod = 0; rod < kRodCount; ++rod) {
        const RodState& now = desk.state.rods[static_cast<std::size_t>(rod)];
        const RodState& then = seen.state.rods[static_cast<std::size_t>(rod)];
        // The counters are compared as well as the value, since one value can stand at two places
        // of the cycle: a rod at 4 on the way up goes to 5 with the next click, and on the way
        // down to 3.
        EXPECT_EQ(now.UpperClicks, then.UpperClicks) << "rod " << rod + 1;
        EXPECT_EQ(now.LowerClicks, then.LowerClicks) << "rod " << rod + 1;
        EXPECT_EQ(now.RodValue, then.RodValue) << "rod " << rod + 1;
    }
    EXPECT_EQ(desk.view.hexMode(), seen.hexadecimal);
    EXPECT_EQ(desk.view.text, seen.box);
    EXPECT_EQ(desk.view.labelsVisible, seen.labels);
    EXPECT_EQ(desk.view.captions, seen.captions);
}

Seen seen(const Desk& desk)
{
    // Filled by position, so the order here has to follow the fields of Seen.
    return {desk.state, desk.view.hexMode(), desk.view.text, desk.view.labelsVisible, desk.view.captions};
}

TEST(Steering, AgainAndBackSetTheFrameAsTheStepStarted)
{
    for (const auto& [lesson, step] : everyStep()) {
        // Starts at 1 because the first entry of kTries is empty and would leave nothing to undo.
        for (std::size_t tried = 1; tried < kTries.size(); ++tried) {
            SCOPED_TRACE("lesson " + std::to_string(lesson) + ", step " + std::to_string(step + 1) + ", tries " +
                         std::to_string(tried));
            Desk desk(lesson, step);
            const Seen start = seen(desk);
            // Again, after the learner tried and after the step was done.
            desk.make(kTries[tried]);
            // The beads never write "77" here by chance, so a box left as it was would show.
            desk.make(typeInBox("77"));
            // again() sets the player back, and setStart then puts the frame to the step's start.
            // Both calls are needed, in this order; the same goes for next() and back().
            ASSERT_TRUE(desk.player.again());
            desk.player.setStart(desk.state, desk.view, desk.view.hexMode());
            expectSame(desk, start);
            EXPECT_FALSE(desk.player.stepDone());
            EXPECT_TRUE(desk.player.feedback().empty());
            // Back, from the step after (the lesson's end after the last step).
            desk.player.showMe(desk.state, desk.view.text);
            // Plays the step to its end, since next() refuses to go on before that.
            while (desk.player.nextShownMove(desk.state, desk.view).more) {
            }
            ASSERT_TRUE(desk.player.next());
            // After the last step the lesson is finished and there is no further step whose start
            // could be set; back() must still return to the last one.
            if (!desk.player.finished()) {
                desk.player.setStart(desk.state, desk.view, desk.view.hexMode());
                desk.make(kTries[tried]);
            }
            ASSERT_TRUE(desk.player.back());
            desk.player.setStart(desk.state, desk.view, desk.view.hexMode());
            EXPECT_EQ(desk.player.stepIndex(), step);
            // Compared with the frame seen when the step was first reached, so coming from behind
            // must give the same counters, mode, box and labels as coming by Next.
            expectSame(desk, start);
        }
    }
}

// next() and back() return false when they cannot move, and the player stays at its step. One
// lower bead finishes the first step, and the same call then succeeds.
TEST(Steering, NextOnlyOnceTheStepIsDone)
{
    Desk desk(1);
    EXPECT_FALSE(desk.player.next());
    EXPECT_FALSE(desk.player.back());  // no step before the first
    desk.make(lower(1));
    ASSERT_TRUE(desk.player.next());
    EXPECT_EQ(desk.player.stepIndex(), 1);
    // The index counts from 0 and the words from 1, so index 1 is read as "step 2 of 3".
    EXPECT_EQ(english(desk.player.stepSaid()),
              "Lesson 1, step 2 of 3 Now make rod 1 show 3. Click until three beads are up at the beam.");
}

TEST(Steering, TheEndSaysWhatTheLearnerCanNowDo)
{
    Desk desk(1, 2);
    desk.make(times(2, lower(1)));
    // Next after the last step still succeeds: it leads to the lesson's end, where no rod is
    // marked and the closing words replace the step's sentence.
    ASSERT_TRUE(desk.player.next());
    EXPECT_TRUE(desk.player.finished());
    EXPECT_EQ(desk.player.markedRod(), -1);
    EXPECT_EQ(english(desk.player.stepSaid()),
              "Well done! Now you know: each lower bead is 1, and one rod counts up to 5 with them.");
    // From the end neither Next nor Again leads anywhere; going back to the last step is tested
    // above.
    EXPECT_FALSE(desk.player.next());
    EXPECT_FALSE(desk.player.again());
}

} // namespace
