#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Read aloud in the real window, with the computer's real voice: speech-dispatcher with
espeak-ng, its sound to a PulseAudio null sink that is recorded, all started here. A round
played with the keyboard in English and in Arabic: speech-dispatcher is asked to say each task
and answer once, as the strip shows it (a hexadecimal number read digit by digit), in the
learner's language with a voice of it, and the sink gets sound; Say again says the last of it
once more. A computer without a voice for the learner's language says so and speaks nothing;
a speech service that hangs never holds the window (read_aloud_screen_reader_test.py: a
running screen reader keeps read aloud off). What the window shows and
tells a screen reader is read through the AT-SPI bus.

Usage: read_aloud_test.py PROGRAM
"""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from atspi_session import SessionTestCase, run_tests  # noqa: E402
from speech_service import SpeechService  # noqa: E402

PROGRESS = re.compile(r"^Task (\d+) of 10$")
HEX_TASK = re.compile(r"^Write (\d+) in hexadecimal\.$")
SEED = "30"
# The Practice menu's children: six levels, a separator, Make and Open Tasks, a separator,
# Read aloud and Say again, a separator, Stop practising.
LEVEL_6, READ_ALOUD, SAY_AGAIN = 5, 10, 11
# The bound on the voice's search: speech-dispatcher lists every voice it has (a sanitizer
# build on a busy machine takes long over it).
VOICE_SEARCH = 240


class ReadAloudTest(SessionTestCase):
    speech_without = {"test_no_voice_for_the_language": ("fa",)}

    def setUp(self):
        s = self.session
        self.env_before = dict(s.env)
        name = self.id().rsplit(".", 1)[-1]
        # A computer with voices, but none for Persian, for the case of no voice.
        self.speech = SpeechService(os.path.join(s.workdir, name), self.speech_without.get(name, ())).start(s.env)

    def tearDown(self):
        s = self.session
        s.stop_program()
        self.speech.stop()
        s.env.clear()
        s.env.update(self.env_before)

    # -- helpers ------------------------------------------------------------------------------

    def switch_on(self, sentence=None):
        """Read aloud switched on from the Practice menu; the voice is looked for first, which
        takes a while (speech-dispatcher lists thousands of voices)."""
        s = self.session
        self.practice_item(READ_ALOUD)
        if sentence:
            s.wait(lambda: s.told() == sentence, f"the screen reader to be told '{sentence}'", timeout=VOICE_SEARCH)
        else:
            s.wait(lambda: self.speech.said(), "the switch's sentence said", timeout=VOICE_SEARCH)

    def start(self, language):
        s = self.session
        s.env["LANGUAGE"] = language
        s.env["LANG"] = "C.UTF-8"
        s.env["KORVINEL_PRACTICE_SEED"] = SEED
        s.start_program()
        s.focus_window(s.window)

    def practice_menu(self):
        """Opens the Practice menu with the mouse; its popup."""
        s = self.session
        bar = s.find(lambda n: n.get_role() == s.Atspi.Role.MENU_BAR, "the menu bar")
        s.click(bar.get_child_at_index(1))
        menu = s.find(lambda n: n.get_role() == s.role("popup menu") and s.showing(n), "the Practice menu open")
        s.wait(lambda: menu.get_child_count() == 14, "the Practice menu's items")
        return menu

    def practice_item(self, index):
        """Chooses the Practice menu's item at `index`, with the mouse."""
        self.session.click(self.practice_menu().get_child_at_index(index))

    def read_aloud_on(self):
        """Whether the Practice menu says read aloud is on: its item checked."""
        s = self.session
        item = self.practice_menu().get_child_at_index(READ_ALOUD)
        checked = item.get_state_set().contains(s.Atspi.StateType.CHECKED)
        s.key("Escape")
        s.wait(lambda: not [n for n in s.walk() if n.get_role() == s.role("popup menu") and s.showing(n)],
               "the menu closed")
        return checked

    def strip_words(self):
        """The strip's feedback, progress and task as it shows them, joined as they are said."""
        s = self.session
        box = s.wait(lambda: s.focused() if s.focused() is not None and s.focused().get_role() == s.role("text")
                     else None, "the focus in the answer box")
        strip = box.get_parent()
        task, progress, feedback = (strip.get_child_at_index(i).get_name() for i in (0, 1, 6))
        return " ".join(words for words in (feedback, progress, task) if words)

    # -- the cases ----------------------------------------------------------------------------

    def test_a_round_in_english(self):
        s = self.session
        self.start("en")
        self.switch_on("Read aloud is on.")
        self.assertTrue(self.read_aloud_on())
        self.practice_item(LEVEL_6)
        s.wait(lambda: s.focused_name() == "Answer:", "the focus in the answer box")
        expected = ["Read aloud is on."]
        label = lambda pattern: s.find(lambda n: n.get_role() == s.role("label") and s.showing(n)
                                       and pattern.match(n.get_name() or ""), "a label").get_name()
        for progress in range(1, 11):
            s.wait(lambda: label(PROGRESS) == f"Task {progress} of 10", f"task {progress}")
            task = label(HEX_TASK)
            number = int(HEX_TASK.match(task).group(1))
            expected.append(("Right! " if progress > 1 else "") + f"Task {progress} of 10 {task}")
            if progress == 1:
                s.key("0", "Return")
                wrong = label(re.compile(r"^Not yet"))
                expected.append(wrong)
                s.key("z", "z", "Return")
                s.wait(lambda: label(re.compile(r"^Not yet")) != wrong, "the second wrong answer's feedback")
                expected.append(label(re.compile(r"^Not yet")))
                s.press_until_focus("Tab", "Show me")
                s.key("space")
                shown = f"The answer is {number:X}."
                s.wait(lambda: label(re.compile(r"^The answer")) == shown, "Show me's answer")
                expected.append("The answer is " + " ".join(f"{number:X}") + ".")
                s.wait(lambda: s.focused_name() == "Answer:", "the focus back in the answer box")
                s.key("Return")
                continue
            s.key(*format(number, "X").lower(), "Return")
        s.wait(lambda: any(n.get_name() == "9 of 10 right at the first try." for n in s.walk()), "the tally")
        expected.append("Right! 9 of 10 right at the first try.")
        said = s.wait(lambda: len(self.speech.said()) >= len(expected) and self.speech.said(),
                      "speech-dispatcher to be asked for the whole round", timeout=60)
        print("speech-dispatcher was asked:", *said, sep="\n  ")
        self.assertEqual([text for _, _, text in said], expected)
        # In English, with an English voice.
        for language, voice, _ in said:
            self.assertTrue(language and language.lower().startswith("en"), language)
            self.assertTrue(voice and voice.startswith("English"), voice)
        # Say again: the last sentences once more.
        s.key("F9")
        again = s.wait(lambda: len(self.speech.said()) > len(expected) and self.speech.said(), "Say again")
        self.assertEqual(again[-1][2], expected[-1])
        # Sound reached the sink.
        s.wait(lambda: self.speech.sound_seconds() > 2.0, "the round's speech in the recording", timeout=60)
        print(f"recorded {self.speech.recorded_seconds():.1f} s, {self.speech.sound_seconds():.1f} s of it sound")

    def test_a_round_in_arabic(self):
        s = self.session
        self.start("ar")
        self.switch_on()
        self.assertTrue(self.read_aloud_on())
        first = s.wait(lambda: self.speech.said(), "the switch's sentence said")[0][2]
        self.assertEqual(first, s.told())
        self.practice_item(LEVEL_6)
        s.wait(lambda: s.focused() is not None and s.focused().get_role() == s.role("text"),
               "the focus in the answer box")
        for progress in range(1, 11):
            said = s.wait(lambda: len(self.speech.said()) >= progress + 1 and self.speech.said(),
                          f"task {progress} said", timeout=30)
            # What was said is what the strip shows: its feedback, its progress and its task.
            self.assertEqual(said[progress][2], self.strip_words())
            # The task's number comes last ("... Write 200 in hexadecimal.").
            number = int(re.findall(r"\d+", said[progress][2])[-1])
            s.key(*format(number, "X").lower(), "Return")
        said = s.wait(lambda: len(self.speech.said()) >= 12 and self.speech.said(), "the tally said", timeout=30)
        print("speech-dispatcher was asked:", *said, sep="\n  ")
        self.assertEqual(len(said), 12, said)
        self.assertEqual(len(set(text for _, _, text in said)), 12)
        for language, voice, _ in said:
            self.assertTrue(language and language.lower().startswith("ar"), language)
            self.assertEqual(voice, "Arabic")
        s.wait(lambda: self.speech.sound_seconds() > 2.0, "the round's speech in the recording", timeout=60)

    def test_a_hung_service_never_holds_the_window(self):
        s = self.session
        self.start("en")
        self.switch_on("Read aloud is on.")
        self.speech.hang()
        self.practice_item(LEVEL_6)
        s.wait(lambda: s.focused_name() == "Answer:", "the focus in the answer box")
        for _ in range(3):
            s.key("0", "Return")
            s.wait(lambda: (s.told() or "").startswith("Not yet"), "the window to answer a check")
            s.clear_events()
        s.key("F9")
        s.key("1", "Return")
        s.wait(lambda: (s.told() or "").startswith("Not yet"), "the window to answer after Say again")
        self.speech.resume()

    def test_no_voice_for_the_language(self):
        s = self.session
        self.start("fa")
        self.practice_item(READ_ALOUD)
        s.wait(lambda: "فارسی" in (s.told() or ""), "the sentence that there is no voice for Persian",
               timeout=VOICE_SEARCH)
        self.assertFalse(self.read_aloud_on())
        told = s.told()
        self.practice_item(LEVEL_6)
        s.wait(lambda: s.told() != told, "the task told")
        self.assertEqual(self.speech.said(), [])
        # The sentence also for the second try, and still nothing spoken.
        self.practice_item(READ_ALOUD)
        s.wait(lambda: "فارسی" in (s.told() or ""), "the sentence again")
        self.assertEqual(self.speech.said(), [])


def text_parts(text, strip):
    """The strip's words that make up `text`, in order (each a label's whole text)."""
    parts = []
    rest = text
    while rest:
        found = [name for name in strip if name and rest.startswith(name)]
        if not found:
            return parts + [rest]
        longest = max(found, key=len)
        parts.append(longest)
        rest = rest[len(longest):].lstrip(" ")
    return parts


if __name__ == "__main__":
    sys.exit(run_tests(__doc__))
