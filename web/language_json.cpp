// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language_json.h"

#include <optional>
#include <string_view>

#include "captions.h"
#include "language_choice.h"
#include "plural_rules.h"

// Turns the core's language choices, plural rules and caption forms into three members of an
// object the caller has already opened and must close itself. A translation without a plural rule
// is passed over in the plural tables, and the search here names the first such one, so that a
// caller can find out.
std::string withoutPluralRule(const PageLanguages& languages)
{
    for (const std::string& language : languages.translated) {
        if (!pluralRuleOf(language)) {
            return language;
        }
    }
    return {};
}

void languageJson(JsonWriter& j, const PageLanguages& languages)
{
    j.key("languageChoice").open('{');
    for (const auto& [wanted, given] : languageChoices(languages.translated)) {
        j.key(wanted).value(std::string_view(given));
    }
    j.close('}');

    j.key("plurals").open('{');
    for (const std::string& language : languages.translated) {
        if (const std::optional<PluralRule> rule = pluralRuleOf(language)) {
            j.key(language).open('{').key("forms").value(pluralFormCount(*rule)).key("byCount").open('[');
            for (const int form : pluralTable(*rule)) {
                j.value(form);
            }
            j.close(']').close('}');
        }
    }
    j.close('}');

    j.key("captions").open('{');
    for (const std::string& text : languages.texts) {
        const CaptionForm form = captionForm(text);
        std::string shown;
        for (const std::string& part : form.shown) {
            shown += part;
        }
        // All four tests are needed: a text in several shown parts is written even if they join to
        // the same text, since the page could not tell the split otherwise.
        if (form.key.empty() && form.shown.size() == 1 && shown == text && form.spoken == text) {
            continue;  // shown and said as written
        }
        j.key(text).open('{').key("key").value(std::string_view(form.key)).key("shown").open('[');
        for (const std::string& part : form.shown) {
            j.value(std::string_view(part));
        }
        j.close(']');
        // Compared with the parts joined with nothing between them, so a form that says a space
        // where the parts break does get its own "spoken".
        if (form.spoken != shown) {
            j.key("spoken").value(std::string_view(form.spoken));
        }
        if (form.saidApart) {
            j.key("saidApart").value(true);
        }
        j.close('}');
    }
    j.close('}');
}
