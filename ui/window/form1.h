// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Form1, the program's one window.
//
// How an event travels: a bead button's click reaches UpperClick or LowerClick of the
// board, which beeps, moves one bead and calls BaseView of the readouts. The logic
// talks back only through BoardView, which Form1 implements: a bead's new top goes to
// BoardSurface, which schedules a repaint of the rectangle the bead left and the one
// it now covers; a caption or visibility change schedules its label's rectangle, only
// when it changed; the box is the line edit TextBin. When the handler returns, Qt
// paints the scheduled areas in the surface's paint order. Reset, File > New, Exit and
// File > Exit go to the Shell, which owns the window's lifetime.

#include <array>
#include <cstdint>
#include <optional>

#include <QMainWindow>

#include "board.h"
#include "board_state.h"
#include "board_view.h"
#include "layout.h"
#include "spoken_feedback.h"

class BoardSurface;
class BeadButton;
class PushButton;
class QLineEdit;

class Form1 : public QMainWindow, private BoardView {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    // Centres the window on its screen from its outer size; run once, before the first show.
    void Form_Load();

    const BoardState& boardState() const { return m_state; }
    BoardSurface* surface() const { return m_surface; }
    const SpokenFeedback& spokenFeedback() const { return *m_spoken; }

protected:
    bool focusNextPrevChild(bool next) override;

signals:
    void resetRequested(Form1* window);  // ComReset_Click and New_Click
    void exitRequested(Form1* window);   // ComExit_Click and Exit_Click

private:
    void setBeadTop(BeadArray array, int index, float top) override;
    void setLabelCaption(int rod, const std::string& caption) override;
    std::string textBinText() const override;
    void setTextBinText(const std::string& text) override;
    void setModeControlVisible(ModeControl control, bool visible) override;
    void setLabelVisible(int rod, bool visible) override;
    void beep() override;

    void buildMenu();
    void buildControls();
    void setKeyboardOrder();
    // A mode button's click; when the keyboard clicked it, its twin in the same place takes the focus.
    void modeButtonClicked(SideButton clicked, SideButton twin);

    void ComReset_Click();
    void ComExit_Click();
    void File_Click(std::int16_t index);
    void New_Click(std::int16_t index);
    void Exit_Click(std::int16_t index);

    BoardState m_state;
    BoardSurface* m_surface = nullptr;
    std::optional<SpokenFeedback> m_spoken;  // what a screen reader hears of the learner's actions
    QLineEdit* m_textBin = nullptr;
    std::array<BeadButton*, 2 * kRodCount> m_commands{};        // Command1..Command30
    std::array<PushButton*, kSideButtons.size()> m_sideButtons{};  // by SideButton
    bool m_holdFocusForTwin = false;  // a keyboard mode switch is hiding the focused button
};
