// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A long random walk over every event the frame's logic handles, each step checked
// against a model of the frame written from the rules, not from the code: deck values
// and bead places as functions of click counts, the box as a number, mode and answers
// as two flags.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "board.h"
#include "readouts.h"
#include "recording_view.h"

namespace {

// Plays random events on the real handlers and on a Model side by side. Each step picks an event,
// applies it to both and lets check compare them in full, so a difference is reported at the step
// where it first shows. The model stores click counts, two flags and the box, and derives rod
// values and bead places from the counts. The seed is fixed, so a failing walk can be repeated
// with the same standard library.
std::string decimal(long value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%ld", value);
    return text;
}

// Narrowing to 32 bits first keeps a negative number at eight digits where long is wider: -1 gives
// FFFFFFFF.
std::string hex32(long value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(static_cast<std::uint32_t>(value)));
    return text;
}

// Texts a learner might type, with the number a click on HexaDecimal reads from each.
struct Typed {
    const char* text;
    long value;
};
// Ties go to the even neighbour, so "2.5" gives 2 and "3.5" gives 4. A blank is skipped, while a
// comma, a letter or a second sign ends the number.
constexpr Typed kTyped[] = {
    {"255", 255}, {"-1", -1}, {"2.5", 2}, {"3.5", 4}, {"12abc", 12}, {"1,000", 1}, {"1 0", 10},
    {"abc", 0}, {"", 0}, {"99999999", 99999999}, {"-0.5", 0}, {"+7", 7}, {"1e10", 1}, {"--5", 0},
};

struct Model {
    int upper[kRodCount] = {};
    int lower[kRodCount] = {};
    bool hexMode = false;
    bool answersShown = true;
    std::string box;  // what the box shows
    // Kept apart from `box` because the box's text may be hexadecimal, which would not read back
    // as the same number.
    long boxValue = 0;  // the number a click on HexaDecimal reads from it

    // Click counts 0 to 3 give 0, 5, 10, 5.
    static int upperValue(int c) { return 5 * std::min(c, 4 - c); }
    // Climbs to 5 at five clicks and falls again: seven clicks give 3.
    static int lowerValue(int c) { return std::min(c, 10 - c); }
    int rodValue(int r) const { return upperValue(upper[r]) + lowerValue(lower[r]); }
    long sum() const
    {
        long total = 0;
        for (int r = 0; r < kRodCount; ++r) {
            total += rodValue(r);
        }
        return total;
    }
    // The common end of a bead click and of Base 10: whatever was typed in the box is replaced by
    // the rods' sum.
    void showSum()
    {
        hexMode = false;
        boxValue = sum();
        box = decimal(boxValue);
    }
};

// EventCount must stay last, since the random pick ranges over the values below it.
enum Event { UpperBead, LowerBead, HexaDecimal, Base10, ViewAnswers, HideAnswers, TypeText, Reset, EventCount };

class ModelSoak : public ::testing::Test {
protected:
    void check(long step, Event event) const
    {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + ", step " + std::to_string(step) + ", event " +
                     std::to_string(event));
        for (int r = 0; r < kRodCount; ++r) {
            const RodState& rod = state->rods[static_cast<std::size_t>(r)];
            ASSERT_EQ(rod.UpperClicks, model.upper[r]);
            ASSERT_EQ(rod.LowerClicks, model.lower[r]);
            ASSERT_EQ(rod.UpperValue, Model::upperValue(model.upper[r]));
            ASSERT_EQ(rod.LowerValue, Model::lowerValue(model.lower[r]));
            ASSERT_EQ(rod.RodValue, model.rodValue(r));
            const int c = model.upper[r];
            // The first upper bead is down for counts 1 to 3, the second only at count 2.
            ASSERT_EQ(view->upperTops[static_cast<std::size_t>(r)], c >= 1 && c <= 3 ? 1800.0f : 600.0f);
            ASSERT_EQ(view->upperTops[static_cast<std::size_t>(r + 15)], c == 2 ? 1560.0f : 360.0f);
            for (int j = 0; j < 5; ++j) {
                // The first beads of the rod, as many as its lower value, lie against the beam.
                // With value 2, rows 0 and 1 are at 2040 and 2280, and row 2 rests at 4560.
                const bool againstBeam = j < Model::lowerValue(model.lower[r]);
                ASSERT_EQ(view->lowerTops[static_cast<std::size_t>(r + 15 * j)],
                          static_cast<float>((againstBeam ? 2040 : 4080) + 240 * j));
            }
            const std::string caption = model.hexMode ? hex32(model.rodValue(r)) : decimal(model.rodValue(r));
            ASSERT_EQ(view->captions[static_cast<std::size_t>(r)], caption);
            ASSERT_EQ(view->labelsVisible[static_cast<std::size_t>(r)], model.answersShown);
        }
        ASSERT_EQ(view->text, model.box);
        ASSERT_EQ(model.hexMode ? view->hexMode() : view->decimalMode(), true);
        // The log is cleared before each event, so these counts belong to this click alone.
        if (event == UpperBead || event == LowerBead) {
            ASSERT_EQ(std::count(view->log.begin(), view->log.end(), std::string("beep")), 1);
            ASSERT_EQ(std::count_if(view->log.begin(), view->log.end(),
                                    [](const std::string& entry) { return entry.rfind("Shape", 0) == 0; }),
                      1);
        }
    }

    static constexpr unsigned kSeed = 20261212;
    std::unique_ptr<BoardState> state = std::make_unique<BoardState>();
    std::unique_ptr<RecordingView> view = std::make_unique<RecordingView>();
    Model model;
};

TEST_F(ModelSoak, HundredThousandRandomEventsFollowTheModel)
{
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> pickEvent(0, EventCount - 1);
    std::uniform_int_distribution<int> pickRod(0, kRodCount - 1);
    std::uniform_int_distribution<int> pickText(0, static_cast<int>(std::size(kTyped)) - 1);
    std::uniform_int_distribution<int> resetOdds(0, 49);

    for (long step = 0; step < 100000; ++step) {
        Event event = static_cast<Event>(pickEvent(random));
        // Only the shown mode button can be clicked; Reset stays rare, so decks get far.
        if ((event == HexaDecimal && model.hexMode) || (event == Base10 && !model.hexMode)) {
            event = UpperBead;
        }
        // One Reset in fifty is kept, about one step in 400; the others become lower bead clicks.
        if (event == Reset && resetOdds(random) != 0) {
            event = LowerBead;
        }
        view->log.clear();
        const int rod = pickRod(random);
        switch (event) {
        case UpperBead:
            UpperClick(*state, *view, rod);
            model.upper[rod] = (model.upper[rod] + 1) % 4;
            model.showSum();
            break;
        case LowerBead:
            LowerClick(*state, *view, rod);
            model.lower[rod] = (model.lower[rod] + 1) % 10;
            model.showSum();
            break;
        case HexaDecimal:
            ComHex_Click(*state, *view);
            model.hexMode = true;
            // boxValue stays as it is: only the way the number is written changes.
            model.box = hex32(model.boxValue);
            break;
        case Base10:
            ComBase_Click(*state, *view);
            model.showSum();
            break;
        case ViewAnswers:
            ComView_Click(*view);
            model.answersShown = true;
            break;
        case HideAnswers:
            ComHide_Click(*view);
            model.answersShown = false;
            break;
        case TypeText: {
            const Typed& typed = kTyped[pickText(random)];
            view->text = typed.text;  // typing goes through no handler
            model.box = typed.text;
            // In hexadecimal mode the typed number is not read: the button that reads it is hidden
            // until a bead click or Base 10 has rewritten the box.
            if (!model.hexMode) {
                model.boxValue = typed.value;
            }
            break;
        }
        case Reset:
            // State, view and model must start over together, or the next check would compare a
            // fresh frame with old counts.
            state = std::make_unique<BoardState>();
            view = std::make_unique<RecordingView>();
            model = Model{};
            break;
        case EventCount:
            break;
        }
        check(step, event);
        // A failed ASSERT leaves only check, so the walk has to be stopped here.
        if (HasFatalFailure()) {
            return;
        }
    }
}

} // namespace
