#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A practice round in the real window, played once with the real mouse and once with the
keyboard alone (xdotool on a virtual X server without a window manager): a wrong answer
and its feedback, another, Show me, right answers to the round's end and its tally (two of
them typed with the digits of an Arabic keyboard and of a CJK input method's full width),
then Stop practising giving back the window at its size and place. What happened is read back
through the AT-SPI bus.

Usage: practice_round_test.py PROGRAM
"""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from atspi_session import SessionTestCase, run_tests  # noqa: E402

SET_TASK = re.compile(r"^Show (\d+) on rod (\d+)\.$")
HEX_TASK = re.compile(r"^Write (\d+) in hexadecimal\.$")
PROGRESS = re.compile(r"^Task (\d+) of 10$")
ARABIC_INDIC = str.maketrans("0123456789", "\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669")
FULL_WIDTH = str.maketrans({c: chr(ord(c) + 0xFEE0) for c in "0123456789ABCDEF"})


class PracticeRoundTest(SessionTestCase):
    def setUp(self):
        s = self.session
        s.env["KORVINEL_PRACTICE_SEED"] = "30"
        s.start_program()
        s.focus_window(s.window)
        s.wait(lambda: s.focused_name() == "View Answers", "the focus on View Answers")
        self.frame_only = self.geometry()

    def tearDown(self):
        self.session.stop_program()

    # -- helpers ------------------------------------------------------------------------------

    def geometry(self):
        out = self.session._xdotool("getwindowgeometry", "--shell", self.session.window)
        values = dict(line.split("=", 1) for line in out.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def label(self, pattern, what):
        """The showing label whose text matches pattern (a compiled expression)."""
        s = self.session
        return s.find(lambda n: n.get_role() == s.role("label") and s.showing(n)
                      and pattern.match(n.get_name() or ""), what)

    def label_text(self, pattern, what):
        return self.label(pattern, what).get_name()

    def wait_label(self, text):
        s = self.session
        s.find(lambda n: n.get_role() == s.role("label") and s.showing(n) and n.get_name() == text,
               f"a label reading '{text}'")

    def button(self, name):
        s = self.session
        return s.find(lambda n: n.get_name() == name and n.get_role() == s.role("push button")
                      and s.showing(n), f"the button '{name}' showing")

    def progress(self):
        return int(PROGRESS.match(self.label_text(PROGRESS, "the task's number")).group(1))

    def wait_progress(self, number):
        self.wait_label(f"Task {number} of 10")

    def window_grew(self):
        s = self.session
        s.wait(lambda: self.geometry() == self.frame_only[:3] + (self.frame_only[3] + 100,),
               "the window to grow by the strip below the frame")

    def window_restored(self):
        s = self.session
        s.wait(lambda: self.geometry() == self.frame_only, "the window back at its size and place")
        s.wait(lambda: not [n for n in s.walk() if n.get_name() == "Check"], "the strip to go")

    # -- with the mouse ------------------------------------------------------------------------

    def click_menu_item(self, menu, item):
        s = self.session
        title = s.find(lambda n: n.get_name() == menu and n.get_role() != s.role("popup menu")
                       and s.showing(n), f"the menu title '{menu}'")
        s.click(title)
        entry = s.find(lambda n: n.get_name() == item and s.showing(n), f"the menu item '{item}'")
        s.click(entry)

    def test_round_with_the_mouse(self):
        s = self.session
        self.click_menu_item("Practice", "Level 1: set a rod, 1 to 9")
        self.window_grew()
        self.wait_progress(1)
        # Check on the frame as it starts: the named rod is still at rest.
        value, rod = map(int, SET_TASK.match(self.label_text(SET_TASK, "a task to set a rod")).groups())
        s.click(self.button("Check"))
        self.wait_label(f"Not yet: rod {rod} shows 0, the task asks for {value}.")
        s.click(self.button("Check"))
        s.click(self.button("Show me"))
        self.wait_label(f"Rod {rod} now shows {value}.")
        s.click(self.button("Check"))
        self.wait_progress(2)
        for number in range(2, 11):
            value, rod = map(int, SET_TASK.match(self.label_text(SET_TASK, "a task to set a rod")).groups())
            for _ in range(value // 5):
                s.click(self.button(f"Rod {rod} upper beads"))
            for _ in range(value % 5):
                s.click(self.button(f"Rod {rod} lower beads"))
            s.click(self.button("Check"))
            if number < 10:
                self.wait_progress(number + 1)
        self.wait_label("9 of 10 right at the first try.")
        self.button("Practise again")
        self.button("Next level")
        self.click_menu_item("Practice", "Stop practising")
        self.window_restored()

    # -- with the keyboard alone -------------------------------------------------------------------

    def practice_menu_open(self):
        s = self.session
        # The open menu, and its first item, which holds the focus.
        menu = s.find(lambda n: n.get_role() == s.role("popup menu") and s.showing(n), "the Practice menu open")
        # The six levels, a separator, Make Tasks and Open Tasks, a separator, Read aloud and
        # Say again, a separator, Stop practising.
        s.wait(lambda: menu.get_child_count() == 14 and menu.get_child_at_index(0).get_name() == "Level 1: set a rod, 1 to 9",
               "the Practice menu's items")

    def type_answer(self, text):
        self.session.key(*[c.lower() for c in text], "Return")

    def type_answer_in(self, twins, text):
        """Types text with each character's twin from `twins` (a table for str.translate)."""
        self.session.type_text(text.translate(twins))
        self.session.key("Return")

    def test_round_with_the_keyboard(self):
        s = self.session
        s.move_pointer_away()  # no menu item under the pointer
        s.key("alt+p")
        self.practice_menu_open()
        s.key("6")
        self.window_grew()
        self.wait_progress(1)
        s.wait(lambda: s.focused_name() == "Answer:", "the focus in the answer box")
        number = int(HEX_TASK.match(self.label_text(HEX_TASK, "a task to write in hexadecimal")).group(1))
        answer = format(number, "X")
        self.type_answer("0")
        self.label(re.compile(r"^Not yet"), "a wrong answer's feedback")
        s.wait(lambda: s.focused_name() == "Answer:", "the focus kept in the answer box")
        self.type_answer("zz")
        self.button("Show me")
        s.press_until_focus("Tab", "Show me")
        s.key("space")
        self.wait_label(f"The answer is {answer}.")
        s.wait(lambda: s.focused_name() == "Answer:", "the focus back in the answer box")
        s.key("Return")
        self.wait_progress(2)
        for progress in range(2, 11):
            number = int(HEX_TASK.match(self.label_text(HEX_TASK, "a task to write in hexadecimal")).group(1))
            s.wait(lambda: s.focused_name() == "Answer:", "the focus in the answer box")
            # Answers as learners' keyboards type them: Arabic-Indic digits beside Latin
            # letters (an Arabic layout with its Latin group), and full-width digits and
            # letters (a Japanese or Chinese input method).
            if progress == 2:
                self.type_answer_in(ARABIC_INDIC, format(number, "X"))
            elif progress == 3:
                self.type_answer_in(FULL_WIDTH, format(number, "X"))
            else:
                self.type_answer(format(number, "X"))
            if progress < 10:
                self.wait_progress(progress + 1)
        self.wait_label("9 of 10 right at the first try.")
        s.wait(lambda: s.focused_name() == "Practise again", "the focus on Practise again")
        s.key("alt+p")
        self.practice_menu_open()
        s.key("s")
        self.window_restored()


if __name__ == "__main__":
    sys.exit(run_tests(__doc__))
