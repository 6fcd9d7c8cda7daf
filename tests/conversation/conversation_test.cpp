// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversation as both faces show and say it: for each action of a level's round and of a
// teacher's list, what is said, which parts of the strip show, where the keyboard goes, and the
// frame's own sentences. The phrases are read in English.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "conversation.h"
#include "english_phrase.h"
#include "frame_words.h"
#include "recording_view.h"
#include "teacher_tasks.h"

namespace {

using Parts = std::set<StripControl>;

// Turns the scene's row of flags into a set of names, so a test compares the whole strip at once
// and a part too many fails like a part missing. The cast needs StripControl's values to run from
// 0 to kStripControlCount - 1 in the order of scene.shown.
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

// The learner's moves, as a face hands them over.
class Learner {
public:
    Learner() : conversation(view) {}

    // Clicks the named rod to the task's answer, bead by bead, as Show me would.
    void setAnswerOnFrame()
    {
        // The clicks are worked out once, from the frame as it stands before the first press, so
        // they must all be played in order with nothing pressed in between.
        for (const int command : solve(task(), conversation.state()).clicks) {
            conversation.pressBead(command);
        }
    }
    // For a task on the frame the beads are the answer, so they are set first and check gets an
    // empty text. A typed task leaves the frame alone and hands over the text that answerText
    // writes.
    Turn answerRight()
    {
        if (task().way == AnswerWay::OnFrame) {
            setAnswerOnFrame();
            return conversation.check("");
        }
        return conversation.check(answerText(task()));
    }
    // Wrong: the frame as the task starts (no task asks for its start), or the answer plus one.
    Turn answerWrong()
    {
        // On the frame this is wrong only while the beads do not yet show the answer, so it must
        // not follow setAnswerOnFrame in the same task. For a typed task the sum is written in
        // decimal. Where hexadecimal is asked it is wrong as well: for an answer of 12 it writes
        // "13", which read in base 16 is 19, and such a reading is never smaller than the decimal
        // one.
        return conversation.check(task().way == AnswerWay::OnFrame ? "" : std::to_string(task().answer + 1));
    }
    // Plays a Reset in the order a face must keep: the round is taken out first, then the frame is
    // made new, then the round is handed back by move. The view is assigned in place, not replaced
    // by another object, because the conversation was built on this one.
    Turn reset()
    {
        auto round = conversation.takeRound();
        view = RecordingView{};
        conversation.newFrame();
        return conversation.resume(std::move(round));
    }
    // Needs a round, since it looks straight into it. The reference belongs to that round, so a
    // caller that ends the round must copy the task first.
    const Task& task() const { return conversation.round()->task(); }

    // Declared before the conversation, because members are built in this order and the
    // conversation's constructor is given the view.
    RecordingView view;
    Conversation conversation;
};

// Show me is not among the parts of a fresh task. It comes with the second wrong try, and the step
// that expects it lists its parts in full.
const Parts kFrameTask{StripControl::Task, StripControl::Progress, StripControl::Check, StripControl::Feedback,
                    StripControl::ReadAloud, StripControl::SayAgain};
const Parts kTypedTask{StripControl::Task,  StripControl::Progress, StripControl::AnswerLabel,
                       StripControl::AnswerBox, StripControl::Check, StripControl::Feedback,
                    StripControl::ReadAloud, StripControl::SayAgain};
// At the end the progress and Check are gone, and Again and Next level take their place.
const Parts kLevelEnd{StripControl::Task, StripControl::Feedback, StripControl::Again, StripControl::NextLevel,
                    StripControl::ReadAloud, StripControl::SayAgain};
// The last level offers Again alone, as no level follows it.
const Parts kLastLevelEnd{StripControl::Task, StripControl::Feedback, StripControl::Again,
                    StripControl::ReadAloud, StripControl::SayAgain};
const Parts kListFrameTask{StripControl::ListTitle, StripControl::Task, StripControl::Progress, StripControl::Check,
                           StripControl::Feedback,
                    StripControl::ReadAloud, StripControl::SayAgain};
const Parts kListTypedTask{StripControl::ListTitle, StripControl::Task,     StripControl::Progress, StripControl::AnswerLabel,
                           StripControl::AnswerBox, StripControl::Check,    StripControl::Feedback,
                    StripControl::ReadAloud, StripControl::SayAgain};
// A list ends with its result line and the button that copies it, and has no next level to offer.
const Parts kListEnd{StripControl::ListTitle, StripControl::Task, StripControl::Result, StripControl::Again, StripControl::CopyResult,
                    StripControl::ReadAloud, StripControl::SayAgain};

// One action and what follows it: the words said (a regular expression over the English
// phrases joined by one blank), the parts shown, where the keyboard goes, whether the total box
// hides.
struct Step {
    std::string name;
    std::function<Turn(Learner&)> act;
    // Matched against the whole of what is said, so an empty pattern demands silence.
    std::string said;
    Parts shown;
    // Keep means that the turn leaves the keyboard where it is, so a step that names no focus
    // checks that nothing moves it.
    FocusTarget focus = FocusTarget::Keep;
    bool totalHidden = false;
};

// The steps are played in order by one learner, so each starts from what the earlier ones left. A
// step taken out or moved changes what the later ones must expect.
struct Scenario {
    std::string name;
    std::vector<Step> steps;
};

// GoogleTest prints a parameter through this operator when a test fails. Without it the output
// would show the object's raw bytes.
std::ostream& operator<<(std::ostream& out, const Scenario& scenario)
{
    return out << scenario.name;
}

TaskList weekThree()
{
    // Rods count from 0 here and from 1 in what is said, so rod 0 with 3 becomes "Show 3 on rod
    // 1". The result is dereferenced unchecked, so the arguments must be ones that makeTeacherTask
    // accepts.
    const Task set = *makeTeacherTask(TaskKind::SetRod, 0, 3, {}, AnswerBase::Decimal, true).task;
    // Rod 1 holds 6 and is spoken of as rod 2. The wrong answer is therefore 7, the number the
    // teacher_list scenario expects to hear back.
    const Task read = *makeTeacherTask(TaskKind::ReadRod, 1, 6, {}, AnswerBase::Decimal, false).task;
    return TaskList{"Week 3", {set, read}};
}

// Answers rightly until the round is finished and returns the last turn only, so the expected
// words are those of the level's end and not of the tasks passed on the way. The round must still
// be running when the step begins.
Step rightUntilTheEnd(const std::string& said, const Parts& shown)
{
    return {"right to the end",
            [](Learner& l) {
                Turn turn;
                while (!l.conversation.round()->finished()) {
                    turn = l.answerRight();
                }
                return turn;
            },
            said, shown, FocusTarget::Again};
}

const auto kStartLevelOne = [](Learner& l) { return l.conversation.startLevel(1, 11); };
const auto kRight = [](Learner& l) { return l.answerRight(); };
const auto kWrong = [](Learner& l) { return l.answerWrong(); };

const std::vector<Scenario> kScenarios{
    {"level_one_on_the_frame",
     {{"start", kStartLevelOne, R"(Task 1 of 10 Show \d on rod [1-3]\.)", kFrameTask, FocusTarget::BeadButton},
      {"wrong", kWrong, R"(Not yet: rod [1-3] shows 0, the task asks for \d\.)", kFrameTask},
      {"wrong again: Show me offered", kWrong, R"(Not yet: .*)",
       {StripControl::Task, StripControl::Progress, StripControl::Check, StripControl::ShowMe, StripControl::Feedback,
        StripControl::ReadAloud, StripControl::SayAgain}},
      {"Show me: set on the frame, Check next", [](Learner& l) { return l.conversation.showMe(); },
       R"(Rod [1-3] now shows \d\.)", kFrameTask, FocusTarget::Check},
      {"right: the next task", [](Learner& l) { return l.conversation.check(""); },
       R"(Right! Task 2 of 10 Show \d on rod [1-3]\.)", kFrameTask, FocusTarget::BeadButton},
      rightUntilTheEnd(R"(Right! 9 of 10 right at the first try\.)", kLevelEnd),
      {"next level", [](Learner& l) { return l.conversation.nextLevel(12); },
       R"(Task 1 of 10 Show ([1-9]|1[0-5]) on rod ([1-9]|1[0-5])\.)", kFrameTask, FocusTarget::BeadButton, true}}},
    {"level_three_typed_labels_hidden",
     {{"start", [](Learner& l) { return l.conversation.startLevel(3, 5); },
       R"(Task 1 of 10 How much does rod \d+ show\?)", kTypedTask, FocusTarget::AnswerBox, true},
      {"View Answers: the box shows with the labels", [](Learner& l) { return l.conversation.viewAnswers(); },
       "Answers shown", kTypedTask, FocusTarget::Keep, false},
      {"Hide Answers: the box hides again", [](Learner& l) { return l.conversation.hideAnswers(); },
       "Answers hidden", kTypedTask, FocusTarget::Keep, true},
      {"wrong: the answer chosen to type over", kWrong, R"(Not yet: you wrote \d+; rod \d+ shows less\.)",
       kTypedTask, FocusTarget::AnswerBox, true},
      {"an empty answer is no try", [](Learner& l) { return l.conversation.check("  "); },
       "Type your answer in the box, then check it.", kTypedTask, FocusTarget::AnswerBox, true},
      {"Reset: the task goes on, nothing said", [](Learner& l) { return l.reset(); }, "", kTypedTask,
       FocusTarget::Keep, true},
      rightUntilTheEnd(R"(Right! 9 of 10 right at the first try\.)", kLevelEnd),
      {"again: the same level anew", [](Learner& l) { return l.conversation.again(6); },
       R"(Task 1 of 10 How much does rod \d+ show\?)", kTypedTask, FocusTarget::AnswerBox, true}}},
    {"last_level_has_no_next",
     {{"start", [](Learner& l) { return l.conversation.startLevel(6, 1); },
       R"(Task 1 of 10 Write \d+ in hexadecimal\.)", kTypedTask, FocusTarget::AnswerBox},
      {"HexaDecimal: the mode and the box said, the task helped", [](Learner& l) { return l.conversation.pressHexadecimal(); },
       R"(Hexadecimal, total [0-9A-F]+)", kTypedTask},
      {"Base 10", [](Learner& l) { return l.conversation.pressBase(); }, R"(Base 10, total \d+)", kTypedTask},
      rightUntilTheEnd(R"(Right! 9 of 10 right at the first try\.)", kLastLevelEnd),
      {"Next level does nothing", [](Learner& l) { return l.conversation.nextLevel(2); }, "", kLastLevelEnd}}},
    {"teacher_list",
     {{"start: the title, then the task", [](Learner& l) { return l.conversation.startList(weekThree()); },
       "\u2068Week 3\u2069: Task 1 of 2 Show 3 on rod 1\\.", kListFrameTask, FocusTarget::BeadButton},
      {"right: the next task", kRight, R"(Right! Task 2 of 2 How much does rod 2 show\?)", kListTypedTask,
       FocusTarget::AnswerBox, true},
      {"wrong", kWrong, R"(Not yet: you wrote 7; rod 2 shows less\.)", kListTypedTask, FocusTarget::AnswerBox, true},
      {"right: the end says the result line", kRight,
       "Right! \u2068Week 3\u2069: 1 of 2 right at the first try\\. Task 2: 2 tries\\.", kListEnd,
       FocusTarget::Again},
      {"Copy Result", [](Learner& l) { return l.conversation.copied(); }, R"(Copied\.)", kListEnd},
      {"again: the same list from its first task", [](Learner& l) { return l.conversation.again(3); },
       "\u2068Week 3\u2069: Task 1 of 2 Show 3 on rod 1\\.", kListFrameTask, FocusTarget::BeadButton},
      {"stop: the strip closes, the keyboard out of it", [](Learner& l) { return l.conversation.stop(); }, "", {},
       FocusTarget::OutOfStrip}}},
};

class ConversationTest : public testing::TestWithParam<Scenario> {};

TEST_P(ConversationTest, SaysShowsAndFocusesAsTheRoundGoes)
{
    // One learner for the whole scenario, so the round carries over from step to step.
    Learner learner;
    for (const Step& step : GetParam().steps) {
        // Adds the step's name to a failure, since all steps of a scenario share the same checks
        // below.
        SCOPED_TRACE(step.name);
        const Turn turn = step.act(learner);
        const StripScene scene = learner.conversation.scene();
        const std::string said = english(turn.said);
        // The whole sentence must match, so extra words before or after it fail the step.
        EXPECT_TRUE(std::regex_match(said, std::regex(step.said))) << said;
        EXPECT_EQ(shownParts(scene), step.shown);
        EXPECT_EQ(turn.focus, step.focus);
        EXPECT_EQ(scene.totalHidden, step.totalHidden);
        if (turn.focus == FocusTarget::BeadButton) {
            // The upper decks have commands 1 to 15 and the lower ones 16 to 30, rod by rod, while
            // task().rod counts from 0. Rod index 2 thus gives command 3, the upper beads of rod
            // 3.
            EXPECT_EQ(turn.focusCommand, learner.task().rod + 1);  // the named rod's upper beads
        }
        // The test for an open strip comes first because after Stop there may be no round to ask.
        // A finished round still has its strip open, but marks no rod (-1) and shows no progress,
        // which the other branch checks.
        if (scene.open && !learner.conversation.round()->finished()) {
            EXPECT_EQ(scene.markedRod, learner.task().rod);
            EXPECT_EQ(english(*scene.progress), english(progressPhrase(learner.conversation.round()->index(),
                                                                       learner.conversation.round()->taskCount())));
        } else {
            EXPECT_EQ(scene.markedRod, -1);
            EXPECT_FALSE(scene.progress);
        }
    }
}

// GoogleTest takes these names into the test's own name, so a scenario's name must be unique and
// made of letters, digits and underscores. The names of steps are only printed and may be free
// text.
INSTANTIATE_TEST_SUITE_P(Rounds, ConversationTest, testing::ValuesIn(kScenarios),
                         [](const auto& info) { return info.param.name; });

// Right, then wrong, then right gives 1 of 2 at the first try and 2 tries for task 2. The strip
// splits up what the turn says in one go: the score stands as the task, the full line as the
// result, and "Right!" as the feedback. The title is bare here, while the result line wraps it in
// isolating marks.
TEST(ConversationScene, ShowsWhatTheStripHoldsAtAListsEnd)
{
    Learner learner;
    learner.conversation.startList(weekThree());
    learner.answerRight();
    learner.answerWrong();
    learner.answerRight();
    const StripScene scene = learner.conversation.scene();
    EXPECT_TRUE(scene.teacherList);
    EXPECT_EQ(scene.title, "Week 3");
    EXPECT_EQ(english(scene.task), "1 of 2 right at the first try.");
    EXPECT_EQ(english(scene.result), "\u2068Week 3\u2069: 1 of 2 right at the first try. Task 2: 2 tries.");
    EXPECT_EQ(english(scene.feedback), "Right!");
}

TEST(ConversationScene, TheAnswerBoxIsClearedSelectedOrGivenTheAnswer)
{
    Learner learner;
    EXPECT_EQ(learner.conversation.startLevel(6, 4).answer, AnswerChange::Clear);
    EXPECT_EQ(learner.answerWrong().answer, AnswerChange::Select);
    // The second wrong try, after which Show me is offered.
    learner.answerWrong();
    const Turn shown = learner.conversation.showMe();
    EXPECT_EQ(shown.answer, AnswerChange::Set);
    EXPECT_EQ(shown.answerText, answerText(learner.task()));
    EXPECT_EQ(shown.focus, FocusTarget::AnswerBox);
    // The text that Show me put in the box is accepted as it stands, and the box is cleared for
    // the next task.
    EXPECT_EQ(learner.conversation.check(shown.answerText).answer, AnswerChange::Clear);
}

TEST(ConversationScene, AResetHandsOnWhatTheAnswerBoxHeld)
{
    Learner learner;
    // A level with typed answers, so there is a box whose text can be lost.
    learner.conversation.startLevel(6, 4);
    // A face whose box goes with its window hands over what it held, and gets it back.
    auto round = learner.conversation.takeRound("1C");
    learner.conversation.newFrame();
    const Turn resumed = learner.conversation.resume(std::move(round));
    EXPECT_EQ(resumed.answer, AnswerChange::Set);
    EXPECT_EQ(resumed.answerText, "1C");
    // The learner has heard the task already, so going on after a Reset says nothing.
    EXPECT_TRUE(resumed.said.empty());
    // A face whose box stays hands over nothing, and keeps its text.
    EXPECT_EQ(learner.reset().answer, AnswerChange::Keep);
}

// Level 3 asks what a rod shows, so the start must set the answer on the frame and hide that rod's
// label, which would give it away. Stop has to bring the label back.
TEST(ConversationScene, TheTaskStartsOnTheFrameAndStopGivesTheLabelsBack)
{
    Learner learner;
    const Turn start = learner.conversation.startLevel(3, 5);
    EXPECT_TRUE(start.frameMoved);
    // A copy, because the round that holds the task is gone after stop() and the rod is still
    // needed to look up its label.
    const Task task = learner.task();
    EXPECT_EQ(learner.conversation.state().rods[static_cast<std::size_t>(task.rod)].RodValue, task.answer);
    EXPECT_FALSE(learner.view.labelsVisible[static_cast<std::size_t>(task.rod)]);
    learner.conversation.stop();
    EXPECT_FALSE(learner.conversation.practising());
    EXPECT_TRUE(learner.view.labelsVisible[static_cast<std::size_t>(task.rod)]);
    EXPECT_FALSE(learner.conversation.scene().open);
}

// The frame's own sentences, after each press.
struct FrameCase {
    std::string name;
    std::function<Turn(Learner&)> act;
    // Compared as plain text and not as a pattern, so full stops and brackets stand for
    // themselves.
    std::string said;
};

std::ostream& operator<<(std::ostream& out, const FrameCase& frameCase)
{
    return out << frameCase.name;
}

class FrameWordsTest : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameWordsTest, SaysWhatThePressDid)
{
    Learner learner;
    // The total box is filled by hand, since the words for a change of mode read out what it
    // holds: the cases below expect "total 0".
    learner.view.text = "0";
    EXPECT_EQ(english(GetParam().act(learner).said), GetParam().said);
}

// Command 16 is the lower deck of rod 1 and command 3 the upper deck of rod 3, whose bead counts
// 5. Command 31 lies one past the last lower deck and must give an empty sentence.
INSTANTIATE_TEST_SUITE_P(
    Presses, FrameWordsTest,
    testing::Values(
        FrameCase{"lower_bead_with_its_label", [](Learner& l) { return l.conversation.pressBead(16); },
                  "1 of 5 lower beads at the beam, rod 1: 1"},
        FrameCase{"upper_bead_of_rod_three", [](Learner& l) { return l.conversation.pressBead(3); },
                  "1 of 2 upper beads at the beam, rod 3: 5"},
        FrameCase{"labels_hidden_give_nothing_away",
                  [](Learner& l) {
                      // The turn of this first press is dropped, so only the bead's words are
                      // compared. With the labels hidden they must leave out the rod's value.
                      l.conversation.hideAnswers();
                      return l.conversation.pressBead(16);
                  },
                  "1 of 5 lower beads at the beam"},
        FrameCase{"a_press_that_ends_hexadecimal",
                  [](Learner& l) {
                      // A bead pressed in hexadecimal puts the frame back to base 10, and the
                      // sentence has to say so at its end.
                      l.conversation.pressHexadecimal();
                      return l.conversation.pressBead(16);
                  },
                  "1 of 5 lower beads at the beam, rod 1: 1, Base 10"},
        FrameCase{"hexadecimal_and_the_box", [](Learner& l) { return l.conversation.pressHexadecimal(); },
                  "Hexadecimal, total 0"},
        FrameCase{"base_ten_and_the_box",
                  [](Learner& l) {
                      l.conversation.pressHexadecimal();
                      return l.conversation.pressBase();
                  },
                  "Base 10, total 0"},
        FrameCase{"a_command_out_of_range_says_nothing", [](Learner& l) { return l.conversation.pressBead(31); },
                  ""}),
    [](const auto& info) { return info.param.name; });

// These phrases are built from a command and a count of beads, without a conversation. Command 17
// is the lower deck of rod 2, as 17 - 15 = 2.
TEST(FrameWords, TheMarkedRodsDeckAndTheButtonsHelp)
{
    EXPECT_EQ(english(deckWithNotePhrase(16, 2)), "2 of 5 lower beads at the beam, the rod the task names");
    EXPECT_EQ(english(deckPhrase(1, 0)), "0 of 2 upper beads at the beam");
    EXPECT_EQ(english(beadButtonHelpPhrase(17)), "Moves one bead worth 1 on rod 2 from the right: towards the beam, then back");
}

} // namespace
