// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "board.h"
#include "checking.h"
#include "frame_tasks.h"
#include "task.h"

namespace {

// Feeds typed texts and clicked frames to the checking functions and compares the verdicts that
// come back. Each of the two tables pairs an input with its expected verdict, and one
// parameterized test per table runs the rows, so a new case is a new row. The typed rows share a
// few constant tasks built by this helper, which gives value and answer the same number. Separate
// tests cover the answer's text, the two ways to show ten, and a typed task handed to the frame
// check.
Task typed(TaskKind kind, AnswerBase base, std::int32_t answer)
{
    Task task;
    task.kind = kind;
    task.base = base;
    task.value = answer;
    task.answer = answer;
    return task;
}

struct TypedCase {
    const char* name;
    Task task;
    std::string text;
    VerdictKind kind;
    AnswerProblem problem;
    // The number read from the text in the task's base, or 0 in the rows where the text can't be
    // read.
    std::int64_t given;
};

// GoogleTest prints a failing row through this operator, so the message shows the row's name
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const TypedCase& row)
{
    return out << row.name;
}

class CheckTypedTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(CheckTypedTest, GivesTheVerdict)
{
    const TypedCase& row = GetParam();
    const Verdict verdict = checkTyped(row.task, row.text);
    EXPECT_EQ(verdict.kind, row.kind);
    EXPECT_EQ(verdict.problem, row.problem);
    EXPECT_EQ(verdict.given, row.given);
    // The expected value is filled in whatever the verdict, even when the text is unreadable.
    EXPECT_EQ(verdict.expected, row.task.answer);
}

const Task kRead = typed(TaskKind::ReadRod, AnswerBase::Decimal, 13);
const Task kSumHex = typed(TaskKind::AddUp, AnswerBase::Hexadecimal, 42);
const Task kToHex = typed(TaskKind::DecimalToHex, AnswerBase::Hexadecimal, 200);
using K = VerdictKind;
using P = AnswerProblem;

// The base decides what a text means: "42" for the hexadecimal sum reads as 4 * 16 + 2 = 66, a
// wrong value, while "2A" reads as 42. "D" is 13 in hexadecimal, yet the decimal task refuses the
// letter instead of accepting the number.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckTypedTest,
    ::testing::Values(
        TypedCase{"DecimalRight", kRead, "13", K::Right, P::None, 13},
        TypedCase{"DecimalRightInBlanks", kRead, "  13\n", K::Right, P::None, 13},
        TypedCase{"DecimalWrong", kRead, "12", K::WrongValue, P::None, 12},
        TypedCase{"DecimalAsHexIsUnreadable", kRead, "D", K::Unreadable, P::LetterInDecimal, 0},
        TypedCase{"DecimalEmpty", kRead, "", K::Unreadable, P::Empty, 0},
        TypedCase{"HexSumRight", kSumHex, "2A", K::Right, P::None, 42},
        TypedCase{"HexSumRightLowerWithPrefix", kSumHex, "0x2a", K::Right, P::None, 42},
        TypedCase{"HexSumInDecimalIsWrong", kSumHex, "42", K::WrongValue, P::None, 66},
        TypedCase{"ToHexRightAmpH", kToHex, "&hC8", K::Right, P::None, 200},
        TypedCase{"ToHexLeadingZero", kToHex, "00C8", K::Right, P::None, 200},
        TypedCase{"ToHexTooLong", kToHex, "C8C8C8C8C8C", K::Unreadable, P::TooLong, 0},
        TypedCase{"ToHexSigned", kToHex, "-C8", K::Unreadable, P::Sign, 0},
        TypedCase{"SetTaskIsNotTyped", setRod(0, 7), "7", K::WrongValue, P::None, 0}));

// The digit task starts as a decimal set-rod task and is switched to hexadecimal by hand, so 11 is
// written as "B".
TEST(AnswerText, IsTheBoxsHexadecimalOrDecimal)
{
    EXPECT_EQ(answerText(kToHex), "C8");
    EXPECT_EQ(answerText(kRead), "13");
    Task digit = setRod(1, 11);
    digit.kind = TaskKind::SetHexDigit;
    digit.base = AnswerBase::Hexadecimal;
    EXPECT_EQ(answerText(digit), "B");
}

struct FrameCase {
    const char* name;
    std::vector<int> commands;  // clicked from rest
    VerdictKind kind;
    std::int64_t given;
    // Zero-based indexes of the rods moved besides the named one, in ascending order, since the
    // vectors are compared element by element.
    std::vector<int> otherRods;
};

std::ostream& operator<<(std::ostream& out, const FrameCase& row)
{
    return out << row.name;
}

class CheckFrameTest : public ::testing::TestWithParam<FrameCase> {};

// "Show 7 on rod 4": rod index 3; its upper button is Command4, its lower one Command19.
TEST_P(CheckFrameTest, ReadsTheNamedRodAndTheOthers)
{
    const FrameCase& row = GetParam();
    const Verdict verdict = checkFrame(setRod(3, 7), clicked(BoardState{}, row.commands));
    EXPECT_EQ(verdict.kind, row.kind);
    EXPECT_EQ(verdict.given, row.given);
    EXPECT_EQ(verdict.expected, 7);
    EXPECT_EQ(verdict.otherRods, row.otherRods);
    EXPECT_EQ(verdict.problem, AnswerProblem::None);
}

// An upper click from rest adds 5 and a lower one 1, so {4, 19, 19} shows 5 + 1 + 1 = 7 on rod
// index 3. Twelve lower clicks run through the deck's cycle and leave 2 there again. With {4, 1}
// the other rod holds 5, not the wanted 7, so the verdict stays WrongValue.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckFrameTest,
    ::testing::Values(
        FrameCase{"Untouched", {}, K::WrongValue, 0, {}},
        FrameCase{"RightAlone", {4, 19, 19}, K::Right, 7, {}},
        FrameCase{"RightAfterALowerCycleBackDown", {4, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19}, K::Right, 7, {}},
        FrameCase{"RightWhileOtherRodsSet", {4, 19, 19, 1, 30}, K::RightOtherRodsSet, 7, {0, 14}},
        FrameCase{"OneShort", {4, 19}, K::WrongValue, 6, {}},
        FrameCase{"WrongWithAnotherRodMoved", {4, 1}, K::WrongValue, 5, {0}},
        FrameCase{"ValueOnTheRodBeside", {3, 18, 18}, K::ValueOnOtherRod, 0, {2}},
        FrameCase{"ValueOnTwoOtherRods", {1, 16, 16, 5, 20, 20}, K::ValueOnOtherRod, 0, {0, 4}}));

TEST(CheckFrame, TenIsRightAsTwoUpperBeadsOrAsFiveAndFive)
{
    const Task task = setRod(0, 10);
    EXPECT_EQ(checkFrame(task, clicked(BoardState{}, {1, 1})).kind, VerdictKind::Right);
    EXPECT_EQ(checkFrame(task, clicked(BoardState{}, {1, 16, 16, 16, 16, 16})).kind, VerdictKind::Right);
}

// The frame at rest is not read as a wrong 0: the verdict is Unreadable with the problem Empty.
// The opposite mix-up, a set-rod task given to checkTyped, yields WrongValue with no problem.
TEST(CheckFrame, ATypedTaskIsNotReadFromTheFrame)
{
    const Verdict verdict = checkFrame(kRead, BoardState{});
    EXPECT_EQ(verdict.kind, VerdictKind::Unreadable);
    EXPECT_EQ(verdict.problem, AnswerProblem::Empty);
}

}  // namespace
