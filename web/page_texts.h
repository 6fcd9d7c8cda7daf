// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

#include "layout.h"

// The texts only the browser page shows, in English; the page shows them translated.
// A page cannot close its own tab: after the farewell it says the program has ended and
// offers a fresh frame.
inline constexpr std::string_view kFarewellOk = KORVINEL_TRANSLATE_NOOP("Page", "OK");
inline constexpr std::string_view kEnded = KORVINEL_TRANSLATE_NOOP("Page", "Korvinel has ended.");
inline constexpr std::string_view kStartAgain = KORVINEL_TRANSLATE_NOOP("Page", "Start again");
