// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include "layout.h"
#include "practice_words.h"

// Layout values as Qt sees them.

// Fixed colours as they are; system colours from the palette (window background ->
// Base, window text -> Text, button face -> Button, button text -> ButtonText).
QColor toQColor(Colour colour, const QPalette& palette);

// What a font shows: translated words, or only the digits 0-9 and A-F (the rod labels and
// the box), which stand in the layout's face at the layout's size in every language.
enum class Letters { Words, Digits };

// The layout's face, then the faces of the learner's language for the letters it lacks, at
// the layout's size or, for words, the largest the language's face allows (letterPixelSize).
QFont toQFont(const FontStyle& style, Letters letters = Letters::Words);

// Twips to logical pixels.
QRect toPixels(const TwipRect& rect);

QString toQString(std::string_view text);

// A text of the layout in the learner's language; `context` is the class that shows it
// ("Form1", "Shell"), as marked in layout.h.
QString translatedText(const char* context, std::string_view english);

// A caption as a screen reader should say it: without its access-key mark or line break.
QString spokenCaption(QString caption);

// A phrase of the core in the learner's language: its text translated in its context, with
// its disambiguation (its count choosing the plural form and filling %n), then %1, %2 ...
// filled with its values and, after them, with its inner phrases, each translated the same
// way, in one pass, so that a value is never read as a marker. A phrase of no context is
// not translated.
QString translatedPhrase(const Phrase& phrase);

// Phrases said or shown together, each translated, joined by one blank.
QString joinedPhrases(const std::vector<Phrase>& phrases);
