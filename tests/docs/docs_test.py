#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The README and the handbooks in docs/ lead where they say they lead.

1. Every relative link and picture in README.md and docs/*.md (Markdown links and
   pictures, reference definitions, HTML href and src) names a file or folder in the
   source tree. Links to the web (http, https, mailto) and links within the page (#...)
   are left alone. Where a link into a Markdown file names a heading (file.md#heading),
   that file has a heading of that name, as the rendered page makes its anchors.
2. The README leads to every handbook in docs/.
3. The README's two set-up commands, ./build.sh run and ./build.sh test, stand in the
   README as commands (an indented code block or a fenced one), build.sh answers both,
   and CI (.ci/run) runs ./build.sh test, as the README says it does.

Usage: docs_test.py SOURCE_DIR
"""

import os
import re
import sys
import urllib.parse

INLINE = re.compile(r"!?\[(?:[^\[\]]|\[[^\]]*\])*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE = re.compile(r"^\s{0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s+.*)?$", re.M)
HTML = re.compile(r"""\b(?:href|src)\s*=\s*["']([^"']+)["']""", re.I)
FENCE = re.compile(r"^(```|~~~).*?^\1\s*$", re.M | re.S)
CODE_SPAN = re.compile(r"`[^`\n]*`")
HEADING = re.compile(r"^#{1,6}\s+(.*?)\s*#*\s*$", re.M)


def without_code(text):
    """Markdown with fenced blocks and code spans left out: what they hold is not a link.
    (Indented blocks stay: their lines cannot be told from a list's without a full
    Markdown reader, and the commands in them hold no brackets.)"""
    return CODE_SPAN.sub("", FENCE.sub("", text))


def anchors(text):
    """The anchors a rendered Markdown page gives its headings: lower case, the
    punctuation dropped, each blank a hyphen, a repeated one numbered."""
    seen = {}
    result = set()
    for heading in HEADING.findall(FENCE.sub("", text)):
        heading = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)
        slug = re.sub(r"[^\w\- ]", "", heading.replace("`", "").lower()).replace(" ", "-")
        count = seen.get(slug, 0)
        seen[slug] = count + 1
        result.add(slug if count == 0 else f"{slug}-{count}")
    return result


def links(text):
    body = without_code(text)
    for pattern in (INLINE, REFERENCE, HTML):
        yield from pattern.findall(body)


def check_links(root, documents):
    failures = []
    for document in documents:
        with open(document, encoding="utf-8") as f:
            text = f.read()
        here = os.path.dirname(document)
        name = os.path.relpath(document, root)
        for target in links(text):
            scheme = urllib.parse.urlsplit(target).scheme
            if scheme in ("http", "https", "mailto") or target.startswith("#"):
                continue
            if scheme:
                failures.append(f"{name}: a link of an unknown kind: {target}")
                continue
            path, _, fragment = target.partition("#")
            path = urllib.parse.unquote(path)
            if path.startswith("/"):
                failures.append(f"{name}: {target} is absolute; a link in the tree is relative")
                continue
            full = os.path.normpath(os.path.join(here, path))
            if os.path.relpath(full, root).startswith(".."):
                failures.append(f"{name}: {target} leads out of the source tree")
            elif not os.path.exists(full):
                failures.append(f"{name}: {target} leads to no file ({os.path.relpath(full, root)})")
            elif fragment and full.endswith(".md"):
                with open(full, encoding="utf-8") as f:
                    if fragment.lower() not in anchors(f.read()):
                        failures.append(f"{name}: {target}: {os.path.relpath(full, root)} has no heading #{fragment}")
    return failures


def check_handbooks_linked(root, handbooks):
    """The README leads to every handbook."""
    with open(os.path.join(root, "README.md"), encoding="utf-8") as f:
        targets = {os.path.normpath(t.partition("#")[0]) for t in links(f.read())}
    return [f"README.md: no link to the handbook {os.path.relpath(h, root)}"
            for h in handbooks if os.path.relpath(h, root) not in targets]


def check_set_up_commands(root):
    failures = []
    with open(os.path.join(root, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    # A command stands as a line of its own in an indented block or inside a fence.
    indented = {line.strip() for line in readme.split("\n") if line.startswith("    ")}
    fenced = {line.strip() for m in re.finditer(r"^(```|~~~)[^\n]*\n(.*?)^\1", readme, re.M | re.S)
              for line in m.group(2).split("\n")}
    for command in ("./build.sh run", "./build.sh test"):
        if command not in indented | fenced:
            failures.append(f"README.md: the set-up command `{command}` is not written as a command")

    with open(os.path.join(root, "build.sh"), encoding="utf-8") as f:
        build = f.read()
    # The command's own cases: those of the case on the first argument.
    start = build.find('case "${1:-}" in')
    if start < 0:
        failures.append('build.sh: no case on its first argument (case "${1:-}" in)')
    else:
        cases = build[start:build.find("\nesac", start)]
        for word in ("run", "test"):
            if not re.search(rf"^\s*{word}\)", cases, re.M):
                failures.append(f"build.sh: no `{word})` case, so `./build.sh {word}` does nothing the README says")

    with open(os.path.join(root, ".ci", "run"), encoding="utf-8") as f:
        ci = [line.strip() for line in f if not line.lstrip().startswith("#")]
    if "./build.sh test" not in ci:
        failures.append(".ci/run: CI does not run `./build.sh test`, the README's test command")
    return failures


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = os.path.abspath(sys.argv[1])
    docs = os.path.join(root, "docs")
    handbooks = sorted(os.path.join(docs, name) for name in os.listdir(docs) if name.endswith(".md"))
    documents = [os.path.join(root, "README.md")] + handbooks
    failures = (check_links(root, documents) + check_handbooks_linked(root, handbooks)
                + check_set_up_commands(root))
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    print(f"docs: {len(documents)} pages, every link and picture in the tree, the set-up commands as CI runs them")


if __name__ == "__main__":
    main()
