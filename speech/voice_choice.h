// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The computer's voice that reads the learner's language aloud, chosen from those the
// computer has, or none: never a voice of another language, which would read the learner's
// words as its own (and the first voice of a list is often Afrikaans).

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A spoken language: its language in lower case ("pt", "zh" for Mandarin, "yue" for
// Cantonese) and its region in upper case ("BR"; "" where none is named).
struct SpokenLanguage {
    std::string language;
    std::string region;
    bool operator==(const SpokenLanguage&) const = default;
};

// The language a voice speaks, by the name its system gives it: a browser's ("pt-BR",
// "en-GB-x-rp", "cmn", "zh-HK") or Qt's locale name ("pt_BR", "yue_CN"). "cmn" is Mandarin
// ("zh"); Cantonese ("yue", "zh-yue", Chinese of Hong Kong or Macau) is a language of its own.
// A script names a region where the region is missing ("zh-Hant": TW, "zh-Hans": CN).
SpokenLanguage voiceLanguage(std::string_view name);

// The language that reads `language`, a translation's name ("pt_BR", "zh_TW") or English.
SpokenLanguage spokenLanguage(std::string_view language);

// The voice, of `voices` (each by its language's name, as above), that reads `language`: one
// of its language and region; else one of its language that names no region; else, where the
// region does not change the words (all but Portuguese and Chinese), one of its language for
// any region. Of equals, the first. None when no voice speaks the language.
std::optional<std::size_t> chooseVoice(std::string_view language, const std::vector<std::string>& voices);
