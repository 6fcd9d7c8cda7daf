// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "board_state.h"
#include "board_view.h"

// The rod labels and the total box, in decimal or hexadecimal mode. The mode and
// whether the answers show live only in the visibility of the window's controls.

// Shows LabBase, hides LabHex, hides ComBase, shows ComHex, in that order.
void ShowDecimalMode(BoardView& view);
// Shows LabHex, hides LabBase, shows ComBase, hides ComHex, in that order.
void ShowHexMode(BoardView& view);

// Writes every rod label and the box in decimal (the box gets the rods' sum, also
// stored in Total), then shows decimal mode.
void BaseView(BoardState& state, BoardView& view);

// Reads the box into Total, writes every rod label in hexadecimal, shows hexadecimal
// mode. Returns false, having changed nothing at all, when the box's number does not
// round into the 32-bit range.
bool HexView(BoardState& state, BoardView& view);

// The window's handlers. ComHex_Click runs HexView, then shows Total in hexadecimal in
// the box; when HexView fails, nothing changes.
void ComHex_Click(BoardState& state, BoardView& view);
void ComBase_Click(BoardState& state, BoardView& view);
void ComView_Click(BoardView& view);  // shows Label1(0..14), in that order
void ComHide_Click(BoardView& view);  // hides Label1(0..14), in that order

// Bound to the box's change, a rod label's click and the mode caption's click: they do nothing.
void TextBin_Change();
void Label1_Click(std::int16_t index);
void LabBase_Click();
