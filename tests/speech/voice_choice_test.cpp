// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The voice chosen for the learner's language among the computer's, or none.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "voice_choice.h"

namespace {

// Checks the two steps of finding a voice. voiceLanguage reads a voice's name, in any of several
// styles, as a language and a region; chooseVoice takes the learner's language and a list of such
// names and gives the place of the fitting one, or nothing. Each table row runs as a test of its
// own.
struct NameRow {
    const char* name;
    const char* voice;
    // Language, then region; the region is "" where the name gives none.
    SpokenLanguage spoken;
};

class VoiceLanguage : public testing::TestWithParam<NameRow> {};

TEST_P(VoiceLanguage, IsReadFromTheSystemsName)
{
    EXPECT_EQ(voiceLanguage(GetParam().voice), GetParam().spoken);
}

// The region comes out in upper case, so en-gb gives GB, and a tail such as -x-rp or .UTF-8 is
// dropped. A Chinese script stands in for a region: zh-Hant gives TW. zh-HK gives yue, which keeps
// Cantonese apart from Mandarin.
INSTANTIATE_TEST_SUITE_P(Names, VoiceLanguage, testing::Values(
    NameRow{"BrowserRegion", "pt-BR", {"pt", "BR"}},
    NameRow{"QtLocale", "pt_BR", {"pt", "BR"}},
    NameRow{"LowerCaseRegion", "en-gb", {"en", "GB"}},
    NameRow{"PrivateUse", "en-GB-x-rp", {"en", "GB"}},
    NameRow{"LanguageAlone", "fa", {"fa", ""}},
    NameRow{"Mandarin", "cmn", {"zh", ""}},
    NameRow{"MandarinOfTaiwan", "cmn-TW", {"zh", "TW"}},
    NameRow{"TraditionalScript", "zh-Hant", {"zh", "TW"}},
    NameRow{"SimplifiedScript", "zh-Hans", {"zh", "CN"}},
    NameRow{"Cantonese", "yue", {"yue", ""}},
    NameRow{"CantoneseAsChinese", "zh-yue", {"yue", ""}},
    NameRow{"ChineseOfHongKong", "zh-HK", {"yue", "HK"}},
    NameRow{"NumericRegion", "es-419", {"es", "419"}},
    NameRow{"LocaleWithCharset", "de_DE.UTF-8", {"de", "DE"}}),
    [](const testing::TestParamInfo<NameRow>& info) { return std::string(info.param.name); });

struct ChoiceRow {
    const char* name;
    const char* language;
    std::vector<std::string> voices;
    // An index into voices counted from 0, so having no voice needs nullopt, not 0.
    std::optional<std::size_t> chosen;
};

class VoiceChoice : public testing::TestWithParam<ChoiceRow> {};

TEST_P(VoiceChoice, SpeaksTheLanguageOrNone)
{
    EXPECT_EQ(chooseVoice(GetParam().language, GetParam().voices), GetParam().chosen);
}

// pt_BR takes plain pt at 1 over pt-PT at 0, and nothing when only pt-PT and es-ES are there. For
// en, plain en beats en-US, yet en-GB beats both en-US and en-029. For zh_CN, zh-HK is read as
// Cantonese, so with yue beside it there is still no choice.
INSTANTIATE_TEST_SUITE_P(Voices, VoiceChoice, testing::Values(
    ChoiceRow{"NeverTheFirstOfTheList", "fa", {"af", "ar", "fa", "fr"}, 2},
    ChoiceRow{"NoneOfTheLanguage", "fa", {"af", "ar", "en-US", "ur"}, std::nullopt},
    ChoiceRow{"NoVoiceAtAll", "en", {}, std::nullopt},
    ChoiceRow{"AnyRegionOfEnglish", "en", {"af", "en-GB", "en-US"}, 1},
    ChoiceRow{"EnglishWithoutRegionFirst", "en", {"en-US", "en"}, 1},
    ChoiceRow{"EnglishAsItsTextsAreSpelt", "en", {"en-029", "en-US", "en-GB"}, 2},
    ChoiceRow{"FrenchOfFrance", "fr", {"fr-BE", "fr-CH", "fr-FR"}, 2},
    ChoiceRow{"BrazilOverPortugal", "pt_BR", {"pt-PT", "pt-BR"}, 1},
    ChoiceRow{"PortugueseWithoutRegion", "pt_BR", {"pt-PT", "pt"}, 1},
    ChoiceRow{"PortugalOnly", "pt_BR", {"pt-PT", "es-ES"}, std::nullopt},
    ChoiceRow{"TaiwanOverMainland", "zh_TW", {"zh-CN", "zh-TW"}, 1},
    ChoiceRow{"MandarinForTaiwan", "zh_TW", {"yue", "cmn"}, 1},
    ChoiceRow{"MainlandOnlyForTaiwan", "zh_TW", {"zh-CN"}, std::nullopt},
    ChoiceRow{"CantoneseIsNotMandarin", "zh_CN", {"zh-HK", "yue"}, std::nullopt},
    ChoiceRow{"MandarinForTheMainland", "zh_CN", {"zh-HK", "zh-CN"}, 1},
    ChoiceRow{"ArabicOfAnyRegion", "ar", {"ar-SA"}, 0}),
    [](const testing::TestParamInfo<ChoiceRow>& info) { return std::string(info.param.name); });

} // namespace
