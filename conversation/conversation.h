// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversation between the learner and the frame, for both faces: every action of the
// learner (a bead press, a side button, a practice round's start, check, Show me, next,
// again, end) goes here, and what comes back is all a face shows and says of it: the frame
// moved through the face's BoardView, the strip as it now is (StripScene), the sentences said
// in order and where the keyboard goes (Turn). A face decides none of it; it draws the scene,
// says the phrases translated and joined by one blank, and moves the focus.

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board_state.h"
#include "board_view.h"
#include "practice_round.h"
#include "practice_words.h"
#include "step_player.h"
#include "task.h"

// A practice round with what the strip said last of it: what a Reset hands from one window to
// the next (the desktop makes a new window; the round goes on in it).
struct RoundInProgress {
    PracticeRound round;
    std::vector<Phrase> feedback;  // the last check's or Show me's words; none yet: empty
    std::string typed;             // what the answer box held, for a face whose box goes too
};

// The strip as it is after an action.
struct StripScene {
    bool open = false;         // a round runs: the strip shows below the frame
    bool teacherList = false;  // with a teacher's list's rows (title row, result line)
    bool lesson = false;       // a lesson's strip: its step's sentence in two lines, its buttons
    std::string title;         // the list's title as the teacher typed it ("" when none), to be
                               // shown isolated in the direction of its own writing
    Phrase task;               // the task, or the tally at the round's end; a lesson's step, or its end
    std::optional<Phrase> progress;   // "Task 3 of 10", "Lesson 1, step 2 of 3"; none at the end
    std::vector<Phrase> feedback;     // the last check's or Show me's words, joined by a blank
    std::vector<Phrase> result;       // a teacher's list's end: its result line, in the feedback's place
    std::array<bool, kStripControlCount> shown{};  // by StripControl
    int markedRod = -1;        // the rod the task names, marked under its label; -1: none
    bool totalHidden = false;  // the total box hides with the labels while a task hides them

    bool isShown(StripControl part) const { return shown[stripSlot(part)]; }
};

// Where the keyboard goes after an action.
enum class FocusTarget {
    Keep,        // where it is
    AnswerBox,   // the answer box (its text chosen when Turn::answer says Select)
    Check,
    Again,       // Practise again, at the round's end
    BeadButton,  // Turn::focusCommand: the named rod's upper bead button (a lesson's step: the deck it uses)
    Next,        // a lesson's Next, once its step is done
    NextLesson,  // a lesson's end: Next lesson (after the last lesson, Practise this)
    PractiseThis,
    ModeButton,  // the one of HexaDecimal and Base 10 that shows
    HideAnswers,
    ViewAnswers,
    TotalBox,    // the box at the right, where a number may be typed
    OutOfStrip,  // the strip goes: where the keyboard was before the menu, unless that was in
                 // the strip (or nowhere); then the window's first control, kFirstFocus
};

// Show me in a lesson: the pause between two of its moves, which the face waits before
// asking for the next (Conversation::showNextMove), so that a child can follow each bead.
inline constexpr int kShownMovePauseMs = 500;

// What becomes of the answer box's text.
enum class AnswerChange { Keep, Clear, Select, Set };

struct Turn {
    std::vector<Phrase> said;  // said in this order, joined by one blank; none: nothing said
    FocusTarget focus = FocusTarget::Keep;
    int focusCommand = 0;      // FocusTarget::BeadButton: Command 1..30
    AnswerChange answer = AnswerChange::Keep;
    std::string answerText;    // AnswerChange::Set
    bool frameMoved = false;   // beads moved without a press: every bead button's deck to be read again
    bool stripChanged = false; // the scene differs: to be drawn again
    bool moreMoves = false;    // Show me in a lesson: another move follows, kShownMovePauseMs on
    bool frameWords = false;   // the frame's own sentences (a press, a mode, Hide and View Answers):
                               // for a screen reader; the computer's voice reads aloud the rest
};

class Conversation : private BoardView {
public:
    // `face` is the face's frame: the beads, labels, box and mode controls it draws.
    explicit Conversation(BoardView& face);
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    const BoardState& state() const { return m_state; }
    bool labelShown(int rod) const { return m_labelShown[static_cast<std::size_t>(rod)]; }
    const std::string& labelCaption(int rod) const { return m_labelCaption[static_cast<std::size_t>(rod)]; }
    bool hexadecimal() const { return m_hexadecimal; }
    // The box's number as the face's box reads it now.
    std::string totalText() const { return m_face.textBinText(); }

    // ---- The frame ----
    // A fresh frame, as a new window starts: every counter and value 0, labels shown, decimal.
    // A round that runs keeps running: resume() sets its task's start again.
    void newFrame();
    Turn pressBead(int command);  // Command1..Command30; others do nothing
    Turn pressHexadecimal();
    Turn pressBase();
    Turn viewAnswers();
    Turn hideAnswers();

    // ---- Practice ----
    bool practising() const { return m_round != nullptr; }
    bool taskOpen() const { return m_round != nullptr && !m_round->round.finished(); }
    const PracticeRound* round() const { return m_round ? &m_round->round : nullptr; }
    const RoundInProgress* progress() const { return m_round.get(); }
    // The strip as the round now is (closed while none runs).
    StripScene scene() const;

    // A round of `level` from `seed`, or of a teacher's list (a valid one), in place of any:
    // its first task set on the frame and said (a list's title first).
    Turn startLevel(int level, std::uint64_t seed);
    Turn startList(TaskList list);
    // Practise again: the same level from `seed`, or the same list from its first task.
    Turn again(std::uint64_t seed);
    // Next level: a round of the level after this one, from `seed`.
    Turn nextLevel(std::uint64_t seed);
    // Check: a typed task's answer `typed`, a task set on the frame the frame as it is. Right:
    // the next task set on the frame and said, or at the end the tally (a teacher's list: its
    // result line).
    Turn check(std::string_view typed);
    // Show me, where it is offered: a task set on the frame gets its answer set on the frame,
    // a typed one its answer in the box.
    Turn showMe();
    // Copy Result, at a teacher's list's end: the line copied (resultPhrases) and said.
    Turn copied();
    // Stop practising: the strip and the mark go, the labels and the box show.
    Turn stop();

    // The round handed to another window on a Reset, and taken up there: the task at hand's
    // start set again on this fresh frame; nothing said, the task is not new. A face whose
    // answer box goes with its window hands over what the box held (`typed`), and resume()
    // gives it back to the new box; a face whose box stays hands over nothing, and keeps it.
    std::unique_ptr<RoundInProgress> takeRound(std::string typed = {});
    Turn resume(std::unique_ptr<RoundInProgress> round);

    // ---- Lessons ----
    // A lesson is a round of its own kind: while it runs no practice round does. Its strip
    // shows the step, Show me, Back, Again and, once the step is done, Next; at its end what
    // the learner can now do, Next lesson and Practise this. Every move on the frame (a bead
    // press, a side button) and Check are answered by the lesson; Show me plays the step's
    // moves one at a time (Turn::moreMoves, showNextMove); nothing moves on by itself.
    bool inLesson() const { return m_lesson != nullptr; }
    const StepPlayer* lesson() const { return m_lesson.get(); }
    // Lesson `number` (1..kLessonCount) from its first step, in place of any round or lesson.
    Turn startLesson(int number);
    // Show me's next move on the frame, while Turn::moreMoves said one follows; after the
    // last, the step is done. Nothing when none is queued (a move of the learner's stops them).
    Turn showNextMove();
    Turn nextStep();
    Turn backStep();
    Turn stepAgain();
    Turn nextLesson();
    // The practice level the lesson teaches for, from `seed`; the lesson ends.
    Turn practiseThis(std::uint64_t seed);
    // The lesson handed to another window on a Reset, and taken up there: its step from its start.
    std::unique_ptr<StepPlayer> takeLesson();
    Turn resumeLesson(std::unique_ptr<StepPlayer> lesson);

private:
    // BoardView, in front of the face's: remembers what the labels and mode show.
    void setBeadTop(BeadArray array, int index, float top) override;
    void setLabelCaption(int rod, const std::string& caption) override;
    std::string textBinText() const override;
    void setTextBinText(const std::string& text) override;
    void setModeControlVisible(ModeControl control, bool visible) override;
    void setLabelVisible(int rod, bool visible) override;
    void beep() override;

    Turn begin(std::unique_ptr<RoundInProgress> round, std::vector<Phrase> said);
    void setTaskStart();
    // The phrases that bring in the task at hand: its progress and the task.
    std::vector<Phrase> taskSaid() const;
    void focusTask(Turn& turn) const;
    StripScene lessonScene() const;
    // The lesson's step at hand set on the frame and said, its strip drawn again.
    Turn beginStep();
    void focusStep(Turn& turn) const;
    // The lesson's answer to a move made, in place of the frame's own words when it has one.
    void answerInLesson(Turn& turn, const StepAnswer& answer);

    BoardView& m_face;
    BoardState m_state;
    std::array<bool, kRodCount> m_labelShown{};
    std::array<std::string, kRodCount> m_labelCaption{};
    bool m_hexadecimal = false;
    std::unique_ptr<RoundInProgress> m_round;
    std::unique_ptr<StepPlayer> m_lesson;
};
