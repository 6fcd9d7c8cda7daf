# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's texts: every language's translations read from its .ts file, and the
layout with the captions' forms from the core's tool, which is handed every text."""
import json
import subprocess
import sys
import xml.etree.ElementTree as ET


def texts_of(ts_file):
    """(the language, {"dir", "texts": by key}, the numbers of plural forms its texts have)."""
    root = ET.parse(ts_file).getroot()
    language = root.get("language")
    texts = {}
    direction = "ltr"
    forms_seen = set()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            comment = message.findtext("comment")
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            if name == "QGuiApplication" and source == "QT_LAYOUT_DIRECTION":
                direction = "rtl" if (translation.text or "").strip() == "RTL" else "ltr"
                continue
            key = "\u0004".join([name, source] + ([comment] if comment else []))
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.findall("numerusform")]
                forms_seen.add(len(forms))
                texts[key] = forms
            else:
                texts[key] = translation.text or ""
    return language, {"dir": direction, "texts": texts}, forms_seen


def layout_of(tool, languages, texts):
    """The layout's JSON from the core's tool, which is given the translations and every text
    (each ended by a NUL) to read the captions of."""
    if any("\0" in text for text in texts):
        sys.exit("make_page.py: a translation holds a NUL")
    made = subprocess.run(tool + sorted(languages), input="".join(text + "\0" for text in sorted(texts)).encode(),
                          capture_output=True, timeout=120)
    if made.returncode != 0:
        sys.exit(f"make_page.py: the layout's tool failed:\n{made.stderr.decode(errors='replace')}")
    return json.loads(made.stdout)


def with_captions(texts, captions):
    """The caption forms of `texts` (a list by key) that `captions` (by text) has, by index."""
    return {str(index): captions[text] for index, text in enumerate(texts) if isinstance(text, str) and text in captions}
