#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program under a real window manager (openbox on Xvfb): the window's outer
# frame, title bar and borders included, is centred on the screen within 1 px when it
# first appears and again after File > New (F1) and after Reset (Alt+R). The frame is
# measured through X: the window manager's own frame window, the top-level ancestor of
# the program's window.
set -euo pipefail

program=$1
screen_width=1280
screen_height=1024
title='Korvinel Version 1.03 - By Dremmit'
pattern="^${title//./\\.}\$"
source "$(dirname "$0")/../../support/x11_session.sh"
start_xvfb "${screen_width}x${screen_height}"

start_openbox

root=$(xwininfo -root | awk '/Window id:/ {print $4}')

# The window manager's frame around client window $1: its top-level ancestor.
frame_of() {
    local window=$1 parent
    while :; do
        parent=$(xwininfo -tree -id "$window" | awk '/Parent window id:/ {print $4}')
        [ -n "$parent" ] || fail "no parent for window $window"
        [ "$((parent))" -eq "$((root))" ] && break
        window=$parent
    done
    echo "$window"
}

# Checks that the outer frame around client window $1 is centred; $2 says when.
check_centred() {
    local client=$1 when=$2 frame info x y width height border extents
    frame=$(frame_of "$client")
    [ "$((frame))" -ne "$((client))" ] || fail "$when: the window has no frame: no window manager?"
    info=$(xwininfo -id "$frame")
    x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    width=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    height=$(awk '/^ *Height:/ {print $2}' <<<"$info")
    border=$(awk '/Border width:/ {print $3}' <<<"$info")
    x=$((x - border)) y=$((y - border)) width=$((width + 2 * border)) height=$((height + 2 * border))
    # The frame really is more than the client area: a title bar of some height.
    extents=$(xprop -id "$client" _NET_FRAME_EXTENTS | sed -n 's/.* = //p')
    [ -n "$extents" ] || fail "$when: the window manager set no _NET_FRAME_EXTENTS"
    IFS=', ' read -r left right top bottom <<<"$extents"
    [ "$top" -gt 0 ] || fail "$when: no title bar in the frame extents '$extents'"
    info=$(xwininfo -id "$client")
    X=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    WIDTH=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    HEIGHT=$(awk '/^ *Height:/ {print $2}' <<<"$info")
    [ "$X" -eq $((x + left)) ] && [ "$Y" -eq $((y + top)) ] && [ "$WIDTH" -eq $((width - left - right)) ] &&
        [ "$HEIGHT" -eq $((height - top - bottom)) ] ||
        fail "$when: frame window ${width}x${height}+${x}+${y} does not match client ${WIDTH}x${HEIGHT}+${X}+${Y} and extents $extents"
    echo "$when: outer frame ${width}x${height} at ${x},${y} (extents $extents) on ${screen_width}x${screen_height}"
    # Centred within 1 px: |x - (screen - width) / 2| <= 1, doubled to stay in whole numbers.
    local dx=$((2 * x + width - screen_width)) dy=$((2 * y + height - screen_height))
    [ "${dx#-}" -le 2 ] || fail "$when: outer frame at x $x is not centred: $(((screen_width - width) / 2)) expected"
    [ "${dy#-}" -le 2 ] || fail "$when: outer frame at y $y is not centred: $(((screen_height - height) / 2)) expected"
}

# Waits until one window other than $1 is visible and prints it.
next_window() {
    local old=$1 windows
    for _ in $(seq 100); do
        windows=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null || true)
        if [ -n "$windows" ] && ! grep -qx "$old" <<<"$windows"; then
            [ "$(wc -l <<<"$windows")" -eq 1 ] || fail "more than one window: $windows"
            echo "$windows"
            return
        fi
        sleep 0.1
    done
    fail "no fresh window replaced window $old"
}

"$program" &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "$pattern" | head -n1) || fail "no window titled '$title'"
check_centred "$window" "at start, when first seen"

for key in F1 alt+r; do
    xdotool windowactivate --sync "$window"
    # Still in place once it has the focus: it was not moved after it appeared.
    check_centred "$window" "before $key"
    xdotool key "$key"
    window=$(next_window "$window")
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended on $key"
    check_centred "$window" "after $key"
done

# The window manager goes and leaves its name on the root window: nobody answers the
# request for the frame any more, and the next window is centred by its client area alone,
# exactly, as without a window manager.
kill "$wm_pid"
wait "$wm_pid" 2>/dev/null || true
wm_pid=
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox removed its name from the root"
xdotool windowfocus --sync "$window"
xdotool key F1
window=$(next_window "$window")
eval "$(xdotool getwindowgeometry --shell "$window")"
[ $((2 * X + WIDTH - screen_width)) -ge -1 ] && [ $((2 * X + WIDTH - screen_width)) -le 1 ] ||
    fail "without a window manager: x $X is not centred"
[ $((2 * Y + HEIGHT - screen_height)) -ge -1 ] && [ $((2 * Y + HEIGHT - screen_height)) -le 1 ] ||
    fail "without a window manager: y $Y is not centred"
echo "after the window manager went: window ${WIDTH}x${HEIGHT} at ${X},${Y}"
echo "x11 window manager centring: outer frame centred at start, after F1 and after Alt+R; client area once the manager went"
