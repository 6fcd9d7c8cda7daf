// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_layout.h"

#include <array>
#include <string>
#include <utility>

#include <QCoreApplication>
#include <QRegularExpression>

#include "translations.h"

namespace {

// Turns the layout's toolkit-free values into Qt ones: colours, fonts, rectangles and texts. Text
// takes one of two paths: a plain string is translated directly, while a phrase is translated, has
// its markers filled from its own values and its recursively translated inner phrases, and may
// then be joined to others. The functions share only constant tables. A colour with the top bit
// set names a system colour instead of carrying its own channels.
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
    // A fixed colour holds red in its lowest byte, then green, then blue: 0x00FF8040 gives red 64,
    // green 128, blue 255.
    if ((colour & kSystemColourFlag) == 0) {
        return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                      static_cast<int>((colour >> 16) & 0xFFu));
    }
    for (const auto& [system, role] : kSystemColours) {
        if (system == colour) {
            return palette.color(role);
        }
    }
    // A flagged colour missing from the table still gets a palette colour, as its low bits are no
    // channels.
    return palette.color(QPalette::WindowText);
}

QFont toQFont(const FontStyle& style, Letters letters)
{
    QFont font(toQString(style.family));
    font.setFamilies(QStringList{font.family()} + letterFaces());  // Latin letters in the layout's face
    font.setPixelSize(letters == Letters::Words ? letterPixelSize(style.pixelSize) : style.pixelSize);
    font.setBold(style.bold);
    font.setItalic(style.italic && letterSlants());
    return font;
}

QRect toPixels(const TwipRect& rect)
{
    return {px(rect.left), px(rect.top), px(rect.width), px(rect.height)};
}

QString toQString(std::string_view text)
{
    // The length is passed because a string_view need not end in a null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString translatedText(const char* context, std::string_view english)
{
    // The copy supplies the terminating null that translate() needs, and lives until the call
    // returns.
    return QCoreApplication::translate(context, std::string(english).c_str());
}

QString spokenCaption(QString caption)
{
    // Chinese and Japanese captions carry their access key as a Latin letter in brackets
    // after the words ("隐藏答案(&H)"): a screen reader says the words alone.
    static const QRegularExpression bracketedKey(QStringLiteral("\\s*[(\uFF08]&[^&()\uFF08\uFF09][)\uFF09]"));
    // This must run before the loop below, which would take the "&" the pattern looks for and
    // leave "(H)" to be spoken.
    caption.remove(bracketedKey);
    caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The search resumes past the character that moved into the gap, so "&Save && exit" becomes
    // "Save & exit".
    for (qsizetype i = caption.indexOf(QLatin1Char('&')); i >= 0; i = caption.indexOf(QLatin1Char('&'), i + 1)) {
        caption.remove(i, 1);  // "&&" leaves one "&"
    }
    return caption;
}

QString translatedPhrase(const Phrase& phrase)
{
    const QString text = phrase.context.empty()
                             ? toQString(phrase.source)
                             : QCoreApplication::translate(std::string(phrase.context).c_str(),
                                                           std::string(phrase.source).c_str(),
                                                           phrase.comment.empty() ? nullptr
                                                                                  : std::string(phrase.comment).c_str(),
                                                           phrase.count);
    // The values fill the markers from %1 on; the inner phrases, translated, the ones after them.
    std::vector<QString> values;
    values.reserve(phrase.args.size() + phrase.inner.size());
    for (const std::string& arg : phrase.args) {
        values.push_back(QString::fromStdString(arg));
    }
    for (const Phrase& inner : phrase.inner) {
        // With two args, the first inner phrase lands at index 2 and so fills %3.
        values.push_back(translatedPhrase(inner));
    }
    QString filled;
    filled.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit == QLatin1Char('%') && i + 1 < text.size() && text[i + 1] >= QLatin1Char('1') &&
            text[i + 1] <= QLatin1Char('9')) {
            // Only one digit is read: "%12" is %1 followed by a literal 2. A marker beyond the
            // last value stays in the text as written.
            const auto arg = static_cast<std::size_t>(text[i + 1].unicode() - u'1');
            if (arg < values.size()) {
                filled += values[arg];
                ++i;
                continue;
            }
        }
        filled += unit;
    }
    return filled;
}

QString joinedPhrases(const std::vector<Phrase>& phrases)
{
    QString all;
    for (const Phrase& phrase : phrases) {
        if (!all.isEmpty()) {
            all += QLatin1Char(' ');
        }
        all += translatedPhrase(phrase);
    }
    return all;
}
