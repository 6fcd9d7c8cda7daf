// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "language_json.h"

// The window's layout as the page builds it, as JSON, in logical pixels: every bead, line,
// label and control in paint order, with its colours and fonts, the keyboard order, each
// language's letter faces, what the page needs of `languages` (languageJson) and the page's
// own texts (in English, translated where shown). The page holds it from its first byte:
// the build writes it into the page.
std::string layoutJson(const PageLanguages& languages);
