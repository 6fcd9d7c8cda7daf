# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's script: its modules joined by Debian's esbuild with the core's script and
Debian's QR code library (node-qrcode-generator)."""
import os
import subprocess
import sys
import tempfile
from pathlib import Path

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
    if made.returncode != 0:
        sys.exit(f"make_page.py: esbuild could not join the page's script:\n{made.stderr}")
    # A warning (a later esbuild may have new ones) is shown, and stops nothing.
    sys.stderr.write(made.stderr)
    return header + '"use strict";\n' + made.stdout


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
