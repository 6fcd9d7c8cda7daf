#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on Wayland (weston) beside a sound server that hangs (SIGSTOP).

A hung server keeps its socket and the program's connection but answers nothing. Checked
from outside, with every wait bounded: the window is up within 10 s when the program starts
while the server hangs; each bead click moves its bead within 0.5 s (read from weston's
picture of the window); Reset opens the fresh window at once; Exit shows the farewell box
and the process has ended within 2 s of OK; and once the server runs again, each click
sounds once, and none of the clicks made while it hung is heard late. Once with the server
hung from the start, once with it hanging in the middle of a session, and once with Exit
while the program is still waiting for the hung server's first answer.
Usage: hung_sound_server_test.py <korvinel program>
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sound_session import Failure, Session, WaylandProgram, run, wait_for  # noqa: E402

APP_ID = "org.korvinel.Korvinel"
BELL = "bell"  # the sound theme's event, cached on the server under its name
WINDOW_WITHIN = 10.0  # s from start to the window's first frame
BEAD_WITHIN = 0.5  # s from a click to its bead seen moved
# A window held up by the hung server waits 20 to 30 s; these bounds leave a busy machine
# room to build a fresh window or the farewell box.
RESET_WITHIN = 10.0  # s from F1 to the fresh window's first frame
BOX_WITHIN = 10.0  # s from F2 to the farewell box
END_WITHIN = 2.0  # s from OK to the end of the process
SOUND_APART = 0.4  # s between clicks that are counted by ear: the bell lasts 0.14 s


def expect(what, actual, expected):
    if actual != expected:
        raise Failure(f"{what}: {actual}, expected {expected}")
    print(f"ok: {what}: {actual}")


def note(what, seconds):
    print(f"ok: {what}: {seconds:.3f} s")


def program_connected(session):
    return f'application.id = "{APP_ID}"' in session.pulse_clients()


def clicks_seen(korvinel, rods, what):
    """Clicks the upper bead button of each rod; each bead must be seen moving in time."""
    for rod in rods:
        note(f"{what}: the bead of rod {rod} moved after", korvinel.click_bead_seen(rod, BEAD_WITHIN))


def clicks_heard(korvinel, rods):
    for rod in rods:
        korvinel.click_bead_seen(rod, BEAD_WITHIN)
        time.sleep(SOUND_APART)


# name, whether the server hangs before the program starts
CASES = [
    ("hung from the start", True),
    ("hung in mid-session", False),
]


def hung_session(session, program, name, hung_from_start):
    # The bell leaves the server's cache, so that its upload can be seen again below.
    session.run_quiet(["pactl", "remove-sample", BELL])
    if hung_from_start:
        session.hang_sound_server()
        before_hang = session.sounds()
        korvinel = WaylandProgram(session, program, timeout=WINDOW_WITHIN)
        note(f"{name}: the window up after", korvinel.startup_seconds)
    else:
        korvinel = WaylandProgram(session, program)
        wait_for("the program's sound connection", lambda: program_connected(session) and BELL in session.pulse_samples())
        before = session.sounds()
        clicks_heard(korvinel, [14])
        expect(f"{name}: sounds for 1 click before the server hangs", session.sounds() - before, 1)
        before_hang = session.sounds()
        session.hang_sound_server()

    clicks_seen(korvinel, [0, 1, 2], name)
    note(f"{name}: Reset opened the fresh window after", korvinel.reset_seen(RESET_WITHIN))
    clicks_seen(korvinel, [3], f"{name}, after Reset")

    # The server answers again: the program's sound comes back, and nothing of the clicks
    # made while the server hung is played now. (A click's sound may still start up to
    # 0.15 s after the click: the server comes back well after that.)
    time.sleep(0.5)
    session.resume_sound_server()
    wait_for("the program's sound connection after the server came back",
             lambda: program_connected(session) and BELL in session.pulse_samples(), timeout=40)
    time.sleep(1.0)  # room for late sounds, should any come
    clicks_heard(korvinel, [4, 5])
    expect(f"{name}: sounds since the server hung, for 2 clicks after it came back",
           session.sounds() - before_hang, 2)

    # Hung again, with a click's sound held up by it: Exit is prompt all the same.
    session.hang_sound_server()
    clicks_seen(korvinel, [6], f"{name}, hung again")
    shown, ended = korvinel.exit_seen(BOX_WITHIN, END_WITHIN)
    note(f"{name}: the farewell box shown after", shown)
    note(f"{name}: the program ended after OK in", ended)
    session.resume_sound_server()


def exit_while_connecting(session, program):
    """Exit while the program still waits for the hung server's first answer."""
    name = "Exit while connecting to the hung server"
    session.hang_sound_server()
    korvinel = WaylandProgram(session, program, timeout=WINDOW_WITHIN)
    note(f"{name}: the window up after", korvinel.startup_seconds)
    shown, ended = korvinel.exit_seen(BOX_WITHIN, END_WITHIN)
    note(f"{name}: the farewell box shown after", shown)
    note(f"{name}: the program ended after OK in", ended)
    session.resume_sound_server()


def main():
    program = os.path.abspath(sys.argv[1])
    with Session(wayland=True) as session:
        session.start_recorder()
        for name, hung_from_start in CASES:
            hung_session(session, program, name, hung_from_start)
        exit_while_connecting(session, program)
    print("hung sound server: the window stays prompt, and no late sounds")


if __name__ == "__main__":
    run(main)
