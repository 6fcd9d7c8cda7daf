#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A teacher's own tasks in the real window, with the keyboard alone (xdotool on a virtual X
server without a window manager): the task editor makes three tasks of three kinds, a wrong
rod is refused with its reason beside it, and Share gives the code; the code, pasted into
Open Tasks, plays the same three tasks to the result line, which Copy Result copies; a code
with one character changed, and one cut short, is refused with its sentence and changes
neither the frame nor a round under way; Save Page with These Tasks writes the page (a small
one of the test's own, named by KORVINEL_PAGE) with the code in it. What happened is read
back through the AT-SPI bus; the clipboard is read by pasting it into the program's own box.

Usage: teacher_tasks_round_test.py PROGRAM
"""

import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import atspi_session  # noqa: E402
from atspi_session import SessionTestCase, run_tests  # noqa: E402

CODE = re.compile(r"^[0-9A-Z]{20,}$")
PAGE = ('<!doctype html><html><head><meta charset="utf-8">'
        '<meta name="korvinel-tasks" content=""><title>Korvinel</title></head><body></body></html>\n')
TASKS = ["Show 7 on rod 2.", "How much does rod 5 show?", "Write 200 in hexadecimal."]
TITLE = "\u2068Week 3\u2069"


class TeacherTasksTest(SessionTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = tempfile.mkdtemp(prefix="korvinel-page-", dir=cls.session.workdir)
        cls.page = os.path.join(cls.folder, "korvinel.html")
        with open(cls.page, "w") as f:
            f.write(PAGE)
        cls.session.env["KORVINEL_PAGE"] = cls.page
        cls.code = None

    def setUp(self):
        s = self.session
        s.env["KORVINEL_PRACTICE_SEED"] = "30"
        s.start_program()
        s.focus_window(s.window)
        s.wait(lambda: s.focused_name() == "View Answers", "the focus on View Answers")

    def tearDown(self):
        self.session.stop_program()

    # -- helpers ------------------------------------------------------------------------------

    def showing_node(self, name, role):
        s = self.session
        return s.find(lambda n: n.get_name() == name and n.get_role() == s.role(role) and s.showing(n),
                      f"the {role} '{name}' showing")

    def wait_label(self, text):
        return self.showing_node(text, "label")

    def no_label(self, text):
        s = self.session
        return not [n for n in s.walk() if n.get_name() == text and n.get_role() == s.role("label") and s.showing(n)]

    def active(self, title):
        """Waits until the program says its window called title is the active one, so that
        the keys pressed next reach it."""
        s = self.session

        def is_active():
            for i in range(s.app.get_child_count()):
                top = s.app.get_child_at_index(i)
                if top is not None and top.get_name() == title \
                        and top.get_state_set().contains(s.Atspi.StateType.ACTIVE):
                    return True
            return False

        s.wait(is_active, f"the window '{title}' active")

    def dialog(self, title):
        """The new window of a dialog, given the keyboard as a window manager would."""
        s = self.session
        window = s.wait_for_new_window(set(), name=title)
        s.focus_window(window)
        self.active(title)
        return window

    def back_to(self, window, title=atspi_session.TITLE):
        s = self.session
        s.focus_window(window)
        self.active(title)

    def menu_item(self, key):
        """A Practice menu item by its access key."""
        s = self.session
        s.move_pointer_away()
        s.key("alt+p")
        s.find(lambda n: n.get_role() == s.role("popup menu") and s.showing(n), "the Practice menu open")
        s.key(key)

    def field(self, name):
        s = self.session
        return s.find(lambda n: n.get_name() == name and n.get_role() == s.role("text") and s.showing(n),
                      f"the field '{name}'")

    def type_into(self, key, name, text):
        """Goes to a field by its access key, and types text in place of what it holds; waits
        until the field reads it, so that no key is sent before the field has taken it."""
        s = self.session
        field = self.field(name)
        s.key(key)
        # The field's own state: a closed combo box's list may still say it has the focus.
        s.wait(lambda: field.get_state_set().contains(s.Atspi.StateType.FOCUSED), f"the focus on '{name}'")
        s.key("ctrl+a", "BackSpace")
        if text:
            s.type_text(text)
        s.wait(lambda: (s.text_of(field) or "") == text, f"'{name}' to read '{text}'")

    def list_rows(self):
        s = self.session
        tasks = s.find(lambda n: n.get_name() == "Tasks:" and n.get_role() != s.role("label"), "the list of tasks")
        return [tasks.get_child_at_index(i).get_name() for i in range(tasks.get_child_count())]

    def clipboard(self):
        """What the clipboard holds, pasted into the box of Open Tasks, which is then cancelled."""
        s = self.session
        self.menu_item("o")
        self.dialog("Open Tasks")
        box = self.field("Task code or link:")
        s.wait(lambda: s.focused_name() == "Task code or link:", "the focus in the box")
        s.key("ctrl+v")
        s.wait(lambda: s.text_of(box), "the clipboard pasted")
        text = s.text_of(box)
        s.key("Escape")
        s.wait(lambda: not s.windows("Open Tasks"), "the open box to close")
        self.back_to(s.window)
        return text

    def make_three_tasks(self):
        """Makes the list by keyboard alone and returns its code from the share box."""
        s = self.session
        self.menu_item("m")
        editor = self.dialog("Make Tasks")
        s.wait(lambda: s.focused_name() == "Title:", "the focus in the title")
        s.type_text("Week 3")
        title = self.field("Title:")
        s.wait(lambda: s.text_of(title) == "Week 3", "the title typed")
        # Set a rod (the first kind), on a rod there is not: its reason beside the rod.
        self.type_into("alt+r", "Rod:", "16")
        self.type_into("alt+n", "Number:", "7")
        s.key("alt+a")
        reason = "The rods are numbered 1 to 15."
        self.wait_label(reason)
        rod = self.field("Rod:")
        s.wait(lambda: rod.get_state_set().contains(s.Atspi.StateType.FOCUSED), "the focus on the refused rod")
        s.wait(lambda: rod.get_description() == reason, "the reason as the rod's description")
        self.assertEqual(self.list_rows(), [])
        self.type_into("alt+r", "Rod:", "2")
        s.key("alt+a")
        s.wait(lambda: self.list_rows() == TASKS[:1], "the first task in the list")
        s.wait(lambda: self.no_label(reason), "the reason gone")
        # Read a rod, with other rods the frame sets.
        s.key("alt+d", "Down")
        s.wait(lambda: self.field("Other rods the frame sets:").get_state_set().contains(
            s.Atspi.StateType.ENABLED), "the other rods' field in use")
        self.type_into("alt+r", "Rod:", "5")
        self.type_into("alt+n", "Number:", "12")
        self.type_into("alt+f", "Other rods the frame sets:", "1=3 3=9")
        s.key("alt+a")
        s.wait(lambda: self.list_rows() == TASKS[:2], "the second task in the list")
        # Decimal to hexadecimal: the last kind; no rod.
        s.key("alt+d", "End")
        s.wait(lambda: not self.field("Rod:").get_state_set().contains(s.Atspi.StateType.ENABLED),
               "the rod's field out of use")
        self.type_into("alt+n", "Number:", "200")
        s.key("alt+a")
        s.wait(lambda: self.list_rows() == TASKS, "the three tasks in the list")
        # Share: the code, read-only, copied.
        s.key("alt+s")
        self.dialog("Share Tasks")
        box = self.field("Task code:")
        code = s.wait(lambda: s.text_of(box), "the code")
        self.assertRegex(code, CODE)
        self.assertTrue(box.get_state_set().contains(s.Atspi.StateType.READ_ONLY))
        s.key("alt+y")
        self.wait_label("Copied.")
        s.key("Escape")
        s.wait(lambda: not s.windows("Share Tasks"), "the share box to close")
        self.back_to(editor, "Make Tasks")
        s.key("alt+c")
        s.wait(lambda: not s.windows("Make Tasks"), "the editor to close")
        self.back_to(s.window)
        return code

    def open_code(self, text):
        s = self.session
        self.menu_item("o")
        self.dialog("Open Tasks")
        s.wait(lambda: s.focused_name() == "Task code or link:", "the focus in the box")
        s.type_text(text)
        s.key("Return")

    # -- the tests ------------------------------------------------------------------------------

    def test_a_made_list_played_from_its_code(self):
        s = self.session
        code = self.make_three_tasks()
        self.assertEqual(self.clipboard(), code)
        # Open Tasks with the code pasted: the same three tasks, the title above them.
        self.menu_item("o")
        self.dialog("Open Tasks")
        s.wait(lambda: s.focused_name() == "Task code or link:", "the focus in the box")
        s.key("ctrl+v", "Return")
        s.wait(lambda: not s.windows("Open Tasks"), "the open box to close")
        self.back_to(s.window)
        self.wait_label(TITLE)
        self.wait_label("Task 1 of 3")
        self.wait_label(TASKS[0])
        # What the screen reader is told as the list starts: its title, then the task.
        s.wait_told(f"{TITLE}: Task 1 of 3 {TASKS[0]}")
        # Rod 2 to 7 with its bead buttons: the upper beads once, the lower twice; Check.
        s.wait(lambda: s.focused_name() == "Rod 2 upper beads", "the focus on the named rod")
        s.key("space")
        s.press_until_focus("Tab", "Rod 2 lower beads")
        s.key("space", "space", "alt+c")
        self.wait_label("Task 2 of 3")
        self.wait_label(TASKS[1])
        s.wait(lambda: s.focused_name() == "Answer:", "the focus in the answer box")
        s.key("1", "1", "Return")  # wrong: a second try
        s.find(lambda n: n.get_role() == s.role("label") and s.showing(n) and (n.get_name() or "").startswith("Not yet"),
               "a wrong answer's feedback")
        self.assertTrue(self.no_label("Task 3 of 3"))
        s.key("ctrl+a", "1", "2", "Return")
        self.wait_label("Task 3 of 3")
        self.wait_label(TASKS[2])
        s.key("c", "8", "Return")
        result = f"{TITLE}: 2 of 3 right at the first try. Task 2: 2 tries."
        self.wait_label("2 of 3 right at the first try.")
        self.wait_label(result)
        s.wait(lambda: s.focused_name() == "Practise again", "the focus on Practise again")
        # ... and at its end: the verdict, then the result line the learner sends back.
        s.wait_told(f"Right! {result}")
        self.showing_node("Copy Result", "push button")
        self.assertFalse([n for n in s.walk() if n.get_name() == "Next level" and s.showing(n)])
        s.key("alt+o")
        self.assertEqual(self.clipboard(), result)
        # Practise again: the same list from its first task.
        s.press_until_focus("Tab", "Practise again")
        s.key("Return")
        self.wait_label("Task 1 of 3")
        self.wait_label(TASKS[0])

    def test_a_bad_code_changes_nothing(self):
        s = self.session
        code = self.make_three_tasks()
        # A round of level 3 under way, a wrong answer given, a bead moved.
        self.menu_item("3")
        self.wait_label("Task 1 of 10")
        task = s.find(lambda n: n.get_role() == s.role("label") and s.showing(n)
                      and re.match(r"^How much does rod \d+ show\?$", n.get_name() or ""), "a task to read a rod")
        asked = task.get_name()
        s.wait(lambda: s.focused_name() == "Answer:", "the focus in the answer box")
        s.key("9", "9", "Return")
        feedback = s.find(lambda n: n.get_role() == s.role("label") and s.showing(n)
                          and (n.get_name() or "").startswith("Not yet"), "a wrong answer's feedback").get_name()
        s.press_until_focus("shift+Tab", "Rod 1 lower beads")
        s.key("space")
        frame = [n.get_description() for n in s.walk() if (n.get_name() or "").startswith("Rod ")
                 and n.get_role() == s.role("push button")]
        cases = [
            ("one character changed", code[:10] + ("7" if code[10] != "7" else "8") + code[11:],
             "This code has a mistake: check each letter and digit."),
            ("cut short", code[:-4], "This code is cut short: copy all of it."),
        ]
        for name, bad, sentence in cases:
            with self.subTest(name):
                self.open_code(bad)
                self.wait_label(sentence)
                box = self.field("Task code or link:")
                s.wait(lambda: box.get_description() == sentence, "the sentence as the box's description")
                self.assertTrue(s.windows("Open Tasks"))
                s.key("Escape")
                s.wait(lambda: not s.windows("Open Tasks"), "the open box to close")
                self.back_to(s.window)
                # The round and the frame as they were.
                self.wait_label("Task 1 of 10")
                self.wait_label(asked)
                self.wait_label(feedback)
                self.assertEqual([n.get_description() for n in s.walk() if (n.get_name() or "").startswith("Rod ")
                                  and n.get_role() == s.role("push button")], frame)
                self.assertFalse([n for n in s.walk() if n.get_name() == TITLE])

    def test_save_page_with_these_tasks(self):
        s = self.session
        code = self.make_three_tasks()
        self.menu_item("m")
        editor = self.dialog("Make Tasks")
        s.wait(lambda: self.list_rows() == TASKS, "the list kept for the next time")
        s.key("alt+s")
        share = self.dialog("Share Tasks")
        self.field("Task code:")
        s.key("alt+p")
        # Where to save it: the file dialog, its name chosen and typed.
        self.dialog("Save Page with These Tasks")
        target = os.path.join(self.folder, "for-class.html")
        s.key("ctrl+a")
        s.type_text(target)
        s.key("Return")
        s.wait(lambda: not s.windows("Save Page with These Tasks"), "the file dialog to close")
        self.back_to(share, "Share Tasks")
        self.wait_label("The page is saved.")
        with open(target) as f:
            page = f.read()
        self.assertEqual(page, PAGE.replace('content=""', f'content="{code}"'))
        s.key("Escape")
        s.wait(lambda: not s.windows("Share Tasks"), "the share box to close")
        self.back_to(editor, "Make Tasks")
        s.key("Escape")
        s.wait(lambda: not s.windows("Make Tasks"), "the editor to close")


if __name__ == "__main__":
    sys.exit(run_tests(__doc__))
