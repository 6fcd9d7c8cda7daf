// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The link and the saved page that carry a task code.

#include "task_sharing.h"

#include <cstddef>

#include "task_code.h"

std::string taskLink(std::string_view pageAddress, const std::string& code)
{
    // Without a '#', find gives npos and substr keeps the whole address.
    return std::string(pageAddress.substr(0, pageAddress.find('#'))) + "#tasks=" + code;
}

std::optional<std::string> pageWithTasks(std::string_view page, std::string_view code)
{
    // The code goes between the quotes unescaped, so it is checked before the page is touched.
    if (!isWrittenCode(code)) {
        return std::nullopt;
    }
    constexpr std::string_view kMark = "<meta name=\"korvinel-tasks\" content=\"";
    const std::size_t at = page.find(kMark);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t start = at + kMark.size();
    // Searching from `start` lets empty content work: `end` then equals `start`. Both quotes stay,
    // as the first piece ends with one and the last begins with the other.
    const std::size_t end = page.find('"', start);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(page.size() + code.size());
    out += page.substr(0, start);
    out += code;
    out += page.substr(end);
    return out;
}
