// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The columns a finger presses on a touch screen: each holds its own bead button and
// reaches no other bead button's column and no other control.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_state.h"
#include "layout.h"

namespace {

bool overlaps(const TwipRect& a, const TwipRect& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

bool holds(const TwipRect& outer, const TwipRect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width
        && inner.top + inner.height <= outer.top + outer.height;
}

struct Column {
    std::string name;
    TwipRect rect;
    TwipRect button;
};

std::vector<Column> columns()
{
    std::vector<Column> all;
    for (int rod = 0; rod < kRodCount; ++rod) {
        for (const bool upper : {true, false}) {
            all.push_back({"rod " + std::to_string(rod + 1) + (upper ? " upper" : " lower"), deckTouchRect(rod, upper),
                           {rodButtonLeft(rod), upper ? kUpperButtonTop : kLowerButtonTop, kBeadButtonWidth,
                            kBeadButtonHeight}});
        }
    }
    return all;
}

TEST(TouchTargets, EachColumnHoldsItsButtonAndStaysInTheWindow)
{
    for (const Column& c : columns()) {
        EXPECT_TRUE(holds(c.rect, c.button)) << c.name;
        EXPECT_TRUE(holds({0, 0, kClientWidth, kClientHeight}, c.rect)) << c.name;
    }
}

TEST(TouchTargets, NoColumnReachesAnotherOrAnyOtherControl)
{
    const std::vector<Column> all = columns();
    std::vector<std::pair<std::string, TwipRect>> others{{"the box", kTextBinRect},
                                                         {"Base 10", kLabBaseRect},
                                                         {"Hexadecimal", kLabHexRect}};
    for (const SideButtonLayout& b : kSideButtons) {
        others.emplace_back(std::string(b.name), b.rect);
    }
    for (int rod = 0; rod < kRodCount; ++rod) {
        others.emplace_back("label of rod " + std::to_string(rod + 1), rodLabelRect(rod));
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            EXPECT_FALSE(overlaps(all[i].rect, all[j].rect)) << all[i].name << " and " << all[j].name;
        }
        for (const auto& [name, rect] : others) {
            EXPECT_FALSE(overlaps(all[i].rect, rect)) << all[i].name << " and " << name;
        }
    }
}

// A finger needs height where the rods leave no width: each column is the rod's full
// spacing wide and many times a bead button's height.
TEST(TouchTargets, ColumnsAreTheRodSpacingWideAndTallerThanTheirButtons)
{
    for (const Column& c : columns()) {
        EXPECT_EQ(c.rect.width, rodButtonLeft(0) - rodButtonLeft(1)) << c.name;
        EXPECT_GE(c.rect.height, 5 * c.button.height) << c.name;
    }
}

} // namespace
