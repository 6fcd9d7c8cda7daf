// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a lesson says besides its steps' own sentences: the answer to each kind of move, the
// step's progress, and the captions of the Lessons menu and the lesson's strip. Phrases of
// the context "Lessons", which each face translates as it translates practice's.

#pragma once

#include <array>
#include <string_view>

#include "lesson_book.h"
#include "practice_words.h"
#include "translatable.h"

// A step's own sentence (its text, its done, its hint) as a phrase.
Phrase lessonPhrase(std::string_view source);

// "Lesson 1, step 2 of 4" (`index` from 0).
Phrase stepProgressPhrase(int lesson, int index, int count);

// A bead of a goal rod and deck that brings the rod nearer its goal: "Yes! Rod 1 shows 2
// now. 1 more to go." (`clicksLeft`: the fewest clicks still to make).
Phrase towardPhrase(int rod, int value, int clicksLeft);
// A bead of a goal rod that takes it past its goal: the rod as it now is, the goal, and how
// the deck goes on (`decks`: the step's; Lower and Upper name how their beads come back).
Phrase pastPhrase(int rod, int value, int goal, StepDecks decks);
// A bead of another rod than the step's, which goes back: "That was rod 3. This step is
// about rod 1, with the mark under it. The bead went back."
Phrase otherRodPhrase(int clickedRod, int markedRod);
// A bead of the other deck than the step's (`upperClicked`), which goes back.
Phrase otherDeckPhrase(bool upperClicked);
// A bead press in a step that asks for a button or an answer, which goes back: what the
// step asks for instead.
Phrase noBeadsPhrase(StepDeed deed);
// HexaDecimal pressed in a step that asks for `wanted` in the box, the box holding `boxText`.
Phrase wrongBoxPhrase(const std::string& boxText, int wanted);
// Check with the strip's answer box empty.
Phrase emptyAnswerPhrase();
// What Show me says as it starts: "Watch!".
Phrase watchPhrase();

// The Lessons menu: its title; its items are the lessons' titles (lesson_book.h).
//: The menu after Practice that starts a lesson
inline constexpr std::string_view kLessonsMenuTitle = KORVINEL_TRANSLATE_NOOP("Lessons", "&Lessons");
//: Lessons menu item: ends the lesson, the window is as before
inline constexpr std::string_view kStopLesson = KORVINEL_TRANSLATE_NOOP("Lessons", "&Stop the lesson");
//: Accessible name of the strip below the frame that holds the lesson's step
inline constexpr std::string_view kLessonStripName = KORVINEL_TRANSLATE_NOOP("Lessons", "Lesson");

// The lesson strip's buttons. Their access keys differ from each other, from the side
// buttons' and from the menus' titles.
enum class LessonButton { ShowMe, Back, Again, Next, NextLesson, PractiseThis };
inline constexpr std::size_t kLessonButtonCount = 6;
inline constexpr std::array<std::string_view, kLessonButtonCount> kLessonButtonCaptions{
    //: Lesson strip button: the frame plays the step's moves, one bead at a time
    KORVINEL_TRANSLATE_NOOP("Lessons", "Show &me"),
    //: Lesson strip button: the step before, the frame as that step started
    KORVINEL_TRANSLATE_NOOP("Lessons", "Bac&k"),
    //: Lesson strip button: this step once more, from its start
    KORVINEL_TRANSLATE_NOOP("Lessons", "A&gain"),
    //: Lesson strip button, large, offered once the step is done: the next step
    KORVINEL_TRANSLATE_NOOP("Lessons", "&Next"),
    //: Lesson strip button at a lesson's end: the lesson after this one
    KORVINEL_TRANSLATE_NOOP("Lessons", "Nex&t lesson"),
    //: Lesson strip button at a lesson's end: a practice round of what the lesson taught
    KORVINEL_TRANSLATE_NOOP("Lessons", "Practi&se this"),
};
constexpr std::string_view lessonButtonCaption(LessonButton button)
{
    return kLessonButtonCaptions[static_cast<std::size_t>(button)];
}
