// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's language chosen from the languages they prefer, as browsers and desktops
// name them, among Korvinel's translations and among others that show each rule.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "language_choice.h"

namespace {

// English is not in this list although several rows expect "en", so languageChoices has to add it
// by itself. Portuguese has just pt_BR, which is where both "pt" and "pt-PT" must end.
const std::vector<std::string> kKorvinel{"ar", "bn", "de", "es", "fa", "fr", "hi", "id", "ja", "ko", "pt_BR", "ru",
                                         "th", "tr", "ur", "vi", "zh_CN", "zh_TW"};
// Without zh_CN here, a wish for simplified Chinese can be met just by zh_TW.
const std::vector<std::string> kTraditionalOnly{"de", "zh_TW"};
// de and de_AT side by side tell a match on the territory from the fall back to the language
// alone.
const std::vector<std::string> kWithAustria{"de", "de_AT", "fr"};
// pt_PT is listed first, yet the row for a bare "pt" expects pt_BR, so the answer must not hang on
// the order of this list.
const std::vector<std::string> kTwoPortuguese{"pt_PT", "pt_BR"};
// zh_SG is translated here and still no row expects it: for Chinese the kind of letters decides
// before the territory.
const std::vector<std::string> kWithSingapore{"zh_CN", "zh_SG", "zh_TW"};

// `translated` is a pointer, so the rows share a list instead of copying it; the list has to
// outlive the tests, as the constants above do.
struct ChoiceCase {
    const char* name;
    const std::vector<std::string>* translated;
    // Most wanted first. The list may be empty, and so may a name in it.
    std::vector<std::string> preferred;
    // Spelled as the translation is, "pt_BR" and not "pt-BR", or "en" where nothing fits.
    std::string chosen;
};

// GoogleTest prints a failing row through this operator, which it finds because it shares
// ChoiceCase's namespace.
std::ostream& operator<<(std::ostream& out, const ChoiceCase& row)
{
    return out << row.name;
}

class LanguageChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoiceTest, ChoosesTheFirstItSpeaks)
{
    const ChoiceCase& row = GetParam();
    // The table is built from the translations first, then the preferred names are tried in order.
    // With {"nl-NL", "sv", "fr-BE"} the first two lead nowhere and the third gives "fr".
    EXPECT_EQ(chooseLanguage(row.preferred, languageChoices(*row.translated)), row.chosen);
}

// What follows the language in a name must not hinder the match: "de_DE.UTF-8@euro" gives "de".
// "C" and "POSIX" count as English, so they win over a "de" after them instead of being passed
// over. For "zh-Hans-HK" the territory outweighs the script, and the answer is zh_TW.
INSTANTIATE_TEST_SUITE_P(
    Korvinel, LanguageChoiceTest,
    ::testing::Values(
        ChoiceCase{"German", &kKorvinel, {"de"}, "de"},
        ChoiceCase{"GermanOfAustria", &kKorvinel, {"de-AT", "fr"}, "de"},
        ChoiceCase{"LocaleWithCharacterSet", &kKorvinel, {"de_DE.UTF-8"}, "de"},
        ChoiceCase{"LocaleWithModifier", &kKorvinel, {"de_DE.UTF-8@euro"}, "de"},
        ChoiceCase{"LocaleWithModifierAlone", &kKorvinel, {"ca_ES@valencia", "es_ES"}, "es"},
        ChoiceCase{"GermanWithVariant", &kKorvinel, {"de-CH-1996"}, "de"},
        ChoiceCase{"LanguageInUpperCase", &kKorvinel, {"DE-de"}, "de"},
        ChoiceCase{"BrazilianPortuguese", &kKorvinel, {"pt-BR"}, "pt_BR"},
        ChoiceCase{"PortugueseAlone", &kKorvinel, {"pt"}, "pt_BR"},
        ChoiceCase{"PortugueseOfPortugal", &kKorvinel, {"pt-PT"}, "pt_BR"},
        ChoiceCase{"EnglishOfTheUnitedStates", &kKorvinel, {"en-US", "de"}, "en"},
        ChoiceCase{"EnglishAlone", &kKorvinel, {"en"}, "en"},
        ChoiceCase{"C", &kKorvinel, {"C", "de"}, "en"},
        ChoiceCase{"CWithCharacterSet", &kKorvinel, {"C.UTF-8", "de"}, "en"},
        ChoiceCase{"Posix", &kKorvinel, {"POSIX", "de"}, "en"},
        ChoiceCase{"UntranslatedThenTranslated", &kKorvinel, {"nl-NL", "sv", "fr-BE"}, "fr"},
        ChoiceCase{"UntranslatedOnly", &kKorvinel, {"nl", "sv-SE", "sw-KE"}, "en"},
        ChoiceCase{"Nothing", &kKorvinel, {}, "en"},
        ChoiceCase{"EmptyName", &kKorvinel, {"", "ru"}, "ru"},
        ChoiceCase{"ChineseOfChina", &kKorvinel, {"zh-CN"}, "zh_CN"},
        ChoiceCase{"ChineseAlone", &kKorvinel, {"zh"}, "zh_CN"},
        ChoiceCase{"ChineseOfSingapore", &kKorvinel, {"zh-SG"}, "zh_CN"},
        ChoiceCase{"SimplifiedChinese", &kKorvinel, {"zh-Hans"}, "zh_CN"},
        ChoiceCase{"SimplifiedChineseOfChina", &kKorvinel, {"zh-Hans-CN"}, "zh_CN"},
        ChoiceCase{"TraditionalChinese", &kKorvinel, {"zh-Hant"}, "zh_TW"},
        ChoiceCase{"ChineseOfTaiwan", &kKorvinel, {"zh-TW"}, "zh_TW"},
        ChoiceCase{"TraditionalChineseOfHongKong", &kKorvinel, {"zh-Hant-HK"}, "zh_TW"},
        ChoiceCase{"ChineseOfHongKongAsALocale", &kKorvinel, {"zh_HK.UTF-8"}, "zh_TW"},
        ChoiceCase{"SimplifiedChineseOfHongKong", &kKorvinel, {"zh-Hans-HK"}, "zh_TW"},
        ChoiceCase{"ChineseOfMacao", &kKorvinel, {"zh-MO"}, "zh_TW"},
        ChoiceCase{"TraditionalMarkInLowerCase", &kKorvinel, {"zh_hant"}, "zh_TW"},
        ChoiceCase{"ArabicOfMorocco", &kKorvinel, {"ar_MA.UTF-8", "fr"}, "ar"},
        ChoiceCase{"PersianOfAfghanistan", &kKorvinel, {"fa-AF"}, "fa"},
        ChoiceCase{"Japanese", &kKorvinel, {"ja-JP"}, "ja"},
        ChoiceCase{"Turkish", &kKorvinel, {"tr_TR.UTF-8"}, "tr"}));

// Smaller lists, each making one rule visible: with de and de_AT translated, "de-Latn-AT" skips
// the script and gives de_AT, while "de-CH" gives de and not another territory's translation.
INSTANTIATE_TEST_SUITE_P(
    Rules, LanguageChoiceTest,
    ::testing::Values(
        // Chinese without a translation in simplified letters: its translation in traditional ones.
        ChoiceCase{"SimplifiedChineseWithoutItsTranslation", &kTraditionalOnly, {"zh-CN"}, "zh_TW"},
        ChoiceCase{"TerritoryFirst", &kWithAustria, {"de-AT"}, "de_AT"},
        ChoiceCase{"TerritoryAfterScript", &kWithAustria, {"de-Latn-AT"}, "de_AT"},
        ChoiceCase{"LanguageAloneBeforeAnotherTerritory", &kWithAustria, {"de-CH"}, "de"},
        ChoiceCase{"LanguageAloneWithTerritories", &kWithAustria, {"de"}, "de"},
        ChoiceCase{"FirstTerritoryInOrder", &kTwoPortuguese, {"pt"}, "pt_BR"},
        ChoiceCase{"OwnTerritory", &kTwoPortuguese, {"pt-PT"}, "pt_PT"},
        ChoiceCase{"SimplifiedBeforeTerritory", &kWithSingapore, {"zh-SG"}, "zh_CN"},
        ChoiceCase{"TraditionalBeforeTerritory", &kWithSingapore, {"zh-Hant-SG"}, "zh_TW"}));

// The table the page carries for Korvinel's translations: each translated language, English,
// and for Chinese the marks of traditional letters; nothing a language's own entry says.
TEST(LanguageChoices, KorvinelsTable)
{
    // Keys have their marks in capitals, so "zh_hant" has to be brought to that form to find
    // zh_HANT. There is no pt_BR or zh_CN key, since "pt" and "zh" already lead there; zh_TW needs
    // its own because "zh" alone would give zh_CN.
    const LanguageChoices expected{
        {"ar", "ar"}, {"bn", "bn"}, {"de", "de"}, {"en", "en"}, {"es", "es"}, {"fa", "fa"}, {"fr", "fr"},
        {"hi", "hi"}, {"id", "id"}, {"ja", "ja"}, {"ko", "ko"}, {"pt", "pt_BR"}, {"ru", "ru"}, {"th", "th"},
        {"tr", "tr"}, {"ur", "ur"}, {"vi", "vi"}, {"zh", "zh_CN"}, {"zh_HANT", "zh_TW"}, {"zh_HK", "zh_TW"},
        {"zh_MO", "zh_TW"}, {"zh_TW", "zh_TW"}};
    EXPECT_EQ(languageChoices(kKorvinel), expected);
}

} // namespace
