// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "voice_choice.h"

#include <array>
#include <utility>
#include <cctype>

namespace {

// The languages whose region changes the words a voice reads: Brazil's Portuguese from
// Portugal's, Taiwan's Chinese from the mainland's.
constexpr std::array<std::string_view, 2> kRegionMatters{"pt", "zh"};
// Where the learner's language names no region, the region whose voice reads it as its
// texts are written, before the others: English as spelt in Britain ("Practise"), French
// and Spanish of France and Spain.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kHomeRegions{
    {{"en", "GB"}, {"fr", "FR"}, {"es", "ES"}}};

std::string lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

bool allOf(std::string_view text, int (*test)(int))
{
    for (const char c : text) {
        if (test(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return !text.empty();
}

std::vector<std::string_view> subtags(std::string_view name)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = name.find_first_of("-_.@", start);
        const std::size_t stop = end == std::string_view::npos ? name.size() : end;
        parts.push_back(name.substr(start, stop - start));
        if (end == std::string_view::npos || name[end] == '.' || name[end] == '@') {
            break;
        }
        start = end + 1;
    }
    return parts;
}

} // namespace

SpokenLanguage voiceLanguage(std::string_view name)
{
    const std::vector<std::string_view> parts = subtags(name);
    SpokenLanguage spoken{lower(parts.front()), {}};
    std::string script;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        if (part.size() == 1) {
            break;  // a private use or an extension follows ("-x-rp")
        }
        if (spoken.language == "zh" && lower(part) == "yue") {
            spoken.language = "yue";
        } else if (part.size() == 4 && allOf(part, isalpha) && script.empty() && spoken.region.empty()) {
            script = upper(part);
        } else if (((part.size() == 2 && allOf(part, isalpha)) || (part.size() == 3 && allOf(part, isdigit))) &&
                   spoken.region.empty()) {
            spoken.region = upper(part);
        }
    }
    if (spoken.language == "cmn") {
        spoken.language = "zh";
    }
    if (spoken.language == "zh" && (spoken.region == "HK" || spoken.region == "MO")) {
        spoken.language = "yue";
    }
    if (spoken.region.empty() && script == "HANT") {
        spoken.region = "TW";
    } else if (spoken.region.empty() && script == "HANS") {
        spoken.region = "CN";
    }
    return spoken;
}

SpokenLanguage spokenLanguage(std::string_view language)
{
    return voiceLanguage(language);
}

std::optional<std::size_t> chooseVoice(std::string_view language, const std::vector<std::string>& voices)
{
    const SpokenLanguage wanted = spokenLanguage(language);
    bool regionMatters = false;
    for (const std::string_view name : kRegionMatters) {
        regionMatters = regionMatters || name == wanted.language;
    }
    std::string_view home;
    for (const auto& [language, region] : kHomeRegions) {
        if (language == wanted.language) {
            home = region;
        }
    }
    // 3: its language and region; 2: its language, no region named, or its home region;
    // 1: another region.
    std::optional<std::size_t> best;
    int bestRank = 0;
    for (std::size_t i = 0; i < voices.size(); ++i) {
        const SpokenLanguage voice = voiceLanguage(voices[i]);
        if (voice.language != wanted.language) {
            continue;
        }
        int rank = 1;
        if (!wanted.region.empty() && voice.region == wanted.region) {
            rank = 3;
        } else if (voice.region.empty() || (wanted.region.empty() && voice.region == home)) {
            rank = 2;
        } else if (regionMatters) {
            continue;
        }
        if (rank > bestRank) {
            best = i;
            bestRank = rank;
        }
    }
    return best;
}
