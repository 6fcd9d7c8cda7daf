// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The JSON the build writes into the page, written a key and a value at a time, with the
// layout's rectangles, colours and fonts as the page reads them.
#pragma once

#include <string>
#include <string_view>

#include "layout.h"

class Json {
public:
    Json& raw(std::string_view text)
    {
        m_text += text;
        return *this;
    }
    Json& key(std::string_view name)
    {
        comma();
        string(name);
        m_text += ':';
        m_first = true;
        return *this;
    }
    Json& value(int number)
    {
        comma();
        m_text += std::to_string(number);
        return *this;
    }
    Json& value(bool flag)
    {
        comma();
        m_text += flag ? "true" : "false";
        return *this;
    }
    Json& value(std::string_view text)
    {
        comma();
        string(text);
        return *this;
    }
    Json& open(char bracket)
    {
        comma();
        m_text += bracket;
        m_first = true;
        return *this;
    }
    Json& close(char bracket)
    {
        m_text += bracket;
        m_first = false;
        return *this;
    }
    Json& rect(const TwipRect& r)
    {
        return open('[').value(px(r.left)).value(px(r.top)).value(px(r.width)).value(px(r.height)).close(']');
    }
    Json& colour(Colour c)
    {
        // System colours as CSS names them, so that they follow the learner's colour scheme.
        switch (c) {
        case kWindowBackground:
            return value(std::string_view("Canvas"));
        case kWindowText:
            return value(std::string_view("CanvasText"));
        case kButtonFace:
            return value(std::string_view("ButtonFace"));
        case kButtonText:
            return value(std::string_view("ButtonText"));
        default: {
            // &H00BBGGRR& as #rrggbb.
            static constexpr char kDigits[] = "0123456789abcdef";
            std::string hex = "#";
            for (const unsigned shift : {0u, 8u, 16u}) {
                hex += kDigits[(c >> (shift + 4)) & 0xFu];
                hex += kDigits[(c >> shift) & 0xFu];
            }
            return value(std::string_view(hex));
        }
        }
    }
    Json& font(const FontStyle& f)
    {
        return open('{').key("family").value(f.family).key("px").value(f.pixelSize).key("bold").value(f.bold)
            .key("italic").value(f.italic).close('}');
    }
    const std::string& text() const { return m_text; }

private:
    void comma()
    {
        if (!m_first) {
            m_text += ',';
        }
        m_first = false;
    }
    void string(std::string_view text)
    {
        m_text += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                m_text += '\\';
                m_text += c;
            } else if (c == '\n') {
                m_text += "\\n";
            } else if (static_cast<unsigned char>(c) < 0x20) {
                // The other control characters, which JSON writes only as escapes.
                static constexpr char kDigits[] = "0123456789abcdef";
                m_text += "\\u00";
                m_text += kDigits[(static_cast<unsigned char>(c) >> 4) & 0xFu];
                m_text += kDigits[static_cast<unsigned char>(c) & 0xFu];
            } else {
                m_text += c;
            }
        }
        m_text += '"';
    }

    std::string m_text;
    bool m_first = true;
};
