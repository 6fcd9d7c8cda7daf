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
import json
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # nothing written into the source tree
from page_build.icon import png_of_xpm  # noqa: E402
from page_build.script import QRCODE_JS, page_script, qrcode_library  # noqa: E402
from page_build.template import RAW_TEXT, TASKS_META, assembled, inline_safe, packed, page_template, sha256  # noqa: E402
from page_build.texts import layout_of, texts_of, with_captions  # noqa: E402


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

    # Every language's texts by one list of keys, written once: {"keys": [...], "captions":
    # {index of a key: the caption form of its source}, "languages": {language: {"dir",
    # "texts": [the translation of each key, or null], "captions": {index: the caption form
    # of its translation}}}}. The core's tool reads the captions (a form for each text that
    # has one: language/captions.h) and gives the plural rules (layout.plurals), whose numbers
    # of forms each translation's texts must have.
    read = {ts: texts_of(ts) for ts in sorted(args.ts_files)}
    languages = {language: texts for language, texts, _ in read.values()}
    keys = sorted({key for language in languages.values() for key in language["texts"]})
    sources = [key.split("\u0004")[1] for key in keys]
    every_text = set(sources)
    for language in languages.values():
        for text in language["texts"].values():
            every_text.update(text if isinstance(text, list) else [text])
    layout = layout_of(args.layout_tool, languages, every_text)
    captions = layout.pop("captions")
    for ts, (language, _, forms_seen) in read.items():
        forms = layout["plurals"][language]["forms"]
        if forms_seen and forms_seen != {forms}:
            sys.exit(f"make_page.py: {ts}: {sorted(forms_seen)} plural forms, {language}'s rule has {forms}")
    for language in languages.values():
        language["texts"] = [language["texts"].get(key) for key in keys]
        language["captions"] = with_captions(language["texts"], captions)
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
    data = json.dumps({"layout": layout, "texts": {"keys": keys, "captions": with_captions(sources, captions),
                                                   "languages": languages}, "page": template},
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
