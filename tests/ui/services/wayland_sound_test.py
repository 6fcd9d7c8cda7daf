#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on a Wayland compositor (weston) with a real sound server.

Checks that the window appears with its title, that every bead click gives exactly one
sound on the sound server's null sink, also after a Reset, through one sound connection
that names the program; that a desktop whose event-sound switch is off (a stand-in
portal on the private session bus) gets no sound until the switch is turned on; and that
a portal that never answers does not silence the clicks; and that without a sound server
the clicks are silent and the program goes on working.
Usage: wayland_sound_test.py <korvinel program>
"""
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from sound_session import Failure, Session, WaylandProgram, run, wait_for  # noqa: E402

PORTAL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "portal_standin.py")
CLICKS = 3


def expect(what, actual, expected):
    if actual != expected:
        raise Failure(f"{what}: {actual}, expected {expected}")
    print(f"ok: {what}: {actual}")


def click_and_count(session, program, clicks, rod):
    before = session.sounds()
    for _ in range(clicks):
        program.click_bead(rod)
        time.sleep(0.4)  # the bell lasts 0.14 s: keep the sounds apart so that each can be counted
    return session.sounds() - before


def start_portal(session, mode):
    portal = session.start([sys.executable, PORTAL, mode], name="portal", stdout=subprocess.PIPE, text=True)
    if portal.stdout.readline().strip() != "ready":
        raise Failure("the stand-in portal did not start")
    return portal


def korvinel_clients(session):
    return session.pulse_clients().count('application.id = "org.korvinel.Korvinel"')


def main():
    program = os.path.abspath(sys.argv[1])
    with Session(wayland=True) as session:
        session.start_recorder()

        # No portal on the bus: every click sounds, also in the window that Reset opens.
        korvinel = WaylandProgram(session, program)
        print(f"ok: the window titled on Wayland, menu bar {korvinel.menu_height} px")
        # The compositor finds the desktop entry and icon by the window's application id.
        expect("windows named by the desktop entry's id",
               korvinel.arguments_of("xdg_toplevel", "set_app_id").count('"org.korvinel.Korvinel"'), 1)
        expect("sounds for 3 bead clicks, no portal", click_and_count(session, korvinel, CLICKS, rod=0), CLICKS)
        korvinel.press("F1")
        wait_for("the window Reset opens", lambda: len(korvinel.titles()) >= 2)
        expect("sounds for 2 bead clicks after Reset", click_and_count(session, korvinel, 2, rod=1), 2)
        expect("sound connections naming the program", korvinel_clients(session), 1)
        korvinel.stop()

        # The desktop's switch is off: silence, until the portal says it is on.
        portal = start_portal(session, "false")
        korvinel = WaylandProgram(session, program)
        expect("sounds for 3 bead clicks, event sounds off", click_and_count(session, korvinel, CLICKS, rod=2), 0)
        portal.send_signal(signal.SIGUSR1)
        if portal.stdout.readline().strip() != "changed":
            raise Failure("the stand-in portal did not announce the change")
        time.sleep(0.5)  # the signal travels the bus while the clicks travel X and weston
        expect("sounds for 3 bead clicks, event sounds turned on",
               click_and_count(session, korvinel, CLICKS, rod=3), CLICKS)
        korvinel.stop()
        session.stop(portal)

        # A portal that never answers: the clicks sound all the same.
        portal = start_portal(session, "silent")
        korvinel = WaylandProgram(session, program)
        expect("sounds for 3 bead clicks, portal silent", click_and_count(session, korvinel, CLICKS, rod=4), CLICKS)
        korvinel.stop()
        session.stop(portal)

        # No sound server at all: the clicks are silent and the program goes on working.
        unheard = dict(session.env, PULSE_SERVER="unix:" + session.path("no-such-server"))
        korvinel = WaylandProgram(session, program, env=unheard)
        expect("sounds for 3 bead clicks, no sound server", click_and_count(session, korvinel, CLICKS, rod=5), 0)
        korvinel.press("F1")
        wait_for("the window Reset opens without a sound server", lambda: len(korvinel.titles()) >= 2)
        if korvinel.process.poll() is not None:
            raise Failure(f"the program ended with status {korvinel.process.returncode}")
        print("ok: without a sound server the program runs on")
        korvinel.stop()
    print("wayland sound: every click heard once, the switch obeyed")


if __name__ == "__main__":
    run(main)
