#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind teacher and learner hear of a teacher's own tasks, from the real screen
reader, Orca, on the private desktop of orca_test.py: the task editor's fields said by
their names as the Tab key reaches them, a refused rod's reason said at once, and, once
Try plays the list, the list's first task, in English and in Arabic. The menu is opened
with the mouse (its access keys are the translator's choice); the rest with the keyboard.

The words expected are the program's own, looked up in the language's translation file as
orca_practice_test.py does: the translation where it is finished, the English text where it
is not yet.

Usage: orca_teacher_tasks_test.py PROGRAM
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from orca_practice_test import PracticeWords  # noqa: E402
from orca_test import ARABIC, ENGLISH, TITLE, OrcaTestCase, bare  # noqa: E402
from atspi_session import run_tests  # noqa: E402


class OrcaTeacherTasksTest(OrcaTestCase):
    def hear_the_editor(self, texts):
        s = self.session
        words = PracticeWords(texts["language"])
        mark = s.mark()
        s.start_program_in(texts["language"])
        s.focus_window(s.window)
        s.wait_said(mark, [lambda u: TITLE in u, lambda u: texts["view button"] in u],
                    "Orca to read the new window and its focus")
        s.wait_quiet()

        # Practice > Make Tasks...: the editor, its title field holding the focus.
        menu = words.caption("&Practice")
        item = words.caption("&Make Tasks...")
        s.click(s.find(lambda n: n.get_name() == menu and n.get_role() != s.role("popup menu") and s.showing(n),
                       f"the menu title '{menu}'"))
        s.wait_quiet()
        mark = s.mark()
        s.click(s.find(lambda n: n.get_name() == item and s.showing(n), f"the menu item '{item}'"))
        editor = s.wait_for_new_window(set(), name=words.text("Make Tasks"))
        s.focus_window(editor)
        title = words.caption("T&itle:")
        s.wait_said(mark, [lambda u: title in u], f"Orca to say the field '{title}'")
        s.wait_quiet()
        s.type_text("Week 3")
        s.wait_quiet()

        # The Tab key through the fields of a task to set a rod: each said by its name.
        for source in ("Tas&ks:", "Kin&d:"):
            name = words.caption(source)
            mark = s.mark()
            s.key("Tab")
            s.wait_said(mark, [lambda u, name=name: name in u], f"Orca to say '{name}'")
            s.wait_quiet()

        # The fields of a task to set a rod, reached by the Tab key (their access keys are
        # each language's own letters): the fields the kind does not use are passed over.
        for source in ("&Rod:", "&Number:", "Show the numbers under the rods (&labels)"):
            name = words.caption(source)
            mark = s.mark()
            s.key("Tab")
            s.wait_said(mark, [lambda u, name=name: name in u], f"Orca to say '{name}'")
            s.wait_quiet()

        # A rod there is not: the reason, said as the rod's field takes the focus.
        s.key("shift+Tab")
        s.key("shift+Tab")
        s.type_text("16")
        s.key("Tab")
        s.type_text("7")
        s.wait_quiet()
        mark = s.mark()
        s.key("Return")
        reason = words.text("The rods are numbered 1 to 15.")
        s.wait_said(mark, [lambda u: bare(reason) in u], f"Orca to say '{reason}'")
        s.wait_quiet()
        s.key("ctrl+a")
        s.type_text("2")
        s.key("Return")
        s.wait_quiet()

        # Try: the window's round starts, its title and first task said.
        mark = s.mark()
        s.key("alt+t")
        s.wait(lambda: not s.windows(words.text("Make Tasks")), "the editor to close")
        s.focus_window(s.window)
        progress = words.text("Task %1 of %2", "1", "1")
        task = words.text("Show %1 on rod %2.", "7", "2")
        said = s.wait_said(mark, [lambda u: progress in u and bare(task) in u],
                           f"Orca to say '{progress} {task}'")
        self.assertIn("Week 3", said[0])
        s.wait_quiet()

    def hear(self, texts):
        begin = self.session.mark()
        try:
            self.hear_the_editor(texts)
        finally:
            print(f"\nWhat Orca said ({texts['language'] or 'en'}):\n  "
                  + "\n  ".join(self.session.transcript(begin)), flush=True)

    def test_the_editor_and_a_list_heard(self):
        self.hear(ENGLISH)

    def test_the_editor_and_a_list_heard_in_arabic(self):
        self.hear(ARABIC)


if __name__ == "__main__":
    sys.exit(run_tests(__doc__))
