// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board.h"
#include "readouts.h"
#include "recording_view.h"

namespace {

// Runs the click handlers on a board and a recording view, then checks what the learner would see:
// the rod labels, the number box and the buttons for the base. The view keeps both the present
// state of its parts and a log of the calls made on it, so the tests can check the outcome and
// also the order of the writes. Going to hexadecimal converts the number in the box while the
// labels follow the rods; going back to decimal puts the rods' sum in the box. googletest makes a
// new fixture for each test, so every test starts with a fresh board and view.
class ReadoutTest : public ::testing::Test {
protected:
    void setAllRods(std::int16_t value)
    {
        // Only the rods change here. The box, the labels and the total follow when a handler or
        // BaseView runs, so a test must call one before it looks at them.
        for (RodState& rod : state.rods) {
            rod.RodValue = value;
        }
    }

    BoardState state;
    RecordingView view;
};

struct BoxCase {
    const char* name;
    std::string before;
    std::string after;
};

std::ostream& operator<<(std::ostream& out, const BoxCase& row)
{
    return out << row.name;
}

class ComHexBoxTest : public ::testing::TestWithParam<BoxCase> {};

// The text is read as a number, rounded with ties to even and written in 32 bits: "2.5" becomes 2,
// and "-2.5" becomes -2, shown as FFFFFFFE.
TEST_P(ComHexBoxTest, ShowsTheBoxNumberInHexadecimal)
{
    BoardState state;
    RecordingView view;
    view.text = GetParam().before;

    ComHex_Click(state, view);

    EXPECT_EQ(view.text, GetParam().after);
    // 32 bits never need more than eight hexadecimal digits, and a negative number uses all eight.
    EXPECT_LE(view.text.size(), 8u);
    EXPECT_TRUE(view.hexMode());
    for (const std::string& caption : view.captions) {
        EXPECT_EQ(caption, "0");  // the labels show the rods, whatever the box held
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ComHexBoxTest,
                         ::testing::Values(BoxCase{"Plain", "255", "FF"},
                                           BoxCase{"ThreeNines", "999", "3E7"},
                                           BoxCase{"EightNines", "99999999", "5F5E0FF"},
                                           BoxCase{"MinusOne", "-1", "FFFFFFFF"},
                                           BoxCase{"Minus255", "-255", "FFFFFF01"},
                                           BoxCase{"TieDown", "2.5", "2"},
                                           BoxCase{"TieUp", "3.5", "4"},
                                           BoxCase{"NegativeTie", "-2.5", "FFFFFFFE"},
                                           BoxCase{"TrailingLetters", "12abc", "C"},
                                           BoxCase{"Comma", "1,000", "1"},
                                           BoxCase{"InnerBlank", "1 0", "A"},
                                           BoxCase{"Letters", "abc", "0"},
                                           BoxCase{"Empty", "", "0"},
                                           BoxCase{"EightMinusNines", "-9999999", "FF676981"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadoutTest, ComHexReadsFirstThenWritesLabelsModeAndBox)
{
    // The first and the last rod are set, so a loop that misses either end shows up in the labels.
    // 12 and 3 add up to the 15 in the box, as they would in decimal mode.
    state.rods[0].RodValue = 12;
    state.rods[14].RodValue = 3;
    view.text = "15";

    ComHex_Click(state, view);

    std::vector<std::string> expected{"Label1(0)=C"};
    for (int rod = 1; rod < 14; ++rod) {
        expected.push_back("Label1(" + std::to_string(rod) + ")=0");
    }
    expected.insert(expected.end(), {"Label1(14)=3", "show LabHex", "hide LabBase", "show ComBase",
                                     "hide ComHex", "TextBin=F"});
    // Comparing the whole log also catches a write too many or one out of order; the box must come
    // last.
    EXPECT_EQ(view.log, expected);
    EXPECT_EQ(state.Total, 15);
}

TEST_F(ReadoutTest, RodValuesInBothModes)
{
    for (int rod = 0; rod < kRodCount; ++rod) {
        state.rods[static_cast<std::size_t>(rod)].RodValue = static_cast<std::int16_t>(rod);
    }
    // Must run before ComHex_Click: it puts the sum 0 + 1 + ... + 14 = 105 in the box, and that is
    // the number then converted to 69.
    BaseView(state, view);
    // Copied, because the click below overwrites the captions.
    const std::vector<std::string> decimal(view.captions.begin(), view.captions.end());
    ComHex_Click(state, view);
    const std::vector<std::string> hex(view.captions.begin(), view.captions.end());

    EXPECT_EQ(decimal, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                                 "10", "11", "12", "13", "14"}));
    EXPECT_EQ(hex, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A",
                                             "B", "C", "D", "E"}));
    EXPECT_EQ(view.text, "69");  // 105
}

TEST_F(ReadoutTest, AllRodsAtFifteen)
{
    setAllRods(15);
    BaseView(state, view);
    EXPECT_EQ(view.text, "225");
    EXPECT_EQ(state.Total, 225);
    EXPECT_EQ(view.captions[7], "15");

    ComHex_Click(state, view);
    // 15 rods of 15 make 225, which is 14 * 16 + 1.
    EXPECT_EQ(view.text, "E1");
    EXPECT_EQ(view.captions[7], "F");
}

TEST_F(ReadoutTest, ComBaseDropsTheConvertedNumberForTheRodsSum)
{
    state.rods[2].RodValue = 7;
    view.text = "255";  // typed by the learner
    ComHex_Click(state, view);
    // An ASSERT, since the rest shows nothing unless the box was converted first.
    ASSERT_EQ(view.text, "FF");

    view.text = "999";  // typed in hexadecimal mode: never read
    ComBase_Click(state, view);

    // The 7 can only come from rod 2; neither the 255 nor the 999 typed in the box survives.
    EXPECT_EQ(view.text, "7");
    EXPECT_EQ(state.Total, 7);
    EXPECT_TRUE(view.decimalMode());
    EXPECT_EQ(view.captions[2], "7");
}

TEST_F(ReadoutTest, TextTypedInHexModeIsReplacedByABeadClick)
{
    ComHex_Click(state, view);
    view.text = "123";
    // The upper bead counts 5 on a rod that was at 0. The click writes the new sum over the typed
    // text and also leaves hexadecimal mode.
    UpperClick(state, view, 4);
    EXPECT_EQ(view.text, "5");
    EXPECT_TRUE(view.decimalMode());
}

TEST_F(ReadoutTest, FreshFrameThroughHexAndBack)
{
    ComHex_Click(state, view);
    EXPECT_EQ(view.text, "0");
    EXPECT_TRUE(view.hexMode());
    ComBase_Click(state, view);
    EXPECT_EQ(view.text, "0");
    EXPECT_TRUE(view.decimalMode());
    for (const std::string& caption : view.captions) {
        EXPECT_EQ(caption, "0");
    }
}

TEST_F(ReadoutTest, HideAndViewTouchOnlyTheLabelsVisibility)
{
    ComHide_Click(view);
    std::vector<std::string> hidden;
    for (int rod = 0; rod < kRodCount; ++rod) {
        hidden.push_back("hide Label1(" + std::to_string(rod) + ")");
    }
    // One call for each label, from rod 0 up, and nothing else: captions, box and mode stay
    // untouched.
    EXPECT_EQ(view.log, hidden);
    for (const bool visible : view.labelsVisible) {
        EXPECT_FALSE(visible);
    }

    // Captions keep following the rods while hidden.
    view.log.clear();
    LowerClick(state, view, 0);
    ComHex_Click(state, view);
    EXPECT_EQ(view.captions[0], "1");
    for (const bool visible : view.labelsVisible) {
        EXPECT_FALSE(visible);
    }

    view.log.clear();
    ComView_Click(view);
    ComView_Click(view);
    // The second click shows every label again although all are visible by then, hence two entries
    // for each rod.
    EXPECT_EQ(view.log.size(), 2u * kRodCount);
    for (const std::string& entry : view.log) {
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix.
        EXPECT_EQ(entry.rfind("show Label1(", 0), 0u) << entry;
    }
    for (const bool visible : view.labelsVisible) {
        EXPECT_TRUE(visible);
    }
    EXPECT_TRUE(view.hexMode());
    EXPECT_EQ(view.text, "1");
}

TEST_F(ReadoutTest, NumberOutsideThe32BitRangeChangesNothing)
{
    // Gives the frame a value and hides the labels first, so that a handler which reset either of
    // them would differ from the copy taken below.
    UpperClick(state, view, 1);
    ComHide_Click(view);
    const RecordingView before = view;
    const std::int32_t totalBefore = state.Total;

    // The first two lie just one past each end of the 32-bit range, and the last is too large even
    // for a double.
    for (const std::string& text : std::vector<std::string>{"2147483648", "-2147483649", "99999999999", "1" + std::string(400, '0')}) {
        view.text = text;
        // Cleared right before the click, so an empty log means that nothing was written, not even
        // the same value again.
        view.log.clear();
        ComHex_Click(state, view);
        EXPECT_TRUE(view.log.empty()) << text;
        EXPECT_EQ(view.text, text);
        EXPECT_EQ(state.Total, totalBefore);
        EXPECT_TRUE(view.decimalMode());
        EXPECT_EQ(view.captions, before.captions);
        EXPECT_EQ(view.labelsVisible, before.labelsVisible);
    }

    // The frame keeps working afterwards.
    view.text = "2147483647";
    ComHex_Click(state, view);
    // The largest number that still fits is converted, so the refusals above have left nothing
    // blocked.
    EXPECT_EQ(view.text, "7FFFFFFF");
}

} // namespace
