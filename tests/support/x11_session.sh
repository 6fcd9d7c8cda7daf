# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the scripts that drive the real program on a virtual X display of their own.
# Gives them a private $workdir (also XDG_RUNTIME_DIR, XDG_CONFIG_HOME and XDG_CACHE_HOME),
# fail MESSAGE, start_xvfb [WIDTHxHEIGHT] and start_openbox. On exit it stops exactly the
# processes the script started, by their ids: $app_pid (the script sets it when it starts
# the program), $wm_pid and $xvfb_pid, and removes $workdir.

workdir=$(mktemp -d)
export XDG_RUNTIME_DIR=$workdir XDG_CONFIG_HOME=$workdir/config XDG_CACHE_HOME=$workdir/cache
app_pid=
wm_pid=
xvfb_pid=
stop_session() {
    kill ${app_pid:-} ${wm_pid:-} ${xvfb_pid:-} 2>/dev/null || true
    rm -rf "$workdir"
}
trap stop_session EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A virtual X server (default 1280x1024), no window manager; Qt is left to pick X11. It does
# not reset when its last client leaves: a reset drops a client that connects meanwhile.
start_xvfb() {
    exec 3>"$workdir/display"
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 300); do
        [ -s "$workdir/display" ] && break
        sleep 0.1
    done
    exec 3>&-
    [ -s "$workdir/display" ] || fail "Xvfb did not start"
    DISPLAY=":$(head -n1 "$workdir/display")"
    export DISPLAY
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# Debian's openbox with its stock configuration, read from $workdir; returns once it
# has announced itself on the root window.
start_openbox() {
    cp /etc/xdg/openbox/rc.xml "$workdir/rc.xml"
    openbox --config-file "$workdir/rc.xml" >"$workdir/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}
