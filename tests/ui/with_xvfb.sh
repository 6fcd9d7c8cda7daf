#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command on the real X11 platform: a virtual X server (Xvfb) of its own, no window
# manager, Qt's xcb platform. Usage: with_xvfb.sh <command> [arguments...]
set -euo pipefail

workdir=$(mktemp -d)
export XDG_RUNTIME_DIR=$workdir
cleanup() {
    kill ${xvfb_pid:-} 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

exec 3>"$workdir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 300); do
    [ -s "$workdir/display" ] && break
    sleep 0.1
done
[ -s "$workdir/display" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$workdir/display")"
exec 3>&-
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

status=0
"$@" || status=$?
exit "$status"
