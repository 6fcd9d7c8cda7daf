#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs glyph_test for each language with nothing but the fonts that build.sh installs for
running the program (its run:fonts-* packages), at 1x and at 2x: a face that the program
needs but build.sh does not name is missing here, and the test fails.

usage: glyph_check.py BUILD_SH GLYPH_TEST LANGUAGE...
"""
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

FONT_SUFFIXES = (".ttf", ".ttc", ".otf", ".pfb", ".otc")


def run_font_packages(build_sh):
    return re.findall(r"^\s*run:(fonts-\S+)\s*$", Path(build_sh).read_text(), re.MULTILINE)


def font_files(package, seen=None):
    """The font files that installing `package` brings: its own, and those of the fonts-*
    packages it depends on (a transitional package, such as fonts-liberation2 on Debian 13,
    holds none of its own)."""
    seen = set() if seen is None else seen
    if package in seen:
        return []
    seen.add(package)
    listing = subprocess.run(["dpkg-query", "-L", package], capture_output=True, text=True, timeout=60)
    if listing.returncode != 0:
        raise SystemExit(f"{package}, named in build.sh, is not installed: run ./build.sh deps")
    files = [Path(p) for p in listing.stdout.split() if p.endswith(FONT_SUFFIXES) and Path(p).is_file()]
    depends = subprocess.run(["dpkg-query", "-W", "-f=${Depends}", package],
                             capture_output=True, text=True, timeout=60).stdout
    for alternatives in filter(None, (d.strip() for d in depends.split(","))):
        for name in (a.split()[0].split(":")[0] for a in alternatives.split("|")):
            installed = subprocess.run(["dpkg-query", "-W", "-f=${Status}", name],
                                       capture_output=True, text=True, timeout=60).stdout
            if name.startswith("fonts-") and installed.endswith("installed"):
                files += font_files(name, seen)
                break
    return files


def main():
    build_sh, program, *languages = sys.argv[1:]
    packages = run_font_packages(build_sh)
    if not packages:
        raise SystemExit("build.sh names no font package")
    failed = []
    with tempfile.TemporaryDirectory(prefix="korvinel-fonts-") as scratch:
        fonts = Path(scratch, "fonts")
        fonts.mkdir()
        for package in packages:
            for number, file in enumerate(font_files(package)):
                (fonts / f"{package}-{number}-{file.name}").symlink_to(file)
        config = Path(scratch, "fonts.conf")
        # The system's rules (aliases, hinting) without the system's fonts.
        config.write_text(f"""<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>{fonts}</dir>
  <cachedir>{scratch}/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
""")
        print(f"fonts of build.sh: {', '.join(packages)}: {len(list(fonts.iterdir()))} files")
        for language in languages:
            for scale in ("1", "2"):
                env = dict(os.environ, FONTCONFIG_FILE=str(config), QT_QPA_PLATFORM="offscreen",
                           QT_SCALE_FACTOR=scale, XDG_RUNTIME_DIR=scratch)
                result = subprocess.run([program, language], env=env, capture_output=True, text=True, timeout=120)
                report = "\n".join(line for line in result.stdout.splitlines())
                print(f"[{scale}x] {report}")
                if result.returncode != 0:
                    print(result.stderr[-2000:])
                    failed.append(f"{language} at {scale}x")
    # And with every face of this system, as a desktop with more fonts has them: another
    # style of a face (an oblique without Arabic letters) must not take the letters away.
    for language in languages:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        env.pop("FONTCONFIG_FILE", None)
        with tempfile.TemporaryDirectory(prefix="korvinel-runtime-") as runtime:
            env["XDG_RUNTIME_DIR"] = runtime
            result = subprocess.run([program, language], env=env, capture_output=True, text=True, timeout=120)
        print(f"[this system's fonts] {result.stdout.strip()}")
        if result.returncode != 0:
            failed.append(f"{language} with this system's fonts")
    if failed:
        print("FAILED: " + ", ".join(failed))
        return 1
    print(f"{len(languages) * 3} passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
