// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A practice round: ten tasks of one level, or a teacher's list, answered in order, each
// task's tries and help kept for the tally. No timer, nothing stored, no I/O.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board_state.h"
#include "checking.h"
#include "frame_moves.h"
#include "task.h"

// How a task of a round ended.
enum class TaskOutcome {
    Open,           // not answered right yet, answer not shown
    RightFirstTry,  // right at the first try, unhelped
    RightLater,     // right after one or more wrong tries, unhelped
    Helped,         // the answer was shown, or the hidden labels viewed, before it was right
};

// A round: ten tasks of one level, or a teacher's list, answered in order. A wrong try is
// every check that is not right, but an empty typed answer (nothing given) is no try.
class PracticeRound {
public:
    PracticeRound(int level, std::uint64_t seed);
    // A round of a teacher's list, as given (teacher_tasks.h gives only valid lists).
    // Throws std::invalid_argument for a list without tasks.
    explicit PracticeRound(TaskList list);

    int level() const { return m_level; }  // 0 for a teacher's list
    bool isTeacherList() const { return m_level == 0; }
    const std::string& title() const { return m_title; }  // a teacher's list's title
    const std::vector<Task>& tasks() const { return m_tasks; }
    int taskCount() const { return static_cast<int>(m_tasks.size()); }
    int index() const { return m_index; }  // the task at hand, 0-based; taskCount() when finished
    bool finished() const { return m_index >= static_cast<int>(m_tasks.size()); }
    const Task& task() const;              // the task at hand; not when finished
    TaskOutcome outcome(int index) const;  // any task's outcome so far
    int wrongTries() const { return m_wrongTries; }  // of the task at hand
    // Any task's tries so far: its wrong tries, and the right one once it was right
    // unhelped; whether its answer was shown by Show me.
    int tries(int index) const;
    bool answerShown(int index) const;

    // Checks the task at hand. The first right answer settles it; checks after that
    // report as usual and change nothing. No check is taken when finished (the verdict is
    // Unreadable, Empty).
    Verdict checkTyped(std::string_view text);
    Verdict checkFrame(const BoardState& state);

    // The learner viewed the rod labels. When the task at hand hides them and is open,
    // it will count as helped.
    void labelsViewed();
    // The learner switched the box to hexadecimal. For a task answered in hexadecimal by
    // typing the box is a converter: when the task is open, it will count as helped.
    void hexadecimalViewed();

    // "Show me" is offered after the second wrong try of an open task.
    bool mayShowAnswer() const;
    // Gives the answer and settles the task as helped. Only when mayShowAnswer(): else it
    // throws std::logic_error (a face offers "Show me" only when it may).
    Solution showAnswer(const BoardState& current);

    // Goes on to the next task once the one at hand is settled; false (nothing changes)
    // while it is open or the round is finished.
    bool next();

    // The tally: "8 of 10 right at the first try."
    int rightAtFirstTry() const;
    int helpedCount() const;

private:
    Verdict settle(Verdict verdict);
    static Verdict nothingChecked();

    int m_level;
    std::string m_title;
    std::vector<Task> m_tasks;
    std::vector<TaskOutcome> m_outcomes;
    std::vector<int> m_tries;
    std::vector<bool> m_shown;
    int m_index = 0;
    int m_wrongTries = 0;
    bool m_labelsViewed = false;
};
