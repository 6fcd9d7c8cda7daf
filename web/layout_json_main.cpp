// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the layout's JSON to standard output, for the build to put into the page:
//   korvinel_layout_json.js LANGUAGE... < TEXTS
// LANGUAGE: each translation ("de", "pt_BR"); TEXTS: every text of the translations and of
// their sources, each ended by a NUL byte.

#include <cstdio>
#include <string>

#include "layout_json.h"

int main(int argc, char* argv[])
{
    PageLanguages languages;
    for (int i = 1; i < argc; ++i) {
        languages.translated.emplace_back(argv[i]);
    }
    std::string texts;
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) {
        texts.append(buffer, got);
    }
    if (std::ferror(stdin)) {
        std::fputs("korvinel_layout_json: the texts cannot be read from standard input\n", stderr);
        return 1;
    }
    for (std::size_t at = 0; at < texts.size();) {
        const std::size_t end = texts.find('\0', at);
        if (end == std::string::npos) {
            std::fputs("korvinel_layout_json: the last text is not ended by a NUL byte\n", stderr);
            return 1;
        }
        languages.texts.push_back(texts.substr(at, end - at));
        at = end + 1;
    }
    if (const std::string missing = withoutPluralRule(languages); !missing.empty()) {
        std::fprintf(stderr, "korvinel_layout_json: no plural rule for %s: add its row to kLanguagePlurals "
                             "(language/plural_rules.h)\n", missing.c_str());
        return 1;
    }
    const std::string json = layoutJson(languages) + '\n';
    const bool written = std::fwrite(json.data(), 1, json.size(), stdout) == json.size();
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
