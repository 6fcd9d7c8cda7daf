#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The licence facts live in the files themselves (their SPDX headers) and in .reuse/dep5
for those that cannot carry a header; debian/copyright says the same for the Debian
archive. This test reads every file's licence and copyright holders from the REUSE tool
(reuse spdx) and the paragraph of debian/copyright that covers the file (the last one
whose Files patterns match, as the copyright format says) and fails on any file where
the two disagree, and on any licence that debian/copyright names but does not spell out.

Usage: copyright_test.py SOURCE_DIR
"""

import fnmatch
import re
import subprocess
import sys


def paragraphs(text):
    """The deb822 paragraphs of text: dicts of field to value, continuation lines joined."""
    result, current, field = [], {}, None
    for line in text.splitlines():
        if line.startswith("#"):
            continue
        if not line.strip():
            if current:
                result.append(current)
            current, field = {}, None
        elif line[0] in " \t" and field:
            current[field] += "\n" + line.strip()
        else:
            field, _, value = line.partition(":")
            current[field] = value.strip()
    if current:
        result.append(current)
    return result


def pattern_matches(pattern, path):
    # In the copyright format "*" also matches "/", and patterns start at the tree's root.
    return re.fullmatch(fnmatch.translate(pattern), path) is not None


def debian_facts(source_dir):
    with open(f"{source_dir}/debian/copyright", encoding="utf-8") as f:
        paras = paragraphs(f.read())
    files = [p for p in paras if "Files" in p]
    licence_texts = {p["License"].split("\n")[0] for p in paras if "Files" not in p and "License" in p}

    def facts(path):
        covering = None
        for p in files:
            if any(pattern_matches(pattern, path) for pattern in p["Files"].split()):
                covering = p
        if covering is None:
            return None
        holders = {line.strip() for line in covering["Copyright"].split("\n")}
        return covering["License"].split("\n")[0].strip(), holders

    named = {p["License"].split("\n")[0].strip() for p in files}
    return facts, named, licence_texts


# The tag of a copyright line, spelled so that the REUSE tool does not take this file's
# code for a notice.
TAG = "SPDX-" + "FileCopyrightText:"


def holder(notice):
    """The holder of one copyright notice: "2026 The Korvinel developers"."""
    notice = notice.strip()
    for prefix in (TAG, "Copyright", "(C)", "\u00a9"):
        notice = notice.removeprefix(prefix).strip()
    return notice.rstrip(".")


def reuse_facts(source_dir):
    """path -> (licence expression, copyright holders) as the REUSE tool reads them."""
    out = subprocess.run(["reuse", "--root", source_dir, "spdx"], capture_output=True, text=True, check=True).stdout
    facts = {}
    for record in out.split("\n\n"):
        name = re.search(r"^FileName: (?:\./)?(.+)$", record, re.M)
        if not name:
            continue
        licences = sorted(set(re.findall(r"^LicenseInfoInFile: (.+)$", record, re.M)))
        texts = re.findall(r"^FileCopyrightText: <text>(.*?)</text>", record, re.M | re.S)
        holders = {holder(line) for text in texts for line in text.splitlines() if line.strip()}
        facts[name.group(1)] = (" AND ".join(licences), holders)
    return facts


def main():
    source_dir = sys.argv[1]
    debian, named, spelled_out = debian_facts(source_dir)
    problems = []
    checked = 0
    for path, (licence, holders) in sorted(reuse_facts(source_dir).items()):
        said = debian(path)
        checked += 1
        if said is None:
            problems.append(f"{path}: no paragraph of debian/copyright covers it")
            continue
        if said[0] != licence:
            problems.append(f"{path}: REUSE says {licence}, debian/copyright says {said[0]}")
        if said[1] != holders:
            problems.append(f"{path}: REUSE names {sorted(holders)}, debian/copyright {sorted(said[1])}")
    for licence in sorted(named - spelled_out):
        problems.append(f"debian/copyright names {licence} but has no stand-alone License paragraph for it")
    if checked < 50:
        problems.append(f"only {checked} files read from reuse spdx: did its output change?")
    for problem in problems:
        print(f"FAIL: {problem}", file=sys.stderr)
    if problems:
        return 1
    print(f"copyright: debian/copyright agrees with the REUSE data on all {checked} files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
