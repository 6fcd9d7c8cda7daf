// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's JSON writer (json_writer.h).

#include "json_writer.h"

#include <string>

#include "practice_words.h"

// Builds JSON by appending to one string, with the flag m_first deciding where commas go. Keys and
// values call comma() first; key() and open() then set the flag so that what follows gets no
// comma, and close() clears it so that the next sibling does. Callers must pair each open() with
// the matching close() and follow each key() with one value. The phrase, rectangle, colour and
// font writers are built from these calls.
JsonWriter& JsonWriter::key(std::string_view name)
{
    comma();
    string(name);
    m_text += ':';
    m_first = true;
    return *this;
}

JsonWriter& JsonWriter::value(int number)
{
    comma();
    m_text += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(std::int64_t number)
{
    comma();
    m_text += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(bool flag)
{
    comma();
    m_text += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text)
{
    comma();
    string(text);
    return *this;
}

JsonWriter& JsonWriter::null()
{
    comma();
    m_text += "null";
    return *this;
}

JsonWriter& JsonWriter::open(char bracket)
{
    comma();
    m_text += bracket;
    m_first = true;
    return *this;
}

JsonWriter& JsonWriter::close(char bracket)
{
    // No comma() here: a closing bracket takes none, whether the array or object is empty or not.
    m_text += bracket;
    m_first = false;
    return *this;
}

JsonWriter& JsonWriter::phrase(const Phrase& phrase)
{
    open('{').key("context").value(phrase.context).key("source").value(phrase.source);
    if (!phrase.comment.empty()) {
        key("comment").value(phrase.comment);
    }
    key("args").open('[');
    for (const std::string& arg : phrase.args) {
        value(arg);
    }
    close(']').key("count").value(phrase.count);
    // phrases() writes this key's value and comes back to phrase() for each inner phrase; an empty
    // list ends the descent as []. The final close ends the object opened first.
    key("inner");
    return phrases(phrase.inner).close('}');
}

JsonWriter& JsonWriter::phrases(const std::vector<Phrase>& list)
{
    open('[');
    for (const Phrase& each : list) {
        phrase(each);
    }
    return close(']');
}

JsonWriter& JsonWriter::rect(const TwipRect& r)
{
    return open('[').value(px(r.left)).value(px(r.top)).value(px(r.width)).value(px(r.height)).close(']');
}

JsonWriter& JsonWriter::colour(Colour c)
{
    // System colours as CSS names them, so that they follow the learner's colour scheme.
    switch (c) {
    case kWindowBackground:
        return value("Canvas");
    case kWindowText:
        return value("CanvasText");
    case kButtonFace:
        return value("ButtonFace");
    case kButtonText:
        return value("ButtonText");
    default: {
        // &H00BBGGRR& as #rrggbb.
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string hex = "#";
        // Red is the lowest byte, so it goes first: 0x00123456 gives 56, 34, 12, hence #563412.
        for (const unsigned shift : {0u, 8u, 16u}) {
            hex += kDigits[(c >> (shift + 4)) & 0xFu];
            hex += kDigits[(c >> shift) & 0xFu];
        }
        return value(std::string_view(hex));
    }
    }
}

JsonWriter& JsonWriter::font(const FontStyle& f)
{
    return open('{').key("family").value(f.family).key("px").value(f.pixelSize).key("bold").value(f.bold)
        .key("italic").value(f.italic).close('}');
}

void JsonWriter::comma()
{
    if (!m_first) {
        m_text += ',';
    }
    m_first = false;
}

void JsonWriter::string(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    m_text += '"';
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a control
        // character below; unsigned, it is 195 and is copied as it is.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            m_text += '\\';
            m_text += c;
        } else if (c == '\n') {
            m_text += "\\n";
        } else if (byte < 0x20) {
            m_text += "\\u00";
            m_text += kHex[byte >> 4];
            m_text += kHex[byte & 0xFu];
        } else {
            m_text += c;
        }
    }
    m_text += '"';
}
