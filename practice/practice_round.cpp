// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A practice round's course: each task checked, helped or shown, and the tally.

#include "practice_round.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "frame_moves.h"
#include "task_making.h"

namespace {

// Leads a learner through a fixed row of tasks, one at a time, and records how each was settled. A
// check passes through the free checkTyped or checkFrame into settle, which updates the current
// task's outcome and tries. Wrong tries and the help flag belong to the current task and are
// cleared by next, which moves on only from a settled task.
std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

} // namespace

PracticeRound::PracticeRound(int level, std::uint64_t seed)
    : m_level(level), m_tasks(makeRound(level, seed)),
      m_outcomes(m_tasks.size(), TaskOutcome::Open), m_tries(m_tasks.size(), 0), m_shown(m_tasks.size(), false)
{
}

// Sizes come from m_tasks since the list's own vector has been moved from, so m_tasks must be
// declared ahead of the vectors sized by it.
PracticeRound::PracticeRound(TaskList list)
    : m_level(0), m_title(std::move(list.title)), m_tasks(std::move(list.tasks)),
      m_outcomes(m_tasks.size(), TaskOutcome::Open), m_tries(m_tasks.size(), 0), m_shown(m_tasks.size(), false)
{
    if (m_tasks.empty()) {
        throw std::invalid_argument("a round needs a task");
    }
}

const Task& PracticeRound::task() const
{
    return m_tasks.at(at(m_index));
}

TaskOutcome PracticeRound::outcome(int index) const
{
    // A negative index becomes a huge one in the cast, so at() throws for it as well.
    return m_outcomes.at(at(index));
}

int PracticeRound::tries(int index) const
{
    return m_tries.at(at(index));
}

bool PracticeRound::answerShown(int index) const
{
    return m_shown.at(at(index));
}

Verdict PracticeRound::settle(Verdict verdict)
{
    TaskOutcome& outcome = m_outcomes[at(m_index)];
    if (outcome != TaskOutcome::Open) {
        return verdict;
    }
    if (verdict.isRight()) {
        // Help outweighs the number of tries: a first answer that is right after viewing labels is
        // Helped, not RightFirstTry.
        outcome = m_labelsViewed ? TaskOutcome::Helped
                  : m_wrongTries == 0 ? TaskOutcome::RightFirstTry
                                      : TaskOutcome::RightLater;
        m_tries[at(m_index)] = m_wrongTries + 1;
    } else if (!(verdict.kind == VerdictKind::Unreadable && verdict.problem == AnswerProblem::Empty)) {
        ++m_wrongTries;
        m_tries[at(m_index)] = m_wrongTries;
    }
    return verdict;
}

Verdict PracticeRound::checkTyped(std::string_view text)
{
    return finished() ? nothingChecked() : settle(::checkTyped(task(), text));
}

Verdict PracticeRound::checkFrame(const BoardState& state)
{
    return finished() ? nothingChecked() : settle(::checkFrame(task(), state));
}

Verdict PracticeRound::nothingChecked()
{
    Verdict none;
    none.kind = VerdictKind::Unreadable;
    none.problem = AnswerProblem::Empty;
    return none;
}

void PracticeRound::labelsViewed()
{
    if (!finished() && !task().labelsShown && m_outcomes[at(m_index)] == TaskOutcome::Open) {
        m_labelsViewed = true;
    }
}

// Decimal tasks and tasks set on the frame are left out, so hexadecimal readouts do not count as
// help there.
void PracticeRound::hexadecimalViewed()
{
    if (!finished() && task().way == AnswerWay::Typed && task().base == AnswerBase::Hexadecimal &&
        m_outcomes[at(m_index)] == TaskOutcome::Open) {
        m_labelsViewed = true;
    }
}

bool PracticeRound::mayShowAnswer() const
{
    return !finished() && m_outcomes[at(m_index)] == TaskOutcome::Open && m_wrongTries >= 2;
}

Solution PracticeRound::showAnswer(const BoardState& current)
{
    // Checked before any change, so a refused call leaves the tally as it was.
    if (!mayShowAnswer()) {
        throw std::logic_error("the answer is shown only after the second wrong try");
    }
    m_outcomes[at(m_index)] = TaskOutcome::Helped;
    m_shown[at(m_index)] = true;
    return solve(task(), current);
}

bool PracticeRound::next()
{
    if (finished() || m_outcomes[at(m_index)] == TaskOutcome::Open) {
        return false;
    }
    // After the last task this still returns true; callers learn of the end from finished().
    ++m_index;
    m_wrongTries = 0;
    m_labelsViewed = false;
    return true;
}

int PracticeRound::rightAtFirstTry() const
{
    return static_cast<int>(std::count(m_outcomes.begin(), m_outcomes.end(), TaskOutcome::RightFirstTry));
}

int PracticeRound::helpedCount() const
{
    return static_cast<int>(std::count(m_outcomes.begin(), m_outcomes.end(), TaskOutcome::Helped));
}
