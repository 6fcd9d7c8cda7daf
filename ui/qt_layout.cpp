/*
 * Converts layout values into Qt's colour, font, rectangle and string types. The functions keep no
 * state, and only toQFont builds on another of them, toQString, for the family name.
 */
#include "qt_layout.h"

#include <array>
#include <utility>

namespace {

constexpr Colour kSystemColourFlag = 0x80000000u;

// The system colours the layout uses, and the palette roles that carry them.
constexpr std::array<std::pair<Colour, QPalette::ColorRole>, 4> kSystemColours{{
    {kWindowBackground, QPalette::Base},
    {kWindowText, QPalette::Text},
    {kButtonFace, QPalette::Button},
    {kButtonText, QPalette::ButtonText},
}};

} // namespace

QColor toQColor(Colour colour, const QPalette& palette)
{
    if ((colour & kSystemColourFlag) == 0) {
        // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
        return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                      static_cast<int>((colour >> 16) & 0xFFu));
    }
    for (const auto& [system, role] : kSystemColours) {
        if (system == colour) {
            return palette.color(role);
        }
    }
    // A flagged colour outside the table falls back to the palette's window text.
    return palette.color(QPalette::WindowText);
}

QFont toQFont(const FontStyle& style)
{
    QFont font(toQString(style.family));
    font.setPixelSize(style.pixelSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

QRect toPixels(const TwipRect& rect)
{
    return {px(rect.left), px(rect.top), px(rect.width), px(rect.height)};
}

QString toQString(std::string_view text)
{
    // The size is passed along because a string_view need not end in a null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
