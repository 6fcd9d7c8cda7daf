// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a lesson is: data that the one step player (step_player.h) plays. A lesson is a list
// of steps; a step is a sentence, the frame it starts from, what the learner does, the rod it
// marks and the words its moves are answered with. No lesson is code of its own.

#pragma once

#include <string_view>
#include <vector>

// Rods are indices 0..14 as everywhere in the logic (rod 0 is the rightmost); the words
// name rod r as "rod r + 1".

// A rod as a step starts it: its decks' counters, as that many clicks from rest leave them
// (upper 0..3, lower 0..9), so that a step may start a deck on its way back.
struct RodStart {
    int rod = 0;
    int upperClicks = 0;
    int lowerClicks = 0;
};

// What a rod is to show for the step to be done.
struct RodGoal {
    int rod = 0;
    int value = 0;  // 0..15
};

// What the learner does in a step.
enum class StepDeed {
    SetRods,           // click bead buttons until every goal rod shows its value
    PressHexadecimal,  // press HexaDecimal (with `boxNumber`: once that number is in the box)
    PressBase,         // press Base 10
    HideAnswers,       // press Hide Answers
    ViewAnswers,       // press View Answers
    AnswerInStrip,     // type `answer` into the strip's answer box and check it
};

// The decks a SetRods step uses; a bead of another deck is answered and goes back.
enum class StepDecks { Lower, Upper, Both };

struct LessonStep {
    std::string_view sentence;      // what the learner reads and hears (context "Lessons")
    std::vector<RodStart> start{};  // every other rod starts at rest
    bool hexadecimal = false;       // the readouts start in hexadecimal
    bool labelsShown = true;        // the rod labels (and with them the box) start shown
    StepDeed deed = StepDeed::SetRods;
    std::vector<RodGoal> goal{};    // SetRods: every other rod stays as it starts
    StepDecks decks = StepDecks::Both;
    int markedRod = -1;             // the rod marked under its label; -1: none
    int boxNumber = -1;             // PressHexadecimal: the number the box must hold; -1: any
    int answer = 0;                 // AnswerInStrip: the number to type (decimal)
    std::string_view done;          // said as the step is done
    std::string_view hint = {};     // AnswerInStrip: said after a wrong answer
};

struct Lesson {
    std::string_view title;    // the Lessons menu's item, with its access key after "&"
    std::string_view learned;  // said at the lesson's end: what the learner can now do
    int practiceLevel = 1;     // Practise this: the practice level that matches
    std::vector<LessonStep> steps;
};
