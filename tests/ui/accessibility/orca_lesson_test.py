#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind learner hears of a lesson, from the real screen reader, Orca, on the private
desktop of orca_test.py: lesson 1 played to its end with the keyboard, each step said as it
comes, a bead of another rod and its answer, and what the learner can now do at the end, each
said once, in English and in Arabic (the lesson chosen from the menu with the mouse there, the
menu's access key being the translator's choice).

The words expected are the program's own, looked up at test time in the language's
translation file (translations/korvinel_LANG.ts, context "Lessons").

Usage: orca_lesson_test.py PROGRAM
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

# Lesson 1, as the learner's keys play it: each step's sentence and words when done, in English.
STEPS = [
    ("Each bead below the beam is worth 1. Click the button under rod 1 once: one bead goes up to the beam.",
     "Right! One bead at the beam makes 1.", 1),
    ("Now make rod 1 show 3. Click until three beads are up at the beam.", "Right! Three lower beads make 3.", 2),
    ("Now make rod 1 show 5: push up all five lower beads.",
     "Right! Five lower beads make 5. That is all the lower beads of a rod.", 2),
]
LEARNED = "Well done! Now you know: each lower bead is 1, and one rod counts up to 5 with them."
TOWARD = "Yes! Rod %1 shows %2 now. %n more to go."
OTHER_ROD = "That was rod %1. This step is about rod %2, with the mark under it. The bead went back."


class LessonWords:
    """The texts of the context "Lessons" as the program says them in one language."""

    def __init__(self, language):
        self.words = {}
        self.plurals = {}
        if not language:
            return
        tree = ElementTree.parse(os.path.join(TRANSLATIONS, f"korvinel_{language}.ts"))
        for context in tree.getroot().iter("context"):
            if context.findtext("name") != "Lessons":
                continue
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                    continue
                if message.get("numerus") == "yes":
                    self.plurals[message.findtext("source")] = [f.text or "" for f in translation.iter("numerusform")]
                elif translation.text:
                    self.words[message.findtext("source")] = translation.text

    def text(self, source, *args):
        said = self.words.get(source, source)
        return re.sub(r"%([1-9])", lambda m: args[int(m.group(1)) - 1], said)

    def forms(self, source, *args, n):
        """Each plural form of a text with a count, %n and %1, %2 ... filled."""
        return [re.sub(r"%([1-9])", lambda m: args[int(m.group(1)) - 1], form.replace("%n", n))
                for form in self.plurals.get(source, [source])]

    def caption(self, source):
        said = self.words.get(source, source)
        return re.sub(r"\s*[(\uFF08]&[^&()\uFF08\uFF09][)\uFF09]", "", said).replace("&", "")


class OrcaLessonTest(OrcaTestCase):
    def once(self, mark, text):
        """`text` said exactly once since `mark` (also within a longer utterance)."""
        heard = [u for u in self.session.said_since(mark) if bare(text) in bare(u)]
        self.assertEqual(len(heard), 1, f"'{text}' said {len(heard)} times")

    def hear_a_lesson(self, texts, by_keyboard):
        s = self.session
        words = LessonWords(texts["language"])
        mark = s.mark()
        s.start_program_in(texts["language"])
        s.focus_window(s.window)
        s.wait_said(mark, [lambda u: TITLE in u, lambda u: texts["view button"] in u],
                    "Orca to read the new window and its focus")
        s.wait_quiet()

        mark = s.mark()
        first = words.caption("Lesson &1: a lower bead is 1")
        if by_keyboard:
            s.key("alt+l")
            s.wait_said(mark, [lambda u: bare(u) == first], "Orca to read the Lessons menu's first item")
            s.wait_quiet()
            s.key("1")
        else:
            title = words.caption("&Lessons")
            s.click(s.find(lambda n: n.get_name() == title and n.get_role() != s.role("popup menu")
                           and s.showing(n), f"the menu title '{title}'"))
            s.wait_quiet()
            s.click(s.find(lambda n: n.get_name() == first and s.showing(n), f"the menu item '{first}'"))
        lower = texts["lower button"]
        for index, (sentence, done, presses) in enumerate(STEPS):
            # The step: its progress and sentence said once as it comes.
            step = bare(f"{words.text('Lesson %1, step %2 of %3', '1', str(index + 1), '3')} {words.text(sentence)}")
            s.wait_said(mark, [lambda u: bare(u) == step], f"Orca to say step {index + 1}")
            s.wait(lambda: s.focused_name() == lower.format(rod=1), "the focus on rod 1's lower beads")
            s.wait_quiet()
            self.once(mark, step)
            if index == 0:
                # A bead of another rod: its answer said once.
                mark = s.mark()
                s.key("Tab")
                s.wait(lambda: s.focused_name() == lower.format(rod=2), "the focus on rod 2's lower beads")
                s.wait_quiet()
                s.key("space")
                other = words.text(OTHER_ROD, "2", "1")
                s.wait_said(mark, [lambda u: bare(u) == bare(other)], "Orca to say the other rod's answer")
                s.wait_quiet()
                self.once(mark, other)
                s.key("shift+Tab")
                s.wait(lambda: s.focused_name() == lower.format(rod=1), "the focus back on rod 1's lower beads")
                s.wait_quiet()
            mark = s.mark()
            # One press at a time, as a child listens to each answer before the next.
            for press in range(1, presses):
                s.key("space")
                value = str((0, 1, 3)[index] + press)  # rod 1 as each step starts it, then pressed
                toward = words.forms(TOWARD, "1", value, n=str(presses - press))
                s.wait_said(mark, [lambda u: bare(u) in [bare(t) for t in toward]], "Orca to say the press's answer")
                s.wait_quiet()
            s.key("space")
            s.wait_said(mark, [lambda u: bare(words.text(done)) in bare(u)], f"Orca to say step {index + 1} done")
            s.wait(lambda: s.focused_name() == words.caption("&Next"), "the focus on Next")
            s.wait_quiet()
            self.once(mark, words.text(done))
            mark = s.mark()
            s.key("Return")
        # The end: what the learner can now do, said once.
        learned = words.text(LEARNED)
        s.wait_said(mark, [lambda u: bare(u) == bare(learned)], "Orca to say the lesson's end")
        s.wait(lambda: s.focused_name() == words.caption("Nex&t lesson"), "the focus on Next lesson")
        s.wait_quiet()
        self.once(mark, learned)

    def hear(self, texts, by_keyboard):
        begin = self.session.mark()
        try:
            self.hear_a_lesson(texts, by_keyboard)
        finally:
            print(f"\nWhat Orca said ({texts['language'] or 'en'}):\n  "
                  + "\n  ".join(self.session.transcript(begin)), flush=True)

    def test_a_lesson_heard_with_the_keyboard(self):
        self.hear(ENGLISH, by_keyboard=True)

    def test_a_lesson_heard_in_arabic(self):
        self.hear(ARABIC, by_keyboard=False)


if __name__ == "__main__":
    sys.exit(run_tests(__doc__))
