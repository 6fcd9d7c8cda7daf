// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every language of Korvinel has its own name.

#include <gtest/gtest.h>

#include <string>

#include "language_names.h"

namespace {

TEST(LanguageNames, EveryLanguageHasItsOwnName)
{
    for (const char* language : {"en", "ar", "bn", "de", "es", "fa", "fr", "hi", "id", "ja", "ko", "pt_BR", "ru",
                                 "th", "tr", "ur", "vi", "zh_CN", "zh_TW"}) {
        EXPECT_FALSE(languageOwnName(language).empty()) << language;
    }
    EXPECT_EQ(languageOwnName("fa"), "فارسی");
    EXPECT_EQ(languageOwnName("it"), "");
}

} // namespace
