#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the translation sources: up to date with the program's texts (lupdate finds
nothing new or gone), no unfinished, obsolete or vanished entry, and every translation
keeps its source's %1 %2 ... arguments and its one access key. In the languages whose
letters join (Arabic, Persian, Urdu) the key is a Latin letter in brackets after the words,
"(&F)", or the first letter of a word that has nothing below the line: inside a joined word,
or under a dot or a tail below the line, the key's underline is lost or breaks the word.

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


# The languages written in joined letters, and the letters whose shape at a word's start
# reaches below the line (a dot, a hamza or a tail there), as the faces that draw them
# show: the key's underline would run into it.
JOINED_LETTERS = {"ar", "fa", "ur"}
BELOW_THE_LINE = set("بپجچيیىإرزژڑوؤںےۓہ")
BRACKETED_KEY = re.compile(r"[(\uFF08]&[A-Za-z0-9][)\uFF09]")


def joined_key_problem(text):
    """What is wrong with the access key of `text`, in a language of joined letters, or None."""
    if BRACKETED_KEY.search(text):
        return None
    plain = text.replace("&&", "\0\0")
    at = plain.find("&")
    if at < 0 or at + 1 >= len(plain):
        return None
    key = plain[at + 1]
    if at > 0 and not plain[at - 1].isspace():
        return f"access key {key} inside a word"
    if key in BELOW_THE_LINE:
        return f"access key {key} reaches below the line"
    if plain.startswith("ال", at + 1):
        return "access key on the article"
    return None


def check(lupdate, sources, ts_file, scratch):
    problems = []
    updated = scratch / ts_file.name
    shutil.copyfile(ts_file, updated)
    result = subprocess.run(
        [lupdate, "-silent", "-locations", "none", "-no-obsolete",
         "-tr-function-alias", "QT_TRANSLATE_NOOP+=KORVINEL_TRANSLATE_NOOP,QT_TRANSLATE_N_NOOP+=KORVINEL_TRANSLATE_N_NOOP,"
         "QT_TRANSLATE_NOOP3+=KORVINEL_TRANSLATE_NOOP3,QT_TRANSLATE_N_NOOP3+=KORVINEL_TRANSLATE_N_NOOP3", *map(str, sources), "-ts", str(updated)],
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
                elif language in JOINED_LETTERS and access_keys(text):
                    problem = joined_key_problem(text)
                    if problem:
                        problems.append(f"{where}: {problem} in \"{text}\"")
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
