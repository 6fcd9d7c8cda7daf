#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader reads and hears of Korvinel, through a real AT-SPI bus.

Usage: screen_reader_test.py PROGRAM
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from atspi_session import SessionTestCase, run_tests  # noqa: E402


TEXT_INSERT = "object:text-changed:insert"
SHOWING = "object:state-changed:showing"
DESCRIPTION = "object:property-change:accessible-description"
FOCUSED = "object:state-changed:focused"
ANNOUNCEMENT = "object:announcement"


def button_name(command):
    rod = (command - 1) % 15 + 1
    return f"Rod {rod} {'upper' if command <= 15 else 'lower'} beads"


class ScreenReaderTest(SessionTestCase):
    def setUp(self):
        self.session.start_program()
        self.session.focus_window(self.session.window)
        self.session.wait(lambda: self.session.focused_name() == "View Answers", "the focus on View Answers")

    def tearDown(self):
        self.session.stop_program()

    # -- helpers ----------------------------------------------------------------------

    @property
    def Role(self):
        return self.session.Atspi.Role

    def node(self, name, role):
        return self.session.by_name(name, role)

    def rod_label(self, rod):
        return self.node(f"Rod {rod}", self.Role.LABEL)

    def press_button(self, name, times=1):
        button = self.node(name, self.Role.PUSH_BUTTON)
        for _ in range(times):
            self.session.click(button)

    def events_from(self, kind, name, role):
        return [e for e in self.session.events()
                if e[0] == kind and e[1].get_name() == name and e[1].get_role() == role]

    def status_message(self):
        """The status region's message, where the program has one (Qt before 6.8, which
        has no announcement event), else None."""
        for node in self.session.walk():
            if node.get_role() == self.Role.STATUS_BAR:
                notification = node.get_child_at_index(0)
                self.assertEqual(notification.get_role(), self.Role.NOTIFICATION)
                message = notification.get_child_at_index(0)
                self.assertEqual(message.get_role(), self.Role.LABEL)
                return message
        return None

    def wait_announced(self, sentence):
        """Waits until the program has told a screen reader `sentence`: as an announcement,
        or as its status region's notification showing with the sentence as its message."""
        s = self.session
        message = self.status_message()
        if message is None:
            s.wait_event(lambda kind, _, __, text: kind == ANNOUNCEMENT and text == sentence,
                         f"the announcement '{sentence}'")
            return
        s.wait_event(lambda kind, source, detail, _: kind == SHOWING and detail == 1
                     and source.get_role() == self.Role.NOTIFICATION, f"the notification of '{sentence}'")
        self.assertEqual(message.get_name(), sentence)

    def wait_label_text(self, rod, text):
        label = self.rod_label(rod)
        self.session.wait(lambda: self.session.text_of(label) == text, f"rod {rod} to read '{text}'")

    # -- rod labels ------------------------------------------------------------------------

    def test_rod_label_reads_its_value_in_both_modes(self):
        # (what is clicked, command and times), the rod, its decimal and its hexadecimal caption
        table = [
            ("two upper clicks", [(3, 2)], 3, "10", "A"),
            ("three lower clicks and one upper", [(16, 3), (1, 1)], 1, "8", "8"),
            ("the fullest rod", [(2, 2), (17, 5)], 2, "15", "F"),
            ("the leftmost rod", [(30, 4)], 15, "4", "4"),
        ]
        for name, clicks, rod, decimal, hexadecimal in table:
            with self.subTest(name):
                if name != table[0][0]:
                    self.tearDown()
                    self.setUp()
                label = self.rod_label(rod)
                self.assertEqual(self.session.text_of(label), "0")
                self.session.clear_events()
                for command, times in clicks:
                    self.press_button(button_name(command), times)
                self.wait_label_text(rod, decimal)
                # The change was told: an event from the rod label itself that carries the new text.
                self.session.wait_event(
                    lambda kind, source, _, text: kind == TEXT_INSERT and source.get_name() == f"Rod {rod}"
                    and text == decimal, f"the text event of rod {rod}")
                self.press_button("HexaDecimal")
                self.wait_label_text(rod, hexadecimal)
                untouched = self.rod_label(rod % 15 + 1)
                self.assertEqual(self.session.text_of(untouched), "0")
                self.assertEqual(label.get_name(), f"Rod {rod}")

    def test_each_rod_label_is_controlled_by_its_two_buttons(self):
        Atspi = self.session.Atspi
        for rod in range(1, 16):
            with self.subTest(rod=rod):
                controllers = set()
                for relation in self.rod_label(rod).get_relation_set():
                    if relation.get_relation_type() == Atspi.RelationType.CONTROLLED_BY:
                        for i in range(relation.get_n_targets()):
                            controllers.add(relation.get_target(i).get_name())
                self.assertEqual(controllers, {button_name(rod), button_name(rod + 15)})

    def test_hide_and_view_tell_every_label_and_hidden_values_cannot_be_read(self):
        self.press_button(button_name(3), 2)   # rod 3: 10
        self.press_button(button_name(16), 3)  # rod 1: 3
        self.wait_label_text(1, "3")
        self.session.clear_events()

        self.press_button("Hide Answers")
        for rod in range(1, 16):
            self.session.wait_event(
                lambda kind, source, detail, _: kind == SHOWING and source.get_name() == f"Rod {rod}"
                and detail == 0, f"rod {rod} to say it is no longer showing")
        hidden_before = self.readable_tree()
        for rod in range(1, 16):
            label = self.rod_label(rod)
            self.assertFalse(self.session.showing(label), f"rod {rod}")
            self.assertEqual(self.session.text_of(label), "", f"rod {rod} can be read while hidden")
            self.assertEqual(label.get_name(), f"Rod {rod}")

        # A bead moved while the answers are hidden: the rod's label changes unseen, and
        # nothing in the tree but the clicked button's deck and the total may tell.
        self.session.clear_events()
        self.press_button(button_name(18))  # rod 3: 11
        self.session.wait_event(lambda kind, source, *_: kind == TEXT_INSERT and source.get_name() == "Total",
                                "the total to change")
        hidden_after = self.readable_tree()
        changed = {(hidden_after.get(path) or hidden_before[path])[:2]
                   for path in hidden_before.keys() | hidden_after.keys()
                   if hidden_before.get(path) != hidden_after.get(path)}
        expected = {(self.Role.PUSH_BUTTON, button_name(18)), (self.Role.TEXT, "Total")}
        if self.status_message() is not None:
            # What was said of the press, the beads alone.
            expected.add((self.Role.LABEL, "1 of 5 lower beads at the beam"))
        self.assertEqual(changed, expected)
        self.assertEqual(self.events_from(TEXT_INSERT, "Rod 3", self.Role.LABEL), [])

        self.session.clear_events()
        self.press_button("View Answers")
        for rod in range(1, 16):
            self.session.wait_event(
                lambda kind, source, detail, _: kind == SHOWING and source.get_name() == f"Rod {rod}"
                and detail == 1, f"rod {rod} to say it is showing again")
        self.assertEqual(self.session.text_of(self.rod_label(3)), "11")
        self.assertEqual(self.session.text_of(self.rod_label(1)), "3")

    def readable_tree(self):
        """Everything a screen reader can read of each object, by the object's place in the
        tree: role, name, description, text, value."""
        readable = {}

        def visit(node, path):
            value = self.session.Atspi.Value.get_current_value(node) if "Value" in node.get_interfaces() else None
            readable[path] = (node.get_role(), node.get_name(), node.get_description(),
                              self.session.text_of(node), value)
            for i in range(node.get_child_count()):
                child = node.get_child_at_index(i)
                if child is not None:
                    visit(child, path + (i,))

        visit(self.session.app, ())
        return readable

    # -- mode captions ----------------------------------------------------------------------

    def test_mode_captions_tell_their_show_and_hide(self):
        for button, shown, hidden in (("HexaDecimal", "Hexadecimal", "Base 10"),
                                      ("Base 10", "Base 10", "Hexadecimal")):
            with self.subTest(button):
                self.session.clear_events()
                self.press_button(button)
                for caption, detail in ((shown, 1), (hidden, 0)):
                    self.session.wait_event(
                        lambda kind, source, d, _: kind == SHOWING and source.get_name() == caption
                        and source.get_role() == self.Role.LABEL and d == detail,
                        f"'{caption}' to say showing={detail}")
                self.assertEqual(self.session.text_of(self.node(shown, self.Role.LABEL)), shown)

    # -- bead buttons ----------------------------------------------------------------------

    def test_focused_bead_button_tells_its_deck_and_each_press_is_said_once(self):
        s = self.session
        table = [
            ("upper deck", 1, 5, ["1 of 2 upper beads at the beam", "2 of 2 upper beads at the beam",
                                  "1 of 2 upper beads at the beam", "0 of 2 upper beads at the beam"]),
            ("lower deck", 16, 1, [f"{n} of 5 lower beads at the beam" for n in (1, 2, 3, 4, 5, 4, 3, 2, 1, 0)]),
        ]
        for name, command, worth, states in table:
            with self.subTest(name):
                button = self.node(button_name(command), self.Role.PUSH_BUTTON)
                self.assertEqual(button.get_description(), states[-1])
                # As it takes the focus, a screen reader is told its deck before the focus itself.
                s.clear_events()
                s.press_until_focus("Tab", button_name(command))
                told = [e[0] for e in s.events() if e[1].get_name() == button_name(command)
                        and e[0] in (DESCRIPTION, FOCUSED) and (e[0] != FOCUSED or e[2] == 1)]
                self.assertEqual(told[:2], [DESCRIPTION, FOCUSED])
                for state in states:
                    s.clear_events()
                    s.key("space")
                    # The other deck of rod 1 is at rest: the rod is worth this deck's beads.
                    beads = int(state.split()[0])
                    self.wait_announced(f"{state}, rod 1: {beads * worth}")
                    self.assertEqual(button.get_description(), state)
                    # Told once: not as a description change as well.
                    self.assertEqual(self.events_from(DESCRIPTION, button_name(command), self.Role.PUSH_BUTTON), [])
                    self.assertEqual(s.focused_name(), button_name(command))


if __name__ == "__main__":
    sys.exit(run_tests(__doc__))
