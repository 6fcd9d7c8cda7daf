// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A typed answer and a frame checked against a task.

#include "checking.h"

#include <cstddef>

#include "conversions.h"
#include "frame_moves.h"

namespace {

std::size_t at(int rod)
{
    return static_cast<std::size_t>(rod);
}

bool isSetOnFrame(const Task& task)
{
    return task.way == AnswerWay::OnFrame;
}

} // namespace

Verdict checkTyped(const Task& task, std::string_view text)
{
    Verdict verdict;
    verdict.expected = task.answer;
    // A task set on the frame takes no typed answer, so the text is not read and only the expected
    // value is filled in.
    if (isSetOnFrame(task)) {
        return verdict;
    }
    const ReadAnswer read = readAnswer(text, task.base);
    if (read.problem != AnswerProblem::None) {
        verdict.kind = VerdictKind::Unreadable;
        verdict.problem = read.problem;
        return verdict;
    }
    verdict.given = read.value;
    bool right = read.value == static_cast<std::uint32_t>(task.answer);
    // Equal values give equal text, so "0x0B" and "B" fare alike.
    if (task.base == AnswerBase::Hexadecimal) {
        // As the box shows it: HexText at the box's width.
        right = HexText(static_cast<std::int32_t>(read.value), HexWidth::Bits32) == answerText(task);
    }
    verdict.kind = right ? VerdictKind::Right : VerdictKind::WrongValue;
    return verdict;
}

Verdict checkFrame(const Task& task, const BoardState& state)
{
    Verdict verdict;
    verdict.expected = task.answer;
    // A task answered by typing has nothing to compare on the frame and is reported as an empty
    // answer.
    if (!isSetOnFrame(task)) {
        verdict.kind = VerdictKind::Unreadable;
        verdict.problem = AnswerProblem::Empty;
        return verdict;
    }
    const BoardState start = startingState(task);
    verdict.given = state.rods[at(task.rod)].RodValue;
    std::vector<int> moved;
    std::vector<int> showingValue;
    for (int rod = 0; rod < kRodCount; ++rod) {
        const std::int16_t value = state.rods[at(rod)].RodValue;
        // Rods are compared with the task's starting frame, so beads set there from the start do
        // not count as moved.
        if (rod == task.rod || value == start.rods[at(rod)].RodValue) {
            continue;
        }
        moved.push_back(rod);
        if (value == task.answer) {
            showingValue.push_back(rod);
        }
    }
    // The task's own rod decides first. For an answer of 7 on rod 2, a 7 there is right, whether
    // or not other rods moved; a 7 moved onto rod 4 instead gives ValueOnOtherRod and names only
    // the rods that show 7.
    if (verdict.given == task.answer) {
        verdict.kind = moved.empty() ? VerdictKind::Right : VerdictKind::RightOtherRodsSet;
        verdict.otherRods = moved;
    } else if (!showingValue.empty()) {
        verdict.kind = VerdictKind::ValueOnOtherRod;
        verdict.otherRods = showingValue;
    } else {
        verdict.kind = VerdictKind::WrongValue;
        verdict.otherRods = moved;
    }
    return verdict;
}
