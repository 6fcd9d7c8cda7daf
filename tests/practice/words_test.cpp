// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "practice_round.h"
#include "practice_words.h"
#include "task_making.h"

namespace {

// %1 .. %9 in a text: every one must be filled, and nothing more given.
std::set<int> markers(std::string_view source)
{
    // A set, so a marker that appears twice in a sentence counts once.
    std::set<int> found;
    // The iterator's matches point into this string, so it needs a named copy that outlives the
    // loop.
    const std::string text(source);
    // Takes a single digit, so %n is left out here and checked through the count instead. Static,
    // because building a regex is slow and this runs for thousands of phrases.
    static const std::regex marker("%([1-9])");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), marker); it != std::sregex_iterator(); ++it) {
        // The first group is the digit without its percent sign.
        found.insert(std::stoi((*it)[1]));
    }
    return found;
}

// Checks that a phrase and its arguments fit together, whatever the sentence says. The other tests
// here pass their phrases through it.
void expectFilled(const Phrase& phrase)
{
    // Names the sentence in each failure below, as the callers loop over many.
    SCOPED_TRACE(std::string(phrase.source));
    ASSERT_FALSE(phrase.source.empty());
    std::set<int> wanted;
    for (int i = 1; i <= static_cast<int>(phrase.args.size()); ++i) {
        // Two arguments call for exactly the markers 1 and 2. A sentence with %1 and %3 fails even
        // though the number of markers is right.
        wanted.insert(i);
    }
    EXPECT_EQ(markers(phrase.source), wanted);
    // A phrase carries %n exactly when it has a count. A negative count means it has none, so a
    // count of 0 still needs the marker.
    EXPECT_EQ(phrase.source.find("%n") != std::string_view::npos, phrase.count >= 0);
    for (const std::string& value : phrase.args) {
        // The two prefixes may be quoted back to the learner, as in the reason for a prefix with
        // no digit after it.
        const bool typedPrefix = value == "0x" || value == "&H";
        // Everything else put into a sentence is a number in the digits 0 to 9 and A to F. Text
        // typed in another script or in small letters, a minus sign or an empty argument would
        // fail here.
        EXPECT_TRUE(typedPrefix || (!value.empty() && value.find_first_not_of("0123456789ABCDEF") == std::string::npos))
            << value;
    }
}

// Makes a task with just the members the phrases below need. No presets are set, so these tasks
// are for wording and checking answers and not for drawing a frame.
Task task(TaskKind kind, int rod, std::int32_t value, std::int32_t answer, AnswerBase base = AnswerBase::Decimal)
{
    Task t;
    t.kind = kind;
    t.rod = rod;
    t.value = value;
    t.answer = answer;
    t.base = base;
    // Setting a rod or a digit is done on the frame; every other kind is answered by typing.
    t.way = kind == TaskKind::SetRod || kind == TaskKind::SetHexDigit ? AnswerWay::OnFrame : AnswerWay::Typed;
    return t;
}

// One phrase and what it should say. The phrase is made while the table is built, before the loop
// compares it.
struct Said {
    const char* name;
    Phrase phrase;
    std::string_view source;
    std::vector<std::string> args;
};

// Pairs each situation with its exact sentence and arguments. Some verdicts are written by hand,
// to fix one wording; others come from checkTyped, to show that the reason given suits the text
// typed.
TEST(PracticeWords, SayWhatTheLearnerNeeds)
{
    // Rods are counted from 0 in a task and from 1 in a sentence, so rod 3 is spoken of as rod 4.
    const Task setSeven = task(TaskKind::SetRod, 3, 7, 7);
    const Task setB = task(TaskKind::SetHexDigit, 1, 11, 11, AnswerBase::Hexadecimal);
    const Task readRod = task(TaskKind::ReadRod, 4, 9, 9);
    const Task nameDigit = task(TaskKind::NameHexDigit, 1, 11, 11, AnswerBase::Hexadecimal);
    const Task sumHex = task(TaskKind::AddUp, -1, 28, 28, AnswerBase::Hexadecimal);
    const Task toHex = task(TaskKind::DecimalToHex, -1, 200, 200, AnswerBase::Hexadecimal);
    // The two numbers are what was shown or typed and what was asked for: this one reads as shows
    // 6, asks for 7.
    const Verdict rodShowsSix{VerdictKind::WrongValue, AnswerProblem::None, 6, 7, {}};
    const Verdict rodShowsNine{VerdictKind::WrongValue, AnswerProblem::None, 9, 11, {}};
    // The list holds the rods in question, counted from 0, so 5 becomes rod 6 in the sentence.
    const Verdict onRodSix{VerdictKind::ValueOnOtherRod, AnswerProblem::None, 0, 11, {5}};
    const Verdict wroteSeven{VerdictKind::WrongValue, AnswerProblem::None, 7, 9, {}};
    const Verdict wroteTwelve{VerdictKind::WrongValue, AnswerProblem::None, 12, 9, {}};
    const Verdict wroteA{VerdictKind::WrongValue, AnswerProblem::None, 10, 11, {}};
    const Verdict wrote1A{VerdictKind::WrongValue, AnswerProblem::None, 26, 28, {}};
    // Holds 0xC9, one above the answer 200, and is told as C9, which is 201.
    const Verdict wroteC8Wrong{VerdictKind::WrongValue, AnswerProblem::None, 0xC9, 200, {}};
    // Needs the wider type: 4294967295 does not fit a signed 32-bit number, and the sentence must
    // not show it as negative.
    const Verdict biggest{VerdictKind::WrongValue, AnswerProblem::None, 0xFFFFFFFFLL, 200, {}};
    // The value is right but rod 0 was moved too. The sentence names the rod that counts, rod 4,
    // and not the one moved.
    const Verdict alsoMoved{VerdictKind::RightOtherRodsSet, AnswerProblem::None, 7, 7, {0}};
    // Digits of other scripts are read as numbers: Arabic-Indic 0 and 8 around xC give 0xC8, which
    // is 200 and right. Letters that merely look like digits, such as the Cyrillic ones, are
    // refused. A wrong answer typed in full-width signs is told back as C9. Progress is given from
    // 0, so 2 is worded as task 3 of 10.
    const std::vector<Said> rows{
        {"set a rod", taskPhrase(setSeven), "Show %1 on rod %2.", {"7", "4"}},
        {"set a digit", taskPhrase(setB), "Show %1 on rod %2.", {"B", "2"}},
        {"name a digit", taskPhrase(nameDigit), "Rod %1 shows %2. Which hexadecimal digit is that?", {"2", "11"}},
        {"convert", taskPhrase(toHex), "Write %1 in hexadecimal.", {"200"}},
        {"add up in hexadecimal", taskPhrase(sumHex), "What do all the rods add up to in hexadecimal?", {}},
        {"right", verdictPhrase(setSeven, Verdict{VerdictKind::Right, AnswerProblem::None, 7, 7, {}}), "Right!", {}},
        {"right, more moved", verdictPhrase(setSeven, alsoMoved), "Right! Only rod %1 counts in this task.", {"4"}},
        {"rod wrong", verdictPhrase(setSeven, rodShowsSix), "Not yet: rod %1 shows %2, the task asks for %3.", {"4", "6", "7"}},
        {"digit wrong", verdictPhrase(setB, rodShowsNine),
         "Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.", {"2", "9", "9", "B"}},
        {"digit on another rod", verdictPhrase(setB, onRodSix),
         "Not yet: rod %1 shows %2, but the task asks for it on rod %3.", {"6", "B", "2"}},
        {"read too little", verdictPhrase(readRod, wroteSeven), "Not yet: you wrote %1; rod %2 shows more.", {"7", "5"}},
        {"read too much", verdictPhrase(readRod, wroteTwelve), "Not yet: you wrote %1; rod %2 shows less.", {"12", "5"}},
        {"digit named wrong", verdictPhrase(nameDigit, wroteA), "Not yet: you wrote %1, which is %2; rod %3 shows %4.",
         {"A", "10", "2", "11"}},
        {"hexadecimal sum too little", verdictPhrase(sumHex, wrote1A),
         "Not yet: you wrote %1, which is %2; the rods add up to more.", {"1A", "26"}},
        {"conversion wrong", verdictPhrase(toHex, wroteC8Wrong), "Not yet: you wrote %1, which is %2; the task asks for %3.",
         {"C9", "201", "200"}},
        {"largest answer read", verdictPhrase(toHex, biggest), "Not yet: you wrote %1, which is %2; the task asks for %3.",
         {"FFFFFFFF", "4294967295", "200"}},
        {"empty", verdictPhrase(readRod, Verdict{VerdictKind::Unreadable, AnswerProblem::Empty, 0, 9, {}}),
         "Type your answer in the box, then check it.", {}},
        {"letter in decimal", verdictPhrase(readRod, Verdict{VerdictKind::Unreadable, AnswerProblem::LetterInDecimal, 0, 9, {}}),
         "Not yet: write this answer with the digits 0 to 9.", {}},
        // What the learner typed, read and checked: each reason is true of the text.
        {"comma in decimal", verdictPhrase(readRod, checkTyped(readRod, "7,5")),
         "Not yet: write this answer with the digits 0 to 9.", {}},
        {"other alphabet in decimal", verdictPhrase(readRod, checkTyped(readRod, "\u0437")),  // Cyrillic ze, like 3
         "Not yet: write this answer with the digits 0 to 9.", {}},
        {"other alphabet in hexadecimal", verdictPhrase(toHex, checkTyped(toHex, "C\u0412")),  // Cyrillic ve, like B
         "Not yet: write this answer with the digits 0 to 9 and A to F.", {}},
        {"bytes not UTF-8 in hexadecimal", verdictPhrase(toHex, checkTyped(toHex, "C\xff")),
         "Not yet: write this answer with the digits 0 to 9 and A to F.", {}},
        {"0x and no digit", verdictPhrase(toHex, checkTyped(toHex, "0x")), "Not yet: write the digits after %1.", {"0x"}},
        {"&H and no digit", verdictPhrase(toHex, checkTyped(toHex, "&H")), "Not yet: write the digits after %1.", {"&H"}},
        {"point in hexadecimal", verdictPhrase(toHex, checkTyped(toHex, "C.8")),
         "Not yet: write digits only, with no blank or point between them.", {}},
        {"wide blank in decimal", verdictPhrase(readRod, checkTyped(readRod, "\uff11\u3000\uff12")),
         "Not yet: write digits only, with no blank or point between them.", {}},
        {"Arabic-Indic conversion", verdictPhrase(toHex, checkTyped(toHex, "\u0660xC\u0668")), "Right!", {}},
        {"full-width conversion", verdictPhrase(toHex, checkTyped(toHex, "\uff43\uff18")), "Right!", {}},
        {"Devanagari reading", verdictPhrase(readRod, checkTyped(readRod, "\u096f")), "Right!", {}},
        {"full-width conversion wrong, told in 0-9 and A-F",
         verdictPhrase(toHex, checkTyped(toHex, "\uff23\uff19")),
         "Not yet: you wrote %1, which is %2; the task asks for %3.", {"C9", "201", "200"}},
        {"shown on the frame", solutionPhrase(setB), "Rod %1 now shows %2.", {"2", "B"}},
        {"told", solutionPhrase(toHex), "The answer is %1.", {"C8"}},
        {"progress", progressPhrase(2), "Task %1 of %2", {"3", "10"}},
    };
    for (const Said& row : rows) {
        // Adds the row's name to any failure, including those inside expectFilled.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.phrase.source, row.source);
        EXPECT_EQ(row.phrase.args, row.args);
        expectFilled(row.phrase);
    }
}

// Every task of every level, and every verdict a learner can meet on it, is a whole
// sentence with each of its markers filled.
TEST(PracticeWords, EveryTaskAndVerdictIsFilled)
{
    // Chosen to meet the different outcomes of reading: nothing or blanks, numbers too small or
    // too large, both prefixes with and without digits, small letters, signs and separators, other
    // scripts, and a byte that is not UTF-8. Every text is tried on every typed task, so most are
    // wrong or unreadable for it.
    const std::vector<std::string> typed{"", "  ", "0", "1", "7", "12", "0x1A", "&hff", "g", "1a", "-3", "1 2", "0x",
                                         "123456789", "FFFFFFFF", "7,5", "\u0661\u0662", "\uff21", "\xff", "&h"};
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        // Twenty rounds a level bring up varied numbers and rods while the test stays quick.
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            for (const Task& t : makeRound(level, seed)) {
                expectFilled(taskPhrase(t));
                expectFilled(solutionPhrase(t));
                // Typed tasks are judged from text and the others from a frame, so each takes the
                // check that fits its way.
                if (t.way == AnswerWay::Typed) {
                    for (const std::string& text : typed) {
                        const Verdict verdict = checkTyped(t, text);
                        expectFilled(verdictPhrase(t, verdict));
                    }
                } else {
                    BoardState state = startingState(t);
                    // The frame as the task starts, with nothing set yet.
                    expectFilled(verdictPhrase(t, checkFrame(t, state)));
                    // The frame that solve() shows as the answer, so the wording of a finished
                    // task is covered too.
                    expectFilled(verdictPhrase(t, checkFrame(t, solve(t, state).shownState)));
                }
            }
        }
    }
}

// Covers the wording outside a single task: the tally of a round, the titles of the levels and a
// caption.
TEST(PracticeWords, TallyCountsAndMenuNamesEveryLevel)
{
    PracticeRound round(1, 7);
    // Nothing has been answered yet, so the count is 0, which must still be a real count and not
    // the negative that means none.
    const Phrase tally = tallyPhrase(round);
    // The number of right answers travels as the count and not as an argument; the 10 is part of
    // the text.
    EXPECT_EQ(tally.source, "%n of 10 right at the first try.");
    EXPECT_EQ(tally.count, 0);
    expectFilled(tally);
    std::set<std::string_view> titles;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        titles.insert(levelTitle(level));
        // Each title holds an ampersand followed by its own level number, &1 for level 1, so no
        // two levels share a key.
        EXPECT_NE(levelTitle(level).find("&" + std::to_string(level)), std::string_view::npos);
    }
    // The set drops equal titles, and levels count from 1, so a full set means that every title
    // differs.
    EXPECT_EQ(titles.size(), static_cast<std::size_t>(kLastLevel));
    // The levels just below and just above the range are refused by an exception and get no title.
    EXPECT_THROW(levelTitle(0), std::invalid_argument);
    EXPECT_THROW(levelTitle(kLastLevel + 1), std::invalid_argument);
    EXPECT_EQ(stripCaption(StripControl::Check), "&Check");
    EXPECT_EQ(stripCaption(StripControl::Task), "");
}

} // namespace
