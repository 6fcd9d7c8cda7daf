// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A teacher's list's title said, and its result line.

#include "list_result.h"

namespace {

std::string decimal(int value)
{
    return std::to_string(value);
}

} // namespace

std::string isolated(std::string_view text)
{
    return "\u2068" + std::string(text) + "\u2069";
}

Phrase listTitlePhrase(std::string_view title)
{
    //: The result line of a teacher's list: %1 the list's title, before the tally
    return {KORVINEL_TRANSLATE_NOOP("Practice", "%1:"), {isolated(title)}};
}

std::vector<Phrase> resultPhrases(const PracticeRound& round)
{
    std::vector<Phrase> phrases;
    if (!round.title().empty()) {
        phrases.push_back(listTitlePhrase(round.title()));
    }
    phrases.push_back(tallyPhrase(round));
    for (int index = 0; index < round.taskCount(); ++index) {
        const std::string task = decimal(index + 1);
        if (round.answerShown(index)) {
            //: The result line: %1 a task whose answer Show me gave
            phrases.push_back({KORVINEL_TRANSLATE_NOOP("Practice", "Task %1: shown."), {task}});
        } else if (round.outcome(index) == TaskOutcome::Helped) {
            //: The result line: %1 a task answered after viewing the hidden numbers under the rods
            phrases.push_back({KORVINEL_TRANSLATE_NOOP("Practice", "Task %1: numbers viewed."), {task}});
        } else if (round.tries(index) > 1) {
            //: The result line: %1 a task, %n the tries it took to get right
            phrases.push_back({KORVINEL_TRANSLATE_N_NOOP("Practice", "Task %1: %n tries."), {task}, round.tries(index)});
        }
    }
    return phrases;
}
