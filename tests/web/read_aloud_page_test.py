#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's read aloud with a real voice: Debian's Chromium in a window on Xvfb (a headless
browser lists no voice), speaking through speech-dispatcher with espeak-ng, whose sound goes
to a PulseAudio null sink, all started here and stopped by their ids. The browser lists
speech-dispatcher's voices (the first of them Afrikaans); a page opened with read aloud asked
(#read=1) gives the browser nothing to say before the learner's first key; a round of level 6
played with the keyboard in English and in Arabic is given to the browser task by task as the
strip shows it, in the learner's language with a voice of that language, and speech-dispatcher
receives each of them, in that language; with no voice for Persian, the page says so and gives
the browser nothing to say (read_aloud_page.mjs drives the page).

Usage: read_aloud_page_test.py PAGE.html
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from speech_service import SpeechService  # noqa: E402

PAGE = None


def start_x(folder, processes):
    read_fd, write_fd = os.pipe()
    x = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                          "-noreset"], pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    processes.append(x)
    os.close(write_fd)
    number = b""
    deadline = time.monotonic() + 20
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        chunk = os.read(read_fd, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_fd)
    if not number.strip():
        raise RuntimeError("Xvfb did not start")
    return ":" + number.decode().strip()


class ReadAloudPage(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="korvinel-page-speech-")
        os.chmod(self.dir, 0o700)
        self.processes = []
        self.env = dict(os.environ, HOME=os.path.join(self.dir, "home"), XDG_RUNTIME_DIR=self.dir,
                        XDG_CONFIG_HOME=os.path.join(self.dir, "home", ".config"))
        os.makedirs(self.env["XDG_CONFIG_HOME"])
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env["DISPLAY"] = start_x(self.dir, self.processes)
        self.speech = None

    def tearDown(self):
        if self.speech:
            self.speech.stop()
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(5)
        shutil.rmtree(self.dir, ignore_errors=True)

    def drive(self, languages, without=()):
        self.speech = SpeechService(os.path.join(self.dir, "-".join(languages)), without).start(self.env)
        done = subprocess.run(["node", os.path.join(HERE, "read_aloud_page.mjs"), PAGE, *languages], env=self.env,
                              capture_output=True, text=True, timeout=600, cwd=HERE)
        if done.returncode != 0:
            self.fail(f"read_aloud_page.mjs: {done.stderr[-3000:]}")
        return json.loads(done.stdout.strip().splitlines()[-1])

    def test_a_round_read_aloud_in_english_and_arabic(self):
        report = self.drive(["en", "ar"])
        said = self.speech.said()
        print("speech-dispatcher was asked:", *said, sep="\n  ")
        received = [text for _, _, text in said]
        for language, voice_name in (("en", "English"), ("ar", "Arabic")):
            with self.subTest(language=language):
                page = report[language]
                # Speech-dispatcher's voices, the first of them Afrikaans.
                self.assertGreater(len(page["voices"]), 100)
                self.assertTrue(page["voices"][0]["lang"].startswith("af"), page["voices"][0])
                self.assertTrue(page["on"], page)
                # Nothing before the learner's first key.
                self.assertEqual(page["beforeTouch"], 0)
                utterances = page["utterances"]
                self.assertEqual(len(utterances), 11, utterances)
                self.assertTrue(all(u["touches"] > 0 for u in utterances))
                # As the strip shows it: the feedback, the progress, the task; the tally last.
                for shown, utterance in zip(page["round"], utterances):
                    words = " ".join(w for w in (shown["feedback"], shown.get("progress", ""), shown["task"]) if w)
                    self.assertEqual(utterance["text"], words)
                    self.assertEqual(utterance["lang"], language)
                    self.assertTrue(utterance["voiceLang"].startswith(language), utterance)
                    self.assertIn(voice_name, utterance["voice"])
                # Each received by speech-dispatcher once.
                for utterance in utterances:
                    self.assertEqual(received.count(utterance["text"]), 1, utterance["text"])
        # In the learner's language.
        by_text = {text: language for language, _, text in said}
        for language in ("en", "ar"):
            for utterance in report[language]["utterances"]:
                self.assertTrue((by_text[utterance["text"]] or "").lower().startswith(language),
                                (utterance["text"], by_text[utterance["text"]]))
        # The round's last sentences, heard to their end, reached the sink.
        self.assertGreater(self.speech.sound_seconds(), 1.0)
        print(f"recorded {self.speech.recorded_seconds():.1f} s, {self.speech.sound_seconds():.1f} s of it sound")

    def test_no_voice_for_persian(self):
        report = self.drive(["fa"], without=("fa",))["fa"]
        self.assertFalse(report["on"])
        self.assertIn("فارسی", report["told"])
        self.assertEqual(report["utterances"], [])
        self.assertEqual(self.speech.said(), [])


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    PAGE = os.path.realpath(sys.argv.pop(1))
    sys.exit(0 if unittest.main(exit=False, verbosity=2).result.wasSuccessful() else 1)
