// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one JSON writer of the page's data: the layout the build writes into the page, and
// every answer the core gives the page at run time.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "layout.h"

struct Phrase;

// Writes a JSON text value by value: a value after another in an array or object gets its
// comma, a key its colon. Strings are escaped as JSON requires (quote, backslash, every
// control character); UTF-8 passes as it is.
class JsonWriter {
public:
    JsonWriter& key(std::string_view name);
    JsonWriter& value(int number);
    JsonWriter& value(std::int64_t number);
    JsonWriter& value(bool flag);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(const std::string& text) { return value(std::string_view(text)); }
    JsonWriter& null();
    JsonWriter& open(char bracket);   // '[' or '{'
    JsonWriter& close(char bracket);  // ']' or '}'
    // A phrase as the page translates it:
    // {"context":..,"source":..,"comment":..,"args":[..],"count":n,"inner":[phrases]}.
    JsonWriter& phrase(const Phrase& phrase);
    JsonWriter& phrases(const std::vector<Phrase>& phrases);
    // The layout's values as the page reads them: a rectangle in the window's pixels
    // [left, top, width, height], a colour in CSS (a system colour by its CSS name), a font.
    JsonWriter& rect(const TwipRect& r);
    JsonWriter& colour(Colour c);
    JsonWriter& font(const FontStyle& f);

    const std::string& text() const { return m_text; }
    std::string take() { return std::move(m_text); }

private:
    void comma();
    void string(std::string_view text);

    std::string m_text;
    bool m_first = true;
};
