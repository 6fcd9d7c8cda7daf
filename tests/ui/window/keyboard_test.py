#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real window with the keyboard alone (xdotool on a virtual X server without a
window manager); what happened is read back through the AT-SPI bus.

Usage: keyboard_test.py PROGRAM
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from atspi_session import SessionTestCase, run_tests  # noqa: E402

ENTER_KEYS = ("Return", "KP_Enter")


class KeyboardTest(SessionTestCase):
    def setUp(self):
        self.fresh_window()

    def tearDown(self):
        self.session.stop_program()

    def fresh_window(self):
        s = self.session
        s.stop_program()
        s.start_program()
        # The first window gets the keyboard as a window manager would hand it over.
        s.focus_window(s.window)
        s.wait(lambda: s.focused_name() == "View Answers", "the focus on View Answers")

    # -- helpers ------------------------------------------------------------------------------

    def node(self, name, role):
        return self.session.by_name(name, self.session.role(role))

    def showing(self, name, role):
        return self.session.showing(self.node(name, role))

    def wait_text(self, name, role, text):
        node = self.node(name, role)
        self.session.wait(lambda: self.session.text_of(node) == text,
                          f"'{name}' to read '{text}', it reads '{self.session.text_of(node)}'")

    def wait_showing(self, name, role, showing=True):
        self.session.wait(lambda: self.showing(name, role) == showing, f"'{name}' showing={showing}")

    def focus(self, name, key="Tab"):
        self.session.press_until_focus(key, name)

    # -- Enter, Return and keypad Enter click the focused button ---------------------------------

    def test_enter_keys_click_the_focused_button(self):
        s = self.session

        def to_hex():
            s.key("alt+d")
            self.wait_showing("Hexadecimal", "label")

        def hide():
            s.key("alt+h")
            self.wait_showing("Rod 1", "label", False)

        def new_window_replaces_old():
            old = s.window
            s.window = s.wait_for_new_window({old})
            s.wait(lambda: s.windows() == {s.window}, "the old window to go")
            self.assertTrue(s.program_running())

        def farewell_then_end():
            box = s.wait_for_new_window(set(), name="Korvinel")
            # The farewell box keeps its own default button: Return dismisses it and the program ends.
            s.focus_window(box)
            # Held until the program has ended, as the press ends it: Qt's accessibility bridge
            # keeps a copy of each key event until the registry has answered for it, and a
            # release still unanswered as the program ends is left behind (Qt's own leak, which
            # the sanitizer build reports as a failed exit on a busy machine).
            s._xdotool("keydown", "Return")
            try:
                s.wait(lambda: not s.program_running(), "the program to end after the farewell")
            finally:
                s._xdotool("keyup", "Return")
            self.assertEqual(s.app_process.returncode, 0)

        # button, what to do first, the effect to wait for
        table = [
            ("Rod 1 upper beads", None, lambda: self.wait_text("Total", "text", "5")),
            ("Rod 15 lower beads", None, lambda: self.wait_text("Total", "text", "1")),
            ("Hide Answers", None, lambda: self.wait_showing("Rod 8", "label", False)),
            ("View Answers", hide, lambda: self.wait_showing("Rod 8", "label", True)),
            ("HexaDecimal", None, lambda: self.wait_showing("Hexadecimal", "label")),
            ("Base 10", to_hex, lambda: self.wait_showing("Base 10", "label")),
            ("Reset", None, new_window_replaces_old),
            ("Exit", None, farewell_then_end),
        ]
        for key in ENTER_KEYS:
            for button, prepare, effect in table:
                with self.subTest(button=button, key=key):
                    self.fresh_window()
                    if prepare:
                        prepare()
                    self.focus(button)
                    s.key(key)
                    effect()

    # -- Alt never types -----------------------------------------------------------------------

    def test_alt_with_a_letter_never_types_into_the_box(self):
        s = self.session

        def menu_opened():
            popup = s.find(lambda n: n.get_role() == s.role("popup menu"), "the File menu")
            s.wait(lambda: s.showing(popup), "the File menu to open")
            s.key("Escape")
            s.wait(lambda: not s.showing(popup), "the File menu to close")
            # Closed, the menu hands the keys straight back to the box.
            s.wait(lambda: s.focused_name() == "Total", "the focus back in the box")

        # mode, chord, what the chord does besides (None: nothing at all)
        table = [
            ("decimal", "alt+q", None),
            ("decimal", "alt+z", None),
            ("decimal", "alt+shift+q", None),
            ("decimal", "alt+b", None),  # Base 10's key, while it is hidden
            ("decimal", "alt+h", lambda: self.wait_showing("Rod 1", "label", False)),
            ("decimal", "alt+f", menu_opened),
            ("hexadecimal", "alt+q", None),
            ("hexadecimal", "alt+k", None),
            ("hexadecimal", "alt+d", None),  # HexaDecimal's key, while it is hidden
            ("hexadecimal", "alt+h", lambda: self.wait_showing("Rod 1", "label", False)),
            ("hexadecimal", "alt+f", menu_opened),
        ]
        for mode, chord, effect in table:
            with self.subTest(mode=mode, chord=chord):
                self.fresh_window()
                self.focus("Total", "shift+Tab")
                s.key("1", "2")
                self.wait_text("Total", "text", "12")
                text = "12"
                if mode == "hexadecimal":
                    s.key("alt+d")
                    text = "C"
                    self.wait_text("Total", "text", text)
                    self.focus("Total")
                s.key("End", chord)
                if effect:
                    effect()
                # A plain key after the chord: once it has arrived, so has the chord.
                s.key("7")
                self.wait_text("Total", "text", text + "7")

    # -- Alt alone and the access keys leave the focus where it was -------------------------------

    def test_alt_keys_leave_the_focus_where_it_was(self):
        """Alt pressed alone, or with a window's access key, leaves the focus in place: the
        next Space still presses the bead button. (The menu bar takes the focus on no Alt:
        with a screen reader running, Qt hands each key to the registry and back, and the
        menu bar took the release of Alt after an access key for a lone Alt, now and then.)"""
        s = self.session
        self.focus("Rod 1 upper beads")
        presses = 0
        for chord in ("alt", "alt+h", "alt", "alt+v", "alt+d", "alt+b", "alt"):
            with self.subTest(chord=chord):
                s.key(chord)
                s.key("space")
                presses += 1
                deck = min(presses % 4, 4 - presses % 4)
                self.wait_text("Total", "text", str(5 * deck))
                self.assertEqual(s.focused_name(), "Rod 1 upper beads")

    # -- the focus after a keyboard mode switch -------------------------------------------------------

    def test_keyboard_mode_switch_keeps_the_focus_in_place(self):
        s = self.session
        for key in ("space", "Return"):
            with self.subTest(key=key):
                self.fresh_window()
                self.focus("HexaDecimal", "shift+Tab")
                for pressed, now, caption in (("HexaDecimal", "Base 10", "Hexadecimal"),
                                              ("Base 10", "HexaDecimal", "Base 10")):
                    s.clear_events()
                    s.key(key)
                    self.wait_showing(caption, "label")
                    s.wait(lambda: s.focused_name() == now, f"the focus on {now} after {key} on {pressed}")
                    # Straight there: no other control took the focus on the way.
                    gained = [e[1].get_name() for e in s.events()
                              if e[0] == "object:state-changed:focused" and e[2] == 1]
                    self.assertEqual(gained, [now])

    def test_mouse_mode_switch_leaves_the_focus_to_the_platform(self):
        s = self.session
        s.click(self.node("HexaDecimal", "push button"))
        self.wait_showing("Hexadecimal", "label")
        s.click(self.node("Base 10", "push button"))
        self.wait_showing("Base 10", "label")
        # The clicked button went; the platform hands the focus to the next in the keyboard order.
        s.wait(lambda: s.focused_name() == "Total", "the focus on the box")

    # -- a new window takes the keyboard without a window manager --------------------------------------

    def test_new_window_takes_the_keyboard_without_a_window_manager(self):
        s = self.session
        for key in ("F1", "alt+r"):
            with self.subTest(key=key):
                self.fresh_window()
                # Keys go only where the keyboard focus is, never to the window under the pointer.
                s.move_pointer_away()
                for turn in (1, 2):
                    old = s.window
                    s.key(key)
                    s.window = s.wait_for_new_window({old})
                    s.wait(lambda: s.windows() == {s.window}, f"the old window to go after {key} {turn}")
                    s.wait(lambda: s.focused_name() == "View Answers",
                           f"the focus on View Answers in new window {turn}")
                self.assertTrue(s.program_running())


if __name__ == "__main__":
    sys.exit(run_tests(__doc__))
