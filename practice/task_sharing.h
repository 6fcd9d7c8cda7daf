// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A teacher's list shared: the link that opens the page into its code, and the page's own
// file carrying the code, which the page starts when it opens.

#pragma once

#include <optional>
#include <string>
#include <string_view>

// The link that opens the page at `pageAddress` (whatever fragment it has is dropped)
// straight into the list: "https://school.example/korvinel.html#tasks=1ABC...".
std::string taskLink(std::string_view pageAddress, const std::string& code);

// The page's file, byte for byte, with `code` as its tasks: the content of its element
// <meta name="korvinel-tasks" content="..."> replaced, whatever it held. The page starts
// the list when it opens. nullopt when `page` has no such element (not Korvinel's page) or
// `code` holds a character no code has.
std::optional<std::string> pageWithTasks(std::string_view page, std::string_view code);
