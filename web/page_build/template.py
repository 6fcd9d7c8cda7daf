# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the page is made of: its parts inlined, allowed by their hashes and carried packed,
and the template of its own file, which the page fills back to save itself byte for byte."""
import base64
import hashlib
import re
import sys
import zlib


def sha256(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def packed(data):
    """Bytes as a data block carries them: compressed (zlib's deflate, the format a browser's
    DecompressionStream("deflate") reads), then base64."""
    return base64.b64encode(zlib.compress(data, 9)).decode()


def inline_safe(text, what):
    if re.search(r"</(script|style)", text, re.IGNORECASE):
        sys.exit(f"make_page.py: {what} holds a closing tag and cannot be inlined")
    return text


# The page's raw-text elements (HTML's <script> and <style>), whose texts the page reads
# back from itself exactly (textContent); each has an id.
RAW_TEXT = re.compile(r"(<(script|style)\b[^>]*>)(.*?)(</\2>)", re.DOTALL | re.IGNORECASE)
TASKS_META = '<meta name="korvinel-tasks" content="'


def page_template(page):
    """Everything of `page` outside the texts of its scripts and its style: {"pieces": the
    markup between them, "ids": the id of each, in order}. The page puts it back together as
    pieces[0] + text of ids[0] + pieces[1] + ... + pieces[-1]."""
    pieces, ids, at = [], [], 0
    for element in RAW_TEXT.finditer(page):
        found = re.search(r'\bid="([^"]+)"', element.group(1))
        if not found:
            sys.exit(f"make_page.py: page.html's {element.group(1)} needs an id, for the page to read its text back")
        pieces.append(page[at:element.start(3)])
        ids.append(found.group(1))
        at = element.end(3)
    pieces.append(page[at:])
    if len(set(ids)) != len(ids):
        sys.exit(f"make_page.py: page.html's scripts and style need ids of their own: {ids}")
    return {"pieces": pieces, "ids": ids}


def assembled(template, texts):
    out = [template["pieces"][0]]
    for element_id, piece in zip(template["ids"], template["pieces"][1:]):
        out += [texts[element_id], piece]
    return "".join(out)
