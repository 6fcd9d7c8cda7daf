#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the one self-contained page, korvinel.html: the template page.html with its style
(page.css), the compiled core (emscripten's script, and its WebAssembly, which the page
compiles itself), the page's own script (page.js, with its parts from page/), the window's
layout (made by the core's tables), the icon (from the program's XPM, as a PNG) and every
language's texts (from translations/*.ts) inside it, and a Content-Security-Policy that
allows exactly these inline parts and nothing else. The WebAssembly and the data (the
layout and the texts, as JSON) are carried compressed, each in a data block (deflate, then
base64), which unpack.js unpacks: the page is a third smaller, and read that much sooner.

The page also carries Debian's QR code library (node-qrcode-generator, MIT licence, its
header kept; its other comments left out), which draws the link of a teacher's task list, and the template of its own
file: everything outside its scripts and its style, whose texts the page reads back from
itself, so that it can save a copy of its own file, byte for byte, with a task list in it.

usage: make_page.py --core CORE.js --core-wasm CORE.wasm --layout-tool NODE LAYOUT.js --source WEB_DIR --icon ICON.xpm
                    [--qrcode QRCODE.js] --out PAGE.html TS_FILE...
"""
import argparse
import base64
import hashlib
import json
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zlib
from pathlib import Path

# Qt Linguist's plural rules, by the number of forms a language's .ts file has and the
# page's name for the rule (page/texts.js: PLURAL_RULES).
PLURAL_RULES = {
    "one": 1, "english": 2, "french": 2, "russian": 3, "arabic": 6,
}
LANGUAGE_RULES = {
    "ar": "arabic", "bn": "english", "de": "english", "es": "english", "fa": "one",
    "fr": "french", "hi": "english", "id": "one", "ja": "one", "ko": "one",
    "pt_BR": "french", "ru": "russian", "th": "one", "tr": "one", "ur": "english",
    "vi": "one", "zh_CN": "one", "zh_TW": "one",
}


def texts_of(ts_file):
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
    rule = LANGUAGE_RULES.get(language)
    if rule is None:
        sys.exit(f"make_page.py: {ts_file}: no plural rule known for {language}: add it to LANGUAGE_RULES")
    if forms_seen and forms_seen != {PLURAL_RULES[rule]}:
        sys.exit(f"make_page.py: {ts_file}: {sorted(forms_seen)} plural forms, the {rule} rule has {PLURAL_RULES[rule]}")
    return language, {"dir": direction, "plural": rule, "texts": texts}


def png_of_xpm(xpm_file):
    text = Path(xpm_file).read_text()
    rows = re.findall(r'"([^"]*)"', text)
    width, height, colours, chars = map(int, rows[0].split()[:4])
    palette = {}
    for row in rows[1:1 + colours]:
        key, rest = row[:chars], row[chars:]
        value = re.search(r"c\s+#([0-9A-Fa-f]{6})", rest).group(1)
        palette[key] = bytes.fromhex(value)
    raw = b"".join(
        b"\0" + b"".join(palette[row[x * chars:(x + 1) * chars]] for x in range(width))
        for row in rows[1 + colours:1 + colours + height])

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# The parts of the page's script, one file for each concern, in the order they are put into
# page.js's one function, whose scope they share. The order matters where parts add handlers
# of one event to the document, which run in the order added: the menus' handler of a press
# outside an open menu, which stops the press, after the sound's and the bead buttons' note
# of it; the farewell's handlers of clicks and of the focus after the menus'. A new concern
# gets a file of its own, listed here.
PAGE_PARTS = [
    "texts.js", "sound.js", "core.js", "window.js", "presses.js", "menus.js", "practice.js", "tasks.js",
    "farewell.js", "keys.js", "fit.js", "start.js",
]
PARTS_MARKER = "  // {{PARTS}}\n"
PART_HEADER = re.compile(r"// SPDX-FileCopyrightText: .*\n// SPDX-License-Identifier: .*\n\n(?://.*\n)+\n")


def page_script(source):
    """page.js with its parts in place of its marker, each without its header (the licence and
    the opening comment, which say nothing the page needs), a blank line between them."""
    listed = set(PAGE_PARTS)
    found = {path.name for path in (source / "page").glob("*.js")}
    for name in sorted(found - listed):
        sys.exit(f"make_page.py: page/{name} is not in PAGE_PARTS: list it where it belongs")
    for name in sorted(listed - found):
        sys.exit(f"make_page.py: PAGE_PARTS names page/{name}, which is not there")
    bodies = []
    for name in PAGE_PARTS:
        text = (source / "page" / name).read_text()
        header = PART_HEADER.match(text)
        if not header:
            sys.exit(f"make_page.py: page/{name} must open with its licence and a comment, each followed by a blank line")
        bodies.append(text[header.end():].lstrip("\n"))
    script = (source / "page.js").read_text()
    if script.count(PARTS_MARKER) != 1:
        sys.exit(f"make_page.py: page.js must hold {PARTS_MARKER.strip()} once, on a line of its own")
    head, marker, tail = script.partition(PARTS_MARKER)
    return head + without_comment_lines("\n".join(bodies)) + tail


def without_comment_lines(code):
    """The parts' code without the lines that are only a comment ("// ...") or blank, which
    the page need not carry (a quarter of the script). A line inside a string written over
    several lines (between backticks) is the string's own and stays as it is."""
    kept = []
    in_template = False
    for line in code.split("\n"):
        stripped = line.strip()
        if in_template or (stripped and not stripped.startswith("//")):
            kept.append(line)
        if len(re.findall(r"(?<!\\)`", line)) % 2 == 1:
            in_template = not in_template
    if in_template:
        sys.exit("make_page.py: a string between backticks in page/ is not closed")
    return "\n".join(kept) + "\n"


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


# Where Debian's node-qrcode-generator puts its script.
QRCODE_JS = "/usr/share/nodejs/qrcode-generator/qrcode.js"


def qrcode_library(path):
    """The QR code library's script as Debian ships it: its licence header (the comment lines
    it opens with) whole, then its code, line for line, without its other comments, its
    indentation and its blank lines (a third of the file, which the page need not carry).
    The library writes no string over several lines, so no line's text changes but for the
    blanks that begin it."""
    try:
        text = Path(path).read_text()
    except OSError as error:
        sys.exit(f"make_page.py: the QR code library {path} cannot be read ({error.strerror}): install Debian's "
                 "package node-qrcode-generator (./build.sh web does), or name its qrcode.js with --qrcode")
    lines = text.split("\n")
    header = 0
    while header < len(lines) and lines[header].startswith("//"):
        header += 1
    if "Licensed under the MIT license" not in "\n".join(lines[:header]) or "var qrcode = function" not in text:
        sys.exit(f"make_page.py: {path} is not the QR code library the page expects (node-qrcode-generator's qrcode.js, "
                 "its MIT licence header first)")
    if "`" in text or re.search(r"\\$", text, re.MULTILINE):
        sys.exit(f"make_page.py: {path} writes a string over several lines, which the page cannot carry without its comments")
    code = []
    in_comment = False
    for line in lines[header:]:
        stripped = line.strip()
        if in_comment:
            in_comment = "*/" not in stripped
        elif stripped.startswith("/*"):
            in_comment = "*/" not in stripped
        elif stripped and not stripped.startswith("//"):
            code.append(stripped)
    return "\n".join(lines[:header] + code) + "\n"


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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--core", required=True)
    parser.add_argument("--core-wasm", required=True)
    parser.add_argument("--layout-tool", nargs=2, required=True, metavar=("NODE", "LAYOUT_JS"))
    parser.add_argument("--source", required=True)
    parser.add_argument("--icon", required=True)
    parser.add_argument("--qrcode", default=QRCODE_JS)
    parser.add_argument("--out", required=True)
    parser.add_argument("ts_files", nargs="*")
    args = parser.parse_args()
    source = Path(args.source)

    # Every language's texts by one list of keys, written once: {"keys": [...], "languages":
    # {language: {"dir", "plural", "texts": [the translation of each key, or null]}}}.
    languages = dict(texts_of(ts) for ts in sorted(args.ts_files))
    keys = sorted({key for language in languages.values() for key in language["texts"]})
    for language in languages.values():
        language["texts"] = [language["texts"].get(key) for key in keys]
    made = subprocess.run(args.layout_tool, check=True, capture_output=True, timeout=120)
    layout = json.loads(made.stdout)
    core = inline_safe(Path(args.core).read_text(), "the core")
    qrcode = inline_safe(qrcode_library(args.qrcode), args.qrcode)
    script = inline_safe(page_script(source), "page.js")
    unpack = inline_safe((source / "unpack.js").read_text(), "unpack.js")
    style = inline_safe((source / "page.css").read_text(), "page.css")
    icon = "data:image/png;base64," + base64.b64encode(png_of_xpm(args.icon)).decode()

    # Nothing is fetched: the scripts and the style are allowed by their hashes, the
    # WebAssembly may be compiled, images come only from data: addresses (the icon), and so
    # does sound (the silent clip that opens the audio output once the page is ready).
    csp = "; ".join([
        "default-src 'none'",
        f"script-src {sha256(unpack)} {sha256(qrcode)} {sha256(core)} {sha256(script)} 'wasm-unsafe-eval'",
        f"style-src {sha256(style)}",
        "img-src data:",
        "media-src data:",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    page = (source / "page.html").read_text()
    wasm = packed(Path(args.core_wasm).read_bytes())
    for name, value in (("CSP", csp), ("ICON", icon), ("STYLE", style), ("CORE_WASM", wasm), ("UNPACK", unpack),
                        ("QRCODE", qrcode), ("CORE", core), ("SCRIPT", script), ("DATA", None)):
        marker = "{{" + name + "}}"
        if page.count(marker) != 1:
            sys.exit(f"make_page.py: page.html must hold {marker} once")
        if value is not None:
            page = page.replace(marker, value)
    if page.count(TASKS_META) != 1:
        sys.exit(f"make_page.py: page.html must hold {TASKS_META}\"> once")
    # The template of the page's file goes into the page's data, which is the text of a script
    # element and so none of the template.
    template = page_template(page)
    data = json.dumps({"layout": layout, "texts": {"keys": keys, "languages": languages}, "page": template},
                      ensure_ascii=False, separators=(",", ":"), sort_keys=True)
    page = page.replace("{{DATA}}", packed(data.encode()))
    # A browser reads a script's text back as written (textContent), but for a carriage return
    # or a NUL, which its parser changes.
    if "\r" in page or "\0" in page:
        sys.exit("make_page.py: the page holds a carriage return or a NUL, which a browser does not read back as written")
    texts = {re.search(r'\bid="([^"]+)"', match.group(1)).group(1): match.group(3) for match in RAW_TEXT.finditer(page)}
    if assembled(template, texts) != page:
        sys.exit("make_page.py: the page's template does not give the page back")
    Path(args.out).write_text(page)


if __name__ == "__main__":
    main()
