#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind learner hears: Korvinel with the real screen reader, Orca.

The real program and Debian's orca run on a private desktop (atspi_session: Xvfb without
a window manager, a private session bus, the AT-SPI bus and registry). Orca gets its
settings in the session's private directory and a silent speech back-end of the test's
own (silent_speech.py), so that no speech-dispatcher starts and no sound device is
needed. Keys are pressed with xdotool; what Orca decided to say is read from its own
debug log, the lines "SPEECH OUTPUT: '...'".

Usage: orca_test.py PROGRAM
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import atspi_session  # noqa: E402
from atspi_session import Session, SessionError, SessionTestCase, run_tests  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ORCA_WAIT = 60.0  # seconds: the bound on Orca's start and on each wait for its speech

TITLE = atspi_session.TITLE

# What the learner meets in each language: the window's access keys and texts.
ENGLISH = {
    "language": None,
    "hide": "alt+h", "view": "alt+v", "hex": "alt+d", "base": "alt+b", "reset": "alt+r", "exit": "alt+e",
    "upper button": "Rod {rod} upper beads", "lower button": "Rod {rod} lower beads",
    "upper deck": "{n} of 2 upper beads at the beam", "lower deck": "{n} of 5 lower beads at the beam",
    "press shown": "{deck}, rod {rod}: {value}", "back to base": "{said}, Base 10",
    "hidden": "Answers hidden", "shown": "Answers shown",
    "to hex": "Hexadecimal, total {total}", "to base": "Base 10, total {total}",
    "view button": "View Answers", "total": "Total", "farewell": "Good Bye!",
    "help": "Moves one bead worth",
}
GERMAN = dict(ENGLISH, **{
    "language": "de",
    "hide": "alt+v", "view": "alt+z", "hex": "alt+x", "base": "alt+b", "reset": "alt+n", "exit": "alt+e",
    "upper button": "Stange {rod}, obere Kugeln", "lower button": "Stange {rod}, untere Kugeln",
    "upper deck": "{n} von 2 oberen Kugeln am Balken", "lower deck": "{n} von 5 unteren Kugeln am Balken",
    "press shown": "{deck}, Stange {rod}: {value}", "back to base": "{said}, Basis 10",
    "hidden": "Zahlen versteckt", "shown": "Zahlen gezeigt",
    "to hex": "Hexadezimal, Summe {total}", "to base": "Basis 10, Summe {total}",
    "view button": "Zahlen zeigen", "total": "Summe", "farewell": "Tschüss!",
    "help": "Bewegt eine Kugel",
})

# The languages written otherwise, each run once like German: Chinese (access keys as
# Latin letters in brackets) and Arabic (right to left, access keys on Arabic letters,
# pressed as an Arabic keyboard types them).
CHINESE = dict(ENGLISH, **{
    "language": "zh_CN",
    "upper button": "第 {rod} 档上珠", "lower button": "第 {rod} 档下珠",
    "upper deck": "{n} 颗上珠靠梁（共 2 颗）", "lower deck": "{n} 颗下珠靠梁（共 5 颗）",
    "press shown": "{deck}，第 {rod} 档：{value}", "back to base": "{said}，十进制",
    "hidden": "档下的数字已隐藏", "shown": "档下的数字已显示",
    "to hex": "十六进制，总和 {total}", "to base": "十进制，总和 {total}",
    "view button": "显示数字", "total": "总和", "farewell": "再见！",
    "help": "拨动",
})
ARABIC = dict(ENGLISH, **{
    "language": "ar",
    "hide": "alt+Arabic_hah", "view": "alt+Arabic_kaf", "hex": "alt+Arabic_seen", "base": "alt+Arabic_ain",
    "reset": "alt+Arabic_sad", "exit": "alt+Arabic_khah",
    "upper button": "الخرزات العلوية للسلك {rod}", "lower button": "الخرزات السفلية للسلك {rod}",
    "upper deck": "{n} من الخرزتين العلويتين عند العارضة", "lower deck": "{n} من 5 خرزات سفلية عند العارضة",
    "press shown": "{deck}، السلك {rod}: {value}", "back to base": "{said}، عشري",
    "hidden": "الأرقام مخفية", "shown": "الأرقام ظاهرة",
    "to hex": "ست عشري، المجموع {total}", "to base": "عشري، المجموع {total}",
    "view button": "كشف الأرقام", "total": "المجموع", "farewell": "مع السلامة!",
    "help": "يحرّك خرزة",
})
# Hindi and Korean take Latin access keys in brackets, as Chinese does; Russian takes a
# Cyrillic letter of the word, pressed as a Russian keyboard types it. Hindi says one bead in
# the singular ("upper deck, 1"), more in the plural.
HINDI = dict(ENGLISH, **{
    "language": "hi",
    "upper button": "छड़ {rod} के ऊपरी मनके", "lower button": "छड़ {rod} के निचले मनके",
    "upper deck": "2 में से {n} ऊपरी मनके पट्टी पर", "lower deck": "5 में से {n} निचले मनके पट्टी पर",
    "upper deck, 1": "2 में से {n} ऊपरी मनका पट्टी पर", "lower deck, 1": "5 में से {n} निचला मनका पट्टी पर",
    "press shown": "{deck}, छड़ {rod}: {value}", "back to base": "{said}, दशमलव",
    "hidden": "छड़ों के नीचे के अंक छिपे हैं", "shown": "छड़ों के नीचे के अंक दिख रहे हैं",
    "to hex": "आधार 16, योग {total}", "to base": "दशमलव, योग {total}",
    "view button": "अंक दिखाएँ", "total": "योग", "farewell": "फिर मिलेंगे!",
    "help": "मनका खिसकता है",
})
RUSSIAN = dict(ENGLISH, **{
    "language": "ru",
    "hide": "alt+Cyrillic_es", "view": "alt+Cyrillic_pe", "hex": "alt+Cyrillic_o", "base": "alt+Cyrillic_en",
    "reset": "alt+Cyrillic_ze", "exit": "alt+Cyrillic_ve",
    "upper button": "Спица {rod}, верхние костяшки", "lower button": "Спица {rod}, нижние костяшки",
    "upper deck": "{n} из 2 верхних костяшек у перекладины", "lower deck": "{n} из 5 нижних костяшек у перекладины",
    "press shown": "{deck}, спица {rod}: {value}", "back to base": "{said}, Осн. 10",
    "hidden": "Числа скрыты", "shown": "Числа показаны",
    "to hex": "Осн. 16, сумма {total}", "to base": "Осн. 10, сумма {total}",
    "view button": "Показать числа", "total": "Сумма", "farewell": "До свидания!",
    "help": "Передвигает одну костяшку",
})
KOREAN = dict(ENGLISH, **{
    "language": "ko",
    "upper button": "{rod}번 막대 윗알", "lower button": "{rod}번 막대 아래알",
    "upper deck": "윗알 2개 중 {n}개가 가름대에", "lower deck": "아래알 5개 중 {n}개가 가름대에",
    "press shown": "{deck}, {rod}번 막대: {value}", "back to base": "{said}, 10진법",
    "hidden": "막대 아래 숫자 숨김", "shown": "막대 아래 숫자 보임",
    "to hex": "16진법, 합계 {total}", "to base": "10진법, 합계 {total}",
    "view button": "숫자 보기", "total": "합계", "farewell": "안녕히 가세요!",
    "help": "알 하나를 옮깁니다",
})
OTHER_SCRIPTS = {"chinese": CHINESE, "arabic": ARABIC, "hindi": HINDI, "russian": RUSSIAN, "korean": KOREAN}

# What Orca says for a key it echoes; such utterances are not what the program said.
KEY_ECHOES = {"space", "tab", "left alt", "right alt", "alt", "h", "v", "d", "b", "x", "z", "r", "n", "e",
              "return", "enter", "shift", "left shift", "escape", "ح", "ك", "س", "ع", "ص", "خ",
              "с", "п", "о", "н", "з", "в"}

PRESS_WORDS = 14  # a press is answered in one sentence of at most this many words
FOCUS_WORDS = 16  # a bead button taking the focus is said in at most this many words, role included

PRUNED = re.compile(r"EVENT MANAGER: (\d+) events pruned")
# Orca 48 keeps the description it last read of each object for up to two seconds, whatever
# the object says meanwhile, and logs each time it lets go of them; Orca 43 keeps none.
GENERATOR_CACHE_CLEARED = "GENERATOR: Clearing cache."
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:\{.*\}|voice=\S+)?\s*$")


def orca_keeps_descriptions():
    """Whether this Orca keeps the descriptions it read for a while (Orca 48 does)."""
    import importlib.util
    generator = importlib.util.find_spec("orca.generator")
    if generator is None or not generator.origin:
        return False
    with open(generator.origin, encoding="utf-8") as source:
        return GENERATOR_CACHE_CLEARED.split(": ", 1)[1].rstrip(".") in source.read()


def words(text):
    return len(text.split())


def bare(text):
    """An utterance without Orca's closing full stop and surrounding blanks."""
    text = text.strip()
    return text[:-1] if text.endswith(".") and not text.endswith("..") else text


class OrcaLog:
    """Orca's debug log, read as it grows: what Orca said, in order, and how far it is with
    the events it has queued."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = b""  # the start of a line not yet written whole
        self.said = []  # utterances
        self.queued = 0  # object events Orca queued
        self.done = 0  # object events it has taken from its queue, or dropped in a flood of them
        self.generator_clears = 0  # times Orca 48 let go of the descriptions it had read

    def read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                chunk = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return
        *complete, self.partial = (self.partial + chunk).split(b"\n")
        for raw in complete:
            line = raw.decode("utf-8", errors="replace")
            speech = SPEECH.search(line)
            if speech:
                self.said.append(speech.group(1))
            elif "EVENT MANAGER: Queueing" in line:
                self.queued += 1
            elif "EVENT MANAGER: Dequeued" in line:
                self.done += 1
            elif GENERATOR_CACHE_CLEARED in line:
                self.generator_clears += 1
            else:
                pruned = PRUNED.search(line)
                if pruned:
                    self.done += int(pruned.group(1))

    def idle(self):
        """Whether Orca has dealt with every event it queued."""
        return self.queued == self.done


class OrcaSession(Session):
    """A Session with Orca running in it."""

    def __init__(self, program):
        super().__init__(program)
        self.orca = None
        self.log = None
        self.orca_runs = 0
        self.stray_speech_servers = 0

    def start_orca(self):
        """Starts a fresh Orca. (Orca 48 remembers objects it found gone by their address,
        which a later program's objects may take: one Orca per test keeps that memory short.)"""
        self.orca_runs += 1
        prefs = os.path.join(self.workdir, "orca")
        os.makedirs(prefs, exist_ok=True)
        # The test's own settings: the silent speech back-end, no braille, no sounds.
        general = {"speechServerFactory": "silent_speech", "speechFactoryModules": ["silent_speech"],
                   "enableSpeech": True, "enableBraille": False, "enableSound": False}
        with open(os.path.join(prefs, "user-settings.conf"), "w") as settings:
            json.dump({"general": general,
                       "profiles": {"default": dict(general, profile=["Default", "default"])},
                       "pronunciations": {}, "keybindings": {}}, settings, indent=1)
        env = dict(self.env)
        for key, sub in (("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"), ("XDG_CACHE_HOME", "cache"),
                         ("XDG_STATE_HOME", "state")):
            env[key] = os.path.join(self.workdir, sub)
            os.makedirs(env[key], exist_ok=True)
        env["AT_SPI_BUS_ADDRESS"] = self.a11y_address
        env["PYTHONPATH"] = HERE
        env["PYTHONDONTWRITEBYTECODE"] = "1"
        env["GSETTINGS_BACKEND"] = "memory"
        env["LANG"] = env["LC_ALL"] = "C.UTF-8"  # Orca's own words in English, whatever the program speaks
        env.pop("LANGUAGE", None)
        # Orca refuses to start beside another Orca of the same user (a desktop's, or another
        # test's), which it looks for with pgrep. This Orca is alone on its private desktop.
        shims = os.path.join(self.workdir, "bin")
        os.makedirs(shims, exist_ok=True)
        with open(os.path.join(shims, "pgrep"), "w") as shim:
            shim.write("#!/bin/sh\n# No other Orca on this private desktop.\nexit 1\n")
        os.chmod(os.path.join(shims, "pgrep"), 0o755)
        env["PATH"] = shims + os.pathsep + env.get("PATH", "/usr/bin:/bin")
        log_path = os.path.join(self.workdir, f"orca-debug-{self.orca_runs}.log")
        self.log = OrcaLog(log_path)
        self.orca_output = open(os.path.join(self.workdir, f"orca-output-{self.orca_runs}.txt"), "w")
        self.orca = subprocess.Popen(["orca", "--user-prefs", prefs, "--debug-file", log_path], env=env,
                                     stdout=self.orca_output, stderr=subprocess.STDOUT)
        self.processes.append(("orca", self.orca))
        self.wait_orca(lambda: self.orca.poll() is None and self.log.said, "Orca to start speaking")

    def wait_orca(self, predicate, what, timeout=ORCA_WAIT):
        deadline = time.monotonic() + timeout
        while True:
            self.log.read()
            self.pump()
            value = predicate()
            if value:
                return value
            if self.orca.poll() is not None:
                raise SessionError(f"Orca ended while waiting for {what}: {self.orca_tail()}")
            if time.monotonic() >= deadline:
                raise SessionError(f"timed out waiting for {what}; the last Orca said: {self.log.said[-12:]}")
            time.sleep(0.05)

    def orca_tail(self):
        try:
            with open(os.path.join(self.workdir, f"orca-output-{self.orca_runs}.txt")) as output:
                return output.read()[-2000:]
        except OSError:
            return ""

    def stop_orca(self):
        orca, self.orca = self.orca, None
        if orca is None:
            return
        if orca.poll() is None:
            # Orca shuts down on SIGTERM once its main loop wakes; a key wakes it.
            orca.send_signal(signal.SIGTERM)
            self._xdotool("key", "shift", check=False)
            try:
                orca.wait(timeout=20)
            except subprocess.TimeoutExpired:
                orca.kill()
                orca.wait(timeout=10)
        self.processes = [(name, p) for name, p in self.processes if p is not orca]
        self.orca_output.close()
        self.stray_speech_servers += self._stop_speech_servers()
        # For a look at everything Orca logged: KORVINEL_ORCA_LOG=<file> keeps a copy of each run.
        keep = os.environ.get("KORVINEL_ORCA_LOG")
        if keep and os.path.exists(self.log.path):
            shutil.copyfile(self.log.path, f"{keep}.{self.orca_runs}")

    def stop(self):
        self.stop_program()
        try:
            self.stop_orca()
        finally:
            super().stop()

    def _stop_speech_servers(self):
        """Stops any speech-dispatcher started from this session (its runtime directory is
        the session's), by id; returns how many there were."""
        found = 0
        marker = f"XDG_RUNTIME_DIR={self.workdir}".encode()
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/comm") as comm:
                    name = comm.read().strip()
                if not name.startswith(("speech-dispatch", "sd_")):
                    continue
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    if marker not in environ.read().split(b"\0"):
                        continue
                found += 1
                os.kill(int(entry), signal.SIGTERM)
            except (OSError, ValueError):
                continue
        return found

    # -- the program and what Orca says of it ---------------------------------------------------

    def start_program_in(self, language):
        if language:
            self.env["LANGUAGE"] = language
        else:
            self.env.pop("LANGUAGE", None)
        try:
            return self.start_program()
        finally:
            self.env.pop("LANGUAGE", None)

    def mark(self):
        """A point in what Orca said, to read what it says after it."""
        self.log.read()
        return len(self.log.said)

    def said_since(self, mark, echoes=False):
        self.log.read()
        return [u for u in self.log.said[mark:] if echoes or bare(u) not in KEY_ECHOES]

    def wait_said(self, mark, expected, what=None):
        """Waits until Orca has said each of `expected` (predicates or exact texts, without
        the closing full stop) after `mark`, in this order; returns the utterances matched."""
        expected = [e if callable(e) else (lambda u, e=e: bare(u) == e) for e in expected]

        def found():
            matched = []
            position = mark
            for predicate in expected:
                while position < len(self.log.said) and not predicate(self.log.said[position]):
                    position += 1
                if position == len(self.log.said):
                    return None
                matched.append(self.log.said[position])
                position += 1
            return matched

        return self.wait_orca(found, what or f"Orca to say {expected}")

    def wait_quiet(self):
        """Waits until Orca has dealt with every event it has queued."""
        self.wait_orca(self.log.idle, "Orca to empty its event queue")

    def transcript(self, mark=0):
        self.log.read()
        return list(self.log.said[mark:])


class OrcaTestCase(SessionTestCase):
    """Tests that share a private desktop; each test has an Orca of its own."""

    @classmethod
    def setUpClass(cls):
        cls.session = OrcaSession(atspi_session.PROGRAM).start()

    def setUp(self):
        self.session.start_orca()

    def tearDown(self):
        self.session.stop_program()
        self.session.stop_orca()
        # Nothing was spoken for real: the silent back-end was used and no speech server ran.
        self.assertEqual(self.session.stray_speech_servers, 0, "speech-dispatcher processes were started")

    def where_am_i(self, name):
        """Asks Orca where the focus is (keypad Enter, the desktop layout's key for it);
        returns all that Orca said, once it says the focused control's name."""
        s = self.session
        # As a learner who has heard the last sentence out: Orca 48 reads the description it
        # read less than two seconds before from its own short-lived copy, whatever the
        # button said since; once it has let go of that copy it reads the button anew.
        clears = s.log.generator_clears
        if orca_keeps_descriptions():
            s.wait_orca(lambda: s.log.generator_clears > clears, "Orca to let go of the descriptions it read")
        mark = s.mark()
        s.key("KP_Enter")
        s.wait_said(mark, [lambda u: name in u], f"Orca's where am I to name {name}")
        s.wait_quiet()
        return " ".join(bare(u) for u in s.said_since(mark))


def deck(texts, upper, n):
    kind = "upper deck" if upper else "lower deck"
    return texts.get(f"{kind}, {n}", texts[kind]).format(n=n)


class OrcaTest(OrcaTestCase):
    def start(self, texts):
        s = self.session
        mark = s.mark()
        s.start_program_in(texts["language"])
        s.focus_window(s.window)
        started = s.wait_said(mark, [lambda u: TITLE in u, lambda u: texts["view button"] in u],
                              "Orca to read the new window and its focus")
        s.wait_quiet()
        return started

    def tab_to(self, name, key="Tab", limit=40):
        s = self.session
        for _ in range(limit):
            mark = s.mark()
            s.key(key)
            said = s.wait_said(mark, [lambda u: bool(bare(u)) and bare(u) not in KEY_ECHOES],
                               f"Orca to read the focus after {key}")
            s.wait_quiet()
            said = s.said_since(mark)
            if any(bare(u).startswith(name) for u in said):
                return said
        self.fail(f"{key} never reached {name}; said: {s.transcript()[-60:]}")

    def press(self, key, expected):
        """Presses key and waits for Orca to say `expected` after it; returns all that Orca
        said after the key, key echoes left out, once it has dealt with everything."""
        s = self.session
        mark = s.mark()
        s.key(key)
        s.wait_said(mark, [expected], f"Orca to say '{expected}' after {key}")
        s.wait_quiet()
        return s.said_since(mark)

    def assert_one_short_sentence(self, said, expected):
        self.assertEqual([bare(u) for u in said], [expected], "one sentence for one key")
        self.assertLessEqual(words(expected), PRESS_WORDS, expected)

    # -- the learner's walk through the window, every row of the table ------------------------

    def walk(self, texts, transcript):
        """The table's rows, in the learner's order: start, Tab to rod 1's upper button,
        three presses and one on a lower button, Hide and View, both modes, the box, Reset
        and Exit. Each row is checked on its own; `transcript` gets all that Orca said."""
        s = self.session
        begin = s.mark()
        try:
            self._walk(texts)
        finally:
            transcript.extend(s.transcript(begin))

    def _walk(self, texts):
        s = self.session
        with self.subTest(row="starts the program"):
            self.start(texts)

        with self.subTest(row="Tab to rod 1's upper button"):
            # Its name, role and deck, short; the longer help is left to the tooltip.
            focus = self.tab_to(texts["upper button"].format(rod=1))
            spoken = " ".join(bare(u) for u in focus)
            self.assertIn(deck(texts, True, 0), spoken)
            self.assertNotIn(texts["help"], spoken)
            self.assertLessEqual(words(spoken), FOCUS_WORDS, spoken)

        # Three presses of the same button, each said with its own new state and the rod's label.
        for press, (n, value) in enumerate(((1, 5), (2, 10), (1, 5)), start=1):
            with self.subTest(row=f"Space on it, press {press}"):
                sentence = texts["press shown"].format(deck=deck(texts, True, n), rod=1, value=value)
                self.assert_one_short_sentence(self.press("space", sentence), sentence)

        with self.subTest(row="where am I, after the presses"):
            # Orca's where-am-I (keypad Enter) reads the button and its deck as it is now.
            spoken = self.where_am_i(texts["upper button"].format(rod=1))
            self.assertIn(deck(texts, True, 1), spoken)

        with self.subTest(row="Space on a lower button"):
            # The deck and the rod's label, both decks in it.
            self.tab_to(texts["lower button"].format(rod=1))
            sentence = texts["press shown"].format(deck=deck(texts, False, 1), rod=1, value=6)
            self.assert_one_short_sentence(self.press("space", sentence), sentence)

        with self.subTest(row="Alt+H"):
            self.assert_one_short_sentence(self.press(texts["hide"], texts["hidden"]), texts["hidden"])
        with self.subTest(row="Space while hidden"):
            sentence = deck(texts, False, 2)
            self.assert_one_short_sentence(self.press("space", sentence), sentence)
        with self.subTest(row="Alt+V"):
            self.assert_one_short_sentence(self.press(texts["view"], texts["shown"]), texts["shown"])
        # Rod 1 reads 7, the only rod that is not 0: the total is 7.
        with self.subTest(row="Alt+D"):
            sentence = texts["to hex"].format(total="7")
            self.assert_one_short_sentence(self.press(texts["hex"], sentence), sentence)
        with self.subTest(row="Alt+B"):
            sentence = texts["to base"].format(total="7")
            self.assert_one_short_sentence(self.press(texts["base"], sentence), sentence)
        with self.subTest(row="Space in hexadecimal mode"):
            # A press in hexadecimal mode says the mode it returns to.
            self.press(texts["hex"], texts["to hex"].format(total="7"))
            sentence = texts["back to base"].format(
                said=texts["press shown"].format(deck=deck(texts, False, 3), rod=1, value=8))
            self.assert_one_short_sentence(self.press("space", sentence), sentence)

        with self.subTest(row="Tab into the box"):
            # "Total" and its number.
            focus = self.tab_to(texts["total"])
            self.assertTrue(any("8" in u for u in focus), f"the box's number in {focus}")

        with self.subTest(row="Alt+R"):
            # The new frame, the focus on View Answers.
            old = s.window
            mark = s.mark()
            s.key(texts["reset"])
            s.wait_said(mark, [lambda u: TITLE in u, lambda u: texts["view button"] in u], "the new frame")
            s.window = s.wait_for_new_window({old})
            s.wait_quiet()

        with self.subTest(row="Alt+E"):
            # The farewell is read as the box appears.
            mark = s.mark()
            s.key(texts["exit"])
            try:
                s.wait_said(mark, [lambda u: texts["farewell"] in u], "the farewell")
                s.wait_quiet()
            finally:
                box = s.wait_for_new_window(set(), name="Korvinel")
                s.focus_window(box)
                s.key("Return")
                s.wait(lambda: not s.program_running(), "the program to end after the farewell")

    def test_what_the_learner_hears(self):
        transcript = []
        try:
            self.walk(ENGLISH, transcript)
        finally:
            print("\nWhat Orca said:\n  " + "\n  ".join(transcript), flush=True)

    def test_what_the_learner_hears_in_german(self):
        transcript = []
        try:
            self.walk(GERMAN, transcript)
        finally:
            print("\nWhat Orca said (German):\n  " + "\n  ".join(transcript), flush=True)

    def test_what_the_learner_hears_in_chinese(self):
        self.hear_in("chinese")

    def test_what_the_learner_hears_in_arabic(self):
        self.hear_in("arabic")

    def test_what_the_learner_hears_in_hindi(self):
        self.hear_in("hindi")

    def test_what_the_learner_hears_in_russian(self):
        self.hear_in("russian")

    def test_what_the_learner_hears_in_korean(self):
        self.hear_in("korean")

    def hear_in(self, language):
        transcript = []
        try:
            self.walk(OTHER_SCRIPTS[language], transcript)
        finally:
            print(f"\nWhat Orca said ({language}):\n  " + "\n  ".join(transcript), flush=True)

    # -- where am I: the deck as it is now -----------------------------------------------------

    def where_am_i_after_two_presses(self, texts):
        """Two presses on rod 1's lower button, each said once and in one sentence; then
        Orca's where am I gives the deck as it is now."""
        self.start(texts)
        button = texts["lower button"].format(rod=1)
        self.tab_to(button)
        for n in (1, 2):
            sentence = texts["press shown"].format(deck=deck(texts, False, n), rod=1, value=n)
            said = self.press("space", sentence)
            # The sentence alone: the deck is not read a second time, nor cut short.
            self.assert_one_short_sentence(said, sentence)
        spoken = self.where_am_i(button)
        self.assertIn(deck(texts, False, 2), spoken)
        for stale in (0, 1):
            self.assertNotIn(deck(texts, False, stale), spoken)
        # Asking changes nothing: a third press is said as ever.
        sentence = texts["press shown"].format(deck=deck(texts, False, 3), rod=1, value=3)
        self.assert_one_short_sentence(self.press("space", sentence), sentence)
        self.assertIn(deck(texts, False, 3), self.where_am_i(button))
        return spoken

    def check_where_am_i(self, texts):
        begin = self.session.mark()
        try:
            self.where_am_i_after_two_presses(texts)
        finally:
            print(f"\nWhat Orca said ({texts['language'] or 'en'}):\n  "
                  + "\n  ".join(self.session.transcript(begin)), flush=True)

    # One language per test: one Orca per test (see start_orca).
    def test_where_am_i_gives_the_deck_as_it_is_now(self):
        self.check_where_am_i(ENGLISH)

    def test_where_am_i_gives_the_deck_as_it_is_now_in_german(self):
        self.check_where_am_i(GERMAN)

    # -- nothing gives the answers away while they are hidden -------------------------------

    def test_nothing_said_gives_a_value_away_while_hidden(self):
        s = self.session
        self.start(ENGLISH)
        self.tab_to("Rod 2 lower beads")
        self.press("alt+h", "Answers hidden")
        hidden = s.mark()
        # Presses on both decks of rod 2, past 10 so that the hexadecimal label would differ;
        # a mode switch each way; and a press that takes the frame back from hexadecimal.
        for n in (1, 2, 3):
            self.press("space", deck(ENGLISH, False, n))
        self.tab_to("Rod 2 upper beads", "shift+Tab")
        self.press("space", deck(ENGLISH, True, 1))
        self.press("space", deck(ENGLISH, True, 2))
        self.press("alt+d", "Hexadecimal, total D")  # rod 2 holds 13, the only rod that is not 0
        self.press("space", ENGLISH["back to base"].format(said=deck(ENGLISH, True, 1)))
        said = s.said_since(hidden, echoes=True)
        self.press("alt+v", "Answers shown")
        # A rod's label by its name, a rod with its value, or a label's value alone (decimal,
        # or hexadecimal in capitals: Orca echoes the letter keys in small letters).
        rod_value = re.compile(r"\brod \d+\s*:|^rod \d+$|^rod \d+ label", re.IGNORECASE)
        bare_value = re.compile(r"^([0-9]{1,2}|[A-F])$")
        leaks = [u for u in said if rod_value.search(bare(u)) or bare_value.search(bare(u))]
        self.assertEqual(leaks, [], f"said while the answers were hidden: {said}")
        # And once shown again, the press says the rod's label.
        self.press("space", "0 of 2 upper beads at the beam, rod 2: 3")

    # -- access keys leave the focus where it was -------------------------------------------------

    def test_access_keys_leave_the_focus_on_the_bead_button(self):
        s = self.session
        self.start(ENGLISH)
        self.tab_to("Rod 1 upper beads")
        count = 0  # clicks on rod 1's upper button so far
        answers = "shown"

        def space_on_the_bead_button():
            # Space reaches the bead button only while the focus is still on it.
            nonlocal count
            count += 1
            n = min(count % 4, 4 - count % 4)
            said = deck(ENGLISH, True, n)
            if answers == "shown":
                said = ENGLISH["press shown"].format(deck=said, rod=1, value=5 * n)
            return said

        total = lambda: str(5 * min(count % 4, 4 - count % 4))  # noqa: E731
        for round_ in range(10):
            with self.subTest(round=round_ + 1):
                steps = [("alt+h", lambda: "Answers hidden"), ("space", None),
                         ("alt+v", lambda: "Answers shown"), ("space", None),
                         ("alt+d", lambda: f"Hexadecimal, total {int(total()):X}"), ("space", None),
                         ("alt+d", lambda: f"Hexadecimal, total {int(total()):X}"),
                         ("alt+b", lambda: f"Base 10, total {total()}"), ("space", None)]
                mode_hex = False
                for key, expected in steps:
                    if key == "alt+h":
                        answers = "hidden"
                    elif key == "alt+v":
                        answers = "shown"
                    if expected is None:
                        sentence = space_on_the_bead_button()
                        if mode_hex:
                            sentence = ENGLISH["back to base"].format(said=sentence)
                        mode_hex = False
                    else:
                        sentence = expected()
                        mode_hex = key == "alt+d"
                    said = self.press(key, sentence)
                    self.assertEqual([bare(u) for u in said], [sentence], f"after {key}")
                    self.assertEqual(s.focused_name(), "Rod 1 upper beads", f"the focus after {key}")


if __name__ == "__main__":
    sys.exit(run_tests(__doc__))
