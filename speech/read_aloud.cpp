// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "read_aloud.h"

#include <utility>

#include "language_names.h"
#include "spoken_form.h"

namespace {

//: Said as read-aloud is switched on
constexpr std::string_view kOn = KORVINEL_TRANSLATE_NOOP("ReadAloud", "Read aloud is on.");
//: Said as read-aloud is switched off
constexpr std::string_view kOff = KORVINEL_TRANSLATE_NOOP("ReadAloud", "Read aloud is off.");
//: Said when read-aloud is switched on while a screen reader runs: it stays off, so that two voices never talk at once
constexpr std::string_view kScreenReader =
    KORVINEL_TRANSLATE_NOOP("ReadAloud", "A screen reader is running, so read aloud stays off.");
//: Said when the computer has no voice for this language; %1 is the language's own name (in Persian: فارسی)
constexpr std::string_view kNoVoice = KORVINEL_TRANSLATE_NOOP("ReadAloud", "This computer has no voice for %1.");

// Whether `text` holds `key` as a parameter of its fragment or query: after "#", "?" or "&".
bool hasParameter(std::string_view text, std::string_view key)
{
    for (std::size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
        const bool opens = at > 0 && (text[at - 1] == '#' || text[at - 1] == '&' || text[at - 1] == '?');
        const std::size_t end = at + key.size();
        const bool closes = end == text.size() || text[end] == '&' || text[end] == '#';
        if (opens && closes) {
            return true;
        }
    }
    return false;
}

} // namespace

bool readAloudAsked(std::string_view address)
{
    const std::size_t fragment = address.find('#');
    return fragment != std::string_view::npos && hasParameter(address.substr(fragment), "read=1");
}

Phrase readAloudPhrase(std::string_view source, std::vector<std::string> args)
{
    return Phrase{source, std::move(args), -1, {}, kReadAloudContext};
}

ReadAloud::ReadAloud(std::string language) : m_language(std::move(language)) {}

Phrase ReadAloud::noVoicePhrase() const
{
    return readAloudPhrase(kNoVoice, {std::string(languageOwnName(m_language))});
}

Switched ReadAloud::start(bool asked, bool hasVoice, bool screenReader)
{
    m_on = asked && hasVoice && !screenReader;
    Switched switched{m_on, {}};
    if (asked && !hasVoice && !screenReader) {
        switched.said = {noVoicePhrase()};
    }
    return switched;
}

Switched ReadAloud::toggle(bool hasVoice, bool screenReader)
{
    if (m_on) {
        m_on = false;
        return {false, {readAloudPhrase(kOff)}};
    }
    if (screenReader) {
        return {false, {readAloudPhrase(kScreenReader)}};
    }
    if (!hasVoice) {
        return {false, {noVoicePhrase()}};
    }
    m_on = true;
    return {true, {readAloudPhrase(kOn)}};
}

std::vector<Phrase> ReadAloud::speak(const Turn& turn)
{
    if (turn.frameWords || turn.said.empty()) {
        return {};
    }
    m_last = spokenPhrases(turn.said);
    return m_on ? m_last : std::vector<Phrase>{};
}

std::vector<Phrase> ReadAloud::sayAgain() const
{
    return m_on ? m_last : std::vector<Phrase>{};
}
