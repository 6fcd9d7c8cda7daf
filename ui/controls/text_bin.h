// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include "opaque.h"

// The total box: one line, at most kTextBinMaxLength UTF-16 units, typed or pasted.
// A character that does not fit whole is left out, never cut in half: the line edit's
// own limit would keep the first half of a character outside the Basic Multilingual
// Plane (an emoji, say) as a broken code unit.
// An Alt chord never types: Alt with a letter that no access key takes is left alone.
class TextBinEdit : public OpaqueOverSurface<QLineEdit> {
public:
    explicit TextBinEdit(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void dropBrokenCharacters();
};
