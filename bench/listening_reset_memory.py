#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Anonymous memory of a program over many Resets, with and without a screen reader listening.

Runs PROGRAM (the program, or bench/bare_reset_probe: a bare Qt window replaced on F1 the
same way) on a private desktop of tests/support/atspi_session and makes ROUNDS Resets as a
learner makes them: Tab four times to rod 1's upper button, Space, F1. Who listens:

  nobody  no accessibility bus at all (Qt's AT-SPI bridge stays off)
  client  an AT-SPI client listening for a screen reader's events and reading, after each
          step, the focused button's name and description (as the listening test does)
  orca    Orca with its silent speech back-end, waited for until it has dealt with each step

The program's Anonymous memory (/proc/PID/smaps_rollup) is read after WARM_UP rounds and
after ROUNDS more. With --malloc-stats, glibc's own account (malloc_stats through gdb:
bytes the allocator holds from the system and bytes in live blocks) is read at both points,
and after the last one the allocator is asked to give back what it can (malloc_trim), to
tell memory kept by live objects from free memory the allocator keeps.

Usage: listening_reset_memory.py PROGRAM {nobody,client,orca} [--rounds N] [--warm-up N]
       [--malloc-stats] [--readings K] [--heaptrack FILE]
       [--env NAME=VALUE ...]
"""

import argparse
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "support"))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "ui", "accessibility"))
import atspi_session  # noqa: E402
from atspi_session import Session, SessionError  # noqa: E402


def anonymous_kib(pid):
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            if line.startswith("Anonymous:"):
                return int(line.split()[1])
    raise RuntimeError("no Anonymous line in smaps_rollup")


def gdb_call(pid, expression):
    subprocess.run(["gdb", "-p", str(pid), "-batch", "-nx", "-ex", f"call {expression}"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300, check=False)


class Listening:
    """What the program does and is read in one Reset, for each kind of listener."""

    def __init__(self, program, mode, extra_env):
        self.mode = mode
        if mode == "orca":
            from orca_test import OrcaSession
            self.session = OrcaSession(program)
        elif mode == "client":
            self.session = Session(program)
        else:
            self.session = QuietSession(program)
        self.extra_env = extra_env
        self.stderr_path = None

    def start(self):
        s = self.session
        s.start()
        if self.mode == "orca":
            s.start_orca()
        s.env.update(self.extra_env)
        self.stderr_path = os.path.join(s.workdir, "program-stderr.txt")
        s.start_program_to(self.stderr_path) if self.mode == "nobody" else start_program_to(s, self.stderr_path)
        s.focus_window(s.window)
        if self.mode != "nobody":
            s.wait(lambda: s.focused_name() == "View Answers", "the focus on View Answers")

    def stop(self):
        self.session.stop()

    def focus_moves_to(self, name):
        s = self.session
        s.wait(lambda: any(kind == "object:state-changed:focused" and detail == 1 and source.get_name() == name
                           for kind, source, detail, _ in s.events()), f"the focus on {name}")

    def quiet(self):
        if self.mode == "orca":
            self.session.wait_quiet()

    def round(self):
        s = self.session
        if self.mode == "nobody":
            old = s.window
            s.key("Tab", "Tab", "Tab", "Tab", "space", "F1")
            s.window = s.wait_for_new_window({old})
            s.wait_for_focus(s.window)
            return
        s.clear_events()
        s.key("Tab", "Tab", "Tab", "Tab")
        self.focus_moves_to("Rod 1 upper beads")
        self.quiet()
        s.clear_events()
        s.key("space")
        button = s.wait(lambda: s.focused(), "the focused button")
        button.get_name(), button.get_description()
        self.quiet()
        s.clear_events()
        s.key("F1")
        self.focus_moves_to("View Answers")
        self.quiet()

    def malloc_totals(self):
        """(system bytes, in-use bytes) of glibc's last malloc_stats report, in KiB."""
        pid = self.session.app_process.pid
        gdb_call(pid, "(void)malloc_stats()")
        time.sleep(0.2)
        with open(self.stderr_path) as stderr:
            text = stderr.read()
        total = text[text.rfind("Total (incl. mmap):"):]
        system = re.search(r"system bytes\s*=\s*(\d+)", total)
        in_use = re.search(r"in use bytes\s*=\s*(\d+)", total)
        return (int(system.group(1)) // 1024, int(in_use.group(1)) // 1024) if system and in_use else None


def start_program_to(session, stderr_path):
    """Session.start_program, with the program's error output in a file (malloc_stats writes there)."""
    env = dict(session.env)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env["QT_ACCESSIBILITY"] = "1"
    session.app_process = subprocess.Popen([session.program], env=env, stdout=subprocess.DEVNULL,
                                           stderr=open(stderr_path, "w"))
    session.window = session.wait_for_new_window(set())
    session.app = session.wait(lambda: session._find_app(), "the program on the AT-SPI bus")
    session.clear_events()


class QuietSession(Session):
    """A private desktop with no accessibility bus: nobody listens, Qt's bridge stays off."""

    def start(self):
        try:
            self._start_x()
            self._start_session_bus()
        except BaseException:
            self.stop()
            raise
        return self

    def pump(self):
        pass

    def start_program_to(self, stderr_path):
        env = dict(self.env)
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        env["QT_ACCESSIBILITY"] = "0"
        self.app_process = subprocess.Popen([self.program], env=env, stdout=subprocess.DEVNULL,
                                            stderr=open(stderr_path, "w"))
        self.window = self.wait_for_new_window(set())

    def wait_for_focus(self, window):
        def focused():
            out = self._xdotool("getwindowfocus", check=False).strip()
            return out == window
        try:
            self.wait(focused, "the new window to take the keyboard", timeout=5)
        except SessionError:
            self.focus_window(window)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("mode", choices=("nobody", "client", "orca"))
    parser.add_argument("--rounds", type=int, default=300)
    parser.add_argument("--warm-up", type=int, default=50)
    parser.add_argument("--malloc-stats", action="store_true")
    parser.add_argument("--readings", type=int, default=1, metavar="K",
                        help="also read the memory after each ROUNDS/K rounds and print each reading")
    parser.add_argument("--heaptrack", metavar="FILE",
                        help="attach heaptrack after the warm-up, its record in FILE.zst (for heaptrack_print)")
    parser.add_argument("--env", action="append", default=[], metavar="NAME=VALUE")
    args = parser.parse_args()
    atspi_session.PROGRAM = args.program
    extra_env = dict(item.split("=", 1) for item in args.env)
    run = Listening(os.path.abspath(args.program), args.mode, extra_env)
    started = time.monotonic()
    tracker = None
    run.start()
    try:
        pid = run.session.app_process.pid
        for _ in range(args.warm_up):
            run.round()
        if args.heaptrack:
            tracker = subprocess.Popen(["heaptrack", "-o", args.heaptrack, "-p", str(pid)],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(10)  # heaptrack injects itself through gdb
        time.sleep(0.5)
        before = anonymous_kib(pid)
        stats_before = run.malloc_totals() if args.malloc_stats else None
        for i in range(1, args.rounds + 1):
            run.round()
            if args.readings > 1 and i % (args.rounds // args.readings) == 0 and i < args.rounds:
                time.sleep(0.5)
                reading = f"  after {args.warm_up + i} Resets: Anonymous {anonymous_kib(pid)} KiB"
                if args.malloc_stats:
                    system, in_use = run.malloc_totals()
                    reading += f", malloc system {system} KiB, in use {in_use} KiB"
                print(reading, flush=True)
        time.sleep(0.5)
        after = anonymous_kib(pid)
        stats_after = run.malloc_totals() if args.malloc_stats else None
        line = (f"{os.path.basename(args.program)} {args.mode} {' '.join(args.env)}: Anonymous after "
                f"{args.warm_up} Resets {before} KiB, after {args.rounds} more {after} KiB ({after - before:+d} KiB)")
        if stats_before and stats_after:
            gdb_call(pid, "(int)malloc_trim(0)")
            trimmed = anonymous_kib(pid)
            line += (f"; malloc system {stats_before[0]}->{stats_after[0]} KiB "
                     f"({stats_after[0] - stats_before[0]:+d}), in use {stats_before[1]}->{stats_after[1]} KiB "
                     f"({stats_after[1] - stats_before[1]:+d}); after malloc_trim {trimmed} KiB "
                     f"({trimmed - before:+d} against the first reading)")
        print(line + f"; {time.monotonic() - started:.0f} s", flush=True)
    finally:
        run.stop()
        if tracker:
            tracker.wait(timeout=600)
    return 0


if __name__ == "__main__":
    sys.exit(main())
