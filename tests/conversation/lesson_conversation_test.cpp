// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lessons in the conversation, as both faces show and say them: each lesson played to its end
// by the learner's own moves, what each step says and shows and where the keyboard goes; Show
// me's moves one at a time; Back, Again, Next lesson, Practise this and Stop; a lesson across
// a Reset. The phrases are read in English.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "board.h"
#include "conversation.h"
#include "lesson_book.h"
#include "english_phrase.h"
#include "recording_view.h"

namespace {

using Parts = std::set<StripControl>;

// A set, so the order in which the expected parts are written does not matter. StripControl's
// values must match the positions in scene.shown.
Parts shownParts(const StripScene& scene)
{
    Parts parts;
    for (std::size_t i = 0; i < kStripControlCount; ++i) {
        if (scene.shown[i]) {
            parts.insert(static_cast<StripControl>(i));
        }
    }
    return parts;
}

// A learner's action, as a face hands it over: "L1" a lower bead of rod 1, "U2" an upper bead
// of rod 2, "Hex", "Base", "View", "Hide", "Box:202" the total box typed, "Check:8".
struct Learner {
    Learner() : conversation(view) {}

    // Turns a short word into the call a face would make, so that the tables below can list moves
    // as text. The turn is returned for the tests to read.
    Turn act(const std::string& action)
    {
        // No other action begins with L or U, so the first letter is enough. A number must follow
        // it, or std::stoi throws.
        if (action[0] == 'L' || action[0] == 'U') {
            const int rod = std::stoi(action.substr(1));
            // A rod's lower deck comes kRodCount commands after its upper one. With 15 rods, "U2"
            // is command 2 and "L2" is command 17.
            return conversation.pressBead(action[0] == 'U' ? rod : rod + kRodCount);
        }
        if (action == "Hex") {
            return conversation.pressHexadecimal();
        }
        if (action == "Base") {
            return conversation.pressBase();
        }
        if (action == "View") {
            return conversation.viewAnswers();
        }
        if (action == "Hide") {
            return conversation.hideAnswers();
        }
        // Typing in the total box calls nothing in the conversation, so the turn is empty. The
        // text only sits in the view until a later action, such as "Hex", makes use of it.
        if (action.rfind("Box:", 0) == 0) {
            view.text = action.substr(4);
            return {};
        }
        if (action.rfind("Check:", 0) == 0) {
            return conversation.check(action.substr(6));
        }
        // Marks the test as failed but lets it run on, so a misspelt move in a table shows up by
        // name and is not taken for a move that did nothing.
        ADD_FAILURE() << "no such action " << action;
        return {};
    }

    // Must stay above the conversation, which is given this view when it is built.
    RecordingView view;
    Conversation conversation;
};

// The first step of a lesson. Later steps show Back as well, which the walk adds itself.
const Parts kStepToDo{StripControl::Task, StripControl::Progress, StripControl::ShowMe, StripControl::Feedback,
                      StripControl::StepAgain};
// Only a step answered in the strip has the box, its label and Check. The other steps notice by
// themselves that they are done.
const Parts kTypedStepToDo{StripControl::Task,  StripControl::Progress, StripControl::AnswerLabel, StripControl::AnswerBox,
                           StripControl::Check, StripControl::ShowMe,   StripControl::Feedback,    StripControl::StepAgain};
// The end of a lesson that has another after it. For the last lesson the walk takes Next lesson
// out.
const Parts kEnd{StripControl::Task, StripControl::Feedback, StripControl::Back, StripControl::NextLesson,
                 StripControl::PractiseThis};

struct WalkRow {
    const char* name;
    int lesson;
    // A wrong move may stand among them, but the step must not be done before its last move.
    std::vector<std::vector<std::string>> steps;  // each step's moves, the last one doing it
    // Read by the step's index, so it needs one entry for each step of the lesson.
    std::vector<FocusTarget> focus;               // where each step takes the keyboard as it comes
};

// GoogleTest finds this function by the type of its argument and uses it to print the row in a
// failure.
void PrintTo(const WalkRow& row, std::ostream* out)
{
    *out << row.name;
}

class LessonWalk : public testing::TestWithParam<WalkRow> {};

// Follows one turn through the lesson: the turn that starts the lesson or moves on from a step is
// checked at the top of the loop as the next step's arrival, and the one left after the last step
// is the lesson's end.
TEST_P(LessonWalk, ToItsEndByTheLearnersMoves)
{
    const WalkRow& row = GetParam();
    const Lesson& lesson = lessonOf(row.lesson);
    // An assertion that stops the test, because the loop below reads row.steps at each index of
    // the lesson's steps.
    ASSERT_EQ(row.steps.size(), lesson.steps.size());
    Learner learner;
    Turn turn = learner.conversation.startLesson(row.lesson);
    for (std::size_t index = 0; index < lesson.steps.size(); ++index) {
        const LessonStep& step = lesson.steps[index];
        SCOPED_TRACE("step " + std::to_string(index + 1));
        // The step comes: its progress and sentence said once, the strip drawn, the keyboard
        // where the step is done.
        EXPECT_EQ(english(turn.said), "Lesson " + std::to_string(row.lesson) + ", step " + std::to_string(index + 1) +
                                          " of " + std::to_string(lesson.steps.size()) + " " + std::string(step.sentence));
        EXPECT_TRUE(turn.stripChanged);
        EXPECT_EQ(turn.focus, row.focus[index]);
        StripScene scene = learner.conversation.scene();
        EXPECT_TRUE(scene.lesson);
        Parts expected = step.deed == StepDeed::AnswerInStrip ? kTypedStepToDo : kStepToDo;
        // The first step has nothing before it to go back to.
        if (index > 0) {
            expected.insert(StripControl::Back);
        }
        EXPECT_EQ(shownParts(scene), expected);
        EXPECT_EQ(scene.markedRod, step.markedRod);
        EXPECT_EQ(english(scene.task), step.sentence);
        // Next must do nothing yet. The moves that follow also show that this early press left the
        // step as it was.
        EXPECT_EQ(learner.conversation.nextStep().stripChanged, false) << "Next before the step is done";
        // Only the turn of the last move is kept, the one that should finish the step.
        for (const std::string& move : row.steps[index]) {
            turn = learner.act(move);
        }
        // Done: its words said once, Next offered and taking the keyboard.
        EXPECT_EQ(english(turn.said).find(std::string(step.done)) != std::string::npos, true) << english(turn.said);
        EXPECT_EQ(turn.focus, FocusTarget::Next);
        scene = learner.conversation.scene();
        EXPECT_TRUE(scene.isShown(StripControl::Next));
        EXPECT_FALSE(scene.isShown(StripControl::ShowMe));
        EXPECT_EQ(english(scene.feedback), step.done);
        // Brings the next step, or after the last one the end of the lesson.
        turn = learner.conversation.nextStep();
    }
    EXPECT_EQ(english(turn.said), lesson.learned);
    // The keyboard goes to the way on: the next lesson where there is one, else the practice.
    EXPECT_EQ(turn.focus, row.lesson < kLessonCount ? FocusTarget::NextLesson : FocusTarget::PractiseThis);
    Parts end = kEnd;
    if (row.lesson == kLessonCount) {
        end.erase(StripControl::NextLesson);
    }
    const StripScene scene = learner.conversation.scene();
    EXPECT_EQ(shownParts(scene), end);
    EXPECT_EQ(scene.markedRod, -1);
    EXPECT_FALSE(scene.progress.has_value());
}

using F = FocusTarget;
// Steps build on one another. In lesson 1 the first click makes 1, and two more make the 3 that
// the second step asks for. In FivesAndOnes the first step begins with rod 3, a wrong rod, and is
// then done by 5 + 1 + 1 = 7. The names become part of the test names, so they hold only letters
// and must differ.
INSTANTIATE_TEST_SUITE_P(Lessons, LessonWalk, testing::Values(
    WalkRow{"ALowerBeadIsOne", 1, {{"L1"}, {"L1", "L1"}, {"L1", "L1"}}, {F::BeadButton, F::BeadButton, F::BeadButton}},
    WalkRow{"TheBeadsComeBack", 2, {{"L1"}, {"L1", "L1"}, {"L1", "L1"}}, {F::BeadButton, F::BeadButton, F::BeadButton}},
    WalkRow{"AnUpperBeadIsFive", 3, {{"U1"}, {"U1"}, {"U1", "U1"}}, {F::BeadButton, F::BeadButton, F::BeadButton}},
    // With a wrong move in each step: answered, and the step still done after it.
    WalkRow{"FivesAndOnes", 4, {{"L3", "U1", "L1", "L1"}, {"U2", "U2", "L2", "L2", "L2", "U2", "U2", "U2", "U2", "L2", "L2",
                                                          "L2", "L2", "L2", "L2", "L2", "L2", "L2"},
                                {"U1", "L1", "L1", "L1"}},
            {F::BeadButton, F::BeadButton, F::BeadButton}},
    WalkRow{"ReadingTheBeads", 5, {{"Check:7", "Check:8"}, {"Check:11"}, {"Check:14"}, {"View"}},
            {F::AnswerBox, F::AnswerBox, F::AnswerBox, F::ViewAnswers}},
    WalkRow{"AfterNine", 6, {{"L1"}, {"Hex"}, {"U1"}, {"Hex"}, {"Base"}},
            {F::BeadButton, F::ModeButton, F::BeadButton, F::ModeButton, F::ModeButton}},
    WalkRow{"TheBoxAddsUp", 7, {{"L1", "L1"}, {"U2", "L2", "L2", "L2"}, {"Hex"}, {"Base"}},
            {F::BeadButton, F::BeadButton, F::ModeButton, F::ModeButton}},
    WalkRow{"TheBoxChangesNumbers", 8, {{"Box:202", "Hex"}, {"Base"}, {"Box:255", "Hex"}},
            {F::TotalBox, F::ModeButton, F::TotalBox}}),
    [](const testing::TestParamInfo<WalkRow>& info) { return std::string(info.param.name); });

TEST(LessonConversation, FocusesTheDeckTheStepUses)
{
    Learner learner;
    EXPECT_EQ(learner.conversation.startLesson(1).focusCommand, 16);  // rod 1's lower beads
    EXPECT_EQ(learner.conversation.startLesson(3).focusCommand, 1);   // rod 1's upper beads
    // Lesson 4 begins with the upper deck too, although its first step needs beads of both decks.
    EXPECT_EQ(learner.conversation.startLesson(4).focusCommand, 1);
}

// A bead of a wrong rod is answered in the strip and put back, so the step goes on from the frame
// it had. The turn must report the movement, since the learner made no second press.
TEST(LessonConversation, AWrongMoveIsAnsweredInTheLessonsWords)
{
    Learner learner;
    learner.conversation.startLesson(1);
    const Turn turn = learner.act("L3");
    EXPECT_EQ(english(turn.said), "That was rod 3. This step is about rod 1, with the mark under it. The bead went back.");
    EXPECT_TRUE(turn.frameMoved);  // the bead went back without a press
    // Index 2 is rod 3, the one that was clicked.
    EXPECT_EQ(learner.conversation.state().rods[2].RodValue, 0);
    EXPECT_EQ(english(learner.conversation.scene().feedback), english(turn.said));
    // A side button the step does not ask for: the frame's own words.
    EXPECT_EQ(english(learner.act("Hide").said), "Answers hidden");
    EXPECT_TRUE(learner.conversation.scene().totalHidden);
}

TEST(LessonConversation, ShowMePlaysTheMovesOneAtATime)
{
    Learner learner;
    learner.conversation.startLesson(4);
    // Puts rod 1 at 1 first, to show that Show me goes on from the learner's beads and does not
    // begin the step anew.
    learner.act("L1");
    Turn turn = learner.conversation.showMe();
    EXPECT_EQ(english(turn.said), "Watch!");
    EXPECT_TRUE(turn.moreMoves);
    EXPECT_EQ(learner.conversation.state().rods[0].RodValue, 1) << "nothing moves before the first pause";
    std::vector<int> values;
    int beeps = 0;
    // Each round stands for one pause of a face, which must call again as long as moreMoves is
    // set. The last move carries the step's done words and the new focus in the same turn.
    do {
        // The view's log keeps growing, so its length before the move marks where this move's
        // entries begin.
        const std::size_t logged = learner.view.log.size();
        turn = learner.conversation.showNextMove();
        EXPECT_TRUE(turn.frameMoved);
        values.push_back(learner.conversation.state().rods[0].RodValue);
        for (std::size_t i = logged; i < learner.view.log.size(); ++i) {
            beeps += learner.view.log[i] == "beep";
        }
    } while (turn.moreMoves);
    // From 1, the upper bead makes 6 and one lower bead makes 7.
    EXPECT_EQ(values, (std::vector<int>{6, 7}));
    EXPECT_EQ(beeps, 2);  // each bead with its click
    EXPECT_EQ(english(turn.said), "Right! 5 and 2 make 7.");
    EXPECT_EQ(turn.focus, FocusTarget::Next);
    // Once the moves are used up, a late call from a face's timer changes nothing.
    EXPECT_FALSE(learner.conversation.showNextMove().frameMoved);
}

// The step needs three beads for its 7 (5 + 1 + 1) and only two have moved here. What ends the
// showing is therefore the learner's own click and not the end of the step.
TEST(LessonConversation, ShowMeStopsAtTheLearnersMove)
{
    Learner learner;
    learner.conversation.startLesson(4);
    learner.conversation.showMe();
    learner.conversation.showNextMove();
    learner.act("L1");
    EXPECT_FALSE(learner.conversation.showNextMove().frameMoved);
}

// Where the answer is typed, the showing is a single move: it fills the box with 8 and finishes
// the step in one go, without a Check by the learner.
TEST(LessonConversation, ShowMeAnswersInTheStrip)
{
    Learner learner;
    learner.conversation.startLesson(5);
    learner.conversation.showMe();
    const Turn turn = learner.conversation.showNextMove();
    EXPECT_EQ(turn.answer, AnswerChange::Set);
    EXPECT_EQ(turn.answerText, "8");
    EXPECT_FALSE(turn.moreMoves);
    EXPECT_TRUE(learner.conversation.lesson()->stepDone());
}

TEST(LessonConversation, BackAndAgainSetTheStepsStart)
{
    Learner learner;
    learner.conversation.startLesson(1);
    learner.act("L1");
    learner.conversation.nextStep();
    // Brings rod 1 to 2, halfway to the step's 3, so that Again has something to undo.
    learner.act("L1");
    Turn turn = learner.conversation.stepAgain();
    // The second step starts from the 1 that the first one ended with, not from an empty rod.
    EXPECT_EQ(learner.conversation.state().rods[0].RodValue, 1);
    EXPECT_EQ(english(turn.said), "Lesson 1, step 2 of 3 Now make rod 1 show 3. Click until three beads are up at the beam.");
    EXPECT_TRUE(learner.conversation.scene().feedback.empty());
    turn = learner.conversation.backStep();
    EXPECT_EQ(learner.conversation.state().rods[0].RodValue, 0);
    // Steps count from 0 here and from 1 in what is said.
    EXPECT_EQ(learner.conversation.lesson()->stepIndex(), 0);
    EXPECT_TRUE(turn.frameMoved);
    EXPECT_FALSE(learner.conversation.scene().isShown(StripControl::Back));
    // On the first step Back is neither shown nor obeyed.
    EXPECT_FALSE(learner.conversation.backStep().stripChanged);
}

TEST(LessonConversation, TheEndLeadsOn)
{
    Learner learner;
    learner.conversation.startLesson(3);
    // The moves for lesson 3, the same as in the walk above, played here only to reach its end.
    for (const auto& moves : std::vector<std::vector<std::string>>{{"U1"}, {"U1"}, {"U1", "U1"}}) {
        for (const std::string& move : moves) {
            learner.act(move);
        }
        learner.conversation.nextStep();
    }
    ASSERT_TRUE(learner.conversation.lesson()->finished());
    Turn turn = learner.conversation.nextLesson();
    EXPECT_EQ(learner.conversation.lesson()->lesson(), 4);
    // Finding the text at position 0 means that the sentence begins with it.
    EXPECT_EQ(english(turn.said).rfind("Lesson 4, step 1 of 3 ", 0), 0U);
    // Back from the end: the last step again, from its start.
    learner.conversation.startLesson(8);
    for (const auto& moves : std::vector<std::vector<std::string>>{{"Box:202", "Hex"}, {"Base"}, {"Box:255", "Hex"}}) {
        for (const std::string& move : moves) {
            learner.act(move);
        }
        learner.conversation.nextStep();
    }
    EXPECT_FALSE(learner.conversation.nextLesson().stripChanged) << "no lesson after the last";
    // Back from the end returns to the last step, index 2. That step's start has the box at 0 and
    // the frame in base 10, so the 255 and the hexadecimal mode it was done with must both be
    // gone.
    turn = learner.conversation.backStep();
    EXPECT_EQ(learner.conversation.lesson()->stepIndex(), 2);
    EXPECT_EQ(learner.view.text, "0");
    EXPECT_FALSE(learner.view.hexMode());
    // The step is done a second time, because Practise this is offered at the lesson's end.
    learner.act("Box:255");
    learner.act("Hex");
    learner.conversation.nextStep();
    // Practise this: the practice level that matches, the lesson over.
    turn = learner.conversation.practiseThis(7);
    EXPECT_FALSE(learner.conversation.inLesson());
    ASSERT_TRUE(learner.conversation.practising());
    // The last lesson, number 8, leads to practice level 6.
    EXPECT_EQ(learner.conversation.round()->level(), 6);
    EXPECT_FALSE(learner.conversation.scene().lesson);
}

// A practice round and a lesson share one frame and one strip, so starting either ends the other.
// Lesson 2 begins with rod 1 at 5, whatever the level before it had set.
TEST(LessonConversation, OneRoundAtATime)
{
    Learner learner;
    learner.conversation.startLevel(2, 5);
    learner.conversation.startLesson(2);
    EXPECT_FALSE(learner.conversation.practising());
    EXPECT_EQ(learner.conversation.state().rods[0].RodValue, 5);
    learner.conversation.startLevel(1, 5);
    EXPECT_FALSE(learner.conversation.inLesson());
    learner.conversation.startLesson(2);
    const Turn turn = learner.conversation.stop();
    EXPECT_FALSE(learner.conversation.inLesson());
    EXPECT_TRUE(turn.stripChanged);
    EXPECT_FALSE(learner.conversation.scene().open);
    // A number past the last lesson starts nothing and leaves the strip alone.
    EXPECT_FALSE(learner.conversation.startLesson(kLessonCount + 1).stripChanged);
}

// After a Reset the lesson goes on at the start of the step it was in. The second step begins at
// 4, and the click made in it before the Reset, which had brought the rod to 3, is not kept.
TEST(LessonConversation, GoesOnAfterAReset)
{
    Learner learner;
    learner.conversation.startLesson(2);
    learner.act("L1");
    learner.conversation.nextStep();
    learner.act("L1");
    auto lesson = learner.conversation.takeLesson();
    // A blank view, so the beads checked at the end can only have been drawn by resumeLesson.
    learner.view = RecordingView{};
    learner.conversation.newFrame();
    const Turn turn = learner.conversation.resumeLesson(std::move(lesson));
    EXPECT_TRUE(turn.said.empty());
    EXPECT_TRUE(turn.frameMoved);
    EXPECT_EQ(learner.conversation.lesson()->stepIndex(), 1);
    EXPECT_EQ(learner.conversation.state().rods[0].RodValue, 4);
    // Five clicks bring the lower beads up and the sixth takes one back, which leaves 4. Four
    // clicks would show 4 as well, but from there the next click would give 5 and not 3, so the
    // count has to be restored along with the value.
    EXPECT_EQ(learner.conversation.state().rods[0].LowerClicks, 6);  // on its way back down
    // The expected picture is made by playing six clicks on the lower deck of rod 1 on a board and
    // a view of their own, and not written out as numbers. It therefore follows the drawing if
    // that changes.
    EXPECT_EQ(learner.view.lowerTops, [] {
        RecordingView seen;
        BoardState state;
        for (int i = 0; i < 6; ++i) {
            CommandClick(state, seen, 16);
        }
        return seen.lowerTops;
    }());
}

} // namespace
