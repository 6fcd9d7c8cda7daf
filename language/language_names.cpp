// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language_names.h"

#include <array>
#include <utility>

namespace {

// Holds the languages' own names in a table that languageOwnName() scans for an exact match, case
// and territory included, so "pt" finds nothing where "pt_BR" does.
constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kOwnNames{{
    {"en", "English"},
    {"ar", "العربية"},
    {"bn", "বাংলা"},
    {"de", "Deutsch"},
    {"es", "español"},
    {"fa", "فارسی"},
    {"fr", "français"},
    {"hi", "हिन्दी"},
    {"id", "Bahasa Indonesia"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"pt_BR", "português do Brasil"},
    {"ru", "русский"},
    {"th", "ภาษาไทย"},
    {"tr", "Türkçe"},
    {"ur", "اردو"},
    {"vi", "Tiếng Việt"},
    {"zh_CN", "中文"},
    {"zh_TW", "中文（台灣）"},
}};

} // namespace

std::string_view languageOwnName(std::string_view language)
{
    for (const auto& [name, own] : kOwnNames) {
        if (name == language) {
            // The view points into a string literal, so it stays valid for the whole run.
            return own;
        }
    }
    return {};
}
