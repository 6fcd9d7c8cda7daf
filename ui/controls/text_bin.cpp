// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_bin.h"

#include <algorithm>

#include <QKeyEvent>

#include "layout.h"
#include "qt_layout.h"

TextBinEdit::TextBinEdit(QWidget* parent)
    : OpaqueOverSurface<QLineEdit>(parent)
{
    setMaxLength(kTextBinMaxLength);
    setFont(toQFont(kTextBinFont, Letters::Digits));
    // A number, written left to right with its most significant digit first in every language.
    setLayoutDirection(Qt::LeftToRight);
    connect(this, &QLineEdit::textChanged, this, &TextBinEdit::dropBrokenCharacters);
}

void TextBinEdit::keyPressEvent(QKeyEvent* event)
{
    // The line edit would insert the chord's text; the access keys have had their turn already.
    // Ctrl+Alt stays typing: some keyboards reach their third level (AltGr) through it.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
        !event->text().isEmpty() && event->text().at(0).isPrint()) {
        event->ignore();
        return;
    }
    OpaqueOverSurface<QLineEdit>::keyPressEvent(event);
}

void TextBinEdit::dropBrokenCharacters()
{
    const QString current = text();
    QString whole;
    whole.reserve(current.size());
    for (qsizetype i = 0; i < current.size(); ++i) {
        const QChar unit = current[i];
        if (unit.isHighSurrogate() && i + 1 < current.size() && current[i + 1].isLowSurrogate()) {
            whole += unit;
            whole += current[++i];
        } else if (!unit.isSurrogate()) {
            whole += unit;
        }
    }
    if (whole.size() != current.size()) {
        const int cursor = static_cast<int>(std::min<qsizetype>(cursorPosition(), whole.size()));
        setText(whole);
        setCursorPosition(cursor);
    }
}
