#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on X11 (Xvfb) beside a real sound server.

Every bead click rings the X bell exactly once (counted as XKB bell events), also in the
window that Reset opens, and nothing goes to the sound server: no connection from the
program and silence on the null sink, so the desktop's bell is the one sound.
Usage: x11_bell_test.py <korvinel program> <xkb_bell_counter program>
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sound_session import CLIENT_HEIGHT, TITLE, Failure, Session, bead_button_centre, run, wait_for  # noqa: E402


def expect(what, actual, expected):
    if actual != expected:
        raise Failure(f"{what}: {actual}, expected {expected}")
    print(f"ok: {what}: {actual}")


# The sound theme's library and what it brings; on X11 the X bell needs none of them.
SOUND_LIBRARIES = ("libcanberra", "libvorbis", "libogg", "libtdb", "libltdl", "libpulse")


def sound_libraries(pid):
    with open(f"/proc/{pid}/maps") as maps:
        paths = {line.split()[-1] for line in maps if "/" in line}
    return sorted(path for path in paths if os.path.basename(path).startswith(SOUND_LIBRARIES))


def linked_libraries(program):
    """What the dynamic linker maps as the program starts, whatever it does then (Qt's speech
    module of Qt 6.8 links Qt Multimedia, and with it PulseAudio's client library)."""
    listed = subprocess.run(["ldd", program], capture_output=True, text=True, check=True).stdout
    return {os.path.realpath(part) for line in listed.splitlines() for part in line.split() if part.startswith("/")}


def find_window(session, other_than=None):
    def search():
        found = session.run_quiet(["xdotool", "search", "--onlyvisible", "--name", "^" + TITLE.replace(".", "\\.") + "$"])
        windows = [window for window in found.split() if window != other_than]
        return windows[0] if len(windows) == 1 else None
    return wait_for("the window titled " + TITLE, search)


def main():
    program, counter = (os.path.abspath(argument) for argument in sys.argv[1:3])
    with Session(wayland=False) as session:
        session.start_recorder()
        session.start([counter], name="bells")
        bells_log = session.path("bells.log")
        wait_for("the bell counter", lambda: "ready" in open(bells_log).read())

        def bells():
            return open(bells_log).read().split().count("bell")

        env = dict(session.env)
        korvinel = session.start([program], env=env, name="korvinel")
        window = find_window(session)
        geometry = session.run_quiet(["xdotool", "getwindowgeometry", "--shell", window])
        height = int(dict(line.split("=") for line in geometry.split())["HEIGHT"])
        menu_height = height - CLIENT_HEIGHT

        def click_beads(window, count, rod):
            for _ in range(count):
                before = bells()
                session.click(window, *bead_button_centre(rod, True, menu_height))
                wait_for("a bell for the click", lambda: bells() > before, timeout=10)
                time.sleep(0.3)  # room for a second sound, should one come

        click_beads(window, 3, rod=0)
        session.key(window, "F1")
        window = find_window(session, other_than=window)
        click_beads(window, 2, rod=1)
        expect("X bells for 5 bead clicks, 2 of them after Reset", bells(), 5)
        expect("sounds on the sound server", session.sounds(), 0)
        expect("sound connections from the program", session.pulse_clients().count("Korvinel"), 0)
        # The sound theme's library is never loaded on X11, nor anything it brings.
        linked = linked_libraries(program)
        expect("sound libraries loaded by the program as it ran",
               [path for path in sound_libraries(korvinel.pid) if os.path.realpath(path) not in linked], [])
        expect("the sound theme's library linked", [path for path in linked if "libcanberra" in path], [])
        if korvinel.poll() is not None:
            raise Failure(f"the program ended with status {korvinel.returncode}")
    print("x11 bell: one X bell per click, nothing else")


if __name__ == "__main__":
    run(main)
