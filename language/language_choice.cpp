// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language_choice.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

namespace {

// Works out which translation serves which wanted language. languageChoices() runs ruled() over
// each subtag that could change the answer and stores the results; chooseLanguage() then only
// normalises and looks up, so the rules of preference stand in ruled() alone. The two meet in the
// key's spelling, which withSubtag() joins: language, "_", subtag.
constexpr std::string_view kChinese = "zh";
constexpr std::string_view kTraditionalChinese = "zh_TW";
constexpr std::string_view kSimplifiedChinese = "zh_CN";
// The subtags of Chinese in traditional letters: by script, or by territory.
constexpr std::array<std::string_view, 4> kTraditionalMarks{"HANT", "TW", "HK", "MO"};

std::string withSubtag(std::string_view language, std::string_view subtag)
{
    return std::string(language) + '_' + std::string(subtag);
}

// The language the rules give to `language` with `subtag` (empty: none), among the sorted
// `translated`; none where they give it no translation.
std::optional<std::string> ruled(std::string_view language, std::string_view subtag,
                                 const std::vector<std::string>& translated)
{
    // The binary search needs `translated` in ascending order; languageChoices() sorts its copy
    // before the first call.
    const auto isTranslated = [&](std::string_view name) {
        return std::binary_search(translated.begin(), translated.end(), name);
    };
    if (language == kSourceLanguage) {
        return std::string(kSourceLanguage);
    }
    // A missing variant is no failure: with zh_TW alone translated, "zh" looks for zh_CN, falls
    // through and gets zh_TW from the loop over territories.
    if (language == kChinese) {
        const bool traditional = std::find(kTraditionalMarks.begin(), kTraditionalMarks.end(), subtag) != kTraditionalMarks.end();
        const std::string_view variant = traditional ? kTraditionalChinese : kSimplifiedChinese;
        if (isTranslated(variant)) {
            return std::string(variant);
        }
    }
    if (!subtag.empty() && isTranslated(withSubtag(language, subtag))) {
        return withSubtag(language, subtag);
    }
    if (isTranslated(language)) {
        return std::string(language);
    }
    // The "_" keeps a longer language code that begins with the same letters from matching.
    const std::string territories = std::string(language) + '_';
    for (const std::string& name : translated) {
        if (name.starts_with(territories)) {
            return name;
        }
    }
    return std::nullopt;
}

// Changes ASCII letters only, whatever the process's locale; other bytes pass through.
std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::string upperCase(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

} // namespace

LanguageChoices languageChoices(const std::vector<std::string>& translated)
{
    std::vector<std::string> sorted = translated;
    std::sort(sorted.begin(), sorted.end());
    // Each language, and the subtags that may change what it is given: its translations'
    // territories, and for Chinese the marks of traditional letters.
    std::map<std::string, std::set<std::string>, std::less<>> subtags{{std::string(kSourceLanguage), {}}};
    for (const std::string& name : sorted) {
        const std::size_t cut = name.find('_');
        // The subscript makes the entry even for a name without "_", so that "de" is ruled on
        // below with an empty set of subtags.
        auto& ofLanguage = subtags[name.substr(0, cut)];
        if (cut != std::string::npos) {
            ofLanguage.insert(name.substr(cut + 1));
        }
    }
    // The marks need rows though no translation is named after them: with zh_CN and zh_TW, "zh"
    // gives zh_CN, and HANT, HK, MO and TW each give zh_TW.
    if (const auto chinese = subtags.find(kChinese); chinese != subtags.end()) {
        chinese->second.insert(kTraditionalMarks.begin(), kTraditionalMarks.end());
    }
    LanguageChoices choices;
    for (const auto& [language, itsSubtags] : subtags) {
        const std::optional<std::string> alone = ruled(language, {}, sorted);
        if (alone) {
            choices.emplace(language, *alone);
        }
        for (const std::string& subtag : itsSubtags) {
            // An answer equal to the language's own is left out, since chooseLanguage() falls back
            // to that entry: "pt" gives pt_BR, so "pt_BR" gets no row.
            if (const std::optional<std::string> given = ruled(language, subtag, sorted); given && given != alone) {
                choices.emplace(withSubtag(language, subtag), *given);
            }
        }
    }
    return choices;
}

std::string chooseLanguage(const std::vector<std::string>& preferred, const LanguageChoices& choices)
{
    for (const std::string& wanted : preferred) {
        const std::string_view tag = std::string_view(wanted).substr(0, wanted.find_first_of(".@"));
        // Compared before any change of case, and ends the search even if later preferences have
        // translations.
        if (tag == "C" || tag == "POSIX") {
            return std::string(kSourceLanguage);
        }
        std::vector<std::string_view> parts;
        // An empty tag or one ending in a separator yields an empty part, so parts.front() below
        // exists for any input.
        for (std::size_t at = 0;;) {
            const std::size_t end = tag.find_first_of("-_", at);
            parts.push_back(tag.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
            if (end == std::string_view::npos) {
                break;
            }
            at = end + 1;
        }
        const std::string language = lowerCase(parts.front());
        // Subtags go before the bare language, or "zh" would answer "zh-Hant-HK" with zh_CN;
        // "zh_HANT" gives zh_TW.
        for (std::size_t i = 1; i < parts.size(); ++i) {
            if (const auto found = choices.find(withSubtag(language, upperCase(parts[i]))); found != choices.end()) {
                return found->second;
            }
        }
        if (const auto found = choices.find(language); found != choices.end()) {
            return found->second;
        }
    }
    return std::string(kSourceLanguage);
}
