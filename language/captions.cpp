// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captions.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array<std::string_view, 2> kOpening{"(", "\xEF\xBC\x88"};  // ( and （ (U+FF08)
constexpr std::array<std::string_view, 2> kClosing{")", "\xEF\xBC\x89"};  // ) and ） (U+FF09)

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The bytes of the character at the front of `text` (not empty): its first byte and the
// continuation bytes after it.
std::size_t characterLength(std::string_view text)
{
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0u) == 0x80u) {
        ++length;
    }
    return length;
}

// The length of the bracket of `brackets` that `text` starts with; 0 where it starts with none.
std::size_t bracketAt(std::string_view text, const std::array<std::string_view, 2>& brackets)
{
    for (const std::string_view bracket : brackets) {
        if (text.starts_with(bracket)) {
            return bracket.size();
        }
    }
    return 0;
}

// The length of the bracketed key ("(&H)", "（&H）") that `text` starts with; 0 where it
// starts with none. The key is one character, neither "&" nor a bracket.
std::size_t bracketedKeyAt(std::string_view text)
{
    const std::size_t opening = bracketAt(text, kOpening);
    if (opening == 0 || text.size() < opening + 2 || text[opening] != '&') {
        return 0;
    }
    const std::string_view rest = text.substr(opening + 1);
    const std::size_t key = characterLength(rest);
    const std::string_view character = rest.substr(0, key);
    if (character == "&" || bracketAt(character, kOpening) == key || bracketAt(character, kClosing) == key) {
        return 0;
    }
    const std::size_t closing = bracketAt(rest.substr(key), kClosing);
    return closing == 0 ? 0 : opening + 1 + key + closing;
}

// The caption without its bracketed keys, each with the blanks before it.
std::string withoutBracketedKeys(std::string_view caption)
{
    std::string kept;
    std::size_t at = 0;
    while (at < caption.size()) {
        std::size_t blanksEnd = at;
        while (blanksEnd < caption.size() && isBlank(caption[blanksEnd])) {
            ++blanksEnd;
        }
        if (const std::size_t length = bracketedKeyAt(caption.substr(blanksEnd)); length > 0) {
            at = blanksEnd + length;
        } else {
            kept += caption[at++];
        }
    }
    return kept;
}

// The words without their "&" marks: "&&" gives one "&", a lone "&" nothing.
std::string withoutMarks(std::string_view words)
{
    std::string kept;
    for (std::size_t at = 0; at < words.size(); ++at) {
        if (words[at] != '&') {
            kept += words[at];
        } else if (at + 1 < words.size() && words[at + 1] == '&') {
            kept += '&';
            ++at;
        }
    }
    return kept;
}

std::string withBlanksForBreaks(std::string text)
{
    for (char& c : text) {
        if (c == '\n') {
            c = ' ';
        }
    }
    return text;
}

} // namespace

CaptionForm captionForm(std::string_view caption)
{
    CaptionForm form;
    form.shown.emplace_back();
    std::size_t at = 0;
    while (at < caption.size()) {
        if (caption[at] != '&' || at + 1 == caption.size()) {
            form.shown.back() += caption[at++];
        } else if (caption[at + 1] == '&') {
            form.shown.back() += '&';
            at += 2;
        } else {
            const std::string_view marked = caption.substr(at + 1, characterLength(caption.substr(at + 1)));
            if (form.key.empty()) {
                form.key = marked;
            }
            form.shown.emplace_back(marked);
            form.shown.emplace_back();
            at += 1 + marked.size();
        }
    }
    form.spoken = withoutMarks(withBlanksForBreaks(withoutBracketedKeys(caption)));
    form.saidApart = form.spoken != withoutMarks(withBlanksForBreaks(std::string(caption)));
    return form;
}

std::string spokenCaption(std::string_view caption)
{
    return captionForm(caption).spoken;
}
