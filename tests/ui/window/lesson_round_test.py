#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lessons in the real window (xdotool on a virtual X server without a window manager): lesson
4 played to its end with the real mouse (a bead of another rod and its answer, Show me's moves
played on the frame, Back from the end, Stop the lesson giving back the window at its size and
place), and lesson 6 with the keyboard alone (each step's keyboard where the step is done, Next
taking it once the step is done, to the lesson's end). What happened is read back through the
AT-SPI bus.

Usage: lesson_round_test.py PROGRAM
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from atspi_session import SessionTestCase, run_tests  # noqa: E402

STRIP_HEIGHT = 146  # the lesson strip, px


class LessonRoundTest(SessionTestCase):
    def setUp(self):
        s = self.session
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

    def wait_label(self, text):
        s = self.session
        s.find(lambda n: n.get_role() == s.role("label") and s.showing(n) and n.get_name() == text,
               f"a label reading '{text}'")

    def button(self, name):
        s = self.session
        return s.find(lambda n: n.get_name() == name and n.get_role() == s.role("push button")
                      and s.showing(n), f"the button '{name}' showing")

    def no_button(self, name):
        s = self.session
        s.wait(lambda: not [n for n in s.walk() if n.get_name() == name and n.get_role() == s.role("push button")
                            and s.showing(n)], f"the button '{name}' gone")

    def click_menu_item(self, menu, item):
        s = self.session
        title = s.find(lambda n: n.get_name() == menu and n.get_role() != s.role("popup menu")
                       and s.showing(n), f"the menu title '{menu}'")
        s.click(title)
        entry = s.find(lambda n: n.get_name() == item and s.showing(n), f"the menu item '{item}'")
        s.click(entry)

    def window_grew(self):
        s = self.session
        s.wait(lambda: self.geometry() == self.frame_only[:3] + (self.frame_only[3] + STRIP_HEIGHT,),
               "the window to grow by the lesson strip below the frame")

    def window_restored(self):
        s = self.session
        s.wait(lambda: self.geometry() == self.frame_only, "the window back at its size and place")
        s.wait(lambda: not [n for n in s.walk() if n.get_name() == "Show me"], "the strip to go")

    def wait_focus(self, name):
        s = self.session
        s.wait(lambda: s.focused_name() == name, f"the focus on '{name}'")

    # -- with the mouse ------------------------------------------------------------------------

    def test_lesson_four_with_the_mouse(self):
        s = self.session
        self.click_menu_item("Lessons", "Lesson 4: fives and ones together")
        self.window_grew()
        self.wait_label("Lesson 4, step 1 of 3")
        self.wait_label("Make 7 on rod 1: one upper bead is 5, and two lower beads are 2 more.")
        self.no_button("Next")
        self.no_button("Back")
        # A bead of another rod: answered, and back where it was.
        s.click(self.button("Rod 3 lower beads"))
        self.wait_label("That was rod 3. This step is about rod 1, with the mark under it. The bead went back.")
        s.click(self.button("Rod 1 upper beads"))
        self.wait_label("Yes! Rod 1 shows 5 now. 2 more to go.")
        s.click(self.button("Rod 1 lower beads"))
        s.click(self.button("Rod 1 lower beads"))
        self.wait_label("Right! 5 and 2 make 7.")
        s.click(self.button("Next"))
        self.wait_label("Lesson 4, step 2 of 3")
        # Show me plays the step's moves on the frame, one bead at a time, and the step is done.
        s.click(self.button("Show me"))
        self.wait_label("Right! 10 and 2 make 12.")
        s.click(self.button("Next"))
        self.wait_label("Lesson 4, step 3 of 3")
        s.click(self.button("Rod 1 upper beads"))
        for _ in range(3):
            s.click(self.button("Rod 1 lower beads"))
        self.wait_label("Right! 10 and 5 make 15. That is the most one rod can show.")
        s.click(self.button("Next"))
        self.wait_label("Well done! Now you know: a rod adds up its upper beads and its lower beads, from 0 to 15.")
        self.button("Next lesson")
        self.button("Practise this")
        # Back from the end: the last step again, from its start.
        s.click(self.button("Back"))
        self.wait_label("Lesson 4, step 3 of 3")
        self.button("Show me")
        self.click_menu_item("Lessons", "Stop the lesson")
        self.window_restored()

    # -- with the keyboard alone -------------------------------------------------------------------

    def test_lesson_six_with_the_keyboard(self):
        s = self.session
        s.move_pointer_away()  # no menu item under the pointer
        s.key("alt+l")
        s.find(lambda n: n.get_role() == s.role("popup menu") and s.showing(n)
               and n.get_child_count() > 0 and n.get_child_at_index(0).get_name() == "Lesson 1: a lower bead is 1",
               "the Lessons menu open")
        s.key("6")
        self.window_grew()
        self.wait_label("Lesson 6, step 1 of 5")
        # Each step takes the keyboard where it is done, and Next takes it once it is.
        steps = [
            ("Rod 1 lower beads", "Right! Rod 1 shows 10. That is two digits for one rod."),
            ("HexaDecimal", "Right! In hexadecimal, 10 is the digit A."),
            ("Rod 1 upper beads", "Right! Rod 1 shows 15."),
            ("HexaDecimal", "Right! 15 is the digit F. After 9 come A, B, C, D, E and F."),
            ("Base 10", "Right! In Base 10, rod 1 shows 15 again."),
        ]
        for number, (control, done) in enumerate(steps, start=1):
            self.wait_label(f"Lesson 6, step {number} of 5")
            self.wait_focus(control)
            s.key("space")
            self.wait_label(done)
            self.wait_focus("Next")
            s.key("Return")
        self.wait_label("Well done! Now you know: in hexadecimal, 10 to 15 are the digits A, B, C, D, E and F.")
        self.wait_focus("Next lesson")
        s.key("Return")
        self.wait_label("Lesson 7, step 1 of 4")
        self.wait_focus("Rod 1 lower beads")


if __name__ == "__main__":
    sys.exit(run_tests(__doc__))
