// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice_words.h"

#include <cstddef>
#include <stdexcept>

#include "conversions.h"

namespace {

std::string decimal(std::int64_t value)
{
    return std::to_string(value);
}

std::string hex(std::int64_t value)
{
    return HexText(static_cast<std::int32_t>(value), HexWidth::Bits32);
}

std::string rodName(int rod)
{
    return std::to_string(rod + 1);
}

// Why a typed text is not an answer, one sentence each, as the answer is asked in decimal
// and in hexadecimal.
struct ProblemWords {
    AnswerProblem problem;
    std::string_view decimal;
    std::string_view hexadecimal;
    std::string_view typed = {};  // fills %1: what the learner typed, where the sentence names it
};

//: Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal
constexpr std::string_view kDecimalDigitsOnly = KORVINEL_TRANSLATE_NOOP("Practice", "Not yet: write this answer with the digits 0 to 9.");
//: Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal
constexpr std::string_view kHexDigitsOnly = KORVINEL_TRANSLATE_NOOP("Practice", "Not yet: write this answer with the digits 0 to 9 and A to F.");
//: Practice: the learner checked with the answer box empty
constexpr std::string_view kEmpty = KORVINEL_TRANSLATE_NOOP("Practice", "Type your answer in the box, then check it.");
//: Practice: the typed answer has too many characters
constexpr std::string_view kTooLong = KORVINEL_TRANSLATE_NOOP("Practice", "Not yet: that is too long for an answer.");
//: Practice: the typed answer starts with + or -
constexpr std::string_view kSign = KORVINEL_TRANSLATE_NOOP("Practice", "Not yet: an answer has no plus or minus sign.");
//: Practice: a letter after F in a hexadecimal answer
constexpr std::string_view kPastF = KORVINEL_TRANSLATE_NOOP("Practice", "Not yet: the hexadecimal digits are 0 to 9 and A to F.");
//: Practice: %1 is what the learner typed before the hexadecimal digits (0x or &H), with no digit after it
constexpr std::string_view kPrefixOnly = KORVINEL_TRANSLATE_NOOP("Practice", "Not yet: write the digits after %1.");
//: Practice: a blank or a point between the digits of the typed answer
constexpr std::string_view kBlankOrPoint = KORVINEL_TRANSLATE_NOOP("Practice", "Not yet: write digits only, with no blank or point between them.");

constexpr std::array<ProblemWords, 9> kProblems{{
    {AnswerProblem::Empty, kEmpty, kEmpty},
    {AnswerProblem::TooLong, kTooLong, kTooLong},
    {AnswerProblem::Sign, kSign, kSign},
    {AnswerProblem::LetterInDecimal, kDecimalDigitsOnly, kDecimalDigitsOnly},
    {AnswerProblem::NotAHexDigit, kPastF, kPastF},
    {AnswerProblem::PrefixOnly, kPrefixOnly, kPrefixOnly, "0x"},
    {AnswerProblem::AmpersandPrefixOnly, kPrefixOnly, kPrefixOnly, "&H"},
    {AnswerProblem::BlankOrPoint, kBlankOrPoint, kBlankOrPoint},
    {AnswerProblem::NotADigit, kDecimalDigitsOnly, kHexDigitsOnly},
}};

Phrase problemPhrase(AnswerProblem problem, AnswerBase base)
{
    for (const ProblemWords& entry : kProblems) {
        if (entry.problem == problem) {
            Phrase phrase{base == AnswerBase::Hexadecimal ? entry.hexadecimal : entry.decimal, {}};
            if (!entry.typed.empty()) {
                phrase.args.emplace_back(entry.typed);
            }
            return phrase;
        }
    }
    throw std::invalid_argument("verdictPhrase: an unreadable answer with no problem");
}

// Typed answers: whether the answer is more or less than the one given.
Phrase moreOrLess(std::string_view more, std::string_view less, std::vector<std::string> args, bool answerIsMore)
{
    return {answerIsMore ? more : less, std::move(args)};
}

} // namespace

Phrase taskPhrase(const Task& task)
{
    switch (task.kind) {
    case TaskKind::SetRod:
        //: Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
        return {KORVINEL_TRANSLATE_NOOP("Practice", "Show %1 on rod %2."), {decimal(task.value), rodName(task.rod)}};
    case TaskKind::SetHexDigit:
        //: Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right
        return {KORVINEL_TRANSLATE_NOOP("Practice", "Show %1 on rod %2."), {hex(task.value), rodName(task.rod)}};
    case TaskKind::ReadRod:
        //: Practice task: the learner types the value of rod %1 (counted from the right)
        return {KORVINEL_TRANSLATE_NOOP("Practice", "How much does rod %1 show?"), {rodName(task.rod)}};
    case TaskKind::NameHexDigit:
        //: Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F
        return {KORVINEL_TRANSLATE_NOOP("Practice", "Rod %1 shows %2. Which hexadecimal digit is that?"),
                {rodName(task.rod), decimal(task.value)}};
    case TaskKind::AddUp:
        if (task.base == AnswerBase::Decimal) {
            //: Practice task: the learner types the sum of all the rods' values
            return {KORVINEL_TRANSLATE_NOOP("Practice", "What do all the rods add up to?"), {}};
        }
        //: Practice task: the learner types the sum of all the rods' values in hexadecimal
        return {KORVINEL_TRANSLATE_NOOP("Practice", "What do all the rods add up to in hexadecimal?"), {}};
    case TaskKind::DecimalToHex:
        //: Practice task: %1 a decimal number; the learner types it in hexadecimal
        return {KORVINEL_TRANSLATE_NOOP("Practice", "Write %1 in hexadecimal."), {decimal(task.value)}};
    }
    throw std::invalid_argument("taskPhrase: unknown task kind");
}

Phrase verdictPhrase(const Task& task, const Verdict& verdict)
{
    if (verdict.kind == VerdictKind::Right) {
        //: Practice: the answer is right
        return {KORVINEL_TRANSLATE_NOOP("Practice", "Right!"), {}};
    }
    if (verdict.kind == VerdictKind::RightOtherRodsSet) {
        //: Practice: the named rod %1 is right; the learner moved other rods too, which does not matter
        return {KORVINEL_TRANSLATE_NOOP("Practice", "Right! Only rod %1 counts in this task."), {rodName(task.rod)}};
    }
    if (verdict.kind == VerdictKind::Unreadable) {
        return problemPhrase(verdict.problem, task.base);
    }
    const bool hexTask = task.kind == TaskKind::SetHexDigit;
    const auto shown = [&](std::int64_t value) { return hexTask ? hex(value) : decimal(value); };
    if (verdict.kind == VerdictKind::ValueOnOtherRod && !verdict.otherRods.empty()) {
        //: Practice: %1 the rod that shows the asked value %2, %3 the rod the task names
        return {KORVINEL_TRANSLATE_NOOP("Practice", "Not yet: rod %1 shows %2, but the task asks for it on rod %3."),
                {rodName(verdict.otherRods.front()), shown(verdict.expected), rodName(task.rod)}};
    }
    const bool more = verdict.expected > verdict.given;
    switch (task.kind) {
    case TaskKind::SetRod:
        //: Practice: %1 the rod, %2 its value now, %3 the value the task asks for
        return {KORVINEL_TRANSLATE_NOOP("Practice", "Not yet: rod %1 shows %2, the task asks for %3."),
                {rodName(task.rod), decimal(verdict.given), decimal(verdict.expected)}};
    case TaskKind::SetHexDigit:
        //: Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for
        return {KORVINEL_TRANSLATE_NOOP("Practice", "Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4."),
                {rodName(task.rod), decimal(verdict.given), hex(verdict.given), hex(verdict.expected)}};
    case TaskKind::ReadRod:
        return moreOrLess(
            //: Practice: %1 the learner's answer, %2 the rod, whose value is more
            KORVINEL_TRANSLATE_NOOP("Practice", "Not yet: you wrote %1; rod %2 shows more."),
            //: Practice: %1 the learner's answer, %2 the rod, whose value is less
            KORVINEL_TRANSLATE_NOOP("Practice", "Not yet: you wrote %1; rod %2 shows less."),
            {decimal(verdict.given), rodName(task.rod)}, more);
    case TaskKind::NameHexDigit:
        //: Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod's value
        return {KORVINEL_TRANSLATE_NOOP("Practice", "Not yet: you wrote %1, which is %2; rod %3 shows %4."),
                {hex(verdict.given), decimal(verdict.given), rodName(task.rod), decimal(task.value)}};
    case TaskKind::AddUp:
        if (task.base == AnswerBase::Decimal) {
            return moreOrLess(
                //: Practice: %1 the learner's sum; the rods' sum is more
                KORVINEL_TRANSLATE_NOOP("Practice", "Not yet: you wrote %1; the rods add up to more."),
                //: Practice: %1 the learner's sum; the rods' sum is less
                KORVINEL_TRANSLATE_NOOP("Practice", "Not yet: you wrote %1; the rods add up to less."),
                {decimal(verdict.given)}, more);
        }
        return moreOrLess(
            //: Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods' sum is more
            KORVINEL_TRANSLATE_NOOP("Practice", "Not yet: you wrote %1, which is %2; the rods add up to more."),
            //: Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods' sum is less
            KORVINEL_TRANSLATE_NOOP("Practice", "Not yet: you wrote %1, which is %2; the rods add up to less."),
            {hex(verdict.given), decimal(verdict.given)}, more);
    case TaskKind::DecimalToHex:
        //: Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave
        return {KORVINEL_TRANSLATE_NOOP("Practice", "Not yet: you wrote %1, which is %2; the task asks for %3."),
                {hex(verdict.given), decimal(verdict.given), decimal(task.value)}};
    }
    throw std::invalid_argument("verdictPhrase: unknown task kind");
}

Phrase solutionPhrase(const Task& task)
{
    if (task.way == AnswerWay::OnFrame) {
        //: Practice, after Show me: %1 the rod, %2 the value it was set to
        return {KORVINEL_TRANSLATE_NOOP("Practice", "Rod %1 now shows %2."), {rodName(task.rod), answerText(task)}};
    }
    //: Practice, after Show me: %1 the right answer
    return {KORVINEL_TRANSLATE_NOOP("Practice", "The answer is %1."), {answerText(task)}};
}

Phrase progressPhrase(int index, int count)
{
    //: Practice: %1 the task at hand, %2 the tasks in a round
    return {KORVINEL_TRANSLATE_NOOP("Practice", "Task %1 of %2"), {decimal(index + 1), decimal(count)}};
}

Phrase tallyPhrase(const PracticeRound& round)
{
    if (round.isTeacherList()) {
        return {
            //: Practice, the end of a teacher's list: %n tasks were right at the first try, of %1 tasks in all (%1 is the next text, with its own plural forms)
            KORVINEL_TRANSLATE_N_NOOP("Practice", "%n of %1 right at the first try."),
            {},
            round.rightAtFirstTry(),
            //: Practice, the end of a teacher's list: the number of tasks in all, filling %1 of "%n of %1 right at the first try."; add a word or an ending where the language needs one after "of"
            {Phrase{KORVINEL_TRANSLATE_N_NOOP("Practice", "%n"), {}, round.taskCount()}},
        };
    }
    //: Practice, the round's end: %n tasks of the round's 10 were right at the first try
    return {KORVINEL_TRANSLATE_N_NOOP("Practice", "%n of 10 right at the first try."), {}, round.rightAtFirstTry()};
}

std::string_view levelTitle(int level)
{
    static constexpr std::array<std::string_view, kLastLevel> kTitles{
        //: Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown
        KORVINEL_TRANSLATE_NOOP("Practice", "Level &1: set a rod, 1 to 9"),
        //: Practice menu item: tasks that set any rod to 1..15, labels hidden
        KORVINEL_TRANSLATE_NOOP("Practice", "Level &2: set a rod, 1 to 15"),
        //: Practice menu item: tasks that ask a rod's value
        KORVINEL_TRANSLATE_NOOP("Practice", "Level &3: read a rod"),
        //: Practice menu item: tasks with the hexadecimal digits A..F
        KORVINEL_TRANSLATE_NOOP("Practice", "Level &4: hexadecimal digits"),
        //: Practice menu item: tasks that ask the sum of the rods
        KORVINEL_TRANSLATE_NOOP("Practice", "Level &5: add up the rods"),
        //: Practice menu item: tasks that ask a number, given in base 10, in hexadecimal
        KORVINEL_TRANSLATE_NOOP("Practice", "Level &6: write in hexadecimal"),
    };
    if (level < kFirstLevel || level > kLastLevel) {
        throw std::invalid_argument("levelTitle: no such level");
    }
    return kTitles[static_cast<std::size_t>(level - kFirstLevel)];
}

std::string_view stripCaption(StripControl control)
{
    for (const StripCaption& entry : kStripCaptions) {
        if (entry.control == control) {
            return entry.caption;
        }
    }
    return {};
}
