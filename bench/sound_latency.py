#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Time from a bead click to its sound on Wayland, median of many clicks.

The program runs on weston (x11 backend inside Xvfb) beside a private PulseAudio daemon
with a null sink. The click's time is the moment weston hands the button press to the
program (weston's protocol log, millisecond stamps); the sound's time is when the first
non-silent sample of the null sink's monitor was captured, from each block's arrival at
a low-latency recorder less the samples after it in the block.
Usage: sound_latency.py <korvinel program> [clicks]
"""
import array
import datetime
import os
import re
import statistics
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "ui"))
from sound_session import RATE, Session, WaylandProgram, wait_for  # noqa: E402

THRESHOLD = 1000


class Recorder:
    """Keeps the monitor's samples with the wall-clock time each was captured."""

    def __init__(self, session):
        self.blocks = []  # (time of the first sample, samples)
        self.process = session.start(["parec", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=1",
                                      "--device=null.monitor", "--latency-msec=1"],
                                     name="parec", stdout=subprocess.PIPE)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        rest = b""
        while True:
            data = os.read(self.process.stdout.fileno(), 65536)
            arrived = time.time()
            if not data:
                return
            data = rest + data
            usable = len(data) // 2 * 2
            rest = data[usable:]
            samples = array.array("h", data[:usable])
            self.blocks.append((arrived - len(samples) / RATE, samples))

    def first_sound_after(self, moment):
        for start, samples in list(self.blocks):
            if start + len(samples) / RATE < moment:
                continue
            for index, value in enumerate(samples):
                when = start + index / RATE
                if when >= moment and (value > THRESHOLD or value < -THRESHOLD):
                    return when
        return None


def press_times(program):
    """Wall-clock times at which weston handed the program a left-button press. The log's
    stamps carry the date or, in some weston releases, the time of day alone."""
    times = []
    for message in program.messages():
        if (message.group("interface"), message.group("message")) != ("wl_pointer", "button") \
                or not re.fullmatch(r"\d+, \d+, 272, 1", message.group("arguments")):
            continue
        stamp = re.match(r"\[(?:(\d{4}-\d\d-\d\d) )?(\d\d:\d\d:\d\d\.\d{3})\]", message.string)
        day = stamp.group(1) or datetime.date.today().isoformat()
        times.append(datetime.datetime.strptime(f"{day} {stamp.group(2)}", "%Y-%m-%d %H:%M:%S.%f").timestamp())
    return times


def main():
    program = os.path.abspath(sys.argv[1])
    clicks = int(sys.argv[2]) if len(sys.argv) > 2 else 25
    with Session(wayland=True) as session:
        recorder = Recorder(session)
        wait_for("the recorder", lambda: "parec" in session.pulse_clients())
        time.sleep(3)  # a recorder connected later makes the first sound arrive late
        korvinel = WaylandProgram(session, program)
        time.sleep(1)
        for click in range(clicks):
            korvinel.click_bead(rod=click % 15)
            time.sleep(0.4)
        time.sleep(0.5)
        latencies = []
        for pressed in press_times(korvinel):
            heard = recorder.first_sound_after(pressed)
            if heard is None or heard - pressed > 0.3:
                raise SystemExit(f"no sound within 0.3 s of the click at {pressed:.3f}")
            latencies.append((heard - pressed) * 1000)
    print(f"sound on Wayland: click to first non-silent sample, median {statistics.median(latencies):.1f} ms "
          f"over {len(latencies)} clicks (first {latencies[0]:.1f} ms, min {min(latencies):.1f}, "
          f"max {max(latencies):.1f}; click stamps to 1 ms)")


if __name__ == "__main__":
    main()
