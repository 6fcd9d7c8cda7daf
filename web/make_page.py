#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the one self-contained page, korvinel.html: the template page.html with its style
(page.css), the page's script (page.js and the modules it imports from page/, joined with the
compiled core's script and the QR code library by esbuild), the core's WebAssembly (which the
page compiles itself), the window's
layout (made by the core's tables), the icon (from the program's XPM, as a PNG) and every
language's texts (from translations/*.ts) inside it, and a Content-Security-Policy that
allows exactly these inline parts and nothing else. The WebAssembly and the data (the
layout and the texts, as JSON) are carried compressed, each in a data block (deflate, then
base64), which unpack.js unpacks: the page is a third smaller, and read that much sooner.

The QR code library is Debian's node-qrcode-generator (MIT licence, its header kept at the
top of the page's script), which draws the link of a teacher's task list. The page also
carries the template of its own file: everything outside its scripts and its style, whose texts the page reads back from
itself, so that it can save a copy of its own file, byte for byte, with a task list in it.

usage: make_page.py --core CORE.js --core-wasm CORE.wasm --layout-tool NODE LAYOUT.js --source WEB_DIR --icon ICON.xpm
                    [--qrcode QRCODE.js] --out PAGE.html TS_FILE...
"""
import argparse
import base64
import hashlib
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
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


# What the page's script imports from outside web/: the compiled core (emscripten's script)
# and the QR code library, by these names.
CORE_MODULE = "korvinel-core"
QRCODE_MODULE = "qrcode-generator"


def page_script(source, core, qrcode):
    """The page's script: page.js, the entry module, with every module it imports (page/*.js),
    the core's script and the QR code library, joined and minified by Debian's esbuild into
    one script, strict as the modules are, the QR code library's licence header first.
    `core`, `qrcode`: the texts of the two scripts, which esbuild takes as CommonJS modules."""
    header, library = qrcode
    with tempfile.TemporaryDirectory() as outside:
        Path(outside, CORE_MODULE + ".js").write_text(core)
        Path(outside, QRCODE_MODULE + ".js").write_text(library)
        # Only the options that esbuild 0.17 (Debian 12) and later releases all have.
        command = ["esbuild", str(source / "page.js"), "--bundle", "--format=iife", "--minify", "--charset=utf8",
                   "--legal-comments=none", "--log-level=warning"]
        try:
            made = subprocess.run(command, capture_output=True, text=True, timeout=120,
                                  env={**os.environ, "NODE_PATH": outside})
        except FileNotFoundError:
            sys.exit("make_page.py: esbuild is missing: install Debian's package esbuild (./build.sh web does)")
    if made.returncode != 0 or made.stderr.strip():
        sys.exit(f"make_page.py: esbuild could not join the page's script:\n{made.stderr}")
    return header + '"use strict";\n' + made.stdout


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
    """The QR code library's script as Debian ships it: (its licence header, the comment lines
    it opens with, which the page carries whole; its script)."""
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
    return "\n".join(lines[:header]) + "\n", text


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
    script = inline_safe(page_script(source, Path(args.core).read_text(), qrcode_library(args.qrcode)),
                         "the page's script")
    unpack = inline_safe((source / "unpack.js").read_text(), "unpack.js")
    style = inline_safe((source / "page.css").read_text(), "page.css")
    icon = "data:image/png;base64," + base64.b64encode(png_of_xpm(args.icon)).decode()

    # Nothing is fetched: the scripts and the style are allowed by their hashes, the
    # WebAssembly may be compiled, images come only from data: addresses (the icon), and so
    # does sound (the silent clip that opens the audio output once the page is ready).
    csp = "; ".join([
        "default-src 'none'",
        f"script-src {sha256(unpack)} {sha256(script)} 'wasm-unsafe-eval'",
        f"style-src {sha256(style)}",
        "img-src data:",
        "media-src data:",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    page = (source / "page.html").read_text()
    wasm = packed(Path(args.core_wasm).read_bytes())
    for name, value in (("CSP", csp), ("ICON", icon), ("STYLE", style), ("CORE_WASM", wasm), ("UNPACK", unpack),
                        ("SCRIPT", script), ("DATA", None)):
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
