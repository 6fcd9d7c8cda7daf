// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a round of a teacher's list says of the list: its title, isolated for its direction of
// writing, and at the round's end the result line a learner sends back.

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "practice_round.h"
#include "practice_words.h"

// `text` wrapped in first-strong isolates (U+2068 ... U+2069), so that a title
// in one direction of writing sits rightly in a sentence of the other.
std::string isolated(std::string_view text);

// A list's title as it is said before the list's first task and its result line: "Week 3:".
Phrase listTitlePhrase(std::string_view title);

// What the round's end says and Copy Result copies, for a round of a teacher's list: the
// title (when there is one), the tally, then each task that took more than one try or
// was helped, in order; the phrases joined by one blank.
// "Week 3: 8 of 12 right at the first try. Task 4: 2 tries. Task 7: shown."
std::vector<Phrase> resultPhrases(const PracticeRound& round);
