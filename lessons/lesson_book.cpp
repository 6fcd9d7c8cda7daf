// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The eight lessons' steps and words (lesson_book.h). The words are for a child of six to
// eight: short sentences, one thing at a time, the frame's own names for its parts.

#include "lesson_book.h"

#include <stdexcept>

#include "translatable.h"

namespace {

std::vector<Lesson> makeBook()
{
    std::vector<Lesson> book;

    // 1. A lower bead is 1: up to 5 on one rod.
    book.push_back(Lesson{
        //: Lessons menu item: a lower bead is worth 1, counting up to 5 on one rod
        KORVINEL_TRANSLATE_NOOP("Lessons", "Lesson &1: a lower bead is 1"),
        //: Lessons: said at the end of lesson 1
        KORVINEL_TRANSLATE_NOOP("Lessons", "Well done! Now you know: each lower bead is 1, and one rod counts up to 5 with them."),
        1,
        {
            {//: Lessons, lesson 1, step 1
             KORVINEL_TRANSLATE_NOOP("Lessons", "Each bead below the beam is worth 1. Click the button under rod 1 once: one bead goes up to the beam."),
             {}, false, true, StepDeed::SetRods, {{0, 1}}, StepDecks::Lower, 0, -1, 0,
             //: Lessons, lesson 1, step 1 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! One bead at the beam makes 1.")},
            {//: Lessons, lesson 1, step 2
             KORVINEL_TRANSLATE_NOOP("Lessons", "Now make rod 1 show 3. Click until three beads are up at the beam."),
             {{0, 0, 1}}, false, true, StepDeed::SetRods, {{0, 3}}, StepDecks::Lower, 0, -1, 0,
             //: Lessons, lesson 1, step 2 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! Three lower beads make 3.")},
            {//: Lessons, lesson 1, step 3
             KORVINEL_TRANSLATE_NOOP("Lessons", "Now make rod 1 show 5: push up all five lower beads."),
             {{0, 0, 3}}, false, true, StepDeed::SetRods, {{0, 5}}, StepDecks::Lower, 0, -1, 0,
             //: Lessons, lesson 1, step 3 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! Five lower beads make 5. That is all the lower beads of a rod.")},
        }});

    // 2. The beads come back: past 5 the lower beads come down one by one, to 0.
    book.push_back(Lesson{
        //: Lessons menu item: after 5, the lower beads come back down one by one
        KORVINEL_TRANSLATE_NOOP("Lessons", "Lesson &2: the beads come back"),
        //: Lessons: said at the end of lesson 2
        KORVINEL_TRANSLATE_NOOP("Lessons", "Well done! Now you know: after 5, each click takes one lower bead back down, until the rod shows 0."),
        1,
        {
            {//: Lessons, lesson 2, step 1
             KORVINEL_TRANSLATE_NOOP("Lessons", "All five lower beads of rod 1 are up. Click the button under rod 1 once more, and watch."),
             {{0, 0, 5}}, false, true, StepDeed::SetRods, {{0, 4}}, StepDecks::Lower, 0, -1, 0,
             //: Lessons, lesson 2, step 1 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! One bead came back down. Rod 1 shows 4.")},
            {//: Lessons, lesson 2, step 2
             KORVINEL_TRANSLATE_NOOP("Lessons", "Keep clicking under rod 1 until it shows 2."),
             {{0, 0, 6}}, false, true, StepDeed::SetRods, {{0, 2}}, StepDecks::Lower, 0, -1, 0,
             //: Lessons, lesson 2, step 2 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! Each click took one bead down. Rod 1 shows 2.")},
            {//: Lessons, lesson 2, step 3
             KORVINEL_TRANSLATE_NOOP("Lessons", "Now click until no lower bead is up and rod 1 shows 0."),
             {{0, 0, 8}}, false, true, StepDeed::SetRods, {{0, 0}}, StepDecks::Lower, 0, -1, 0,
             //: Lessons, lesson 2, step 3 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! All the beads are back down. Rod 1 shows 0 again.")},
        }});

    // 3. An upper bead is 5: two of them make 10, and back.
    book.push_back(Lesson{
        //: Lessons menu item: an upper bead is worth 5, two make 10
        KORVINEL_TRANSLATE_NOOP("Lessons", "Lesson &3: an upper bead is 5"),
        //: Lessons: said at the end of lesson 3
        KORVINEL_TRANSLATE_NOOP("Lessons", "Well done! Now you know: each upper bead is 5, two make 10, and they go back up one at a time."),
        2,
        {
            {//: Lessons, lesson 3, step 1
             KORVINEL_TRANSLATE_NOOP("Lessons", "Each bead above the beam is worth 5. Click the button above rod 1 once: one bead comes down to the beam."),
             {}, false, true, StepDeed::SetRods, {{0, 5}}, StepDecks::Upper, 0, -1, 0,
             //: Lessons, lesson 3, step 1 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! One upper bead makes 5.")},
            {//: Lessons, lesson 3, step 2
             KORVINEL_TRANSLATE_NOOP("Lessons", "Click the button above rod 1 once more. How much do two upper beads make?"),
             {{0, 1, 0}}, false, true, StepDeed::SetRods, {{0, 10}}, StepDecks::Upper, 0, -1, 0,
             //: Lessons, lesson 3, step 2 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! Two upper beads make 10.")},
            {//: Lessons, lesson 3, step 3
             KORVINEL_TRANSLATE_NOOP("Lessons", "Now keep clicking above rod 1: the upper beads go back up, one at a time, until rod 1 shows 0."),
             {{0, 2, 0}}, false, true, StepDeed::SetRods, {{0, 0}}, StepDecks::Upper, 0, -1, 0,
             //: Lessons, lesson 3, step 3 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! Both upper beads are back up. Rod 1 shows 0.")},
        }});

    // 4. Fives and ones together: 7, 12, and 15, the most a rod shows.
    book.push_back(Lesson{
        //: Lessons menu item: upper and lower beads together make 7, 12 and 15
        KORVINEL_TRANSLATE_NOOP("Lessons", "Lesson &4: fives and ones together"),
        //: Lessons: said at the end of lesson 4
        KORVINEL_TRANSLATE_NOOP("Lessons", "Well done! Now you know: a rod adds up its upper beads and its lower beads, from 0 to 15."),
        2,
        {
            {//: Lessons, lesson 4, step 1
             KORVINEL_TRANSLATE_NOOP("Lessons", "Make 7 on rod 1: one upper bead is 5, and two lower beads are 2 more."),
             {}, false, true, StepDeed::SetRods, {{0, 7}}, StepDecks::Both, 0, -1, 0,
             //: Lessons, lesson 4, step 1 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! 5 and 2 make 7.")},
            {//: Lessons, lesson 4, step 2
             KORVINEL_TRANSLATE_NOOP("Lessons", "Now make 12 on rod 2: two upper beads are 10. How many lower beads make 2 more?"),
             {{0, 1, 2}}, false, true, StepDeed::SetRods, {{1, 12}}, StepDecks::Both, 1, -1, 0,
             //: Lessons, lesson 4, step 2 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! 10 and 2 make 12.")},
            {//: Lessons, lesson 4, step 3
             KORVINEL_TRANSLATE_NOOP("Lessons", "Now make 15 on rod 1: both upper beads and all five lower beads."),
             {{0, 1, 2}, {1, 2, 2}}, false, true, StepDeed::SetRods, {{0, 15}}, StepDecks::Both, 0, -1, 0,
             //: Lessons, lesson 4, step 3 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! 10 and 5 make 15. That is the most one rod can show.")},
        }});

    // 5. Reading the beads: with the numbers hidden, count the fives, then the ones.
    book.push_back(Lesson{
        //: Lessons menu item: reading a rod's beads while its number is hidden
        KORVINEL_TRANSLATE_NOOP("Lessons", "Lesson &5: reading the beads"),
        //: Lessons: said at the end of lesson 5
        KORVINEL_TRANSLATE_NOOP("Lessons", "Well done! Now you can read a rod without its number: first the fives, then the ones."),
        3,
        {
            {//: Lessons, lesson 5, step 1
             KORVINEL_TRANSLATE_NOOP("Lessons", "The numbers are hidden. Look at rod 1: only the beads at the beam count, an upper one 5 and a lower one 1. Type what rod 1 shows, then press Check."),
             {{0, 1, 3}}, false, false, StepDeed::AnswerInStrip, {}, StepDecks::Both, 0, -1, 8,
             //: Lessons, lesson 5, step 1 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! 5 and 3 make 8."),
             //: Lessons, lesson 5, step 1: a wrong answer
             KORVINEL_TRANSLATE_NOOP("Lessons", "Not yet. Count again: 5 for the upper bead, then 1 for each lower bead at the beam.")},
            {//: Lessons, lesson 5, step 2
             KORVINEL_TRANSLATE_NOOP("Lessons", "Count rod 1 again: first the fives, then the ones. Type what it shows, then press Check."),
             {{0, 2, 1}}, false, false, StepDeed::AnswerInStrip, {}, StepDecks::Both, 0, -1, 11,
             //: Lessons, lesson 5, step 2 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! 10 and 1 make 11."),
             //: Lessons, lesson 5, step 2: a wrong answer
             KORVINEL_TRANSLATE_NOOP("Lessons", "Not yet. Two upper beads make 10. Then add the lower bead.")},
            {//: Lessons, lesson 5, step 3
             KORVINEL_TRANSLATE_NOOP("Lessons", "Now look at rod 3, with the mark under it. What does it show?"),
             {{2, 2, 4}}, false, false, StepDeed::AnswerInStrip, {}, StepDecks::Both, 2, -1, 14,
             //: Lessons, lesson 5, step 3 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! 10 and 4 make 14."),
             //: Lessons, lesson 5, step 3: a wrong answer
             KORVINEL_TRANSLATE_NOOP("Lessons", "Not yet. Count the upper beads of rod 3 first, 5 each, then 1 for each lower bead at the beam.")},
            {//: Lessons, lesson 5, step 4
             KORVINEL_TRANSLATE_NOOP("Lessons", "Press View Answers: do the numbers say what you counted?"),
             {{2, 2, 4}}, false, false, StepDeed::ViewAnswers, {}, StepDecks::Both, 2, -1, 0,
             //: Lessons, lesson 5, step 4 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! The numbers are back: rod 3 shows 14, as you counted.")},
        }});

    // 6. After 9: 10 to 15 as one hexadecimal digit, A to F, with HexaDecimal and Base 10.
    book.push_back(Lesson{
        //: Lessons menu item: 10 to 15 written as one hexadecimal digit, A to F
        KORVINEL_TRANSLATE_NOOP("Lessons", "Lesson &6: after 9 come A to F"),
        //: Lessons: said at the end of lesson 6
        KORVINEL_TRANSLATE_NOOP("Lessons", "Well done! Now you know: in hexadecimal, 10 to 15 are the digits A, B, C, D, E and F."),
        4,
        {
            {//: Lessons, lesson 6, step 1
             KORVINEL_TRANSLATE_NOOP("Lessons", "Rod 1 shows 9. Click the button under rod 1 once to make 10."),
             {{0, 1, 4}}, false, true, StepDeed::SetRods, {{0, 10}}, StepDecks::Lower, 0, -1, 0,
             //: Lessons, lesson 6, step 1 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! Rod 1 shows 10. That is two digits for one rod.")},
            {//: Lessons, lesson 6, step 2
             KORVINEL_TRANSLATE_NOOP("Lessons", "Press the HexaDecimal button: it writes every rod with one digit."),
             {{0, 1, 5}}, false, true, StepDeed::PressHexadecimal, {}, StepDecks::Both, 0, -1, 0,
             //: Lessons, lesson 6, step 2 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! In hexadecimal, 10 is the digit A.")},
            {//: Lessons, lesson 6, step 3
             KORVINEL_TRANSLATE_NOOP("Lessons", "Now make rod 1 show 15, the most it can."),
             {{0, 1, 5}}, true, true, StepDeed::SetRods, {{0, 15}}, StepDecks::Both, 0, -1, 0,
             //: Lessons, lesson 6, step 3 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! Rod 1 shows 15.")},
            {//: Lessons, lesson 6, step 4
             KORVINEL_TRANSLATE_NOOP("Lessons", "Press the HexaDecimal button again. Which digit is 15?"),
             {{0, 2, 5}}, false, true, StepDeed::PressHexadecimal, {}, StepDecks::Both, 0, -1, 0,
             //: Lessons, lesson 6, step 4 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! 15 is the digit F. After 9 come A, B, C, D, E and F.")},
            {//: Lessons, lesson 6, step 5
             KORVINEL_TRANSLATE_NOOP("Lessons", "Press the Base 10 button to go back to the numbers you know."),
             {{0, 2, 5}}, true, true, StepDeed::PressBase, {}, StepDecks::Both, 0, -1, 0,
             //: Lessons, lesson 6, step 5 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! In Base 10, rod 1 shows 15 again.")},
        }});

    // 7. The box adds up the rods, in decimal and in hexadecimal.
    book.push_back(Lesson{
        //: Lessons menu item: the box at the right adds up all the rods
        KORVINEL_TRANSLATE_NOOP("Lessons", "Lesson &7: the box adds up"),
        //: Lessons: said at the end of lesson 7
        KORVINEL_TRANSLATE_NOOP("Lessons", "Well done! Now you know: the box adds up all the rods, in Base 10 and in hexadecimal."),
        5,
        {
            {//: Lessons, lesson 7, step 1
             KORVINEL_TRANSLATE_NOOP("Lessons", "The box at the right adds up all the rods: 3 and 4 make 7. Now make rod 1 show 5, and look at the box."),
             {{0, 0, 3}, {1, 0, 4}}, false, true, StepDeed::SetRods, {{0, 5}}, StepDecks::Lower, 0, -1, 0,
             //: Lessons, lesson 7, step 1 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! 5 and 4 make 9, and the box shows 9.")},
            {//: Lessons, lesson 7, step 2
             KORVINEL_TRANSLATE_NOOP("Lessons", "Now make rod 2 show 8. What will the box show?"),
             {{0, 0, 5}, {1, 0, 4}}, false, true, StepDeed::SetRods, {{1, 8}}, StepDecks::Both, 1, -1, 0,
             //: Lessons, lesson 7, step 2 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! 5 and 8 make 13, and the box shows 13.")},
            {//: Lessons, lesson 7, step 3
             KORVINEL_TRANSLATE_NOOP("Lessons", "Press the HexaDecimal button: the box writes 13 in hexadecimal."),
             {{0, 0, 5}, {1, 1, 3}}, false, true, StepDeed::PressHexadecimal, {}, StepDecks::Both, -1, -1, 0,
             //: Lessons, lesson 7, step 3 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! In hexadecimal, the box shows D: the digit for 13.")},
            {//: Lessons, lesson 7, step 4
             KORVINEL_TRANSLATE_NOOP("Lessons", "Press the Base 10 button: the box adds up the rods in Base 10 again."),
             {{0, 0, 5}, {1, 1, 3}}, true, true, StepDeed::PressBase, {}, StepDecks::Both, -1, -1, 0,
             //: Lessons, lesson 7, step 4 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! The box shows 13 again.")},
        }});

    // 8. The box converts: a number typed into it, shown in hexadecimal.
    book.push_back(Lesson{
        //: Lessons menu item: a number typed into the box, shown in hexadecimal
        KORVINEL_TRANSLATE_NOOP("Lessons", "Lesson &8: the box changes numbers"),
        //: Lessons: said at the end of lesson 8
        KORVINEL_TRANSLATE_NOOP("Lessons", "Well done! Now you know: type a number into the box, press HexaDecimal, and the box writes it in hexadecimal."),
        6,
        {
            {//: Lessons, lesson 8, step 1
             KORVINEL_TRANSLATE_NOOP("Lessons", "You can type a number into the box. Click the box, type 202, then press the HexaDecimal button."),
             {}, false, true, StepDeed::PressHexadecimal, {}, StepDecks::Both, -1, 202, 0,
             //: Lessons, lesson 8, step 1 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! 202 in hexadecimal is CA.")},
            {//: Lessons, lesson 8, step 2
             KORVINEL_TRANSLATE_NOOP("Lessons", "Press the Base 10 button: the box adds up the rods again. They are all 0."),
             {}, true, true, StepDeed::PressBase, {}, StepDecks::Both, -1, -1, 0,
             //: Lessons, lesson 8, step 2 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! The box shows 0, the sum of the rods.")},
            {//: Lessons, lesson 8, step 3
             KORVINEL_TRANSLATE_NOOP("Lessons", "Now type 255 into the box, then press the HexaDecimal button."),
             {}, false, true, StepDeed::PressHexadecimal, {}, StepDecks::Both, -1, 255, 0,
             //: Lessons, lesson 8, step 3 done
             KORVINEL_TRANSLATE_NOOP("Lessons", "Right! 255 in hexadecimal is FF.")},
        }});

    return book;
}

} // namespace

const std::vector<Lesson>& lessonBook()
{
    static const std::vector<Lesson> book = makeBook();
    return book;
}

const Lesson& lessonOf(int number)
{
    if (number < 1 || number > kLessonCount) {
        throw std::out_of_range("lessonOf: no such lesson");
    }
    return lessonBook()[static_cast<std::size_t>(number - 1)];
}
