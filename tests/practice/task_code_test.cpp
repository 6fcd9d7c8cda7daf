// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The task code: lists written and read back, as codes, links and what is pasted; every
// change, swap and cut refused; each refusal's reason; the code the browser page writes.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "task_code.h"
#include "task_code_frame.h"
#include "task_sharing.h"
#include "teacher_task.h"

namespace {

using task_code_frame::Bits;
using task_code_frame::frame;
using task_code_frame::kDigits;
using teacher_task::reason;
using teacher_task::teacherTask;
using teacher_task::times;

// ---- Round trips ----

struct ListCase {
    // Becomes the last part of the test's name, so it keeps to letters, digits and underscores and
    // differs from the other names in its suite, as gtest demands.
    const char* name;
    TaskList list;
};

// gtest prints a failing parameter through this operator. Without it the output would be a dump of
// the struct's raw bytes, so the name alone is written.
std::ostream& operator<<(std::ostream& out, const ListCase& c)
{
    return out << c.name;
}

class RoundTrip : public testing::TestWithParam<ListCase> {};

// Writes the list once, then reads that one code back three ways: as written, as a person might
// copy it by hand, and inside a link. All three must give the same list.
TEST_P(RoundTrip, TheCodeGivesTheListBack)
{
    const TaskList& list = GetParam().list;
    const std::string code = writeTaskCode(list);
    for (const char c : code) {
        // An assertion rather than an expectation: with a character outside the digit set, the
        // readings below would say nothing useful.
        ASSERT_NE(kDigits.find(c), std::string_view::npos) << code;
    }
    // The first character is the format's version. The refusal cases further down put '0', '2' and
    // '9' in the same place.
    EXPECT_EQ(code.front(), '1');
    const CodeReading reading = readTaskCode(code);
    ASSERT_EQ(reading.problem, CodeProblem::None) << code;
    EXPECT_EQ(reading.list, list);
    // As a link, in lower case, with blanks and hyphens a teacher may write in.
    std::string lower;
    // A separator goes in after each fifth character, a hyphen and a blank by turns: after index 4
    // a hyphen, after index 9 a blank, after index 14 a hyphen. Reading has to skip both kinds and
    // fold the case.
    for (std::size_t i = 0; i < code.size(); ++i) {
        // The arithmetic promotes to int, hence the cast back to char. Digits and characters other
        // than A to Z pass through unchanged.
        lower += static_cast<char>(code[i] >= 'A' && code[i] <= 'Z' ? code[i] - 'A' + 'a' : code[i]);
        if (i % 5 == 4) {
            lower += i % 10 == 9 ? " " : "-";
        }
    }
    EXPECT_EQ(readTaskCode(lower).list, list) << lower;
    // The address already ends in a fragment, "#old". The link made from it must still lead to the
    // new code.
    EXPECT_EQ(readTaskCode(taskLink("https://school.example/frame/korvinel.html#old", code)).list, list);
}

// Tasks at the ends of what each kind allows. Rods count from 0 here, so 0 and 14 are the rods a
// teacher calls 1 and 15, and a kind without a rod of its own passes -1. Hexadecimal digits run
// from 10 to 15, decimal numbers to convert from 16 to 4095; the neighbours 15 and 4096 are
// refused by other tests. A range that is widened or narrowed needs its new ends here.
std::vector<Task> everyKindAtItsEdges()
{
    return {
        teacherTask(TaskKind::SetRod, 0, 1),
        teacherTask(TaskKind::SetRod, 14, 15, {}, AnswerBase::Decimal, true),
        teacherTask(TaskKind::ReadRod, 0, 1),
        teacherTask(TaskKind::ReadRod, 14, 15, {{0, 1}, {13, 15}, {6, 9}}),
        teacherTask(TaskKind::SetHexDigit, 0, 10),
        teacherTask(TaskKind::SetHexDigit, 14, 15),
        teacherTask(TaskKind::NameHexDigit, 7, 10, {}, AnswerBase::Decimal, true),
        teacherTask(TaskKind::NameHexDigit, 14, 15),
        teacherTask(TaskKind::AddUp, -1, 0, {{0, 1}, {14, 1}}),
        teacherTask(TaskKind::AddUp, -1, 0, {{3, 15}, {4, 15}, {5, 15}}, AnswerBase::Hexadecimal),
        teacherTask(TaskKind::DecimalToHex, -1, 16),
        teacherTask(TaskKind::DecimalToHex, -1, 4095, {}, AnswerBase::Decimal, false),
    };
}

// All fifteen rods, each with a different number.
std::vector<PresetRod> allRods()
{
    std::vector<PresetRod> rods;
    for (int rod = 0; rod < 15; ++rod) {
        // Counting down from 15 gives rod 0 the number 15 and rod 14 the number 1, so no rod gets
        // 0, which a code may not hold for a set rod. The index in the vector equals the rod,
        // which the case that erases one relies on.
        rods.push_back({rod, 15 - rod});
    }
    return rods;
}

// The title limit counts characters, not bytes: forty emoji of four bytes each make 160 bytes and
// still fit. Thirty tasks of fifteen rods reach both the list's and the frame's limit at once.
INSTANTIATE_TEST_SUITE_P(
    Lists, RoundTrip,
    testing::Values(
        ListCase{"every_kind_at_its_edges_no_title", {"", everyKindAtItsEdges()}},
        ListCase{"one_task", {"Week 3", {teacherTask(TaskKind::SetRod, 2, 7)}}},
        ListCase{"arabic_title", {"الأسبوع الثالث: الأسلاك", everyKindAtItsEdges()}},
        ListCase{"japanese_title", {"三年二組 そろばん", {teacherTask(TaskKind::ReadRod, 4, 9, {{1, 3}})}}},
        ListCase{"devanagari_title_with_emoji", {"सप्ताह ३ 🧮", {teacherTask(TaskKind::DecimalToHex, -1, 200)}}},
        ListCase{"forty_four_byte_characters", {times("🧮", 40), {teacherTask(TaskKind::SetRod, 0, 1)}}},
        ListCase{"thirty_tasks_of_fifteen_rods",
                 {"Every rod", std::vector<Task>(30, teacherTask(TaskKind::AddUp, -1, 0, allRods(), AnswerBase::Hexadecimal))}},
        ListCase{"read_a_rod_among_fourteen_others",
                 {"", {teacherTask(TaskKind::ReadRod, 7, 8, [] {
                           std::vector<PresetRod> rods = allRods();
                           // The task reads rod 7, so that rod must not be among the others as
                           // well: it would count as set twice. Index 7 holds rod 7, which leaves
                           // fourteen.
                           rods.erase(rods.begin() + 7);
                           return rods;
                       }())}}}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// Guards the length of a code for an ordinary lesson, so that a change of layout that bloats it is
// noticed.
TEST(TaskCode, TenTasksOfALessonMakeAShortLine)
{
    TaskList lesson{"Week 3: the hexadecimal digits", {}};
    for (int i = 0; i < 10; ++i) {
        // The numbers stay in range for i from 0 to 9: the even steps read rods 0 to 8 showing 5
        // to 13, clear of the preset rods 13 and 14, and the odd steps convert 300 to 2700.
        lesson.tasks.push_back(i % 2 == 0 ? teacherTask(TaskKind::ReadRod, i, 5 + i, {{14, 3}, {13, 12}})
                                          : teacherTask(TaskKind::DecimalToHex, -1, 300 * i));
    }
    EXPECT_LE(writeTaskCode(lesson).size(), 300u);
}

// The writer throws on a list it could not read back, instead of writing a code that would be
// refused later in front of a class.
TEST(TaskCode, OnlyAValidListIsWritten)
{
    Task levelOne;  // a level's task: the editor makes none like it
    levelOne.level = 1;
    levelOne.rod = 0;
    levelOne.value = 3;
    levelOne.answer = 3;
    levelOne.way = AnswerWay::OnFrame;
    levelOne.labelsShown = true;
    EXPECT_THROW(writeTaskCode({"", {levelOne}}), std::invalid_argument);
    EXPECT_THROW(writeTaskCode({"", {}}), std::invalid_argument);
    // One task more than the thirty a list may hold.
    EXPECT_THROW(writeTaskCode({"", std::vector<Task>(31, teacherTask(TaskKind::SetRod, 0, 1))}), std::invalid_argument);
    // The writer does not trim. A title has to arrive as checkTitle gives it, without blanks
    // around it.
    EXPECT_THROW(writeTaskCode({" Week 3", {teacherTask(TaskKind::SetRod, 0, 1)}}), std::invalid_argument);
}

// ---- Refusals ----

TEST(TaskCode, EveryCharacterChangedIsRefusedAsAMistake)
{
    // The list holds each kind of task, so the changes fall on many sorts of field.
    const std::string code = writeTaskCode({"Week 3", everyKindAtItsEdges()});
    for (std::size_t at = 0; at < code.size(); ++at) {
        // Five replacements are tried at each place, a sample of the digits rather than the whole
        // set.
        for (const char other : std::string_view("07AHZ")) {
            // Putting the same character back leaves a valid code, which would rightly be read.
            if (other == code[at]) {
                continue;
            }
            std::string changed = code;
            changed[at] = other;
            // Even the version is not believed until the check holds: a first character changed
            // from 1 to 7 must come out as a mistake, not as a code from a newer Korvinel.
            const CodeReading reading = readTaskCode(changed);
            // The length may now say more than there is: cut short is as true a reason.
            EXPECT_TRUE(reading.problem == CodeProblem::Mistyped || (at <= 2 && reading.problem == CodeProblem::CutShort))
                << "character " << at << " as " << other << ": " << static_cast<int>(reading.problem);
        }
    }
}

TEST(TaskCode, TwoCharactersSwappedAreRefused)
{
    const std::string code = writeTaskCode({"", {teacherTask(TaskKind::SetRod, 2, 7), teacherTask(TaskKind::SetRod, 3, 9)}});
    // Starts at 3, past the version and the two characters of the length, where a swap could also
    // read as cut short. The bound keeps the right-hand neighbour inside the code.
    for (std::size_t at = 3; at + 1 < code.size(); ++at) {
        std::string swapped = code;
        std::swap(swapped[at], swapped[at + 1]);
        // Two equal neighbours swapped give the same valid code, so that pair is passed over.
        if (swapped != code) {
            EXPECT_EQ(readTaskCode(swapped).problem, CodeProblem::Mistyped) << at;
        }
    }
}

TEST(TaskCode, EveryCodeCutShortIsRefusedAsCutShort)
{
    const std::string code = writeTaskCode({"Week 3", everyKindAtItsEdges()});
    // Starts at 1 because no text at all has a reason of its own, Empty. The shortest pieces end
    // before the length is complete and must still count as cut short.
    for (std::size_t length = 1; length < code.size(); ++length) {
        EXPECT_EQ(readTaskCode(code.substr(0, length)).problem, CodeProblem::CutShort) << length;
    }
    // The opposite case: one character more than the length announces is a mistake, not a cut.
    EXPECT_EQ(readTaskCode(code + "7").problem, CodeProblem::Mistyped);
}

// A text that must not be read, with the reason expected. The last two fields have defaults, so a
// case about the whole code can stop after the problem.
struct RefusalCase {
    const char* name;
    std::string text;
    CodeProblem problem;
    // Index of the task at fault, counted from 0; -1 where the refusal concerns no single task.
    int task = -1;
    // The English source of the reason, with %1 and %2 still unfilled. Left empty, it is not
    // compared.
    std::string_view why = {};
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c)
{
    return out << c.name;
}

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, SaysWhy)
{
    const CodeReading reading = readTaskCode(GetParam().text);
    EXPECT_EQ(reading.problem, GetParam().problem);
    EXPECT_EQ(reading.task, GetParam().task);
    if (!GetParam().why.empty()) {
        EXPECT_EQ(reason(reading.why), GetParam().why);
    }
    // Whatever the problem, there must be a sentence to show the teacher.
    EXPECT_FALSE(codeProblemPhrase(reading).source.empty());
}

// A list of one task of kind `kind` whose fields are the bits given.
std::string oneTask(std::uint32_t kind, const std::vector<std::pair<std::uint32_t, int>>& fields)
{
    Bits bits;
    // The layout of version 1: the title, five bits for the number of tasks less one, then for
    // each task three bits of kind and a one-bit flag before its own fields. A single task is
    // therefore written as 0 in five bits.
    bits.title("").put(0, 5).put(kind, 3).put(0, 1);
    for (const auto& [value, count] : fields) {
        bits.put(value, count);
    }
    // The frame around the bits is a correct one, so reading gets past the length and the check
    // and the refusal comes from the task itself.
    return frame('1', bits.bytes);
}

// Codes built bit by bit, since the writer would throw on these lists. Rods are stored from 0 in
// four bits, so 15 stands for a rod sixteen. Adding up stores how many rods, then pairs of rod and
// number, then one bit. The title's length takes eight bits, so 200 there promises far more than
// the one byte that follows. Sixteen bits after the last task cannot pass for the padding of its
// last byte.
INSTANTIATE_TEST_SUITE_P(
    Codes, Refusal,
    testing::Values(
        RefusalCase{"nothing", "", CodeProblem::Empty},
        RefusalCase{"blanks", "  \n ", CodeProblem::Empty},
        RefusalCase{"a_link_without_a_code", "https://school.example/korvinel.html#tasks=", CodeProblem::Empty},
        RefusalCase{"a_word", "Hello", CodeProblem::Mistyped},
        RefusalCase{"a_letter_no_code_has", "1U0000000", CodeProblem::Mistyped},
        RefusalCase{"punctuation", "1A2!3", CodeProblem::Mistyped},
        RefusalCase{"version_two", frame('2', Bits{}.title("Next year").put(0, 5).put(0, 8).bytes), CodeProblem::Newer},
        RefusalCase{"version_nine_with_a_new_layout", frame('9', {1, 2, 3, 4, 5, 6, 7}), CodeProblem::Newer},
        RefusalCase{"version_zero", frame('0', Bits{}.title("").put(0, 5).put(0x01, 8).bytes), CodeProblem::Mistyped},
        RefusalCase{"a_newer_version_mistyped", [] {
                        std::string code = frame('2', {9, 9, 9, 9});
                        // Picks a character that differs from the one there, so the check surely
                        // fails. A newer version is reported as such only when its code is intact.
                        code.back() = code.back() == '0' ? '1' : '0';
                        return code;
                    }(),
                    CodeProblem::Mistyped},
        RefusalCase{"rod_sixteen", oneTask(0, {{15, 4}, {7, 4}}), CodeProblem::Task, 0, "The rods are numbered 1 to 15."},
        RefusalCase{"set_a_rod_to_zero", oneTask(0, {{2, 4}, {0, 4}}), CodeProblem::Task, 0, "Choose a number from %1 to %2."},
        RefusalCase{"hexadecimal_digit_nine", oneTask(2, {{2, 4}, {9, 4}}), CodeProblem::Task, 0,
                    "Choose a number from 10 to 15 (A to F)."},
        RefusalCase{"decimal_to_hexadecimal_fifteen", oneTask(5, {{15, 12}}), CodeProblem::Task, 0, "Choose a number from %1 to %2."},
        RefusalCase{"add_up_one_rod", oneTask(4, {{1, 4}, {3, 4}, {7, 4}, {0, 1}}), CodeProblem::Task, 0, "Set two rods or more to add up."},
        RefusalCase{"add_up_a_rod_twice", oneTask(4, {{2, 4}, {3, 4}, {7, 4}, {3, 4}, {8, 4}, {0, 1}}), CodeProblem::Task, 0,
                    "Rod %1 is set twice."},
        RefusalCase{"read_a_rod_also_among_the_others", oneTask(1, {{3, 4}, {7, 4}, {1, 4}, {3, 4}, {7, 4}}), CodeProblem::Task, 0,
                    "Rod %1 is set twice."},
        RefusalCase{"a_rod_set_to_zero", oneTask(4, {{2, 4}, {3, 4}, {0, 4}, {4, 4}, {8, 4}, {0, 1}}), CodeProblem::Task, 0,
                    "A rod shows 0 to 15."},
        RefusalCase{"kind_seven", oneTask(7, {{0, 8}}), CodeProblem::Task, 0, "Korvinel knows no such kind of task."},
        RefusalCase{"the_third_task_out_of_range", [] {
                        Bits bits;
                        // Three tasks, written as 2.
                        bits.title("").put(2, 5);
                        bits.put(0, 3).put(0, 1).put(2, 4).put(7, 4);
                        bits.put(5, 3).put(1, 1).put(200, 12);
                        // The first two tasks are valid, and rod 15 makes the third one fail. The
                        // expected index is therefore 2, which shows that reading names the task
                        // at fault and not merely the first.
                        bits.put(0, 3).put(0, 1).put(15, 4).put(7, 4);
                        return frame('1', bits.bytes);
                    }(),
                    CodeProblem::Task, 2, "The rods are numbered 1 to 15."},
        RefusalCase{"thirty_one_tasks", [] {
                        Bits bits;
                        // Five bits can say up to 32 tasks, more than the thirty allowed, so the
                        // reader has to check the size itself. 30 here means thirty-one.
                        bits.title("").put(30, 5);
                        for (int i = 0; i < 31; ++i) {
                            bits.put(0, 3).put(0, 1).put(2, 4).put(7, 4);
                        }
                        return frame('1', bits.bytes);
                    }(),
                    CodeProblem::ListSize, -1, "A list has at most %1 tasks."},
        RefusalCase{"a_title_of_forty_one", frame('1', Bits{}.title(std::string(41, 'a')).put(0, 5).put(0, 3).put(0, 1).put(2, 4).put(7, 4).bytes),
                    CodeProblem::Title, -1, "A title has at most %1 characters."},
        RefusalCase{"a_title_with_a_line_break", frame('1', Bits{}.title("a\nb").put(0, 5).put(0, 3).put(0, 1).put(2, 4).put(7, 4).bytes),
                    CodeProblem::Title, -1, "A title is one line of text."},
        RefusalCase{"a_title_that_is_not_utf8", frame('1', Bits{}.title("\xC3(").put(0, 5).put(0, 3).put(0, 1).put(2, 4).put(7, 4).bytes),
                    CodeProblem::Title, -1, "A title is one line of text."},
        RefusalCase{"a_title_that_overrides_direction",
                    frame('1', Bits{}.title("\u202Eabc").put(0, 5).put(0, 3).put(0, 1).put(2, 4).put(7, 4).bytes), CodeProblem::Title, -1,
                    "A title is one line of text."},
        RefusalCase{"a_title_longer_than_the_code", frame('1', Bits{}.put(200, 8).put(0, 8).bytes), CodeProblem::Mistyped},
        RefusalCase{"fewer_tasks_than_it_says", frame('1', Bits{}.title("").put(3, 5).put(0, 3).put(0, 1).put(2, 4).put(7, 4).bytes),
                    CodeProblem::Mistyped},
        RefusalCase{"bytes_after_the_last_task",
                    frame('1', Bits{}.title("").put(0, 5).put(0, 3).put(0, 1).put(2, 4).put(7, 4).put(0, 16).bytes), CodeProblem::Mistyped}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// ---- Finding the code in what is pasted ----

struct FindCase {
    // The text around the code is given in two parts; the code itself is written in the test, so
    // these cases hold through a change of layout.
    const char* name;
    std::string before;
    std::string after;
};

std::ostream& operator<<(std::ostream& out, const FindCase& c)
{
    return out << c.name;
}

class FindsTheCode : public testing::TestWithParam<FindCase> {};

TEST_P(FindsTheCode, InWhatIsPasted)
{
    const TaskList list{"Week 3", {teacherTask(TaskKind::ReadRod, 4, 9, {{1, 3}})}};
    const std::string code = writeTaskCode(list);
    const CodeReading reading = readTaskCode(GetParam().before + code + GetParam().after);
    EXPECT_EQ(reading.problem, CodeProblem::None);
    EXPECT_EQ(reading.list, list);
}

// A blank inside a code typed alone is skipped, but after a link it ends the code: " thanks!" must
// not be taken for more digits. In a query the next "&" ends it, and in a message without a link
// the code is found on its own line.
INSTANTIATE_TEST_SUITE_P(
    Texts, FindsTheCode,
    testing::Values(FindCase{"alone", "", ""}, FindCase{"with_blanks_and_a_line_break", "  ", " \r\n"},
                    FindCase{"a_link", "https://school.example/korvinel.html#tasks=", ""},
                    FindCase{"a_file_link", "file:///home/teacher/korvinel.html#tasks=", ""},
                    FindCase{"a_query", "https://school.example/k.html?lang=ar&tasks=", "&x=1"},
                    FindCase{"a_link_in_a_message", "Today's tasks: https://school.example/k.html#tasks=", " thanks!"},
                    FindCase{"alone_on_a_line_of_a_message", "Good morning class,\nhere is the code:\n", "\nSee you."}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

TEST(TaskCode, TasksInsideAnotherWordIsNoLink)
{
    const std::string code = writeTaskCode({"", {teacherTask(TaskKind::SetRod, 2, 7)}});
    // "tasks=" does occur in this address, but as the tail of a longer word. Which problem is
    // reported is left open; the code just must not be read.
    EXPECT_NE(readTaskCode("https://x.example/k.html#mytasks=" + code).problem, CodeProblem::None);
}

TEST(TaskCode, ConfusableLettersReadAsTheirDigits)
{
    // Writing never uses I, L, O or U; a child copying by hand may write them for 1 and 0.
    const TaskList list{"", {teacherTask(TaskKind::DecimalToHex, -1, 4095)}};
    const std::string code = writeTaskCode(list);
    std::string handwritten = code;
    for (char& c : handwritten) {
        // The version digit 1 at the front turns into a small l too, so the first character has to
        // go through the same reading as the rest.
        c = c == '0' ? 'O' : c == '1' ? 'l' : c;
    }
    EXPECT_EQ(readTaskCode(handwritten).list, list) << handwritten;
}

// The browser page's test (tests/web/tasks.test.mjs) makes this list in the page's editor and
// requires the page's code to be this one, and plays this code in the page: so a code the
// page writes reads here, and a code written here plays there.
TEST(TaskCode, TheBrowserPageWritesAndReadsTheSameCode)
{
    // Goes through the text fields and readDraft as the editor does, so rods are typed from 1: "3"
    // becomes rod 2. value_or keeps a refused draft from being dereferenced; an empty task takes
    // its place.
    const auto typed = [](TaskKind kind, const char* rod, const char* number, const char* rods, bool labels) {
        TaskDraft draft;
        draft.kind = kind;
        draft.rod = rod;
        draft.number = number;
        draft.rods = rods;
        draft.labelsShown = labels;
        return readDraft(draft).task.value_or(Task{});
    };
    const TaskList list{"Week 3", {typed(TaskKind::SetRod, "3", "7", "", false), typed(TaskKind::ReadRod, "5", "12", "2=7", false),
                                   typed(TaskKind::DecimalToHex, "", "200", "", true)}};
    // A fixed code, shared with the page's test. A change of layout breaks codes already handed
    // out, and it shows here even when writer and reader still agree with each other.
    constexpr std::string_view kPageCode = "10K0SBPASBB40SH04WJC25XGS000PY4WT8";
    EXPECT_EQ(writeTaskCode(list), kPageCode);
    const CodeReading reading = readTaskCode(kPageCode);
    // Reads the constant and not the code just written, so reading is tested by itself.
    ASSERT_EQ(reading.problem, CodeProblem::None);
    EXPECT_EQ(reading.list, list);
}

} // namespace
