// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readouts.h"

#include <array>
#include <utility>

#include "checked.h"
#include "conversions.h"

namespace {

using ModeStep = std::pair<ModeControl, bool>;

// Writes the rod labels, the total box and the mode controls for both number bases. Going to
// decimal recomputes the total from the rods and overwrites the box, while going to hexadecimal
// takes the total from whatever text the box holds. Both paths end by running one of two four-step
// tables through showMode.
constexpr std::array<ModeStep, 4> kDecimalMode{{
    {ModeControl::LabBase, true},
    {ModeControl::LabHex, false},
    {ModeControl::ComBase, false},
    {ModeControl::ComHex, true},
}};

constexpr std::array<ModeStep, 4> kHexMode{{
    {ModeControl::LabHex, true},
    {ModeControl::LabBase, false},
    {ModeControl::ComBase, true},
    {ModeControl::ComHex, false},
}};

void showMode(BoardView& view, const std::array<ModeStep, 4>& mode)
{
    for (const auto& [control, visible] : mode) {
        view.setModeControlVisible(control, visible);
    }
}

void setAnswersVisible(BoardView& view, bool visible)
{
    for (int rod = 0; rod < kRodCount; ++rod) {
        view.setLabelVisible(rod, visible);
    }
}

} // namespace

void ShowDecimalMode(BoardView& view)
{
    showMode(view, kDecimalMode);
}

void ShowHexMode(BoardView& view)
{
    showMode(view, kHexMode);
}

void BaseView(BoardState& state, BoardView& view)
{
    for (int rod = 0; rod < kRodCount; ++rod) {
        view.setLabelCaption(rod, DecimalText(state.rods[static_cast<std::size_t>(rod)].RodValue));
    }
    // checkedAdd16 throws rather than wraps; a throw here comes before Total, the box and the mode
    // are touched.
    std::int16_t sum = checkedAdd16(state.rods[1].RodValue, state.rods[0].RodValue);
    for (std::size_t rod = 2; rod < kRodCount; ++rod) {
        sum = checkedAdd16(sum, state.rods[rod].RodValue);
    }
    state.Total = sum;
    view.setTextBinText(DecimalText(state.Total));
    ShowDecimalMode(view);
}

bool HexView(BoardState& state, BoardView& view)
{
    // Read first, so that a refusal leaves everything as it was. "3.5" gives 4 and "abc" gives 0;
    // only a number past 32 bits is refused.
    const std::optional<std::int32_t> total = RoundToInt32(LeadingNumber(view.textBinText()));
    if (!total) {
        return false;
    }
    state.Total = *total;
    for (int rod = 0; rod < kRodCount; ++rod) {
        view.setLabelCaption(rod, HexText(state.rods[static_cast<std::size_t>(rod)].RodValue,
                                          HexWidth::Bits16));
    }
    ShowHexMode(view);
    return true;
}

void ComHex_Click(BoardState& state, BoardView& view)
{
    if (HexView(state, view)) {
        // The box is written after HexView has read it: hexadecimal "1F" would read back as 1. At
        // 32 bits a Total of -1 shows as FFFFFFFF.
        view.setTextBinText(HexText(state.Total, HexWidth::Bits32));
    }
}

void ComBase_Click(BoardState& state, BoardView& view)
{
    BaseView(state, view);
}

void ComView_Click(BoardView& view)
{
    setAnswersVisible(view, true);
}

void ComHide_Click(BoardView& view)
{
    setAnswersVisible(view, false);
}

void TextBin_Change() {}

void Label1_Click(std::int16_t /*index*/) {}

void LabBase_Click() {}
