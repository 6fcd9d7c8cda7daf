// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

// A fuzz target's property failed: prints which, with the text (bytes outside printable
// ASCII as \xNN in decimal), and aborts so that the fuzzer keeps the input.
[[noreturn]] inline void violated(const char* what, std::string_view text)
{
    std::string shown;
    for (const char c : text) {
        shown += (c >= 0x20 && c < 0x7F) ? std::string(1, c) : "\\x" + std::to_string(static_cast<unsigned char>(c));
    }
    __builtin_printf("property violated: %s for text \"%s\"\n", what, shown.c_str());
    std::abort();
}
