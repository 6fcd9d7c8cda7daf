// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Read aloud: when it is on, what it says as it is switched, and what the voice reads of a
// round: the strip's words as the strip shows them, in their spoken form, and nothing of a
// bead press.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "conversation.h"
#include "frame_moves.h"
#include "read_aloud.h"
#include "recording_view.h"
#include "spoken_form.h"

namespace {

// A phrase as a failure prints it: its source and values.
void printPhrase(const Phrase& phrase, std::ostream* out)
{
    *out << '"' << phrase.source << '"';
    for (const std::string& arg : phrase.args) {
        *out << " [" << arg << ']';
    }
    for (const Phrase& inner : phrase.inner) {
        *out << " (";
        printPhrase(inner, out);
        *out << ')';
    }
}

} // namespace

void PrintTo(const Phrase& phrase, std::ostream* out)
{
    printPhrase(phrase, out);
}

namespace {

struct AddressRow {
    const char* name;
    const char* address;
    bool asked;
};

class ReadAloudAsked : public testing::TestWithParam<AddressRow> {};

TEST_P(ReadAloudAsked, ByTheFragmentOfTheAddress)
{
    EXPECT_EQ(readAloudAsked(GetParam().address), GetParam().asked);
}

INSTANTIATE_TEST_SUITE_P(Addresses, ReadAloudAsked, testing::Values(
    AddressRow{"Alone", "https://school.example/korvinel.html#read=1", true},
    AddressRow{"AfterTasks", "file:///k.html#tasks=1AB&read=1", true},
    AddressRow{"BeforeTasks", "k.html#read=1&tasks=1AB", true},
    AddressRow{"None", "https://school.example/korvinel.html", false},
    AddressRow{"Off", "k.html#read=0", false},
    AddressRow{"InTheQueryOnly", "k.html?read=1", false},
    AddressRow{"OtherValue", "k.html#read=10", false},
    AddressRow{"PartOfAnotherName", "k.html#spread=1", false}),
    [](const testing::TestParamInfo<AddressRow>& info) { return std::string(info.param.name); });

// One use of the switch: as the face starts or as the learner presses it, with or without a
// voice and a screen reader; whether it is on then, and the sentence it says.
struct SwitchRow {
    const char* name;
    bool asked;
    bool toggled;
    bool hasVoice;
    bool screenReader;
    bool on;
    std::string_view said;  // the source of the one sentence; "": none
};

class Switch : public testing::TestWithParam<SwitchRow> {};

TEST_P(Switch, IsOnOnlyWithAVoiceAndNoScreenReader)
{
    const SwitchRow& row = GetParam();
    ReadAloud readAloud("fa");
    Switched switched = readAloud.start(row.asked, row.hasVoice, row.screenReader);
    if (row.toggled) {
        switched = readAloud.toggle(row.hasVoice, row.screenReader);
    }
    EXPECT_EQ(switched.on, row.on);
    EXPECT_EQ(readAloud.on(), row.on);
    EXPECT_EQ(readAloud.sayAgainOffered(), row.on);
    if (row.said.empty()) {
        EXPECT_TRUE(switched.said.empty());
    } else {
        ASSERT_EQ(switched.said.size(), 1U);
        EXPECT_EQ(switched.said[0].source, row.said);
        EXPECT_EQ(switched.said[0].context, kReadAloudContext);
    }
}

INSTANTIATE_TEST_SUITE_P(Uses, Switch, testing::Values(
    SwitchRow{"OffByDefault", false, false, true, false, false, ""},
    SwitchRow{"AskedByALink", true, false, true, false, true, ""},
    SwitchRow{"AskedWithNoVoice", true, false, false, false, false, "This computer has no voice for %1."},
    SwitchRow{"AskedWhileAScreenReaderRuns", true, false, true, true, false, ""},
    SwitchRow{"SwitchedOn", false, true, true, false, true, "Read aloud is on."},
    SwitchRow{"SwitchedOff", true, true, true, false, false, "Read aloud is off."},
    SwitchRow{"SwitchedOnWithNoVoice", false, true, false, false, false, "This computer has no voice for %1."},
    SwitchRow{"SwitchedOnWhileAScreenReaderRuns", false, true, true, true, false,
              "A screen reader is running, so read aloud stays off."}),
    [](const testing::TestParamInfo<SwitchRow>& info) { return std::string(info.param.name); });

TEST(ReadAloud, NamesTheLanguageItHasNoVoiceForInItsOwnName)
{
    EXPECT_EQ(ReadAloud("fa").noVoicePhrase().args, std::vector<std::string>{"فارسی"});
    EXPECT_EQ(ReadAloud("en").noVoicePhrase().args, std::vector<std::string>{"English"});
}

// The strip's words as it shows them after a turn, in the order said: the feedback after a
// check, then the progress and the task as a task comes, or the tally in the task's place as
// the round ends.
std::vector<Phrase> stripWords(const StripScene& scene, bool checked, bool taskCame, bool ended)
{
    std::vector<Phrase> words;
    if (checked) {
        words = scene.feedback;
    }
    if (taskCame && scene.progress) {
        words.push_back(*scene.progress);
        words.push_back(scene.task);
    } else if (ended) {
        words.push_back(scene.task);
    }
    return words;
}

bool hasHexRun(const std::string& value)
{
    // Two digits side by side of which one is a letter A-F: read as one word.
    for (std::size_t i = 0; i + 1 < value.size(); ++i) {
        const auto digit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); };
        const auto letter = [](char c) { return c >= 'A' && c <= 'F'; };
        if (digit(value[i]) && digit(value[i + 1]) && (letter(value[i]) || letter(value[i + 1]))) {
            return true;
        }
    }
    return false;
}

void expectSpokenForm(const std::vector<Phrase>& spoken)
{
    for (const Phrase& phrase : spoken) {
        for (const std::string& value : phrase.args) {
            EXPECT_FALSE(hasHexRun(value)) << phrase.source << ": " << value;
        }
        expectSpokenForm(phrase.inner);
    }
}

// A round of every level read aloud: each turn's spoken words are the strip's words in their
// spoken form, with no hexadecimal number read as a word; each bead press is silent.
TEST(ReadAloud, ReadsEachRoundAsTheStripShowsIt)
{
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed));
            RecordingView view;
            Conversation conversation(view);
            ReadAloud readAloud("en");
            readAloud.start(true, true, false);
            const auto expectRead = [&](const Turn& turn, bool checked, bool taskCame) {
                const std::vector<Phrase> spoken = readAloud.speak(turn);
                const bool ended = conversation.round()->finished();
                EXPECT_EQ(spoken, spokenPhrases(stripWords(conversation.scene(), checked, taskCame, ended)));
                EXPECT_EQ(readAloud.sayAgain(), spoken);
                expectSpokenForm(spoken);
            };
            expectRead(conversation.startLevel(level, seed), false, true);
            while (!conversation.round()->finished()) {
                const Task task = conversation.round()->task();
                const std::string wrong = task.way == AnswerWay::OnFrame ? "" : std::to_string(task.answer + 1);
                expectRead(conversation.check(wrong), true, false);
                expectRead(conversation.check(wrong), true, false);
                if (conversation.round()->mayShowAnswer()) {
                    const Turn shown = conversation.showMe();
                    EXPECT_EQ(readAloud.speak(shown), spokenPhrases(conversation.scene().feedback));
                    expectSpokenForm(readAloud.sayAgain());
                }
                if (task.way == AnswerWay::OnFrame) {
                    for (const int command : solve(task, conversation.state()).clicks) {
                        const std::vector<Phrase> before = readAloud.sayAgain();
                        EXPECT_TRUE(readAloud.speak(conversation.pressBead(command)).empty());
                        EXPECT_EQ(readAloud.sayAgain(), before);
                    }
                }
                expectRead(conversation.check(task.way == AnswerWay::OnFrame ? "" : answerText(task)), true, true);
            }
        }
    }
}

TEST(ReadAloud, SaysNothingWhileOffYetKeepsTheLastSentences)
{
    RecordingView view;
    Conversation conversation(view);
    ReadAloud readAloud("en");
    const Turn started = conversation.startLevel(4, 3);
    EXPECT_TRUE(readAloud.speak(started).empty());
    EXPECT_TRUE(readAloud.sayAgain().empty());
    readAloud.toggle(true, false);
    EXPECT_EQ(readAloud.sayAgain(), spokenPhrases(started.said));
}

} // namespace
