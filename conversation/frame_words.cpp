// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame's own sentences (frame_words.h).

#include "frame_words.h"

#include "board.h"
#include "layout.h"

namespace {

// Builds the sentences for bead buttons, bead presses, mode switches and showing or hiding answers
// as Phrase values, not finished text. Each starts from a source sentence with placeholders; a
// count, arguments or inner phrases are then attached to fill them. Longer sentences nest shorter
// ones: a bead press wraps the deck phrase, first with rod and label, then with the mode. Nothing
// is kept between calls, so the caller passes in the state after the press or switch.
Phrase spoken(std::string_view source, std::string_view comment = {})
{
    return Phrase{source, {}, -1, {}, kSpokenContext, comment};
}

Phrase modeCaption(bool hexadecimal)
{
    // The captions carry the context "Form1", not kSpokenContext as the sentences made by spoken()
    // do.
    return Phrase{hexadecimal ? kLabHexCaption : kLabBaseCaption, {}, -1, {}, "Form1"};
}

// Two phrases joined as the language joins them, with its comma.
Phrase withComma(Phrase first, Phrase second)
{
    // This text repeats the macro's third argument below; change both together.
    static constexpr std::string_view kJoin =
        "a bead press that ended hexadecimal mode: what it says, then the mode it is in now";
    Phrase joined = spoken(KORVINEL_TRANSLATE_NOOP3(
                               "SpokenFeedback", "%1, %2",
                               "a bead press that ended hexadecimal mode: what it says, then the mode it is in now"),
                           kJoin);
    // Order matters: the first phrase fills %1 and the second %2.
    joined.inner = {std::move(first), std::move(second)};
    return joined;
}

} // namespace

Phrase deckPhrase(int command, int beadsAtBeam)
{
    static constexpr std::string_view kDeck = "a bead button's deck, as the eye sees it";
    // The deck sizes 2 and 5 are fixed in the two sentences; only %n varies, through count.
    Phrase deck = spoken(isUpperCommand(command)
                             ? KORVINEL_TRANSLATE_N_NOOP3("SpokenFeedback", "%n of 2 upper beads at the beam",
                                                          "a bead button's deck, as the eye sees it")
                             : KORVINEL_TRANSLATE_N_NOOP3("SpokenFeedback", "%n of 5 lower beads at the beam",
                                                          "a bead button's deck, as the eye sees it"),
                         kDeck);
    deck.count = beadsAtBeam;
    return deck;
}

Phrase deckWithNotePhrase(int command, int beadsAtBeam)
{
    return withComma(deckPhrase(command, beadsAtBeam), Phrase{kMarkedRod, {}});
}

Phrase beadButtonHelpPhrase(int command)
{
    // Rods are counted from the right, as a learner reads place values: rod 1 holds the ones.
    Phrase help = spoken(KORVINEL_TRANSLATE_NOOP(
        "SpokenFeedback", "Moves one bead worth %1 on rod %2 from the right: towards the beam, then back"));
    // rodOfCommand counts from 0, so a result of 2 is spoken as rod 3.
    help.args = {isUpperCommand(command) ? "5" : "1", std::to_string(rodOfCommand(command) + 1)};
    return help;
}

Phrase beadPressPhrase(int command, int beadsAtBeam, bool labelShown, const std::string& labelCaption,
                       bool leftHexadecimal)
{
    Phrase sentence = deckPhrase(command, beadsAtBeam);
    // The rod's label only while the learner can see it: hidden, it is not given away.
    if (labelShown) {
        static constexpr std::string_view kPress = "a bead press: the deck as the eye sees it, the rod, its label";
        Phrase withLabel = spoken(KORVINEL_TRANSLATE_NOOP3("SpokenFeedback", "%1, rod %2: %3",
                                                           "a bead press: the deck as the eye sees it, the rod, its label"),
                                  kPress);
        // With 2 lower beads at the beam, rod index 2 and caption "7", this gives "2 of 5 lower
        // beads at the beam, rod 3: 7".
        withLabel.inner = {std::move(sentence), verbatim(std::to_string(rodOfCommand(command) + 1)),
                           verbatim(labelCaption)};
        sentence = std::move(withLabel);
    }
    // Comes after the label step, so the mode ends the sentence whether or not a label was added.
    if (leftHexadecimal) {
        sentence = withComma(std::move(sentence), modeCaption(false));
    }
    return sentence;
}

Phrase modePhrase(bool hexadecimal, const std::string& boxText)
{
    Phrase mode = spoken(KORVINEL_TRANSLATE_NOOP3("SpokenFeedback", "%1, total %2",
                                                  "a mode switch: the mode, then the number in the box"),
                         "a mode switch: the mode, then the number in the box");
    mode.inner = {modeCaption(hexadecimal), verbatim(boxText)};
    return mode;
}

Phrase answersPhrase(bool shown)
{
    // Here `shown` is the state after the press, not the action asked for.
    return spoken(shown ? KORVINEL_TRANSLATE_NOOP("SpokenFeedback", "Answers shown")
                        : KORVINEL_TRANSLATE_NOOP("SpokenFeedback", "Answers hidden"));
}
