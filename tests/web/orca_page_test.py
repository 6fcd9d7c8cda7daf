#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind learner hears of the browser page: Debian's Chromium with Orca.

The same private desktop as the desktop program's Orca test (atspi_session: Xvfb without a
window manager, a private session bus, the AT-SPI bus and registry; orca_test: Orca with a
silent speech back-end, its debug log read for "SPEECH OUTPUT"). Chromium is started on the
page, not headless, with its accessibility on for every page and a fresh profile; keys are
pressed with xdotool, as a learner presses them, and what Orca decided to say is read from
its log. The walk, in English and in Arabic: the page opens, a bead button's presses, the
access keys, a practice round with the keyboard alone (its start, each task, the end and the
control that then takes the focus, heard while Orca lags behind the page), the farewell.

Usage: orca_page_test.py PAGE.html
"""

import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.path.insert(0, os.path.join(HERE, "..", "ui", "accessibility"))
import atspi_session  # noqa: E402
from atspi_session import run_tests  # noqa: E402
from orca_test import (ARABIC, ENGLISH, KEY_ECHOES, OrcaLog, OrcaSession, OrcaTestCase, bare,  # noqa: E402
                       deck)
import orca_practice_test  # noqa: E402  (its words of practice, as the program says them)

TITLE = atspi_session.TITLE
BROWSER = os.environ.get("KORVINEL_CHROMIUM", "/usr/bin/chromium")
# As the browser tests start it (harness.mjs), with a screen reader's view of every page.
FLAGS = ["--disable-gpu", "--disable-background-networking", "--disable-component-update",
         "--disable-sync", "--no-first-run", "--disable-quic", "--autoplay-policy=no-user-gesture-required",
         "--force-renderer-accessibility", "--no-default-browser-check", "--password-store=basic",
         "--window-position=0,0", "--window-size=800,600"]
# The practice round's seed, fixed in the page's address as the desktop's test fixes it.
PRACTICE_SEED = 30
# The keyboard layouts (setxkbmap) by the page's language; a Latin one where none is given.
# An Arabic keyboard types Arabic and, in its second group, Latin, as Arabic learners'
# systems have it. (With Arabic letters alone, Orca 48 takes every key pressed as the page
# has just been said for itself, and Chromium gets none of them.)
KEYBOARDS = {"ar": "ara,us"}

# Orca's words for a menu title's state as its menu opens or closes.
MENU_STATES = {"collapsed", "expanded"}


class PracticeWords(orca_practice_test.PracticeWords):
    """The practice texts as the page says them in one language, with the tally's plural
    forms and the File menu's first item."""

    TALLY = "%n of 10 right at the first try."

    def __init__(self, language):
        super().__init__(language)
        self.language = language
        self.tally_forms = [self.TALLY, self.TALLY]
        self.new_item = "New"
        if not language:
            return
        tree = ElementTree.parse(os.path.join(orca_practice_test.TRANSLATIONS, f"korvinel_{language}.ts"))
        for context in tree.getroot().iter("context"):
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                    continue
                source = message.findtext("source")
                if context.findtext("name") == "Practice" and source == self.TALLY:
                    self.tally_forms = [form.text or "" for form in translation.findall("numerusform")]
                elif context.findtext("name") == "Form1" and source == "New" and translation.text:
                    self.new_item = translation.text

    def tally(self, count):
        """The tally of a round with `count` right at the first try (English's and Arabic's
        plural rules: the languages this test hears)."""
        if self.language == "ar":
            form = (0 if count == 0 else 1 if count == 1 else 2 if count == 2
                    else 3 if 3 <= count % 100 <= 10 else 4 if count % 100 else 5)
        else:
            form = 0 if count == 1 else 1
        return self.tally_forms[min(form, len(self.tally_forms) - 1)].replace("%n", str(count))


class WholeOrcaLog(OrcaLog):
    """Orca's log, also telling whether Orca has finished with the event it took last: all it
    says of one event (an alert and the focus in it) comes before it is idle."""

    def __init__(self, path):
        super().__init__(path)
        self.begun = 0
        self.ended = 0
        self._seen = 0  # how far this reader has counted, in whole lines

    def read(self):
        super().read()
        with open(self.path, "rb") as log:
            log.seek(self._seen)
            chunk = log.read(max(0, self.offset - self._seen))
        whole = chunk[:chunk.rfind(b"\n") + 1]
        self._seen += len(whole)
        self.begun += whole.count(b"vvvvv PROCESS OBJECT EVENT") + whole.count(b"vvvvv PRESENT LIVE REGION")
        self.ended += whole.count(b"^^^^^ PROCESS OBJECT EVENT") + whole.count(b"^^^^^ PRESENT LIVE REGION")

    def idle(self):
        return super().idle() and self.begun == self.ended


class BrowserSession(OrcaSession):
    """An OrcaSession whose program is Chromium showing the page."""

    def start_orca(self):
        super().start_orca()
        self.log = WholeOrcaLog(self.log.path)
        self.log.read()

    def start_page(self, language, keyboard):
        # The learner's keyboard: an Arabic one types the Arabic access keys.
        self.set_layout(keyboard)
        profile = tempfile.mkdtemp(prefix="chromium-", dir=self.workdir)  # a fresh profile
        argv = [BROWSER, *FLAGS, f"--user-data-dir={profile}"]
        if os.geteuid() == 0:
            argv.append("--no-sandbox")  # Chromium's sandbox refuses to run as root
        argv.append(Path(self.program).resolve().as_uri() + f"#lang={language or 'en'}&seed={PRACTICE_SEED}")
        env = dict(self.env)
        env["LANG"] = env["LC_ALL"] = "C.UTF-8"
        # The browser speaks English whatever the page's language, as a learner's may, and
        # offers to translate a page in another language unless the page tells it not to
        # (page.html does).
        env["LANGUAGE"] = "en_US"
        self.browser_output = open(os.path.join(self.workdir, "chromium-output.txt"), "w")
        self.app_process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=self.browser_output,
                                            stderr=subprocess.STDOUT)
        # Its window, by the id of the process that made it.
        self.window = self.wait(self._browser_window, "Chromium's window")

    def key_while_orca_lags(self, key, sent, hold=0.3):
        """Presses key while Orca is slow: Orca hangs (SIGSTOP) from the moment the page's
        answer to the key reaches the accessibility bus (an inserted text for which sent(text)
        holds, as this session's own listener hears it) until `hold` seconds later (SIGCONT),
        so that Orca takes the press's events only after the page has moved on. The key is
        let go once Orca goes on."""
        self.clear_events()
        self._xdotool("keydown", key)
        try:
            self.wait_event(lambda kind, _source, _detail, text: kind == "object:text-changed:insert"
                            and text and sent(text), f"the page's answer to {key} on the bus", every=0.001)
            self.orca.send_signal(signal.SIGSTOP)
            try:
                time.sleep(hold)
            finally:
                self.orca.send_signal(signal.SIGCONT)
        finally:
            self._xdotool("keyup", key)
        self.pump()

    def window_name(self):
        return self._xdotool("getwindowname", self.window, check=False).strip()

    def _browser_window(self):
        out = self._xdotool("search", "--onlyvisible", "--pid", str(self.app_process.pid), check=False).split()
        return out[-1] if out else None

    def stop_program(self):
        process, self.app_process = self.app_process, None
        if process is None:
            return
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(timeout=10)
        # Chromium's own processes (renderers, its crash handler, which leaves its parent) end
        # with it; any left, known by this session's directory in their command lines, are
        # stopped by id.
        for pid in self._browser_processes():
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        self.browser_output.close()

    def _browser_processes(self):
        found = []
        marker = self.workdir.encode()
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/comm") as comm:
                    if not comm.read().startswith("chrom"):
                        continue
                with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                    if marker in cmdline.read():
                        found.append(int(entry))
            except OSError:
                continue
        return found


class OrcaPageTest(OrcaTestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = BrowserSession(atspi_session.PROGRAM).start()

    # -- steps ---------------------------------------------------------------------------------

    def start(self, texts):
        """Opens the page; returns all that Orca said until the focused control was said."""
        s = self.session
        mark = s.mark()
        s.start_page(texts["language"], KEYBOARDS.get(texts["language"], "us"))
        # The learner meets the page in a browser window named after it: a window Chromium
        # shows before it has read the page's first byte is Chromium's own ("Untitled").
        s.wait(lambda: s.window_name() == f"{TITLE} - Chromium", "the window to take the page's title")
        s.focus_window(s.window)
        s.wait_said(mark, [lambda u: texts["view button"] in u], "Orca to say the focused control of the page")
        s.wait_quiet()
        return s.said_since(mark)

    def tab_to(self, name, limit=10):
        s = self.session
        for _ in range(limit):
            mark = s.mark()
            s.key("Tab")
            s.wait_said(mark, [lambda u: bool(bare(u)) and bare(u) not in KEY_ECHOES], "Orca to read the focus after Tab")
            s.wait_quiet()
            said = s.said_since(mark)
            if any(bare(u).startswith(name) for u in said):
                return said
        self.fail(f"Tab never reached {name}; said: {s.transcript()[-40:]}")

    def press(self, key, expected):
        """Presses key, waits for Orca to say something holding `expected`; returns all that
        Orca said after the key, key echoes left out, once it has dealt with every event."""
        s = self.session
        mark = s.mark()
        s.key(key)
        s.wait_said(mark, [lambda u: expected in u], f"Orca to say '{expected}' after {key}")
        s.wait_quiet()
        return s.said_since(mark)

    def assert_said_once(self, said, sentence):
        """`sentence` was said, in one utterance, once; nothing was said twice."""
        holding = [u for u in said if sentence in u]
        self.assertEqual(len(holding), 1, f"'{sentence}' once in {said}")
        self.assertEqual(bare(holding[0]), sentence, said)
        self.assertEqual(len(set(map(bare, said))), len(said), f"something said twice: {said}")

    # -- the walk ------------------------------------------------------------------------------

    def walk(self, texts):
        # The page opens (the rest needs it): the focused control is said, once, and no offer
        # of a translation of the page (Chromium's "Translate this page?").
        said = self.start(texts)
        self.assertEqual(len([u for u in said if texts["view button"] in u]), 1, said)
        with self.subTest(row="no translation offered"):
            self.assertEqual([u for u in said if "Translate" in u], [], said)
        # No row for the window's name as Chromium opens it: until the page's first byte has
        # come, the window is Chromium's own, "Untitled" (its name for a window with no page
        # yet), and whether Orca says it (Orca 48 may) is none of the page's doing. The page's
        # title names the window before its focus is said (start waits for that).

        with self.subTest(row="Tab to rod 1's upper button"):
            spoken = " ".join(bare(u) for u in self.tab_to(texts["upper button"].format(rod=1)))
            self.assertIn(deck(texts, True, 0), spoken)

        # Two presses, each said once: the deck as it is now, the rod and its label.
        for n, value in ((1, 5), (2, 10)):
            with self.subTest(row=f"Space, {n} at the beam"):
                sentence = texts["press shown"].format(deck=deck(texts, True, n), rod=1, value=value)
                self.assert_said_once(self.press("space", sentence), sentence)

        with self.subTest(row="where am I, after the presses"):
            # Never a deck of before the presses.
            spoken = self.where_am_i(texts["upper button"].format(rod=1))
            for stale in (0, 1):
                self.assertNotIn(deck(texts, True, stale), spoken)

        with self.subTest(row="Alt+H"):
            self.assert_said_once(self.press(texts["hide"], texts["hidden"]), texts["hidden"])
        with self.subTest(row="Alt+V"):
            self.assert_said_once(self.press(texts["view"], texts["shown"]), texts["shown"])
        with self.subTest(row="Alt+D"):
            sentence = texts["to hex"].format(total="A")
            self.assert_said_once(self.press(texts["hex"], sentence), sentence)

        with self.subTest(row="a practice round"):
            self.practise(texts)

        with self.subTest(row="F2"):
            said = self.press("F2", texts["farewell"])
            self.assertEqual(len([u for u in said if texts["farewell"] in u]), 1, said)
            self.assertEqual(len(set(map(bare, said))), len(said), f"something said twice: {said}")

    def practise(self, texts):
        """A round of level 6 with the keyboard alone: its first task and the answer box as
        the round starts, each right answer with the next task, and at the end the tally and
        the control that takes the focus (Practise again), each said once."""
        s = self.session
        words = PracticeWords(texts["language"])
        # The Practice menu from the menu bar (F10 opens the first menu, the key forward in
        # the language's direction the next), whatever the translator's access keys.
        forward = "Left" if texts["language"] == "ar" else "Right"
        # Each key once Orca has said what the one before it did: till Orca has heard of the
        # focus in a menu, it takes an arrow for its own reading of the page.
        mark = s.mark()
        s.key("F10")
        s.wait_said(mark, [lambda u: words.new_item in u], "Orca to read the File menu's first item")
        s.wait_quiet()
        first = words.caption("Level &1: set a rod, 1 to 9")
        mark = s.mark()
        s.key(forward)
        s.wait_said(mark, [lambda u: bare(u) == first], "Orca to read the Practice menu's first item")
        s.wait_quiet()
        # Level 6 by its access key: the round starts, its first task and the box are said.
        progress = words.text("Task %1 of %2", "1", "10")
        task = words.pattern("Write %1 in hexadecimal.")
        box = words.caption("&Answer:")
        mark = s.mark()
        s.key("6")
        said = s.wait_said(mark, [lambda u: progress in u and task.search(u)], "Orca to say the first task")
        number = int(task.search(said[0]).group(1))
        s.wait_said(mark, [lambda u: box in u], "Orca to say the answer box")
        s.wait_quiet()
        # Nothing said twice but the menu title's state: Orca 48 reports the closed menu's
        # title "collapsed" once as it closes and once more as Chromium settles it, which
        # says nothing of the round.
        said = [u for u in s.said_since(mark) if len(bare(u)) > 1]
        self.assertEqual(len([u for u in said if box in u]), 1, said)
        worded = [u for u in said if bare(u) not in MENU_STATES]
        self.assertEqual(len(set(map(bare, worded))), len(worded), f"something said twice: {said}")
        right = words.text("Right!")
        for index in range(1, 10):
            following = words.text("Task %1 of %2", str(index + 1), "10")
            mark = s.mark()
            s.type_text(format(number, "x"))
            s.key("Return")
            said = s.wait_said(mark, [lambda u: u.startswith(right) and following in u and task.search(u)],
                               f"Orca to say '{right}' and task {index + 1}")
            number = int(task.search(said[0]).group(1))
            s.wait_quiet()
        # The last answer, while Orca is slow (it takes the answer's events only after the page
        # has moved on): the tally, then Practise again, which takes the focus.
        tally = words.tally(10)
        again = words.caption("Practise a&gain")
        mark = s.mark()
        s.type_text(format(number, "x"))
        s.wait_quiet()
        s.key_while_orca_lags("Return", lambda text: tally in text)
        s.wait_said(mark, [lambda u: u.startswith(right) and tally in u], "Orca to say the tally")
        try:
            s.wait_said(mark, [lambda u: bare(u).startswith(again)], f"Orca to say '{again}'")
        finally:
            s.wait_quiet()
        # Each once, and nothing twice (Orca may read out a character of the box as its text
        # changes, as it echoes the keys typed: no sentence of the page's).
        said = [u for u in s.said_since(mark) if len(bare(u)) > 1]
        self.assertEqual(len([u for u in said if again in u]), 1, said)
        self.assertEqual(len([u for u in said if tally in u]), 1, said)
        self.assertEqual(len(set(map(bare, said))), len(said), f"something said twice: {said}")

    def hear(self, texts, language):
        s = self.session
        begin = s.mark()
        try:
            self.walk(texts)
        finally:
            print(f"\nWhat Orca said ({language}):\n  " + "\n  ".join(s.transcript(begin)), flush=True)

    def test_what_the_learner_hears(self):
        self.hear(ENGLISH, "English")

    def test_what_the_learner_hears_in_arabic(self):
        self.hear(ARABIC, "Arabic")


def stop_on_term(signum, frame):  # noqa: ARG001
    """Stopped from outside (run.sh's time bound): what the test started is stopped first."""
    session = getattr(OrcaPageTest, "session", None)
    if session is not None:
        session.stop()
    os._exit(128 + signum)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, stop_on_term)
    sys.exit(run_tests(__doc__))
