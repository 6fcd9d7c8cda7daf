// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The switch Read aloud, for both faces: whether the computer's voice reads the conversation
// aloud, what it reads of each turn, Say again, and the sentences the switch says of itself.
// Off unless a teacher's link asks for it; nothing is stored. While a screen reader runs it
// stays off, so that two voices never talk at once; where the computer has no voice for the
// learner's language it stays off and says so, and nothing is spoken.

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "conversation.h"
#include "practice_words.h"
#include "translatable.h"

inline constexpr std::string_view kReadAloudContext = "ReadAloud";

// The captions of the switch and of Say again, the same on the strip's buttons and in the
// Practice menu; each carries its access key after "&".
//: Button and Practice menu item with a speaker's picture: the computer's voice reads each task and answer aloud; pressed while on
inline constexpr std::string_view kReadAloudCaption = KORVINEL_TRANSLATE_NOOP("ReadAloud", "Read alo&ud");
//: Button and Practice menu item: the computer's voice says the last sentence once more
inline constexpr std::string_view kSayAgainCaption = KORVINEL_TRANSLATE_NOOP("ReadAloud", "Sa&y again");

// The address of a page that asks for read-aloud as it opens: "...korvinel.html#read=1",
// also beside a list's code ("#tasks=1AB...&read=1").
bool readAloudAsked(std::string_view address);

// A phrase of the switch, in the context "ReadAloud".
Phrase readAloudPhrase(std::string_view source, std::vector<std::string> args = {});

// What switching says, shown to a screen reader and, where it is on, spoken too.
struct Switched {
    bool on = false;
    std::vector<Phrase> said;
};

class ReadAloud {
public:
    // `language`: the learner's, as a translation's file names it ("fa", "pt_BR") or "en".
    explicit ReadAloud(std::string language);

    bool on() const { return m_on; }
    // Say again is offered while read-aloud is on.
    bool sayAgainOffered() const { return m_on; }

    // As the face starts: `asked` by a teacher's link, whether the computer has a voice for
    // the language, whether a screen reader runs. On only when asked and spoken; asked with
    // no voice: off, and the sentence that says why; a screen reader keeps it off silently.
    Switched start(bool asked, bool hasVoice, bool screenReader);

    // The learner switches it (the button, the menu item). Switched on: "Read aloud is on.",
    // or, off still, why (no voice for the language, a screen reader runs). Switched off:
    // "Read aloud is off.".
    Switched toggle(bool hasVoice, bool screenReader);

    // What the voice reads of `turn`, in its spoken form: nothing while off, nothing of the
    // frame's own sentences (a bead press says no more than its beep); the rest, as a screen
    // reader hears it. Said sentences are kept for Say again, also while off.
    std::vector<Phrase> speak(const Turn& turn);

    // Say again: the last sentences the conversation said (of a turn read aloud), in their
    // spoken form; nothing while off.
    std::vector<Phrase> sayAgain() const;

    // The sentence of a computer with no voice for the learner's language, naming it in
    // its own name: "This computer has no voice for فارسی." (in Persian).
    Phrase noVoicePhrase() const;

private:
    std::string m_language;
    bool m_on = false;
    std::vector<Phrase> m_last;
};
