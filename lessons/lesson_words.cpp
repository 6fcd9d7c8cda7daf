// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The answers of a lesson to the learner's moves (lesson_words.h), for a child of six to
// eight: what happened, then what to do.

#include "lesson_words.h"

#include <string>

namespace {

std::string rodName(int rod)
{
    return std::to_string(rod + 1);
}

} // namespace

Phrase lessonPhrase(std::string_view source)
{
    return Phrase{source, {}, -1, {}, kLessonsContext};
}

Phrase stepProgressPhrase(int lesson, int index, int count)
{
    //: Lessons: the lesson's number, the step at hand and how many steps the lesson has
    Phrase phrase = lessonPhrase(KORVINEL_TRANSLATE_NOOP("Lessons", "Lesson %1, step %2 of %3"));
    phrase.args = {std::to_string(lesson), std::to_string(index + 1), std::to_string(count)};
    return phrase;
}

Phrase towardPhrase(int rod, int value, int clicksLeft)
{
    //: Lessons: a click that brings the rod nearer the step's number; %n: the clicks still to make
    Phrase phrase = lessonPhrase(KORVINEL_TRANSLATE_N_NOOP("Lessons", "Yes! Rod %1 shows %2 now. %n more to go."));
    phrase.args = {rodName(rod), std::to_string(value)};
    phrase.count = clicksLeft;
    return phrase;
}

Phrase pastPhrase(int rod, int value, int goal, StepDecks decks)
{
    std::string_view source;
    switch (decks) {
    case StepDecks::Lower:
        //: Lessons: a lower bead took the rod past the step's number; the lower beads go on round
        source = KORVINEL_TRANSLATE_NOOP("Lessons", "Rod %1 shows %2 now, but it should show %3. Keep clicking: once all five lower beads are up, they come back down one by one.");
        break;
    case StepDecks::Upper:
        //: Lessons: an upper bead took the rod past the step's number; the upper beads go on round
        source = KORVINEL_TRANSLATE_NOOP("Lessons", "Rod %1 shows %2 now, but it should show %3. Keep clicking: once both upper beads are down, they go back up one by one.");
        break;
    case StepDecks::Both:
        //: Lessons: a bead took the rod past the step's number, upper and lower beads both in use
        source = KORVINEL_TRANSLATE_NOOP("Lessons", "Rod %1 shows %2 now, but it should show %3. Keep clicking: the beads come back one by one.");
        break;
    }
    Phrase phrase = lessonPhrase(source);
    phrase.args = {rodName(rod), std::to_string(value), std::to_string(goal)};
    return phrase;
}

Phrase otherRodPhrase(int clickedRod, int markedRod)
{
    //: Lessons: a bead of another rod than the step's; it went back where it was
    Phrase phrase = lessonPhrase(KORVINEL_TRANSLATE_NOOP("Lessons", "That was rod %1. This step is about rod %2, with the mark under it. The bead went back."));
    phrase.args = {rodName(clickedRod), rodName(markedRod)};
    return phrase;
}

Phrase otherDeckPhrase(bool upperClicked)
{
    return lessonPhrase(upperClicked
                            //: Lessons: an upper bead, in a step about the lower beads; it went back where it was
                            ? KORVINEL_TRANSLATE_NOOP("Lessons", "That was an upper bead, worth 5. This step uses the lower beads, below the beam. The bead went back.")
                            //: Lessons: a lower bead, in a step about the upper beads; it went back where it was
                            : KORVINEL_TRANSLATE_NOOP("Lessons", "That was a lower bead, worth 1. This step uses the upper beads, above the beam. The bead went back."));
}

Phrase noBeadsPhrase(StepDeed deed)
{
    std::string_view source;
    switch (deed) {
    case StepDeed::SetRods:
    case StepDeed::PressHexadecimal:
        //: Lessons: a bead press in a step that asks for the HexaDecimal button; the bead went back
        source = KORVINEL_TRANSLATE_NOOP("Lessons", "This step needs no beads. The bead went back. Press the HexaDecimal button.");
        break;
    case StepDeed::PressBase:
        //: Lessons: a bead press in a step that asks for the Base 10 button; the bead went back
        source = KORVINEL_TRANSLATE_NOOP("Lessons", "This step needs no beads. The bead went back. Press the Base 10 button.");
        break;
    case StepDeed::HideAnswers:
        //: Lessons: a bead press in a step that asks for the Hide Answers button; the bead went back
        source = KORVINEL_TRANSLATE_NOOP("Lessons", "This step needs no beads. The bead went back. Press the Hide Answers button.");
        break;
    case StepDeed::ViewAnswers:
        //: Lessons: a bead press in a step that asks for the View Answers button; the bead went back
        source = KORVINEL_TRANSLATE_NOOP("Lessons", "This step needs no beads. The bead went back. Press the View Answers button.");
        break;
    case StepDeed::AnswerInStrip:
        //: Lessons: a bead press in a step that asks for a number typed below; the bead went back
        source = KORVINEL_TRANSLATE_NOOP("Lessons", "This step needs no beads. The bead went back. Type the number in the answer box.");
        break;
    }
    return lessonPhrase(source);
}

Phrase wrongBoxPhrase(const std::string& boxText, int wanted)
{
    //: Lessons: HexaDecimal was pressed with another number in the box than the step asks for; %1: what the box held
    Phrase phrase = lessonPhrase(KORVINEL_TRANSLATE_NOOP("Lessons", "The box had %1 in it, not %2. Press the Again button, then type %3 into the box."));
    phrase.args = {boxText, std::to_string(wanted), std::to_string(wanted)};
    return phrase;
}

Phrase emptyAnswerPhrase()
{
    //: Lessons: Check was pressed with the answer box empty
    return lessonPhrase(KORVINEL_TRANSLATE_NOOP("Lessons", "Type your number in the answer box, then press Check."));
}

Phrase watchPhrase()
{
    //: Lessons: Show me starts moving the beads
    return lessonPhrase(KORVINEL_TRANSLATE_NOOP("Lessons", "Watch!"));
}
