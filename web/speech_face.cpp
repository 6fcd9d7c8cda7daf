// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Read aloud behind the page (page/speech.js): the switch the core keeps (speech/read_aloud.h),
// the voice it chooses among the browser's, and Say again. What each turn reads aloud goes out
// with the turn (writeTurn: "spoken").

#include <emscripten.h>

#include <optional>
#include <string>
#include <vector>

#include "json_writer.h"
#include "page_calls.h"
#include "read_aloud.h"
#include "voice_choice.h"

namespace {

ReadAloud g_readAloud{"en"};

// The switch's answer: {"on", "sayAgain" (offered), "said": [phrases]}.
const char* replySwitched(const Switched& switched)
{
    JsonWriter json;
    json.open('{').key("on").value(switched.on).key("sayAgain").value(g_readAloud.sayAgainOffered());
    json.key("said").phrases(switched.said).close('}');
    return reply(json.take());
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> found;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        found.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return found;
}

} // namespace

ReadAloud& readAloud()
{
    return g_readAloud;
}

extern "C" {

// Whether the page's address, given(0), asks for read aloud (#read=1).
EMSCRIPTEN_KEEPALIVE int korvinel_read_aloud_asked()
{
    return readAloudAsked(given(0)) ? 1 : 0;
}

// The voice that reads the learner's language, given(0) ("pt_BR"), among the browser's voices,
// given(1): each one's language ("pt-BR"), one a line. Its place in that list; -1: none.
EMSCRIPTEN_KEEPALIVE int korvinel_read_aloud_voice()
{
    const std::optional<std::size_t> chosen = chooseVoice(given(0), lines(given(1)));
    return chosen ? static_cast<int>(*chosen) : -1;
}

// Read aloud afresh in the learner's language, given(0), as the page starts in it: on where
// `asked` and the browser has a voice for it. As JSON, what the switch says.
EMSCRIPTEN_KEEPALIVE const char* korvinel_read_aloud_start(int asked, int hasVoice)
{
    g_readAloud = ReadAloud(given(0));
    // A page cannot know whether a screen reader runs: it says so by no other means.
    return replySwitched(g_readAloud.start(asked != 0, hasVoice != 0, false));
}

// The learner presses the switch.
EMSCRIPTEN_KEEPALIVE const char* korvinel_read_aloud_toggle(int hasVoice)
{
    return replySwitched(g_readAloud.toggle(hasVoice != 0, false));
}

// Say again: the phrases to say once more (none while off).
EMSCRIPTEN_KEEPALIVE const char* korvinel_read_aloud_again()
{
    JsonWriter json;
    json.phrases(g_readAloud.sayAgain());
    return reply(json.take());
}

} // extern "C"
