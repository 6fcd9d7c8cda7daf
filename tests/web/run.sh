#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Drives the browser page in Debian's Chromium, headless: usage: run.sh PAGE.html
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
if [ ${#failed[@]} -gt 0 ]; then
    echo "failed: ${failed[*]}" >&2
    exit 1
fi
