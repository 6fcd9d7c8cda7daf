#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package afresh and lets lintian judge it with Debian's default
# profile, as a distribution would: no error and no warning may remain.
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build_dir" && cpack -G DEB -B "$work/out" >/dev/null)
debs=("$work"/out/korvinel_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no package"

status=0
lintian --fail-on error,warning --display-info --no-tag-display-limit \
    "${debs[0]}" >"$work/lintian.out" 2>&1 || status=$?
cat "$work/lintian.out"
grep -E '^[EW]: ' "$work/lintian.out" && fail "lintian reports errors or warnings"
[ "$status" -eq 0 ] || fail "lintian ended with status $status"
echo "lintian: $(basename "${debs[0]}") has no error and no warning"
