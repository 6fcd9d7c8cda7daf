#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Read aloud beside a running screen reader, as the desktop's accessibility status says it
runs (the AT-SPI bus launched with a screen reader on): switched on, read aloud stays off and
says why, and the computer's voice (speech-dispatcher with espeak-ng, started here) is asked
to say nothing, so that two voices never talk at once.

Usage: read_aloud_screen_reader_test.py PROGRAM
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from atspi_session import run_tests  # noqa: E402
from read_aloud_test import LEVEL_6, READ_ALOUD, ReadAloudTest  # noqa: E402


class ScreenReaderTest(ReadAloudTest):
    screen_reader = True

    def test_a_screen_reader_keeps_it_off(self):
        s = self.session
        self.start("en")
        self.practice_item(READ_ALOUD)
        s.wait_told("A screen reader is running, so read aloud stays off.")
        self.assertFalse(self.read_aloud_on())
        self.practice_item(LEVEL_6)
        s.wait(lambda: s.focused_name() == "Answer:", "the focus in the answer box")
        s.key("0", "Return")
        s.wait(lambda: (s.told() or "").startswith("Not yet"), "the wrong answer told")
        self.assertEqual(self.speech.said(), [])


# Only this file's case, not those of the class it builds on.
for name in [n for n in dir(ReadAloudTest) if n.startswith("test_")]:
    setattr(ScreenReaderTest, name, None)
del ReadAloudTest


if __name__ == "__main__":
    sys.exit(run_tests(__doc__))
