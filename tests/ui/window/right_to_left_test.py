#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Arabic, Urdu and Persian from right to left, the counting frame as in English, rod 1 at
the right: the real program on a private desktop (atspi_session), once in English and once
in each of them (LANGUAGE=ar, ur, fa).

The menu bar's File entry stands at the right in each; every bead button, rod label and
the box stand where English has them (AT-SPI extents), the frame's picture is the same
pixel for pixel (rods, beads, labels), a click on rod 1's upper button changes the
rightmost label, and the box's number after HexaDecimal reads as in English.

Usage: right_to_left_test.py PROGRAM
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import atspi_session  # noqa: E402
from atspi_session import SessionTestCase, run_tests  # noqa: E402
from sound_session import XInput  # noqa: E402

# What the test looks for in each language: names as a screen reader hears them.
LANGUAGES = {
    "en": {"upper": "Rod {rod} upper beads", "hex": "HexaDecimal", "total": "Total", "frame": "Counting frame"},
    "ar": {"upper": "الخرزات العلوية للسلك {rod}", "hex": "ست عشري", "total": "المجموع", "frame": "المعداد"},
    "ur": {"upper": "سلاخ {rod} کے اوپر والے منکے", "hex": "اساس 16", "total": "مجموعہ", "frame": "گنتارا"},
    "fa": {"upper": "مهره‌های بالای میله {rod}", "hex": "مبنای 16", "total": "جمع", "frame": "چرتکه"},
}
RIGHT_TO_LEFT = ("ar", "ur", "fa")
FRAME_WIDTH = 536  # pixels: the counting frame and its labels, left of the right-hand column (8040 twips)
CLIENT_HEIGHT = 434


class RightToLeftTest(SessionTestCase):
    def start_in(self, language):
        s = self.session
        if language == "en":
            s.env.pop("LANGUAGE", None)
        else:
            s.env["LANGUAGE"] = language
        try:
            s.start_program()
        finally:
            s.env.pop("LANGUAGE", None)
        s.focus_window(s.window)
        return LANGUAGES[language]

    def extents(self, node):
        box = node.get_extents(self.session.Atspi.CoordType.WINDOW)
        return (box.x, box.y, box.width, box.height)

    def layout(self, texts):
        """Where everything of the frame stands, by place: bead buttons and rod labels in
        rod order (rod 1 first), the box, the frame; and the menu's title."""
        s = self.session
        role = s.role("push button")
        frame = s.by_name(texts["frame"])
        labels = [self.extents(frame.get_child_at_index(rod)) for rod in range(15)]
        buttons = [self.extents(s.by_name(texts["upper"].format(rod=rod), role)) for rod in range(1, 16)]
        box = self.extents(s.by_name(texts["total"], s.role("text")))
        bar = s.find(lambda n: n.get_role() == s.Atspi.Role.MENU_BAR, "the menu bar")
        menu = s.wait(lambda: bar.get_child_at_index(0), "the File menu's title")
        return {"labels": labels, "upper buttons": buttons, "box": box, "frame": self.extents(frame),
                "menu": self.extents(menu), "window": self.extents(s.app.get_child_at_index(0))}

    def picture(self, frame):
        """The counting frame's pixels, once two reads a moment apart agree."""
        s = self.session
        x, y = frame[0], frame[1]
        last = None
        deadline = time.monotonic() + atspi_session.WAIT
        while time.monotonic() < deadline:
            s.pump()
            now = self.x.read(s.window, (x, y, FRAME_WIDTH, CLIENT_HEIGHT))
            if now is not None and now == last:
                return now
            last = now
            time.sleep(0.3)
        self.fail("the frame's picture never settled")

    def walk(self, language):
        """Starts the program, reads its layout and picture, clicks rod 1's upper button
        (the rightmost rod: 5) and then HexaDecimal; returns what it saw."""
        s = self.session
        texts = self.start_in(language)
        seen = self.layout(texts)
        s.move_pointer_away()
        seen["picture at rest"] = self.picture(seen["frame"])
        s.click(s.by_name(texts["upper"].format(rod=1), s.role("push button")))
        frame = s.by_name(texts["frame"])
        s.wait(lambda: s.text_of(frame.get_child_at_index(0)) == "5", "the rightmost label to read 5")
        seen["labels after the click"] = [s.text_of(frame.get_child_at_index(rod)) for rod in range(15)]
        s.move_pointer_away()
        seen["picture after the click"] = self.picture(seen["frame"])
        box = s.by_name(texts["total"], s.role("text"))
        s.click(s.by_name(texts["hex"], s.role("push button")))
        s.wait(lambda: s.text_of(box) == "5", "the box's number in hexadecimal")
        s.click(s.by_name(texts["upper"].format(rod=2), s.role("push button")))  # rod 2: 5, the total 10
        s.wait(lambda: s.text_of(box) == "10", "the total 10")
        s.click(s.by_name(texts["hex"], s.role("push button")))
        s.wait(lambda: s.text_of(box) == "A", "the box's number in hexadecimal")
        seen["box after HexaDecimal"] = s.text_of(box)
        s.stop_program()
        return seen

    def test_right_to_left_mirrors_the_menu_but_not_the_frame(self):
        self.x = XInput(self.session.env["DISPLAY"])
        try:
            english = self.walk("en")
            for language in RIGHT_TO_LEFT:
                with self.subTest(language=language):
                    self.check_against_english(english, self.walk(language))
        finally:
            self.x.close()

    def check_against_english(self, english, mirrored):
        width = english["window"][2]
        self.assertEqual(mirrored["window"][2], width)
        # The menu's title: at the left in English, at the right from right to left.
        self.assertLess(english["menu"][0] + english["menu"][2], width // 2, english["menu"])
        self.assertGreater(mirrored["menu"][0], width // 2, mirrored["menu"])
        self.assertLessEqual(mirrored["menu"][0] + mirrored["menu"][2], width)
        # Every rod, bead button, label and the box where English has them; rod 1 rightmost.
        for part in ("upper buttons", "labels", "box"):
            with self.subTest(part=part):
                self.assertEqual(mirrored[part], english[part])
        self.assertEqual(mirrored["upper buttons"][0][0], max(b[0] for b in mirrored["upper buttons"]))
        self.assertEqual(mirrored["labels"][0][0], max(label[0] for label in mirrored["labels"]))
        # The frame's picture, rods, beads and labels, the same pixel for pixel.
        self.assertTrue(mirrored["picture at rest"] == english["picture at rest"], "the frame at rest differs")
        self.assertTrue(mirrored["picture after the click"] == english["picture after the click"],
                        "the frame after the click differs")
        self.assertNotEqual(english["picture after the click"], english["picture at rest"])
        # The click changed the rightmost label alone.
        self.assertEqual(mirrored["labels after the click"], ["5"] + ["0"] * 14)
        self.assertEqual(english["labels after the click"], ["5"] + ["0"] * 14)
        self.assertEqual(mirrored["box after HexaDecimal"], english["box after HexaDecimal"])

if __name__ == "__main__":
    sys.exit(run_tests(__doc__))
