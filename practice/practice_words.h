// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "checking.h"
#include "practice_round.h"
#include "strip_controls.h"
#include "task.h"
#include "translatable.h"

// What the faces say during practice, chosen here so that the desktop and the page say
// the same words for the same thing. A Phrase is an English text, the key to its
// translation in the context "Practice", and the values that fill it. A face translates
// `source` (with `count`, when it is not -1, choosing the plural form and filling %n),
// then fills %1, %2 ... with `args` in one pass, so that a value is never read as a marker.
// Every value is digits 0-9 and A-F (numbers are said as digits, as everywhere else), but
// for the one that names what the learner typed before the digits ("0x" or "&H").
//
// What is said, and in which order: each spoken text is the phrases below joined by one
// blank, in the learner's language.
// - A round starts, and after "Next" a new task: progressPhrase, taskPhrase.
// - A check: verdictPhrase; when it is right and the round goes on, then progressPhrase
//   and taskPhrase of the next task; when it ends the round, then tallyPhrase.
// - Show me: solutionPhrase.

inline constexpr std::string_view kPracticeContext = "Practice";

// A phrase may also hold phrases (`inner`), each translated the same way, that fill the
// markers after `args` (%2 after one arg, ...): how a sentence with two counts gets the
// plural form of each.
// A phrase of another context than "Practice" names it (`context`), with the disambiguation
// that is part of its key (`comment`), if it has one; a phrase of no context is not
// translated (verbatim).
struct Phrase {
    std::string_view source;
    std::vector<std::string> args;
    int count = -1;
    std::vector<Phrase> inner{};
    std::string_view context = kPracticeContext;
    std::string_view comment{};
    bool operator==(const Phrase&) const = default;
};

// A text shown and said as it is, not translated (a number the box reads, a rod's label):
// the phrase "%1" of no context, filled with it.
inline Phrase verbatim(std::string text)
{
    return Phrase{"%1", {std::move(text)}, -1, {}, {}};
}

// "Show 7 on rod 1.", "How much does rod 5 show?" ...
Phrase taskPhrase(const Task& task);

// "Right!", "Not yet: rod 4 shows 6, the task asks for 7." ... A wrong typed answer is told
// beside the right one only where the task gives the right one away anyway (a number to
// convert, a rod's value to name); elsewhere it says whether the answer is more or less, so
// that trying again still teaches. A typed hexadecimal answer is also told in decimal.
Phrase verdictPhrase(const Task& task, const Verdict& verdict);

// What Show me says: "Rod 4 now shows 7." or "The answer is 1C."
Phrase solutionPhrase(const Task& task);

// "Task 3 of 10" (`count`: the tasks of the round).
Phrase progressPhrase(int index, int count = kTasksPerRound);

// "8 of 10 right at the first try." (count: the tasks right at the first try); for a
// teacher's list of 12, "8 of 12 right at the first try.", its total an inner phrase with
// its own count.
Phrase tallyPhrase(const PracticeRound& round);

// The Practice menu: its title, one item per level (levelTitle(kFirstLevel..kLastLevel))
// and the item that ends a round. Captions carry their access key after "&".
//: The menu after File that starts and stops practice rounds
inline constexpr std::string_view kPracticeMenuTitle = KORVINEL_TRANSLATE_NOOP("Practice", "&Practice");
std::string_view levelTitle(int level);
//: Practice menu item: ends the round, the window is as before
inline constexpr std::string_view kStopPractising = KORVINEL_TRANSLATE_NOOP("Practice", "&Stop practising");

// The strip below the frame while a round runs. Which controls show when:
// - a typed task: task, progress, answer label and box, Check, feedback; Show me once
//   PracticeRound::mayShowAnswer();
// - a task set on the frame: the same without the answer label and box;
// - the round's end: the tally in the task's place, Practise again, and Next level below
//   the last level.
struct StripCaption {
    StripControl control;
    std::string_view caption;
};
inline constexpr std::array<StripCaption, 5> kStripCaptions{{
    //: The label before the box where the learner types an answer during practice
    {StripControl::AnswerLabel, KORVINEL_TRANSLATE_NOOP("Practice", "&Answer:")},
    //: Button: checks the learner's answer to the practice task
    {StripControl::Check, KORVINEL_TRANSLATE_NOOP("Practice", "&Check")},
    //: Button, offered after two wrong tries: sets or tells the right answer
    {StripControl::ShowMe, KORVINEL_TRANSLATE_NOOP("Practice", "Show &me")},
    //: Button at the end of a practice round: a new round of the same level
    {StripControl::Again, KORVINEL_TRANSLATE_NOOP("Practice", "Practise a&gain")},
    //: Button at the end of a practice round: a round of the next level
    {StripControl::NextLevel, KORVINEL_TRANSLATE_NOOP("Practice", "&Next level")},
}};
std::string_view stripCaption(StripControl control);  // "" for the controls without one

// The accessible name of the strip, and what the named rod's bead buttons add to their
// description while a task names it.
//: Accessible name of the strip below the frame that holds the practice task
inline constexpr std::string_view kStripName = KORVINEL_TRANSLATE_NOOP("Practice", "Practice");
//: Added to a bead button's description while the practice task names its rod
inline constexpr std::string_view kMarkedRod = KORVINEL_TRANSLATE_NOOP("Practice", "the rod the task names");
