// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "answer_reading.h"
#include "board_state.h"
#include "board_view.h"

// Practice mode: the frame asks, the learner answers, the answer is checked at once.
// This is the core both faces call. A task is data; practice_words.h chooses the
// sentences each face translates into the learner's language. No timer, nothing stored, no I/O.
//
// Rods are indices 0..14 as everywhere in the logic (rod 0 is the rightmost); a face
// names rod r as "rod r + 1".

// Six levels, each building on the one before. The sentences are examples of how a face
// may word the tasks.
inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 6;
inline constexpr int kTasksPerRound = 10;

enum class TaskKind {
    SetRod,        // levels 1, 2: "Show 7 on rod 1."                    value: the rod's value
    ReadRod,       // level 3:     "How much does rod 5 show?"           value: the rod's value
    SetHexDigit,   // level 4:     "Show B on rod 2."                    value: the digit's worth
    NameHexDigit,  // level 4:     "Rod 2 shows 11. Which hexadecimal digit is that?"
    AddUp,         // level 5:     "What do all the rods add up to?" / "... in hexadecimal?"
    DecimalToHex,  // level 6:     "Write 200 in hexadecimal."           value: the number
};

enum class AnswerWay { Typed, OnFrame };

// A rod that the task sets itself before the learner answers.
struct PresetRod {
    int rod = 0;    // 0..14
    int value = 0;  // 1..15
    bool operator==(const PresetRod&) const = default;
};

struct Task {
    TaskKind kind = TaskKind::SetRod;
    int level = kFirstLevel;
    // The rod the task names (0..14); -1 for AddUp and DecimalToHex, which name none.
    int rod = -1;
    // The number the task gives: the value to set (SetRod, SetHexDigit: shown to the
    // learner as the hexadecimal digit HexText(value)), the rod's value that the task
    // states (NameHexDigit), the number to convert (DecimalToHex); for ReadRod and AddUp
    // the task gives none and value is the right answer.
    std::int32_t value = 0;
    // The rods the task sets itself, in rising rod order; every other rod starts at rest.
    std::vector<PresetRod> presets;
    // Whether the rod labels (the answers) show during the task. When they are hidden and
    // the learner views them, the task counts as helped.
    bool labelsShown = false;
    AnswerWay way = AnswerWay::Typed;
    // The base of the typed answer; for SetHexDigit the base in which the value is given.
    AnswerBase base = AnswerBase::Decimal;
    // The right answer: the named rod's value for tasks set on the frame, the number
    // to type otherwise.
    std::int32_t answer = 0;
    bool operator==(const Task&) const = default;
};

// The frame a task starts from: at rest, with the task's presets set as if clicked (upper
// deck 0/5/10 by 0/1/2 clicks, lower deck 0..5 by as many clicks), Total the rods' sum.
BoardState startingState(const Task& task);

// The right answer as a face shows it: decimal digits, or in hexadecimal (base
// Hexadecimal, also SetHexDigit's digit) readout's HexText at the box's width (32 bits),
// uppercase, without prefix.
std::string answerText(const Task& task);

// A small deterministic generator (SplitMix64): the same seed gives the same numbers on
// every compiler and standard library.
class PracticeRandom {
public:
    explicit PracticeRandom(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next();
    // A number in low..high (low <= high), every one equally likely (rejection sampling).
    int between(int low, int high);

private:
    std::uint64_t m_state;
};

// One task of `level` (kFirstLevel..kLastLevel) as the `index`-th (0..9) of a round. What
// each level asks:
// 1  SetRod: rod 0..2, value 1..9, labels shown.
// 2  SetRod: rod 0..14, value 1..15, labels hidden.
//    (Value 0 is never asked: the frame starts at rest, so it would be right untouched.)
// 3  ReadRod: 1..3 distinct rods of 0..14 preset to 1..15; the named rod is one of them;
//    labels hidden; typed decimal.
// 4  Even index: SetHexDigit, rod 0..14, value 10..15 (A..F). Odd index: NameHexDigit,
//    rod 0..14 preset to 10..15, typed hexadecimal. Labels hidden.
// 5  AddUp: 2..4 distinct rods of 0..14 preset to 1..15; labels hidden; typed decimal for
//    index 0..4, hexadecimal for index 5..9.
// 6  DecimalToHex: 16..255 for index 0..4, 256..4095 for index 5..9; typed hexadecimal,
//    labels shown (the frame plays no part). Every choice is uniform over its range.
// Throws std::invalid_argument for a level or index out of range.
Task makeTask(int level, int index, PracticeRandom& random);

// The ten tasks of a round of `level` made from `seed`. Same seed, same round. No task
// equals the one before it.
std::vector<Task> makeRound(int level, std::uint64_t seed);

enum class VerdictKind {
    Right,
    // Set on the frame: the named rod is right and another rod differs from the start.
    // Counts as right: the question asked is answered, and a single rod cannot be cleared
    // but by clicking its decks round; the face says which rods were moved as well.
    RightOtherRodsSet,
    Unreadable,     // typed: not read as an answer; Verdict::problem says why
    WrongValue,     // the number given, or the named rod's value, is not the answer
    ValueOnOtherRod,  // set on the frame: the named rod is wrong, but another rod shows the value
};

struct Verdict {
    VerdictKind kind = VerdictKind::WrongValue;
    AnswerProblem problem = AnswerProblem::None;  // Unreadable: why
    // The learner's answer as read: the number typed, or the named rod's value now.
    // 0 when Unreadable.
    std::int64_t given = 0;
    std::int32_t expected = 0;
    // Set on the frame: the rods other than the named one whose value differs from the
    // task's start, in rising order (the ones that show the value, for ValueOnOtherRod).
    std::vector<int> otherRods;
    bool isRight() const { return kind == VerdictKind::Right || kind == VerdictKind::RightOtherRodsSet; }
};

// A typed answer. For a task set on the frame the text is not read and the verdict is
// WrongValue with given 0; call checkFrame instead.
Verdict checkTyped(const Task& task, std::string_view text);
// A task set on the frame, checked against the frame's state now. For a typed task the
// verdict is Unreadable with problem Empty.
Verdict checkFrame(const Task& task, const BoardState& state);

// The bead buttons (Command 1..30) that take the frame `current` to the task's start, the
// fewest for each deck: the task's presets set, every other rod clicked round to rest.
std::vector<int> clicksToStart(const Task& task, const BoardState& current);

// Clicks bead buttons as the learner would, every readout following, but without a beep:
// how a face sets the frame to a task's start or to the answer Show me gives. Commands
// outside 1..30 are skipped.
void clickSilently(BoardState& state, BoardView& view, const std::vector<int>& clicks);

// Sets the frame to the task's start, from whatever it shows now: the presets set and every
// other rod at rest without a beep (clicksToStart, clickSilently), the readouts back in
// decimal (`hexadecimalShown`: whether they show hexadecimal now; a click already returns
// them), the rod labels shown or hidden as the task has them.
void setTaskStart(BoardState& state, BoardView& view, const Task& task, bool hexadecimalShown);

// The total box shows the rods' sum, an answer as much as the rod labels: while a task hides
// the labels, the box hides with them, and View Answers shows both.
constexpr bool hidesTotal(const Task& task)
{
    return !task.labelsShown;
}

// What "Show me" gives.
struct Solution {
    std::int32_t answer = 0;
    std::string answerText;  // as answerText(task)
    // Set on the frame: the task's starting frame with the named rod set to the answer,
    // reached from `current` by `clicks`. Typed tasks: the task's starting frame.
    BoardState shownState{};
    // Set on the frame: bead buttons (Command 1..30, see board.h) that take `current` to
    // shownState, the fewest for each deck, rod by rod from rod 0; every other rod is
    // clicked round to its start. Empty for typed tasks.
    std::vector<int> clicks;
};
Solution solve(const Task& task, const BoardState& current);

// A teacher's own list of tasks (teacher_tasks.h makes, checks and shares one): a title,
// UTF-8, perhaps empty, and 1..kMaxTeacherTasks tasks.
inline constexpr int kMaxTeacherTasks = 30;
struct TaskList {
    std::string title;
    std::vector<Task> tasks;
    bool operator==(const TaskList&) const = default;
};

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
