#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program in a real X window (Xvfb): its title, its centred place, Reset by F1
# giving one fresh window, and F2 with Enter ending the program after the farewell.
set -euo pipefail

program=$1
title='Korvinel Version 1.03 - By Dremmit'
source "$(dirname "$0")/../../support/x11_session.sh"
start_xvfb 1024x768

"$program" &
app_pid=$!

find_windows() {
    timeout 10 xdotool search --sync --onlyvisible --name "^${title//./\\.}\$"
}

window=$(find_windows | head -n1) || fail "no window titled '$title'"
[ "$(xdotool getwindowname "$window")" = "$title" ] || fail "title is '$(xdotool getwindowname "$window")'"

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 632 ] || fail "width $WIDTH, expected 632"
[ $((X * 2 + WIDTH - 1024)) -ge -1 ] && [ $((X * 2 + WIDTH - 1024)) -le 1 ] || fail "x $X is not centred"
[ $((Y * 2 + HEIGHT - 768)) -ge -1 ] && [ $((Y * 2 + HEIGHT - 768)) -le 1 ] || fail "y $Y is not centred"

# There is no window manager: give the window the keyboard, then type as a person would.
press() {
    xdotool windowfocus --sync "$1"
    xdotool key "$2"
}

# F1: File > New closes this window and opens a fresh one; the program runs on.
press "$window" F1
for _ in $(seq 50); do
    windows=$(xdotool search --onlyvisible --name "^${title//./\\.}\$" || true)
    [ -n "$windows" ] && [ "$windows" != "$window" ] && break
    sleep 0.1
done
[ "$(printf '%s\n' "$windows" | wc -l)" -eq 1 ] || fail "expected one window after F1, found: $windows"
[ "$windows" != "$window" ] || fail "F1 kept the old window"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended on F1"
window=$windows

# F2: the farewell box, then the end once it is dismissed.
press "$window" F2
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Korvinel$' | head -n1) || fail "no farewell box"
press "$box" Return
for _ in $(seq 50); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
    fail "the program still runs after the farewell"
fi
wait "$app_pid" || fail "the program ended with status $?"
echo "x11 smoke: title, centring, F1 and F2 as expected"
