#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A long lesson with a screen reader listening keeps the program's own memory flat.

The real program on the private desktop of atspi_session, with an AT-SPI client that
listens for the events a screen reader listens for and reads, after each step, what Orca
reads: the focused control's name and description, and the sentence said of a press. Each
round is a Reset as a learner makes one: Tab to rod 1's upper button, Space, F1. The
program's anonymous memory (its heap and other private memory, not pages of mapped files)
is read from /proc/PID/smaps_rollup after a warm-up and again after the last round.

Usage: listening_reset_memory_test.py PROGRAM
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from atspi_session import SessionTestCase, run_tests  # noqa: E402

WARM_UP = 50  # rounds before the first reading: the allocator settles in
ROUNDS = 300  # rounds between the two readings
BOUND_KIB = 192  # growth allowed over ROUNDS: well under 1 KiB a Reset


def anonymous_kib(pid):
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            if line.startswith("Anonymous:"):
                return int(line.split()[1])
    raise RuntimeError("no Anonymous line in smaps_rollup")


class ListeningResetMemoryTest(SessionTestCase):
    def tearDown(self):
        self.session.stop_program()

    def focus_moves_to(self, name):
        s = self.session
        s.wait(lambda: any(kind == "object:state-changed:focused" and detail == 1 and source.get_name() == name
                           for kind, source, detail, _ in s.events()), f"the focus on {name}")

    def round(self):
        """One Reset as a learner makes it, read as a screen reader reads it; returns what
        was read of the pressed button and said of the press."""
        s = self.session
        s.clear_events()
        s.key("Tab", "Tab", "Tab", "Tab")
        self.focus_moves_to("Rod 1 upper beads")
        s.clear_events()
        s.key("space")
        button = s.wait(lambda: s.focused(), "the focused button")
        read = (button.get_name(), button.get_description())
        s.clear_events()
        s.key("F1")
        self.focus_moves_to("View Answers")
        return read

    def test_resets_with_a_listener_keep_memory_flat(self):
        s = self.session
        s.start_program()
        s.focus_window(s.window)
        s.wait(lambda: s.focused_name() == "View Answers", "the focus on View Answers")
        pid = s.app_process.pid
        for _ in range(WARM_UP):
            self.round()
        before = anonymous_kib(pid)
        for i in range(ROUNDS):
            read = self.round()
            if i == 0:
                # What the listener reads is what Orca reads: the button and its deck now.
                self.assertEqual(read, ("Rod 1 upper beads", "1 of 2 upper beads at the beam"))
        after = anonymous_kib(pid)
        print(f"\nanonymous memory after {WARM_UP} Resets: {before} KiB, after {ROUNDS} more: {after} KiB "
              f"({after - before:+d} KiB)", flush=True)
        self.assertLessEqual(after - before, BOUND_KIB,
                             f"the program's anonymous memory grew by {after - before} KiB over {ROUNDS} Resets")


if __name__ == "__main__":
    sys.exit(run_tests(__doc__))
