// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The one step player: it plays any lesson of the book (lesson_book.h) on the frame, a step
// at a time. It sets a step's start, answers every move the learner makes (a bead press, a
// side button, an answer typed into the strip) with the words of lesson_words.h, putting back
// a bead that the step does not ask for, gives Show me's moves one at a time, and steers
// (Next once the step is done, Back, Again). Nothing moves on by itself.

#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "board_state.h"
#include "board_view.h"
#include "lesson.h"
#include "practice_words.h"

// One of Show me's moves, made as the learner would make it.
struct ShownMove {
    enum class Kind { Bead, Hexadecimal, Base, HideAnswers, ViewAnswers, TypeInBox, Answer };
    Kind kind = Kind::Bead;
    int command = 0;   // Bead: Command 1..30
    std::string text;  // TypeInBox: the box's new text; Answer: the strip's answer box's
    bool operator==(const ShownMove&) const = default;
};

// What the player makes of a move.
struct StepAnswer {
    bool answered = false;      // the lesson answers it (`said`); else the frame's own words do
    std::vector<Phrase> said;
    bool frameMoved = false;    // beads moved without a press of the learner's (a bead went back)
    bool stepDone = false;      // this move did the step
};

// The fewest clicks that take `rod` to `value` using `decks`: how many on each deck, or
// possible false where the decks cannot show it (a deck not in use keeps its value).
struct RodMoves {
    bool possible = false;
    int upper = 0;
    int lower = 0;
    int total() const { return upper + lower; }
};
RodMoves movesTo(const RodState& rod, int value, StepDecks decks);

// The frame as `step` starts it: the counters of its rods (every other rod at rest), Total
// the rods' sum.
BoardState stepStartState(const LessonStep& step);

class StepPlayer {
public:
    explicit StepPlayer(int lesson);  // 1..kLessonCount

    int lesson() const { return m_lesson; }
    const Lesson& data() const;
    int stepIndex() const { return m_step; }
    int stepCount() const;
    // The step at hand; at the lesson's end, its last.
    const LessonStep& step() const;
    bool stepDone() const { return m_done; }
    // Past the last step: the lesson's end, with what the learner can now do.
    bool finished() const { return m_finished; }
    // The rod the step marks, -1 at the end or when none.
    int markedRod() const;
    // The last answer, shown in the strip until the next move.
    const std::vector<Phrase>& feedback() const { return m_feedback; }
    // What is said as the step at hand comes (its progress and sentence), or the end's words.
    std::vector<Phrase> stepSaid() const;
    bool showingMoves() const { return !m_shown.empty(); }

    // Sets the frame as the step starts, silently: the rods' counters (a deck that shows the
    // same beads on its way back looks the same, and its next click differs), the readouts'
    // mode, the box the rods' sum, the labels shown or hidden. `hexadecimalShown`: whether the
    // readouts show hexadecimal now.
    void setStart(BoardState& state, BoardView& view, bool hexadecimalShown) const;

    // A bead press, already made (`before` and `boxBefore`: the frame and the box just
    // before it, `wasHexadecimal` the mode): answered, and put back where the step does not
    // ask for it. A bead that takes a done step's rod off its goal undoes the step.
    StepAnswer beadPressed(BoardState& state, BoardView& view, int command, const BoardState& before,
                           const std::string& boxBefore, bool wasHexadecimal);
    // A side button pressed, its work already done: `hexadecimal` the mode now, `boxBefore`
    // what the box held before the press.
    StepAnswer buttonPressed(StepDeed button, const BoardState& state, bool hexadecimal, const std::string& boxBefore);
    // Check, with what the strip's answer box holds.
    StepAnswer check(std::string_view typed);

    // Show me: the moves that do the step from the frame as it is (`boxText`: the box's text),
    // queued; each nextShownMove() makes one on the frame (a bead with its click) and says
    // whether more follow; after the last one the step is done.
    std::vector<ShownMove> showMe(const BoardState& state, const std::string& boxText);
    struct ShownStep {
        bool made = false;       // a move was made (none queued: nothing)
        ShownMove move;
        bool more = false;       // another follows
        StepAnswer answer;       // after the last: the step done
    };
    ShownStep nextShownMove(BoardState& state, BoardView& view);

    // Steering: each stops Show me's moves. Next only once the step is done; Back from the
    // second step on, and from the end to the last step; Again from a step's start.
    bool next();
    bool back();
    bool again();

private:
    StepAnswer doneAnswer();

    int m_lesson;
    int m_step = 0;
    bool m_done = false;
    bool m_finished = false;
    std::vector<Phrase> m_feedback;
    std::deque<ShownMove> m_shown;
};
