// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The only window operations the counting-frame logic uses. The window
// supplies them; the logic never reaches past this interface.

enum class BeadArray { Shape1, Shape2 };  // Shape1: 30 upper beads, Shape2: 75 lower beads

enum class ModeControl { LabBase, LabHex, ComBase, ComHex };

class BoardView {
public:
    virtual ~BoardView() = default;

    // index: 0..29 for Shape1, 0..74 for Shape2; top in twips. Only the bead's top changes.
    virtual void setBeadTop(BeadArray array, int index, float top) = 0;
    // rod: 0..14 (0 is the rightmost rod).
    virtual void setLabelCaption(int rod, const std::string& caption) = 0;
    // The box's current text, UTF-8.
    virtual std::string textBinText() const = 0;
    // Shows text in the box; TextBin_Change has run when this returns.
    virtual void setTextBinText(const std::string& text) = 0;
    virtual void setModeControlVisible(ModeControl control, bool visible) = 0;
    // rod: 0..14.
    virtual void setLabelVisible(int rod, bool visible) = 0;
    // The platform's default alert sound.
    virtual void beep() = 0;
};
