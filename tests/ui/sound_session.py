# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for the real program, started and stopped by the tests of its beep.

Everything lives in one temporary folder: a virtual X server (Xvfb), a session bus of
its own, a PulseAudio daemon with a null sink and a recorder on that sink's monitor,
and, for Wayland, weston with its x11 backend inside the X server (so that xdotool's
clicks on weston's window reach the Wayland client). Every process is stopped by its id.
"""
import array
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from private_bus import session_bus_config

RATE = 48000
TITLE = "Korvinel Version 1.03 - By Dremmit"
CLIENT_HEIGHT = 434  # px; the menu bar is what the window has above it


class Failure(Exception):
    pass



def run(main):
    """Runs a test's main(); a Failure is printed and ends the test with status 1."""
    try:
        main()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)

def wait_for(what, check, timeout=15.0, step=0.05):
    """Polls check() until it returns something true, at most timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(step)


def bead_button_centre(rod, upper, menu_height):
    """The centre of a bead button in window pixels (the layout's twips / 15)."""
    left = (7320 - 480 * rod) // 15
    top = (120 if upper else 5400) // 15
    return left + 17 // 2, menu_height + top + 13 // 2


def sound_onsets(samples, threshold=1000, quiet=0.15):
    """Sample indices where a sound starts after at least `quiet` seconds below threshold."""
    onsets = []
    last_loud = None
    gap = int(quiet * RATE)
    for index, value in enumerate(samples):
        if value > threshold or value < -threshold:
            if last_loud is None or index - last_loud > gap:
                onsets.append(index)
            last_loud = index
    return onsets


class Session:
    def __init__(self, wayland):
        self.dir = tempfile.mkdtemp(prefix="korvinel-sound-")
        os.chmod(self.dir, 0o700)
        self.processes = []  # started here, stopped in reverse order by their id
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.path("home"),
            "XDG_RUNTIME_DIR": self.dir,
            "XDG_CONFIG_HOME": self.path("home/.config"),
            "LANG": "C.UTF-8",
        }
        os.makedirs(self.path("home/.config"))
        try:
            self._start_x()
            self._start_bus()
            self._start_pulse()
            if wayland:
                self._start_weston()
        except BaseException:
            self.close()
            raise

    def path(self, name):
        return os.path.join(self.dir, name)

    def start(self, args, env=None, name=None, stdout=None, **kwargs):
        log = open(self.path((name or os.path.basename(args[0])) + ".log"), "ab")
        process = subprocess.Popen(args, env=env or self.env, stdout=stdout or log, stderr=log,
                                   stdin=subprocess.DEVNULL, **kwargs)
        log.close()
        self.processes.append(process)
        return process

    def stop(self, process):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(5)
        if process in self.processes:
            self.processes.remove(process)

    def close(self):
        for process in reversed(list(self.processes)):
            self.stop(process)
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # --- the services ------------------------------------------------------------

    def _start_x(self):
        read_fd, write_fd = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                   pass_fds=(write_fd,))
        os.close(write_fd)
        display = b""
        deadline = time.monotonic() + 15
        while not display.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_fd, 16)
            if not chunk:
                break
            display += chunk
        os.close(read_fd)
        if not display.strip():
            raise Failure("Xvfb did not start")
        self.env["DISPLAY"] = ":" + display.decode().strip()

    def _start_bus(self):
        # A bus of its own, with no services to activate: only what the test starts answers.
        config = self.path("bus.conf")
        with open(config, "w") as out:
            out.write(session_bus_config(f"unix:path={self.path('bus')}"))
        read_fd, write_fd = os.pipe()
        self.start(["dbus-daemon", f"--config-file={config}", "--nofork", "--nopidfile",
                    f"--print-address={write_fd}"], pass_fds=(write_fd,))
        os.close(write_fd)
        with os.fdopen(read_fd) as address:
            line = address.readline().strip()
        if not line:
            raise Failure("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = line

    def _start_pulse(self):
        socket = self.path("pulse.sock")
        env = dict(self.env, PULSE_RUNTIME_PATH=self.path("pulse"), PULSE_STATE_PATH=self.path("pulse"))
        env.pop("DISPLAY")  # no X11 bell module, no X11 anything
        self.start(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                    "--realtime=no", "--high-priority=no", "--log-target=stderr",
                    "-L", f"module-native-protocol-unix socket={socket} auth-anonymous=1",
                    "-L", f"module-null-sink sink_name=null rate={RATE} channels=1"], env=env)
        self.env["PULSE_SERVER"] = "unix:" + socket
        wait_for("the sound server", lambda: subprocess.run(
            ["pactl", "list", "short", "sinks"], env=self.env, capture_output=True, timeout=5).returncode == 0)

    def _start_weston(self):
        self.weston_log = self.path("weston-proto.log")
        self.start(["weston", "--backend=x11-backend.so", "--shell=kiosk-shell.so", "--no-config",
                    "--socket=wayland-test", "--width=800", "--height=600", "--use-pixman",
                    f"--log={self.weston_log}", "--logger-scopes=log,proto"])
        self.env["WAYLAND_DISPLAY"] = "wayland-test"
        wait_for("weston", lambda: os.path.exists(self.path("wayland-test")) and self.x_window("weston"))

    # --- watching and driving --------------------------------------------------------

    def x_window(self, classname):
        found = self.run_quiet(["xdotool", "search", "--classname", classname]).split()
        return found[0] if found else None

    def run_quiet(self, args):
        """Runs a short command in the session; its output, or "" when it failed."""
        done = subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=10)
        return done.stdout if done.returncode == 0 else ""

    def click(self, window, x, y):
        subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"],
                       env=self.env, check=True, timeout=10)

    def key(self, window, key):
        subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", key], env=self.env,
                       check=True, timeout=10)

    def start_recorder(self):
        """Records the null sink's monitor into recording.raw (16-bit mono)."""
        self.recording = self.path("recording.raw")
        with open(self.recording, "wb") as recording:
            self.recorder = self.start(["parecord", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=1",
                                        "--device=null.monitor", "--latency-msec=10"],
                                       stdout=recording, name="parecord")
        wait_for("the recorder", lambda: "parecord" in self.pulse_clients())
        time.sleep(3)  # a recorder connected later makes the first sound arrive late

    def sounds(self, settle=1.0):
        """Sound onsets recorded so far, after letting the last sound end."""
        time.sleep(settle)
        with open(self.recording, "rb") as recording:
            data = recording.read()
        samples = array.array("h", data[: len(data) // 2 * 2])
        return len(sound_onsets(samples))

    def pulse_clients(self):
        listed = subprocess.run(["pactl", "list", "clients"], env=self.env, capture_output=True,
                                text=True, timeout=10)
        return listed.stdout

    def weston_lines(self):
        with open(self.weston_log, errors="replace") as log:
            return log.read().splitlines()


class WaylandProgram:
    """The program on weston: its window, its menu bar height and its pointer events."""

    def __init__(self, session, program, env=None):
        self.session = session
        self.first_line = len(session.weston_lines())
        self.env = dict(env or session.env, QT_QPA_PLATFORM="wayland")
        self.process = session.start([program], env=self.env, name="korvinel")
        # The compositor names each client by an address; the program's client sets our title.
        title = wait_for("the window's title", self._title_request)
        self.client = title.group(1)
        geometry = wait_for("the window's first frame", self._first_frame)
        self.menu_height = int(geometry.group(1)) - CLIENT_HEIGHT
        self.weston = session.x_window("weston")

    def _lines(self):
        return [line for line in self.session.weston_lines()[self.first_line:]]

    def _title_request(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended with status {self.process.returncode}")
        for line in self._lines():
            found = re.search(r"client (0x[0-9a-f]+) rq xdg_toplevel@\d+\.set_title\(\"(.*)\"\)", line)
            if found and found.group(2) == TITLE:
                return found
        return None

    def _first_frame(self):
        geometry = None
        for line in self._lines():
            if f"client {self.client} " not in line:
                continue
            found = re.search(r"set_window_geometry\(0, 0, \d+, (\d+)\)", line)
            if found and geometry is None:
                geometry = found
            if geometry and "wl_pointer" not in line and re.search(r"rq wl_surface@\d+\.commit\(\)", line):
                return geometry
        return None

    def button_presses(self):
        return sum(1 for line in self._lines()
                   if f"client {self.client} ev wl_pointer@" in line and re.search(r"\.button\(\d+, \d+, 272, 1\)", line))

    def click_bead(self, rod=0, upper=True):
        before = self.button_presses()
        x, y = bead_button_centre(rod, upper, self.menu_height)
        self.session.click(self.weston, x, y)
        wait_for("the click to reach the program", lambda: self.button_presses() > before)

    def stop(self):
        self.session.stop(self.process)
