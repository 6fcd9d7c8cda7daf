// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the layout's JSON to standard output, for the build to put into the page.

#include <cstdio>
#include <string>

#include "layout_json.h"

int main()
{
    const std::string json = layoutJson() + '\n';
    const bool written = std::fwrite(json.data(), 1, json.size(), stdout) == json.size();
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
