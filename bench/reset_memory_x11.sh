#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Resident memory of the real program on a virtual X display (Xvfb) over many File > New
# (F1) presses, typed from outside as a learner would, one fresh window at a time.
# Prints the RSS after the 20th and after the last press and the difference.
# Usage: reset_memory_x11.sh <korvinel program> [presses, default 600] [openbox]
# With "openbox" as third argument the display runs Debian's openbox window manager.
set -euo pipefail

program=$1
presses=${2:-600}
manager=${3:-}
title='Korvinel Version 1.03 - By Dremmit'
pattern="^${title//./\\.}\$"
source "$(dirname "$0")/../tests/support/x11_session.sh"
start_xvfb

[ "$manager" = openbox ] && start_openbox

"$program" 2>/dev/null &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "$pattern" | head -n1)

rss() { awk '/^VmRSS:/ {print $2}' "/proc/$app_pid/status"; }

at20=0
for i in $(seq "$presses"); do
    xdotool windowfocus --sync "$window" key F1
    fresh=
    for _ in $(seq 500); do
        fresh=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1 || true)
        [ -n "$fresh" ] && [ "$fresh" != "$window" ] && break
        sleep 0.01
    done
    [ -n "$fresh" ] && [ "$fresh" != "$window" ] || { echo "no fresh window after press $i" >&2; exit 1; }
    window=$fresh
    [ "$i" -eq 20 ] && at20=$(rss)
done
last=$(rss)
echo "reset memory on X11${manager:+ with $manager}: RSS after 20 File > New $at20 KiB, after $presses $last KiB, growth $((last - at20)) KiB"
