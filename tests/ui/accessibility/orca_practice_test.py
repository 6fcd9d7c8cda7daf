#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind learner hears of a practice round, from the real screen reader, Orca, on
the private desktop of orca_test.py: the answer box as the round gives it the focus, the
round's first task, a wrong answer's feedback and
"Right!" with the next task, each in the learner's language. In English the whole round is
played with the keyboard alone, Show me and the tally included; in Arabic the level is
chosen with the mouse (the menu's access key is the translator's choice) and the answers
typed.

The words expected are the program's own, looked up at test time in the language's
translation file (translations/korvinel_LANG.ts, context "Practice"): the translation
where it is finished, the English text where it is not yet, as the program says them.

Usage: orca_practice_test.py PROGRAM
"""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from orca_test import ARABIC, ENGLISH, TITLE, OrcaTestCase, bare  # noqa: E402
from atspi_session import run_tests  # noqa: E402

TRANSLATIONS = os.path.join(HERE, "..", "..", "..", "translations")


class PracticeWords:
    """The texts of the context "Practice" as the program says them in one language."""

    def __init__(self, language):
        self.words = {}
        if not language:
            return
        tree = ElementTree.parse(os.path.join(TRANSLATIONS, f"korvinel_{language}.ts"))
        for context in tree.getroot().iter("context"):
            if context.findtext("name") != "Practice":
                continue
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                    continue
                text = translation.text or ""
                if text and message.get("numerus") != "yes":
                    self.words[message.findtext("source")] = text

    def text(self, source, *args):
        """The text in the language, %1, %2 ... filled in one pass."""
        said = self.words.get(source, source)
        return re.sub(r"%([1-9])", lambda m: args[int(m.group(1)) - 1] if int(m.group(1)) <= len(args)
                      else m.group(0), said)

    def pattern(self, source):
        """An expression that matches the text with any number in its places."""
        said = re.escape(self.words.get(source, source))
        return re.compile(re.sub(r"%([1-9])", r"([0-9A-F]+)", said))

    def caption(self, source):
        """A caption as a screen reader says it: without its access key."""
        said = self.words.get(source, source)
        return re.sub(r"\s*[(\uFF08]&[^&()\uFF08\uFF09][)\uFF09]", "", said).replace("&", "")


class OrcaPracticeTest(OrcaTestCase):
    def hear_a_round(self, texts, whole_round):
        s = self.session
        words = PracticeWords(texts["language"])
        s.env["KORVINEL_PRACTICE_SEED"] = "30"
        mark = s.mark()
        s.start_program_in(texts["language"])
        s.focus_window(s.window)
        s.wait_said(mark, [lambda u: TITLE in u, lambda u: texts["view button"] in u],
                    "Orca to read the new window and its focus")
        s.wait_quiet()

        # Level 6 from the Practice menu: the round starts, its first task is said.
        title = words.caption("&Practice")
        level = words.caption("Level &6: write in hexadecimal")
        mark = s.mark()
        if whole_round:
            s.key("alt+p")
            first = words.caption("Level &1: set a rod, 1 to 9")
            s.wait_said(mark, [lambda u: bare(u) == first], "Orca to read the Practice menu's first item")
            s.wait_quiet()
            s.key("6")
        else:
            menu = s.find(lambda n: n.get_name() == title and n.get_role() != s.role("popup menu")
                          and s.showing(n), f"the menu title '{title}'")
            s.click(menu)
            # A learner hears the menu open before choosing from it.
            s.wait_quiet()
            s.click(s.find(lambda n: n.get_name() == level and s.showing(n), f"the menu item '{level}'"))
        progress = words.text("Task %1 of %2", "1", "10")
        task = words.pattern("Write %1 in hexadecimal.")
        # The answer box as it takes the focus, then the first task.
        box = f"{words.caption('&Answer:')} text"
        said = s.wait_said(mark, [box, lambda u: progress in u and task.search(u)],
                           "Orca to say the answer box, then the first task")
        number = int(task.search(said[1]).group(1))
        self.assertEqual(bare(said[1]), bare(f"{progress} {words.text('Write %1 in hexadecimal.', str(number))}"))
        s.wait_quiet()
        s.wait(lambda: s.focused_name() == words.caption("&Answer:"), "the focus in the answer box")
        s.wait_quiet()
        # The box is said by its label's words, never with the access key's mark.
        self.assertEqual([u for u in s.said_since(mark) if "&" in u], [])

        # A wrong answer: what it is, beside the number the task gave.
        mark = s.mark()
        s.key("0", "Return")
        wrong = words.text("Not yet: you wrote %1, which is %2; the task asks for %3.", "0", "0", str(number))
        s.wait_said(mark, [lambda u: bare(u) == bare(wrong)], f"Orca to say '{wrong}'")
        s.wait_quiet()

        # The right one: "Right!", then the next task.
        mark = s.mark()
        s.key(*format(number, "x"), "Return")
        right = words.text("Right!")
        second = words.text("Task %1 of %2", "2", "10")
        said = s.wait_said(mark, [lambda u: u.startswith(right) and second in u and task.search(u)],
                           f"Orca to say '{right}' and the next task")
        s.wait_quiet()
        if not whole_round:
            return
        number = int(task.search(said[0]).group(1))

        # Something that is no number at all, twice: Show me is offered, and tells the answer.
        for _ in range(2):
            mark = s.mark()
            s.key("z", "z", "Return")
            s.wait_said(mark, [lambda u: bare(u).startswith("Not yet")], "Orca to say why zz is no answer")
            s.wait_quiet()
        s.press_until_focus("Tab", words.caption("Show &me"))
        mark = s.mark()
        s.key("space")
        shown = words.text("The answer is %1.", format(number, "X"))
        s.wait_said(mark, [lambda u: bare(u) == bare(shown)], f"Orca to say '{shown}'")
        s.wait(lambda: s.focused_name() == words.caption("&Answer:"), "the focus back in the answer box")
        s.wait_quiet()

        # Enter goes on; the rest of the round right at the first try, then the tally.
        for index in range(2, 10):
            mark = s.mark()
            s.key(*(format(number, "x") if index > 2 else ""), "Return")
            following = words.text("Task %1 of %2", str(index + 1), "10")
            said = s.wait_said(mark, [lambda u: u.startswith(right) and following in u and task.search(u)],
                               f"Orca to say '{right}' and task {index + 1}")
            number = int(task.search(said[0]).group(1))
            s.wait_quiet()
        mark = s.mark()
        s.key(*format(number, "x"), "Return")
        # The tally, and the one control that takes the focus, said once each (Orca 43 names
        # its role "push button", Orca 48 "button"), and nothing else: no control the focus
        # might pass through as the answer box goes.
        again = re.compile(rf"^{re.escape(words.caption('Practise a&gain'))} (push )?button$")
        tally = bare(f"{right} 8 of 10 right at the first try.")
        s.wait_said(mark, [lambda u: again.match(bare(u)) or bare(u) == tally] * 2,
                    "Orca to say the tally and the button that takes the focus")
        s.wait_quiet()
        heard = [bare(u) for u in s.said_since(mark) if not re.fullmatch(r"[0-9a-f]", bare(u))]
        self.assertEqual(sorted(u if u == tally else "again" for u in heard if u == tally or again.match(u)),
                         sorted([tally, "again"]))
        self.assertEqual([u for u in heard if u != tally and not again.match(u)], [],
                         "said besides the tally and Practise again")
        # Practise again: the answer box said once more as the new round gives it the focus.
        mark = s.mark()
        s.key("Return")
        s.wait_said(mark, [box, lambda u: progress in u and task.search(u)],
                    "Orca to say the answer box, then the new round's first task")
        s.wait_quiet()

    def hear(self, texts, whole_round=False):
        begin = self.session.mark()
        try:
            self.hear_a_round(texts, whole_round)
        finally:
            print(f"\nWhat Orca said ({texts['language'] or 'en'}):\n  "
                  + "\n  ".join(self.session.transcript(begin)), flush=True)

    def test_a_round_heard_with_the_keyboard_alone(self):
        self.hear(ENGLISH, whole_round=True)

    def test_a_round_heard_in_arabic(self):
        self.hear(ARABIC)


if __name__ == "__main__":
    sys.exit(run_tests(__doc__))
