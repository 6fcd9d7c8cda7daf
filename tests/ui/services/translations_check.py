#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the translation sources: up to date with the program's texts (lupdate finds
nothing new or gone), no unfinished, obsolete or vanished entry, and every translation
keeps its source's %1 %2 ... arguments and its one access key.

usage: translations_check.py LUPDATE SOURCE_DIRS TS_FILE...
SOURCE_DIRS: the folders whose texts are translated, separated by ";".
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def access_keys(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def check(lupdate, sources, ts_file, scratch):
    problems = []
    updated = scratch / ts_file.name
    shutil.copyfile(ts_file, updated)
    result = subprocess.run(
        [lupdate, "-silent", "-locations", "none", "-no-obsolete",
         "-tr-function-alias", "QT_TRANSLATE_NOOP+=KORVINEL_TRANSLATE_NOOP,QT_TRANSLATE_N_NOOP+=KORVINEL_TRANSLATE_N_NOOP", *map(str, sources), "-ts", str(updated)],
        capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        return [f"lupdate failed: {result.stderr.strip()}"]
    if updated.read_bytes() != ts_file.read_bytes():
        problems.append("not up to date with the sources: run the update_translations target")

    language = ts_file.stem.split("_", 1)[1]
    # The file as it is (obsolete entries) and as the sources want it (new, unfinished ones).
    for version in (ts_file, updated):
        for problem in check_entries(ET.parse(version).getroot(), language):
            if problem not in problems:
                problems.append(problem)
    return problems


def check_entries(root, language):
    problems = []
    if root.get("language") != language:
        problems.append(f'language="{root.get("language")}", expected "{language}"')
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{name} \"{source}\""
            kind = translation.get("type") if translation is not None else "missing"
            if kind is not None:
                problems.append(f"{where}: {kind}")
                continue
            # A text with a count has one translation per plural form, each checked alike.
            forms = translation.findall("numerusform") if message.get("numerus") == "yes" else [translation]
            for text in (form.text or "" for form in forms):
                if not text.strip():
                    problems.append(f"{where}: empty")
                if sorted(re.findall(r"%(?:\d|n)", source)) != sorted(re.findall(r"%(?:\d|n)", text)):
                    problems.append(f"{where}: arguments differ in \"{text}\"")
                if access_keys(source) != access_keys(text):
                    problems.append(f"{where}: access keys differ in \"{text}\"")
    return problems


def main():
    lupdate, source_dirs, *ts_files = sys.argv[1:]
    sources = sorted(p for source_dir in source_dirs.split(";")
                     for p in Path(source_dir).rglob("*") if p.suffix in (".cpp", ".h"))
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for ts_file in map(Path, ts_files):
            for problem in check(lupdate, sources, ts_file, Path(scratch)):
                print(f"{ts_file.name}: {problem}")
                failed = True
    if not failed:
        print(f"{len(ts_files)} translation sources complete and up to date")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
