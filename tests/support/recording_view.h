// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <vector>

#include "board.h"
#include "board_view.h"

// A BoardView that logs every operation in order and keeps the picture it would show.
class RecordingView : public BoardView {
public:
    // Starts from the resting picture, with beads at restingTop, every caption "0" and every label
    // shown, by writing the arrays directly. The log therefore stays empty until the code under
    // test makes its first call.
    RecordingView()
    {
        for (int i = 0; i < kUpperBeadCount; ++i) {
            upperTops[static_cast<std::size_t>(i)] = restingTop(BeadArray::Shape1, i);
        }
        for (int i = 0; i < kLowerBeadCount; ++i) {
            lowerTops[static_cast<std::size_t>(i)] = restingTop(BeadArray::Shape2, i);
        }
        captions.fill("0");
        labelsVisible.fill(true);
    }

    // Logs the top cut to a whole number but stores it exactly: 12.75 is logged as Top=12, so
    // compare upperTops or lowerTops when fractions matter. The entry is logged before the index
    // is checked, and an index out of range then throws from at().
    void setBeadTop(BeadArray array, int index, float top) override
    {
        const bool upper = array == BeadArray::Shape1;
        log.push_back(std::string(upper ? "Shape1(" : "Shape2(") + std::to_string(index) +
                      ").Top=" + std::to_string(static_cast<int>(top)));
        (upper ? upperTops.at(static_cast<std::size_t>(index))
               : lowerTops.at(static_cast<std::size_t>(index))) = top;
    }
    void setLabelCaption(int rod, const std::string& caption) override
    {
        log.push_back("Label1(" + std::to_string(rod) + ")=" + caption);
        captions.at(static_cast<std::size_t>(rod)) = caption;
    }
    std::string textBinText() const override
    {
        return text;
    }
    void setTextBinText(const std::string& newText) override
    {
        log.push_back("TextBin=" + newText);
        text = newText;
    }
    // The control's numeric value indexes both kNames and modeVisible, so the enum order must stay
    // LabBase, LabHex, ComBase, ComHex. This indexing is unchecked, unlike the at() calls for rods
    // and beads.
    void setModeControlVisible(ModeControl control, bool visible) override
    {
        static constexpr std::array<const char*, 4> kNames{"LabBase", "LabHex", "ComBase", "ComHex"};
        log.push_back(std::string(visible ? "show " : "hide ") +
                      kNames[static_cast<std::size_t>(control)]);
        modeVisible[static_cast<std::size_t>(control)] = visible;
    }
    void setLabelVisible(int rod, bool visible) override
    {
        log.push_back(std::string(visible ? "show" : "hide") + " Label1(" + std::to_string(rod) + ")");
        labelsVisible.at(static_cast<std::size_t>(rod)) = visible;
    }
    void beep() override
    {
        log.push_back("beep");
    }

    // Needs all four flags to match. Halfway through a mode switch, both this and hexMode() are
    // false.
    bool decimalMode() const
    {
        return modeVisible == std::array<bool, 4>{true, false, false, true};
    }
    bool hexMode() const
    {
        return modeVisible == std::array<bool, 4>{false, true, true, false};
    }

    // Holds setter calls and beeps in call order; reading the text adds no entry.
    std::vector<std::string> log;
    std::array<float, kUpperBeadCount> upperTops{};
    std::array<float, kLowerBeadCount> lowerTops{};
    std::array<std::string, kRodCount> captions;
    std::array<bool, kRodCount> labelsVisible{};
    std::array<bool, 4> modeVisible{true, false, false, true};  // LabBase, LabHex, ComBase, ComHex
    std::string text;
};
