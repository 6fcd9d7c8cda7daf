// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The step player (step_player.h): one set of rules for every step of every lesson.

#include "step_player.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstddef>

#include "answer_reading.h"
#include "board.h"
#include "lesson_book.h"
#include "lesson_words.h"
#include "readouts.h"
#include "silent_view.h"

namespace {

std::size_t at(int rod)
{
    return static_cast<std::size_t>(rod);
}

// Counter 0 is the deck at rest and has no entry of its own, so the table is read one place back:
// counter 3 reads cycle[2].
template <std::size_t N>
int deckValue(const std::array<CycleStep, N>& cycle, int counter)
{
    return counter == 0 ? 0 : cycle[static_cast<std::size_t>(counter - 1)].value;
}

// The fewest clicks that take a deck from `counter` to one showing `value`; -1: none does.
template <std::size_t N>
int clicksToValue(const std::array<CycleStep, N>& cycle, int counter, int value)
{
    const int length = static_cast<int>(N);
    // Trying the counts upward makes the first hit the fewest clicks, 0 if the deck shows the
    // value already. The remainder carries the counter past the cycle's end to rest.
    for (int clicks = 0; clicks < length; ++clicks) {
        if (deckValue(cycle, (counter + clicks) % length) == value) {
            return clicks;
        }
    }
    return -1;
}

// The clicks that take a deck from `from` to exactly `to`, round its cycle.
int clicksToCounter(int from, int to, int length)
{
    // Clicks only move forward, and in C++ the remainder of a negative number is negative, hence
    // the added length: from 7 to 2 in a cycle of 10, -5 becomes 5 clicks.
    return ((to - from) % length + length) % length;
}

const RodGoal* goalOf(const LessonStep& step, int rod)
{
    for (const RodGoal& goal : step.goal) {
        if (goal.rod == rod) {
            return &goal;
        }
    }
    return nullptr;
}

bool deckInUse(StepDecks decks, bool upper)
{
    return decks == StepDecks::Both || (decks == StepDecks::Upper) == upper;
}

void clickSilentlyTimes(BoardState& state, BoardView& view, int command, int times)
{
    SilentView silent(view);
    for (int i = 0; i < times; ++i) {
        CommandClick(state, silent, command);
    }
}

bool goalsMet(const LessonStep& step, const BoardState& state)
{
    // Only the rod's number counts, not how its decks make it up: 5 may be 0 + 5 or 5 + 0.
    return std::all_of(step.goal.begin(), step.goal.end(),
                       [&](const RodGoal& goal) { return state.rods[at(goal.rod)].RodValue == goal.value; });
}

} // namespace

RodMoves movesTo(const RodState& rod, int value, StepDecks decks)
{
    RodMoves best;
    // Splits the value between the decks: upper gives 0, 5 or 10, lower the remaining 0 to 5. A 7
    // has one split, 5 + 2, while 5 has two, 0 + 5 and 5 + 0; 16 has none and stays not possible.
    for (int upper = 0; upper <= 10; upper += 5) {
        const int lower = value - upper;
        if (lower < 0 || lower > 5) {
            continue;
        }
        // A deck the step leaves out cannot be clicked, so a split counts only if that deck shows
        // its share already.
        if (!deckInUse(decks, true) && upper != rod.UpperValue) {
            continue;
        }
        if (!deckInUse(decks, false) && lower != rod.LowerValue) {
            continue;
        }
        const int up = clicksToValue(kUpperCycle, rod.UpperClicks, upper);
        const int down = clicksToValue(kLowerCycle, rod.LowerClicks, lower);
        if (up < 0 || down < 0) {
            continue;
        }
        // Only a strictly smaller total replaces the best, so at a tie the split with the smaller
        // upper part stays.
        if (!best.possible || up + down < best.total()) {
            best = RodMoves{true, up, down};
        }
    }
    return best;
}

BoardState stepStartState(const LessonStep& step)
{
    BoardState state{};
    for (const RodStart& start : step.start) {
        RodState& rod = state.rods[at(start.rod)];
        rod.UpperClicks = static_cast<std::int16_t>(start.upperClicks);
        rod.LowerClicks = static_cast<std::int16_t>(start.lowerClicks);
        rod.UpperValue = static_cast<std::int16_t>(deckValue(kUpperCycle, start.upperClicks));
        rod.LowerValue = static_cast<std::int16_t>(deckValue(kLowerCycle, start.lowerClicks));
        rod.RodValue = static_cast<std::int16_t>(rod.UpperValue + rod.LowerValue);
    }
    for (const RodState& rod : state.rods) {
        state.Total += rod.RodValue;
    }
    return state;
}

StepPlayer::StepPlayer(int lesson) : m_lesson(lesson)
{
    lessonOf(lesson);  // throws for a lesson the book has not
}

const Lesson& StepPlayer::data() const
{
    return lessonOf(m_lesson);
}

int StepPlayer::stepCount() const
{
    return static_cast<int>(data().steps.size());
}

// The index stays valid after the end as well, because next() leaves m_step on the last step when
// it sets m_finished.
const LessonStep& StepPlayer::step() const
{
    return data().steps[at(m_step)];
}

int StepPlayer::markedRod() const
{
    return m_finished ? -1 : step().markedRod;
}

std::vector<Phrase> StepPlayer::stepSaid() const
{
    if (m_finished) {
        return {lessonPhrase(data().learned)};
    }
    return {stepProgressPhrase(m_lesson, m_step, stepCount()), lessonPhrase(step().sentence)};
}

void StepPlayer::setStart(BoardState& state, BoardView& view, bool hexadecimalShown) const
{
    const LessonStep& here = step();
    const BoardState start = stepStartState(here);
    bool clicked = false;
    for (int rod = 0; rod < kRodCount; ++rod) {
        const RodState& from = state.rods[at(rod)];
        const RodState& to = start.rods[at(rod)];
        const int upper = clicksToCounter(from.UpperClicks, to.UpperClicks, static_cast<int>(kUpperCycle.size()));
        const int lower = clicksToCounter(from.LowerClicks, to.LowerClicks, static_cast<int>(kLowerCycle.size()));
        // Commands 1 to kRodCount are the upper decks and the next kRodCount the lower ones: with
        // 15 rods, rod 2 has commands 3 and 18.
        clickSilentlyTimes(state, view, rod + 1, upper);
        clickSilentlyTimes(state, view, rod + 1 + kRodCount, lower);
        clicked = clicked || upper > 0 || lower > 0;
    }
    // A click writes the readouts in decimal; without one, they are written so here, which
    // also gives the box back the rods' sum after a number typed into it.
    if (!clicked || hexadecimalShown) {
        ComBase_Click(state, view);
    }
    // Must follow the clicks and the decimal reset above, since either would turn the readouts
    // back to decimal.
    if (here.hexadecimal) {
        ComHex_Click(state, view);
    }
    if (here.labelsShown) {
        ComView_Click(view);
    } else {
        ComHide_Click(view);
    }
}

// The one place where a step becomes done, whether by a bead, a button, a typed answer or the last
// of Show me's moves. Setting m_done is what lets next() go on.
StepAnswer StepPlayer::doneAnswer()
{
    m_done = true;
    m_shown.clear();
    StepAnswer answer;
    answer.answered = true;
    answer.stepDone = true;
    answer.said = {lessonPhrase(step().done)};
    m_feedback = answer.said;
    return answer;
}

StepAnswer StepPlayer::beadPressed(BoardState& state, BoardView& view, int command, const BoardState& before,
                                   const std::string& boxBefore, bool wasHexadecimal)
{
    // Cleared before any test, so even a press that gets no answer stops Show me: its queued moves
    // were worked out for the frame before this press.
    m_shown.clear();
    StepAnswer answer;
    if (m_finished || command < 1 || command > 2 * kRodCount) {
        return answer;  // the frame's own words
    }
    const LessonStep& here = step();
    if (m_done && here.deed != StepDeed::SetRods) {
        return answer;  // the step's button was pressed: the beads are the learner's again
    }
    const int rod = rodOfCommand(command);
    const bool upper = isUpperCommand(command);
    const RodGoal* goal = goalOf(here, rod);
    answer.answered = true;
    // The first three cases refuse the press, from the broadest reason to the narrowest, and fall
    // through to the put-back at the end. The last two return and leave the bead where it is.
    if (here.deed != StepDeed::SetRods) {
        answer.said = {noBeadsPhrase(here.deed)};
    } else if (goal == nullptr) {
        answer.said = {otherRodPhrase(rod, here.markedRod >= 0 ? here.markedRod : here.goal.front().rod)};
    } else if (!deckInUse(here.decks, upper)) {
        answer.said = {otherDeckPhrase(upper)};
    } else if (goalsMet(here, state)) {
        return doneAnswer();
    } else {
        // A step done is undone by a bead that takes its rod off the goal again.
        m_done = false;
        const int value = state.rods[at(rod)].RodValue;
        const int was = before.rods[at(rod)].RodValue;
        const RodMoves now = movesTo(state.rods[at(rod)], goal->value, here.decks);
        const RodMoves then = movesTo(before.rods[at(rod)], goal->value, here.decks);
        // Toward: fewer clicks left, and the rod's number no further from the goal's.
        const bool nearer = std::abs(value - goal->value) <= std::abs(was - goal->value);
        // A goal out of reach before and within reach now counts as toward. The distance matters
        // too: with goal 2, going from 3 to 4 is past it, even if fewer clicks remain round the
        // cycle.
        if (now.possible && (!then.possible || now.total() < then.total()) && nearer) {
            answer.said = {towardPhrase(rod, value, now.total())};
        } else {
            answer.said = {pastPhrase(rod, value, goal->value, here.decks)};
        }
        m_feedback = answer.said;
        return answer;
    }
    // The bead goes back: the rest of its deck's cycle brings the counter round to where it
    // was, then the mode and the box as they were.
    const int length = static_cast<int>(upper ? kUpperCycle.size() : kLowerCycle.size());
    // The press itself was one click, so length - 1 more complete the round: nine in a cycle of
    // 10. m_done is not touched, so a done step stays done.
    clickSilentlyTimes(state, view, command, length - 1);
    if (wasHexadecimal) {
        SilentView silent(view);
        ComHex_Click(state, silent);
    }
    // Comes after the clicks, which write the rods' sum into the box and would overwrite the text.
    view.setTextBinText(boxBefore);
    // Total may hold a number from the box instead of the rods' sum, as the test in
    // buttonPressed() shows, so clicking back alone may not restore it.
    state.Total = before.Total;
    answer.frameMoved = true;
    m_feedback = answer.said;
    return answer;
}

StepAnswer StepPlayer::buttonPressed(StepDeed button, const BoardState& state, bool hexadecimal,
                                     const std::string& boxBefore)
{
    m_shown.clear();
    StepAnswer answer;
    if (m_finished || m_done || step().deed != button) {
        return answer;
    }
    const LessonStep& here = step();
    // A boxNumber below 0 sets no particular number. With boxNumber 255, a Total of 25 is answered
    // as wrong, quoting the text from before the press, as the press may have rewritten the box.
    if (button == StepDeed::PressHexadecimal && here.boxNumber >= 0 && (!hexadecimal || state.Total != here.boxNumber)) {
        answer.answered = true;
        answer.said = {wrongBoxPhrase(boxBefore, here.boxNumber)};
        m_feedback = answer.said;
        return answer;
    }
    if (button == StepDeed::PressHexadecimal && !hexadecimal) {
        return answer;  // the box held no number: the frame's own words say nothing changed
    }
    return doneAnswer();
}

StepAnswer StepPlayer::check(std::string_view typed)
{
    m_shown.clear();
    StepAnswer answer;
    if (m_finished || m_done || step().deed != StepDeed::AnswerInStrip) {
        return answer;
    }
    const ReadAnswer read = readAnswer(typed, AnswerBase::Decimal);
    // Leading zeros do not matter: "07" reads as 7. An unreadable text such as "0x12" gets the
    // same hint as a wrong number; only an empty one has words of its own.
    if (read.problem == AnswerProblem::None && read.value == static_cast<std::uint32_t>(step().answer)) {
        return doneAnswer();
    }
    answer.answered = true;
    answer.said = {read.problem == AnswerProblem::Empty ? emptyAnswerPhrase() : lessonPhrase(step().hint)};
    m_feedback = answer.said;
    return answer;
}

std::vector<ShownMove> StepPlayer::showMe(const BoardState& state, const std::string& boxText)
{
    m_shown.clear();
    if (m_finished || m_done) {
        return {};
    }
    const LessonStep& here = step();
    std::vector<ShownMove> moves;
    switch (here.deed) {
    case StepDeed::SetRods: {
        const BoardState start = stepStartState(here);
        // Every other rod back to its start first (a rod the step does not ask for), then the
        // goal rods, each upper deck before its lower one.
        for (const bool goals : {false, true}) {
            for (int rod = 0; rod < kRodCount; ++rod) {
                const RodGoal* goal = goalOf(here, rod);
                if ((goal != nullptr) != goals) {
                    continue;
                }
                const RodState& now = state.rods[at(rod)];
                // A goal rod keeps to the step's decks, while a rod going back may use both. If
                // the number cannot be reached, both counts are 0 and no move is added.
                const RodMoves rodMoves = goal != nullptr ? movesTo(now, goal->value, here.decks)
                                                          : movesTo(now, start.rods[at(rod)].RodValue, StepDecks::Both);
                moves.insert(moves.end(), static_cast<std::size_t>(rodMoves.upper), ShownMove{ShownMove::Kind::Bead, rod + 1, {}});
                moves.insert(moves.end(), static_cast<std::size_t>(rodMoves.lower),
                             ShownMove{ShownMove::Kind::Bead, rod + 1 + kRodCount, {}});
            }
        }
        break;
    }
    case StepDeed::PressHexadecimal:
        // Compared as text, so "0255" is typed anew as "255". The typing has to come before the
        // Hexadecimal press, which works on what the box holds.
        if (here.boxNumber >= 0 && boxText != std::to_string(here.boxNumber)) {
            moves.push_back({ShownMove::Kind::TypeInBox, 0, std::to_string(here.boxNumber)});
        }
        moves.push_back({ShownMove::Kind::Hexadecimal, 0, {}});
        break;
    case StepDeed::PressBase:
        moves.push_back({ShownMove::Kind::Base, 0, {}});
        break;
    case StepDeed::HideAnswers:
        moves.push_back({ShownMove::Kind::HideAnswers, 0, {}});
        break;
    case StepDeed::ViewAnswers:
        moves.push_back({ShownMove::Kind::ViewAnswers, 0, {}});
        break;
    case StepDeed::AnswerInStrip:
        moves.push_back({ShownMove::Kind::Answer, 0, std::to_string(here.answer)});
        break;
    }
    m_shown.assign(moves.begin(), moves.end());
    m_feedback = {watchPhrase()};
    return moves;
}

// A caller must not report these moves to beadPressed() or buttonPressed(): both empty the queue,
// and the moves still waiting would be lost.
StepPlayer::ShownStep StepPlayer::nextShownMove(BoardState& state, BoardView& view)
{
    ShownStep shown;
    if (m_shown.empty()) {
        return shown;
    }
    shown.made = true;
    shown.move = m_shown.front();
    m_shown.pop_front();
    switch (shown.move.kind) {
    case ShownMove::Kind::Bead:
        CommandClick(state, view, shown.move.command);
        break;
    case ShownMove::Kind::Hexadecimal:
        ComHex_Click(state, view);
        break;
    case ShownMove::Kind::Base:
        ComBase_Click(state, view);
        break;
    case ShownMove::Kind::HideAnswers:
        ComHide_Click(view);
        break;
    case ShownMove::Kind::ViewAnswers:
        ComView_Click(view);
        break;
    case ShownMove::Kind::TypeInBox:
        view.setTextBinText(shown.move.text);
        break;
    case ShownMove::Kind::Answer:
        break;  // the face sets the strip's answer box
    }
    shown.more = !m_shown.empty();
    // The step counts as done once the queue runs out; the goals are not tested again.
    if (!shown.more) {
        shown.answer = doneAnswer();
    }
    return shown;
}

bool StepPlayer::next()
{
    if (m_finished || !m_done) {
        return false;
    }
    m_shown.clear();
    m_feedback.clear();
    // With four steps, m_step 3 is the last: 3 + 1 reaches 4, so the lesson ends and m_step stays
    // at 3 for step() and back().
    if (m_step + 1 >= stepCount()) {
        m_finished = true;
    } else {
        ++m_step;
        m_done = false;
    }
    return true;
}

bool StepPlayer::back()
{
    if (!m_finished && m_step == 0) {
        return false;
    }
    m_shown.clear();
    m_feedback.clear();
    // next() left m_step on the last step, so leaving the end needs no change of index.
    if (m_finished) {
        m_finished = false;
    } else {
        --m_step;
    }
    m_done = false;
    return true;
}

bool StepPlayer::again()
{
    if (m_finished) {
        return false;
    }
    m_shown.clear();
    m_feedback.clear();
    m_done = false;
    return true;
}
