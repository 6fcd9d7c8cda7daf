// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame's own sentences, as phrases both faces translate: a bead button's deck as the
// eye sees it, what a bead press, a mode switch and Hide or View Answers say. While the
// answers are hidden nothing said gives a rod's value away beyond what the beads show.

#pragma once

#include <string>

#include "practice_words.h"

inline constexpr std::string_view kSpokenContext = "SpokenFeedback";

// "2 of 5 lower beads at the beam": bead button `command`'s deck (1..30).
Phrase deckPhrase(int command, int beadsAtBeam);

// A deck with the note a marked rod's bead buttons add: "2 of 5 lower beads at the beam, the
// rod the task names".
Phrase deckWithNotePhrase(int command, int beadsAtBeam);

// What bead button `command` does, for its longer help: "Moves one bead worth 5 on rod 3
// from the right: towards the beam, then back".
Phrase beadButtonHelpPhrase(int command);

// After a bead press: the deck; while the rod's label shows, the rod and the label as it now
// reads (`labelCaption`); when the press took the frame out of hexadecimal mode, the mode it
// is in now. "2 of 5 lower beads at the beam, rod 3: 7"
Phrase beadPressPhrase(int command, int beadsAtBeam, bool labelShown, const std::string& labelCaption,
                       bool leftHexadecimal);

// After a mode switch: the mode now and the box's number as it now reads.
Phrase modePhrase(bool hexadecimal, const std::string& boxText);

// After Hide Answers or View Answers.
Phrase answersPhrase(bool shown);
