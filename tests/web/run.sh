#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Drives the browser page in Debian's Chromium, headless, then with the screen reader Orca
# on a private desktop and with a real voice in a window, and makes a short run of the
# page's benchmark: usage: run.sh PAGE.html
# The driver (playwright-core), axe-core and Lighthouse come from npm, pinned by
# package-lock.json and installed with `npm ci`; the browser is Debian's, never downloaded.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
page=$(realpath "$1")
cd "$here"
if [ ! -f node_modules/.package-lock.json ] || ! cmp -s package-lock.json node_modules/.korvinel-lock; then
    npm ci --no-audit --no-fund --loglevel=error
    cp package-lock.json node_modules/.korvinel-lock
fi
# Debian's Node modules (the check of the page's names uses some), which a Node.js from
# elsewhere does not search by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export KORVINEL_PAGE="$page"
export KORVINEL_SHOTS="${KORVINEL_SHOTS:-$(dirname "$page")/screenshots}"
mkdir -p "$KORVINEL_SHOTS"
# One test file at a time: each starts its own browser, and the machine may have two cores.
failed=()
for test in "$here"/*.test.mjs; do
    echo "== $(basename "$test")"
    # Every wait inside is bounded; this bounds a file as a whole, whatever hangs.
    timeout --kill-after=30 1200 node --test "$test" || failed+=("$(basename "$test")")
done
# The page's benchmark, one short run, so that it keeps running on the page as it is: its
# figures are printed, none checked (timings belong to bench/, not to a test).
echo "== bench/web_page.mjs, a short run"
timeout --kill-after=30 600 node "$here/../../bench/web_page.mjs" "$page" 1 20 || failed+=(web_page.mjs)
# What a blind learner hears of the page: Orca with Chromium on a private desktop.
echo "== orca_page_test.py"
missing=()
for tool in orca Xvfb xdotool setxkbmap dbus-daemon /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "run.sh: missing ${missing[*]}: what Orca says of the page is not checked" >&2
    failed+=(orca_page_test.py)
else
    timeout --kill-after=30 900 /usr/bin/python3 -B "$here/orca_page_test.py" "$page" || failed+=(orca_page_test.py)
fi
# Read aloud with a real voice: Chromium in a window on Xvfb, speech-dispatcher and espeak-ng.
echo "== read_aloud_page_test.py"
missing=()
for tool in Xvfb speech-dispatcher pulseaudio parecord; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "run.sh: missing ${missing[*]}: the page's read aloud is not checked with a real voice" >&2
    failed+=(read_aloud_page_test.py)
else
    timeout --kill-after=30 900 /usr/bin/python3 -B "$here/read_aloud_page_test.py" "$page" || failed+=(read_aloud_page_test.py)
fi
if [ ${#failed[@]} -gt 0 ]; then
    echo "failed: ${failed[*]}" >&2
    exit 1
fi
