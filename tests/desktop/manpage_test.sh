#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The manual page korvinel(1): installed, rendered by groff and man without a single
# warning, readable by whatis, and naming every key the window answers to.
set -euo pipefail
source_dir=$1
build_dir=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export LC_ALL=C.UTF-8 MANWIDTH=80

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
page="$prefix/share/man/man1/korvinel.1.gz"
[ -f "$page" ] || fail "share/man/man1/korvinel.1.gz was not installed"

warnings=$(zcat "$page" | groff -man -ww -z -Tutf8 2>&1) || fail "groff failed: $warnings"
[ -z "$warnings" ] || fail "groff warns: $warnings"
man --warnings -E UTF-8 -l "$page" >"$prefix/page.txt" 2>"$prefix/man.err" || fail "man failed: $(cat "$prefix/man.err")"
[ ! -s "$prefix/man.err" ] || fail "man warns: $(cat "$prefix/man.err")"

whatis=$(lexgrog "$page") || fail "whatis cannot read the NAME section: $whatis"
grep -q 'korvinel - ' <<<"$whatis" || fail "whatis entry: $whatis"

# The keys come from the window's own code: every access key in a caption ("&Reset")
# and every function-key shortcut must be explained in the page.
# The captions stand in the layout's tables, the menu and its shortcuts in the window.
sources=("$source_dir"/layout/*.h "$source_dir"/practice/*.h "$source_dir"/ui/*/*.cpp "$source_dir"/ui/*/*.h)
keys=$(cat "${sources[@]}" |
    grep -oP '"(?:[^"\\]|\\.)*"' | grep -oP '(?<!&)&\K[[:alpha:]]' | tr '[:lower:]' '[:upper:]' |
    sort -u | sed 's/^/Alt+/')
keys+=$'\n'$(cat "${sources[@]}" | grep -oP 'Qt::Key_\KF[0-9]+' | sort -u)
[ "$(wc -l <<<"$keys")" -ge 9 ] || fail "found only these keys in layout/ and ui/, where did the captions go? $keys"
text=$(tr -s ' \n' ' ' <"$prefix/page.txt")
for key in $keys; do
    grep -qw -- "$key" <<<"$text" || fail "the manual page does not explain $key"
done
echo "manual page: renders clean, whatis reads it, explains" $keys
