// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A phrase of the core as an English face shows it, for the core's tests.

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "practice_words.h"

// A phrase in English, filled as a face fills it: %n by its count, then %1, %2 ... by its
// args and after them its inner phrases, in one pass.
inline std::string english(const Phrase& phrase)
{
    std::string text(phrase.source);
    if (phrase.count >= 0) {
        for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
            text.replace(at, 2, std::to_string(phrase.count));
        }
    }
    std::vector<std::string> values(phrase.args);
    for (const Phrase& inner : phrase.inner) {
        values.push_back(english(inner));
    }
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
            static_cast<std::size_t>(text[i + 1] - '1') < values.size()) {
            filled += values[static_cast<std::size_t>(text[i + 1] - '1')];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}
