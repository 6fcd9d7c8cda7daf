// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The task editor's fields: each kind's drafts read into tasks or refused with each field's
// reason, the titles taken or refused, and the list's size.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checking.h"
#include "english_phrase.h"
#include "frame_moves.h"
#include "practice_words.h"
#include "task_drafts.h"
#include "teacher_task.h"

namespace {

using teacher_task::reason;
using teacher_task::times;

// One filling of the editor's fields and the problems it must raise. The draft's fields stand in
// the order kind, rod, number, rods, base, labels.
struct DraftCase {
    const char* name;
    TaskDraft draft;
    std::vector<std::pair<TaskField, std::string_view>> problems;  // empty: the draft is a task
};

std::ostream& operator<<(std::ostream& out, const DraftCase& c)
{
    return out << c.name;
}

class Drafts : public testing::TestWithParam<DraftCase> {};

// Compares the problems as a list, so their order counts as well: the rod's problem comes before
// the number's.
TEST_P(Drafts, AreReadOrSayWhyBesideTheField)
{
    const DraftReading reading = readDraft(GetParam().draft);
    std::vector<std::pair<TaskField, std::string_view>> problems;
    for (const FieldProblem& problem : reading.problems) {
        // The source sentence is compared, with its %1 unfilled, so the arguments are not covered
        // here. The views point into the reading, which outlives them.
        problems.emplace_back(problem.field, problem.why.source);
    }
    EXPECT_EQ(problems, GetParam().problems);
    // A draft gives either a task or problems. One with problems must not hand over a half-made
    // task.
    EXPECT_EQ(reading.task.has_value(), GetParam().problems.empty());
    if (reading.task) {
        // What the editor shows of a task makes the same task again.
        EXPECT_EQ(readDraft(draftOf(*reading.task)).task, reading.task);
    }
}

constexpr std::string_view kRodNumbers = "The rods are numbered 1 to 15.";
// Serves both for the numbers on a rod and for the numbers to convert, as the limits are arguments
// and not part of the sentence.
constexpr std::string_view kRange = "Choose a number from %1 to %2.";
constexpr std::string_view kRodsForm = "Write each rod with its number, for example: %1.";

// Several cases fix which reason wins. "16=3 2" reports the rod, the first thing wrong from the
// left. "5=9 16=3" for rod 5 reports rod sixteen and not the clash, and a number of 16 with "5=9"
// reports just the number. A rod at 0 is at rest and dropped, so "5=0" does not clash with reading
// rod 5, yet "2=0 3=4 2=5" still writes rod 2 twice.
INSTANTIATE_TEST_SUITE_P(
    Fields, Drafts,
    testing::Values(
        DraftCase{"set_a_rod", {TaskKind::SetRod, "3", "7", "", AnswerBase::Decimal, false}, {}},
        DraftCase{"set_a_rod_the_rods_field_not_read", {TaskKind::SetRod, "3", "7", "nonsense", AnswerBase::Decimal, false}, {}},
        DraftCase{"rod_left_empty", {TaskKind::SetRod, "", "7", "", AnswerBase::Decimal, false}, {{TaskField::Rod, kRodNumbers}}},
        DraftCase{"rod_sixteen_and_number_zero",
                  {TaskKind::SetRod, "16", "0", "", AnswerBase::Decimal, false},
                  {{TaskField::Rod, kRodNumbers}, {TaskField::Number, kRange}}},
        DraftCase{"rod_as_a_word", {TaskKind::SetRod, "three", "7", "", AnswerBase::Decimal, false}, {{TaskField::Rod, kRodNumbers}}},
        DraftCase{"arabic_indic_digits", {TaskKind::SetRod, "٣", "١٢", "", AnswerBase::Decimal, false}, {}},
        DraftCase{"hexadecimal_digit_nine",
                  {TaskKind::SetHexDigit, "2", "9", "", AnswerBase::Decimal, false},
                  {{TaskField::Number, "Choose a number from 10 to 15 (A to F)."}}},
        DraftCase{"read_a_rod_with_others", {TaskKind::ReadRod, "5", "9", "2=7 10=12", AnswerBase::Decimal, false}, {}},
        DraftCase{"read_a_rod_with_separators_of_other_scripts",
                  {TaskKind::ReadRod, "5", "9", "２＝７، 10:12；11 = 3", AnswerBase::Decimal, false},
                  {}},
        DraftCase{"read_a_rod_also_set_among_the_others",
                  {TaskKind::ReadRod, "5", "9", "5=9", AnswerBase::Decimal, false},
                  {{TaskField::Rods, "Rod %1 is set twice."}}},
        DraftCase{"read_a_rod_at_rest_among_the_others", {TaskKind::ReadRod, "5", "9", "5=0 2=7", AnswerBase::Decimal, false}, {}},
        DraftCase{"read_a_rod_also_among_the_others_and_a_rod_sixteen",
                  {TaskKind::ReadRod, "5", "9", "5=9 16=3", AnswerBase::Decimal, false},
                  {{TaskField::Rods, kRodNumbers}}},
        DraftCase{"read_a_rod_also_among_the_others_and_a_number_sixteen",
                  {TaskKind::ReadRod, "5", "16", "5=9", AnswerBase::Decimal, false},
                  {{TaskField::Number, kRange}}},
        DraftCase{"a_rod_at_rest_written_twice", {TaskKind::AddUp, "", "", "2=0 3=4 2=5", AnswerBase::Decimal, false},
                  {{TaskField::Rods, "Rod %1 is set twice."}}},
        DraftCase{"a_rod_number_sixteen_before_a_pair_without_a_sign",
                  {TaskKind::AddUp, "", "", "16=3 2", AnswerBase::Decimal, false},
                  {{TaskField::Rods, kRodNumbers}}},
        DraftCase{"a_rod_without_its_number", {TaskKind::ReadRod, "5", "9", "2=7 5", AnswerBase::Decimal, false}, {{TaskField::Rods, kRodsForm}}},
        DraftCase{"two_signs", {TaskKind::ReadRod, "5", "9", "2=7=3", AnswerBase::Decimal, false}, {{TaskField::Rods, kRodsForm}}},
        DraftCase{"a_rod_number_sixteen", {TaskKind::ReadRod, "5", "9", "16=3", AnswerBase::Decimal, false}, {{TaskField::Rods, kRodNumbers}}},
        DraftCase{"a_rod_showing_sixteen",
                  {TaskKind::ReadRod, "5", "9", "2=16", AnswerBase::Decimal, false},
                  {{TaskField::Rods, "A rod shows 0 to 15."}}},
        DraftCase{"a_rod_written_twice",
                  {TaskKind::AddUp, "", "", "2=7, 2=8", AnswerBase::Decimal, false},
                  {{TaskField::Rods, "Rod %1 is set twice."}}},
        DraftCase{"add_up_one_rod_and_one_at_rest",
                  {TaskKind::AddUp, "", "", "2=7 3=0", AnswerBase::Decimal, false},
                  {{TaskField::Rods, "Set two rods or more to add up."}}},
        DraftCase{"add_up_in_hexadecimal", {TaskKind::AddUp, "", "", "1=15 2=15 3=15", AnswerBase::Hexadecimal, false}, {}},
        DraftCase{"decimal_to_hexadecimal_too_big",
                  {TaskKind::DecimalToHex, "", "4096", "", AnswerBase::Decimal, true},
                  {{TaskField::Number, kRange}}},
        DraftCase{"decimal_to_hexadecimal_full_width", {TaskKind::DecimalToHex, "", "２００", "", AnswerBase::Decimal, true}, {}}),
    [](const testing::TestParamInfo<DraftCase>& info) { return std::string(info.param.name); });

// Looks at the tasks themselves, and lets the checker and the phrases work on them as they would
// in practice.
TEST(Drafts, MakeTheTasksALevelWould)
{
    // The optional is dereferenced unchecked, here and below, so these drafts must stay valid
    // ones.
    const Task read = *readDraft({TaskKind::ReadRod, "5", "9", "10=12 2=7", AnswerBase::Decimal, false}).task;
    // Rod 5 as typed is rod 4 inside, where rods count from 0.
    EXPECT_EQ(read.rod, 4);
    EXPECT_EQ(read.answer, 9);
    // The rod to be read joins the others, here {4, 9}, and the whole is in rod order although 10
    // was typed before 2.
    EXPECT_EQ(read.presets, (std::vector<PresetRod>{{1, 7}, {4, 9}, {9, 12}}));
    EXPECT_EQ(read.way, AnswerWay::Typed);

    const Task sum = *readDraft({TaskKind::AddUp, "", "", "1=15 2=15 3=15", AnswerBase::Hexadecimal, false}).task;
    // Three rods of 15 make 45, which is 2 times 16 plus 13 and so 2D in hexadecimal. The answer
    // is kept as a number; the base matters when it is shown or typed, and a small d is accepted.
    EXPECT_EQ(sum.answer, 45);
    EXPECT_EQ(answerText(sum), "2D");
    EXPECT_EQ(checkTyped(sum, "2d").kind, VerdictKind::Right);

    const Task digit = *readDraft({TaskKind::SetHexDigit, "2", "11", "", AnswerBase::Decimal, false}).task;
    // The number 11 is named by its digit, B, and the rod by its number from 1.
    EXPECT_EQ(taskPhrase(digit).args, (std::vector<std::string>{"B", "2"}));
    // A reading task starts with its rod already set, so its starting state with rod 2 at 11
    // serves as a frame on which the digit task has been solved.
    EXPECT_EQ(checkFrame(digit, startingState(*readDraft({TaskKind::ReadRod, "2", "11", "", AnswerBase::Decimal, false}).task)).kind,
              VerdictKind::Right);
}

// The field of the other rods: each rod with its number, as a teacher writes it in words
// ("rod 2: 7, rod 5: 12") or as the editor first took it ("2=7 5=12"), read to the same rods;
// the reason beside it where it is neither.
struct RodsCase {
    const char* name;
    std::string typed;
    std::vector<PresetRod> rods;  // as read (rod 0..14); none: refused
    // Looked at just for a case whose rods are empty.
    std::string_view why = {};    // the reason beside the field
};

std::ostream& operator<<(std::ostream& out, const RodsCase& c)
{
    return out << c.name;
}

class RodsField : public testing::TestWithParam<RodsCase> {};

TEST_P(RodsField, ReadsEachRodWithItsNumber)
{
    // Adding up takes nothing but the rods field, so its presets are exactly the rods typed,
    // without a rod of the task's own among them. It needs two rods or more, which is why the
    // accepted cases have at least two set.
    const DraftReading reading = readDraft({TaskKind::AddUp, "", "", GetParam().typed, AnswerBase::Decimal, false});
    if (GetParam().rods.empty()) {
        // Must stop the test on failure, since the lines below index the first problem.
        ASSERT_EQ(reading.problems.size(), 1u);
        EXPECT_EQ(reading.problems[0].field, TaskField::Rods);
        EXPECT_EQ(reading.problems[0].why.source, GetParam().why);
        if (GetParam().why == kRodsForm) {
            // Here the arguments are filled in as well. Each example stands between the isolate
            // characters U+2068 and U+2069, which keep it in one piece within a right-to-left
            // sentence.
            EXPECT_EQ(english(reading.problems[0].why),
                      "Write each rod with its number, for example: \u2068rod 2: 7\u2069, \u2068rod 5: 12\u2069.");
        }
    } else {
        // The message is made from the first problem, if there is one; an empty list must not be
        // indexed.
        ASSERT_TRUE(reading.task.has_value()) << reason(reading.problems.empty() ? std::nullopt
                                                                                : std::optional(reading.problems[0]));
        EXPECT_EQ(reading.task->presets, GetParam().rods);
    }
}

// What a teacher calls rods 2 and 5, showing 7 and 12.
const std::vector<PresetRod> kTwoAndFive{{1, 7}, {4, 12}};

// Words around a rod's number are ignored, before or after it, but each pair needs one rod, a sign
// and a number in digits. A comma ends a pair, so "rod 2, 7" leaves rod 2 without its number. The
// hint is cut after "For example: " and keeps its isolate characters, so a teacher who copies it
// from the screen gets it read.
INSTANTIATE_TEST_SUITE_P(
    Forms, RodsField,
    testing::Values(
        RodsCase{"in_words", "rod 2: 7, rod 5: 12", kTwoAndFive},
        RodsCase{"as_first_written", "2=7 5=12", kTwoAndFive},
        RodsCase{"in_words_with_equals_signs", "rod 2 = 7; rod 5 = 12", kTwoAndFive},
        RodsCase{"numbers_and_colons_alone", "2:7,5:12", kTwoAndFive},
        RodsCase{"the_hint_copied_as_shown", english(rodsHintPhrase()).substr(std::string("For example: ").size()), kTwoAndFive},
        RodsCase{"a_word_after_the_rod", "2번 막대: 7, 5번 막대: 12", kTwoAndFive},
        RodsCase{"words_either_side", "第 2 档：7，第 5 档：12", kTwoAndFive},
        RodsCase{"a_point_after_the_rod", "2. çubuk: 7, 5. çubuk: 12", kTwoAndFive},
        RodsCase{"a_blank_before_the_colon", "tige 2 : 7, tige 5 : 12", kTwoAndFive},
        RodsCase{"persian_digits_and_comma", "میله ۲: ۷، میله ۵: ۱۲", kTwoAndFive},
        RodsCase{"a_rod_at_rest_left_out", "rod 2: 7, rod 3: 0, rod 5: 12", kTwoAndFive},
        RodsCase{"a_rod_without_its_number", "rod 2: 7, rod 5", {}, kRodsForm},
        RodsCase{"no_sign", "rod 2 7, rod 5 12", {}, kRodsForm},
        RodsCase{"the_number_in_words", "rod 2: seven, rod 5: 12", {}, kRodsForm},
        RodsCase{"a_sign_without_a_rod", "rod: 7, rod 5: 12", {}, kRodsForm},
        RodsCase{"two_rods_before_the_sign", "rod 2 5: 7, rod 6: 12", {}, kRodsForm},
        RodsCase{"a_negative_number", "rod 2: -3, rod 5: 12", {}, kRodsForm},
        RodsCase{"a_comma_inside_a_pair", "rod 2, 7, rod 5: 12", {}, kRodsForm},
        RodsCase{"words_after_the_last", "rod 2: 7, rod 5: 12 and", {}, kRodsForm},
        RodsCase{"a_rod_sixteen", "rod 16: 3, rod 2: 7", {}, "The rods are numbered 1 to 15."},
        RodsCase{"a_rod_showing_sixteen", "rod 2: 16, rod 3: 1", {}, "A rod shows 0 to 15."},
        RodsCase{"a_rod_twice_in_both_forms", "rod 2: 7, 2=8", {}, "Rod %1 is set twice."}),
    [](const testing::TestParamInfo<RodsCase>& info) { return std::string(info.param.name); });

TEST(RodsField, ShowsEachRodIsolatedInItsOrder)
{
    // Presets count from 0 and the phrase from 1: {2, 9} is shown as rod 3 with 9.
    EXPECT_EQ(english(otherRodsPhrase({{0, 3}, {2, 9}, {14, 15}})),
              "\u2068rod 1: 3\u2069, \u2068rod 3: 9\u2069, \u2068rod 15: 15\u2069");
    EXPECT_EQ(english(rodsHintPhrase()), "For example: \u2068rod 2: 7\u2069, \u2068rod 5: 12\u2069");
    // The editor's own form of a task's rods reads back to them.
    const Task task = *readDraft({TaskKind::ReadRod, "5", "9", "rod 10: 12, rod 2: 7", AnswerBase::Decimal, false}).task;
    // The short form: in rod order, without words, and without rod 5, which has a field of its
    // own. Were it listed here, reading the draft again would refuse it as set twice.
    EXPECT_EQ(draftOf(task).rods, "2: 7, 10: 12");
}

struct TitleCase {
    const char* name;
    std::string typed;
    // Empty for a refused title too: nothing of it is kept.
    std::string title;         // as taken
    std::string_view why = {};  // or why not
};

std::ostream& operator<<(std::ostream& out, const TitleCase& c)
{
    return out << c.name;
}

class Titles : public testing::TestWithParam<TitleCase> {};

TEST_P(Titles, AreTakenOrSayWhy)
{
    const TitleReading reading = checkTitle(GetParam().typed);
    // For a title that is taken there is no problem, and the helper gives "(none)" for that.
    EXPECT_EQ(reason(reading.problem), GetParam().why.empty() ? "(none)" : GetParam().why);
    EXPECT_EQ(reading.title, GetParam().title);
}

// Blanks and tabs at the ends are dropped, while a line break within is refused. Forty Arabic
// letters take 80 bytes and pass, as the limit counts characters. "\xE2\x82" lacks the last of its
// three bytes, and "\xC0\xAF" spells a slash in two bytes where one is required; neither is valid
// UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Typed, Titles,
    testing::Values(TitleCase{"none", "", ""}, TitleCase{"blanks_around_dropped", "  Week 3\t", "Week 3"},
                    TitleCase{"forty_arabic_letters", times("ب", 40), times("ب", 40)},
                    TitleCase{"forty_one_arabic_letters", times("ب", 41), "", "A title has at most %1 characters."},
                    TitleCase{"a_line_break", "Week\n3", "", "A title is one line of text."},
                    TitleCase{"an_isolate", "\u2068Week\u2069", "", "A title is one line of text."},
                    TitleCase{"cut_utf8", "Week \xE2\x82", "", "A title is one line of text."},
                    TitleCase{"an_overlong_slash", "a\xC0\xAF", "", "A title is one line of text."}),
    [](const testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

// Both limits from either side: 0 and 31 are refused, 1 and 30 pass.
TEST(Lists, HoldOneToThirtyTasks)
{
    EXPECT_EQ(reason(checkListSize(0)), "Add a task first.");
    // Nothing returned means the size is fine, so false is the good outcome here.
    EXPECT_FALSE(checkListSize(1));
    EXPECT_FALSE(checkListSize(30));
    EXPECT_EQ(reason(checkListSize(31)), "A list has at most %1 tasks.");
}

} // namespace
