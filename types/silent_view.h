// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "board_view.h"

// The window as it is, but silent: for beads the logic moves itself (a task's or a step's
// start, a bead put back), which are no click of the learner's and make no sound.
class SilentView final : public BoardView {
public:
    explicit SilentView(BoardView& view) : m_view(view) {}
    void setBeadTop(BeadArray array, int index, float top) override { m_view.setBeadTop(array, index, top); }
    void setLabelCaption(int rod, const std::string& caption) override { m_view.setLabelCaption(rod, caption); }
    std::string textBinText() const override { return m_view.textBinText(); }
    void setTextBinText(const std::string& text) override { m_view.setTextBinText(text); }
    void setModeControlVisible(ModeControl control, bool visible) override { m_view.setModeControlVisible(control, visible); }
    void setLabelVisible(int rod, bool visible) override { m_view.setLabelVisible(rod, visible); }
    void beep() override {}

private:
    BoardView& m_view;
};
