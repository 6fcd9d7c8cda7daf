# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for the real program, started and stopped by the tests of its beep.

Everything lives in one temporary folder: a virtual X server (Xvfb), a session bus of
its own, a PulseAudio daemon with a null sink and a recorder on that sink's monitor,
and, for Wayland, weston with its x11 backend inside the X server (so that xdotool's
clicks on weston's window reach the Wayland client, and weston's picture of the
program's window can be read back from the X server). Every process is stopped by its id.
"""
import array
import ctypes
import ctypes.util
import os
import re
import signal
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


# A column of the window that, above the counting frame's top bar, crosses nothing but the
# menu bar and the window's background: between the bead buttons of rods 7 and 8, right of
# the menu's title. The top bar is a line 5 px wide, centred 24 px below the menu bar.
CLEAR_COLUMN = 256
TOP_BAR_CENTRE = 360 // 15


def upper_beads_area(rod, menu_height):
    """The part of a rod's upper deck where its two beads move, in window pixels: from
    below the bead button to above the beam, as wide as a bead."""
    left = (7200 - 480 * rod) // 15
    top = (120 + 195) // 15 + 1
    bottom = 2040 // 15 - 1
    return left, menu_height + top, 495 // 15, bottom - top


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
        self.pulse = None
        self.pulse_hung = False
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.path("home"),
            "XDG_RUNTIME_DIR": self.dir,
            "XDG_CONFIG_HOME": self.path("home/.config"),
            "LANG": "C.UTF-8",
        }
        # A sanitizer build reads its options (suppressions, leak checks) from these.
        for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"):
            if name in os.environ:
                self.env[name] = os.environ[name]
        os.makedirs(self.path("home/.config"))
        self.x_input = None
        try:
            self._start_x()
            self.x_input = XInput(self.env["DISPLAY"])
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
        if self.x_input:
            self.x_input.close()
        if self.pulse_hung:
            self.resume_sound_server()  # a stopped process would sit out its SIGTERM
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
        # -noreset: a reset when the last client leaves would drop a client connecting then.
        self.start(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                    "-noreset"],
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
        self.pulse = self.start(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                    "--realtime=no", "--high-priority=no", "--log-target=stderr",
                    "-L", f"module-native-protocol-unix socket={socket} auth-anonymous=1",
                    "-L", f"module-null-sink sink_name=null rate={RATE} channels=1"], env=env)
        self.env["PULSE_SERVER"] = "unix:" + socket
        wait_for("the sound server", lambda: subprocess.run(
            ["pactl", "list", "short", "sinks"], env=self.env, capture_output=True, timeout=5).returncode == 0)

    def _start_weston(self):
        self.weston_log = self.path("weston-proto.log")
        self.start(["weston", "--backend=x11-backend.so", "--shell=kiosk-shell.so", "--no-config",
                    "--socket=wayland-test", "--width=800", "--height=600", pixman_renderer_option(),
                    f"--log={self.weston_log}", "--logger-scopes=log,proto"])
        self.env["WAYLAND_DISPLAY"] = "wayland-test"
        wait_for("weston", lambda: os.path.exists(self.path("wayland-test")) and self.x_window("weston"))
        # Weston hands its X window's keyboard on to the Wayland window it shows. Each change of
        # X focus makes it take the keyboard from that window and give it back, which a key sent
        # at that moment can outrun, so the X focus is set once, here, before any program runs.
        subprocess.run(["xdotool", "windowfocus", "--sync", self.x_window("weston")], env=self.env,
                       check=True, timeout=10)

    def hang_sound_server(self):
        """Stops the sound server the session started (SIGSTOP): it keeps its socket and its
        clients' connections but answers nothing, as a hung server does."""
        self.pulse.send_signal(signal.SIGSTOP)
        self.pulse_hung = True

    def resume_sound_server(self):
        self.pulse.send_signal(signal.SIGCONT)
        self.pulse_hung = False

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

    def move(self, window, x, y):
        subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y)],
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

    def pulse_samples(self):
        """The names of the samples in the sound server's cache."""
        listed = subprocess.run(["pactl", "list", "short", "samples"], env=self.env, capture_output=True,
                                text=True, timeout=10)
        return [line.split("\t")[1] for line in listed.stdout.splitlines() if "\t" in line]


def pixman_renderer_option():
    """Weston's option for its CPU renderer, as the installed weston spells it: weston 10
    knows --use-pixman only, later releases --renderer=pixman (keeping --use-pixman as a
    deprecated alias for a while)."""
    usage = subprocess.run(["weston", "--help"], capture_output=True, text=True, timeout=10)
    text = usage.stdout + usage.stderr
    if re.search(r"--renderer\b", text):
        return "--renderer=pixman"
    if "--use-pixman" in text:
        return "--use-pixman"
    raise Failure("the installed weston offers no CPU (pixman) renderer")


# One request or event in weston's protocol log. Weston 10 writes
#   [2026-12-13 03:52:31.372][proto] client 0x55b9159b1900 rq xdg_toplevel@18.set_title("...")
# Other releases write the object as xdg_toplevel#18, may add the client's process id
# after its address, and may leave out the client or mark an event with "->". Only the
# meaning is read: which client (when named), which interface, object and message, and
# the arguments.
PROTOCOL_MESSAGE = re.compile(
    r"(?:client (?P<client>0x[0-9a-f]+)\b(?: \(PID \d+\))?)?\s*(?:rq|ev|->)?\s*"
    r"(?P<interface>[A-Za-z_][A-Za-z_0-9]*)[@#](?P<object>\d+)\.(?P<message>[A-Za-z_0-9]+)\((?P<arguments>.*)\)\s*$")


def protocol_message(line):
    """The protocol message of a log line, or None for other lines."""
    return PROTOCOL_MESSAGE.search(line)


class XInput:
    """Reads the pixels of an X window (here weston's, which shows the Wayland client's
    window as the compositor drew it) and clicks the pointer's button, through libX11 and
    the XTEST extension: no helper process between the test's clock and the X server."""

    class Image(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                    ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                    ("bits_per_pixel", ctypes.c_int)]

    Z_PIXMAP = 2
    ALL_PLANES = ctypes.c_ulong(0xFFFFFFFFFFFFFFFF)

    def __init__(self, display):
        xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XGetImage.restype = ctypes.POINTER(self.Image)
        xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                   ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        xlib.XDestroyImage.argtypes = [ctypes.POINTER(self.Image)]
        xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        xlib.XStringToKeysym.restype = ctypes.c_ulong
        xlib.XStringToKeysym.argtypes = [ctypes.c_char_p]
        xlib.XKeysymToKeycode.restype = ctypes.c_ubyte
        xlib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        # A window that went away is an X error: report it as no picture, not as the end of the test.
        self._on_error = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda *_: 0)
        xlib.XSetErrorHandler.argtypes = [ctypes.c_void_p]
        xlib.XSetErrorHandler(ctypes.cast(self._on_error, ctypes.c_void_p))
        self.xlib, self.xtst = xlib, xtst
        self.display = xlib.XOpenDisplay(display.encode())
        if not self.display:
            raise Failure(f"cannot open the X display {display}")

    def read(self, window, area):
        """The bytes of an area (left, top, width, height) of the window, or None."""
        left, top, width, height = area
        image = self.xlib.XGetImage(self.display, int(window), left, top, width, height,
                                    self.ALL_PLANES, self.Z_PIXMAP)
        if not image:
            return None
        try:
            return ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
        finally:
            self.xlib.XDestroyImage(image)

    def click(self):
        """Presses and releases the first button where the pointer is."""
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1, 0)
        self.xtst.XTestFakeButtonEvent(self.display, 1, 0, 0)
        self.xlib.XSync(self.display, 0)

    def key(self, name):
        """Presses and releases a key, named as X names its symbol ("Return"), on the window
        that has the keyboard."""
        code = self.xlib.XKeysymToKeycode(self.display, self.xlib.XStringToKeysym(name.encode()))
        self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.xlib.XSync(self.display, 0)

    def close(self):
        if self.display:
            self.xlib.XCloseDisplay(self.display)
            self.display = None


class WaylandProgram:
    """The program on weston: its window, its menu bar height, its pointer events and the
    farewell box, read from weston's protocol log; its beads read from weston's picture."""

    def __init__(self, session, program, env=None, timeout=15.0):
        self.session = session
        self.first_line = len(session.weston_lines())
        self.env = dict(env or session.env, QT_QPA_PLATFORM="wayland")
        self.client = None
        started = time.monotonic()
        self.process = session.start([program], env=self.env, name="korvinel")
        # Where the log names clients, the program's client is the one that sets our title.
        title = wait_for("the window's title", self._title_request, timeout)
        self.client = title.group("client")
        wait_for("the window's first frame", self._first_frame, max(0.0, timeout - (time.monotonic() - started)))
        self.weston = session.x_window("weston")
        # The compositor may give the window its whole output at once (weston 14's kiosk
        # shell does), so the menu bar's height is read from the picture, not from sizes.
        # A window still being drawn on a busy machine can show another dark run first: the
        # height counts once two reads a moment apart agree.
        self._last_height = None
        self.menu_height = wait_for("the counting frame in weston's picture of the window", self._steady_menu_height,
                                    max(0.0, timeout - (time.monotonic() - started)), step=0.2)
        self.startup_seconds = time.monotonic() - started

    def _steady_menu_height(self):
        height = self._menu_height()
        steady = height is not None and height == self._last_height
        self._last_height = height
        return height if steady else None

    def _menu_height(self):
        """The menu bar's height, from the first dark run of at least 4 pixels (the frame's
        top bar) down the clear column; None before the window shows it."""
        column = self.session.x_input.read(self.weston, (CLEAR_COLUMN, 0, 1, 200))
        if column is None:
            return None
        pixels = [column[index:index + 3] for index in range(0, len(column), 4)]  # blue, green, red
        dark = [max(pixel) < 96 for pixel in pixels]
        for top in range(len(dark) - 4):
            if all(dark[top:top + 4]):
                bottom = top
                while bottom + 1 < len(dark) and dark[bottom + 1]:
                    bottom += 1
                return (top + bottom + 1) // 2 - TOP_BAR_CENTRE or None
        return None

    def _lines(self):
        return self.session.weston_lines()[self.first_line:]

    def messages(self):
        """The protocol messages between weston and the program, in order."""
        found = []
        for line in self._lines():
            message = protocol_message(line)
            if message and (self.client is None or message.group("client") == self.client):
                found.append(message)
        return found

    def arguments_of(self, interface, name):
        """The arguments of every request or event `name` on an object of `interface`."""
        return [message.group("arguments") for message in self.messages()
                if message.group("interface") == interface and message.group("message") == name]

    def titles(self):
        return self.arguments_of("xdg_toplevel", "set_title")

    def check_running(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended with status {self.process.returncode}:\n{self.log_tail()}")

    def _title_request(self):
        self.check_running()
        for message in self.messages():
            if (message.group("interface"), message.group("message")) == ("xdg_toplevel", "set_title") \
                    and message.group("arguments") == f'"{TITLE}"':
                return message
        return None

    def _first_frame(self, after=0):
        """Whether a surface has been committed after the first window geometry that follows
        the `after`th message."""
        geometry = False
        for message in self.messages()[after:]:
            kind = (message.group("interface"), message.group("message"))
            if kind == ("xdg_surface", "set_window_geometry"):
                geometry = True
            elif geometry and kind == ("wl_surface", "commit"):
                return True
        return False

    def button_presses(self):
        return sum(1 for arguments in self.arguments_of("wl_pointer", "button")
                   if re.fullmatch(r"\d+, \d+, 272, 1", arguments))

    def click_bead(self, rod=0, upper=True):
        before = self.button_presses()
        x, y = bead_button_centre(rod, upper, self.menu_height)
        self.session.click(self.weston, x, y)
        wait_for("the click to reach the program", lambda: self.button_presses() > before)

    def click_bead_seen(self, rod, within):
        """Clicks the upper bead button of a rod and waits, at most `within` seconds, until
        weston's picture of the window shows that rod's upper beads moved; the seconds that took."""
        x_input = self.session.x_input
        area = upper_beads_area(rod, self.menu_height)
        x, y = bead_button_centre(rod, True, self.menu_height)
        # The pointer is drawn over the beads: take the picture before the click with the
        # pointer already resting on the button.
        self.session.move(self.weston, x, y)

        def at_rest():
            first = x_input.read(self.weston, area)
            time.sleep(0.05)
            second = x_input.read(self.weston, area)
            return first if first is not None and first == second else None

        before = wait_for("a still picture of the beads", at_rest, timeout=5)
        self.check_running()
        clicked = time.monotonic()
        x_input.click()
        try:
            wait_for(f"the bead of rod {rod} to move within {within} s of the click",
                     lambda: x_input.read(self.weston, area) not in (None, before), timeout=within, step=0.01)
        except Failure:
            self.check_running()
            raise
        return time.monotonic() - clicked

    def holds_keyboard(self):
        """Whether the program (its window or its farewell box) holds weston's keyboard."""
        for message in reversed(self.messages()):
            if message.group("interface") == "wl_keyboard" and message.group("message") in ("enter", "leave"):
                return message.group("message") == "enter"
        return False

    def key_presses(self):
        return sum(1 for arguments in self.arguments_of("wl_keyboard", "key") if arguments.endswith(", 1"))

    def press(self, key):
        """Presses and releases a key (named as X names its symbol) once the program holds
        weston's keyboard, and waits until weston has handed the press on to the program."""
        wait_for("the program to hold weston's keyboard", self.holds_keyboard, timeout=10)
        before = self.key_presses()
        self.session.x_input.key(key)
        wait_for(f"weston to hand {key} on to the program", lambda: self.key_presses() > before, timeout=10)

    def reset_seen(self, within):
        """F1 (File > New): waits, at most `within` seconds, for the fresh window's first frame;
        the seconds that took."""
        after = len(self.messages())
        pressed = time.monotonic()
        self.press("F1")

        def fresh_window():
            titled = [index for index, message in enumerate(self.messages()) if index >= after
                      and message.group("message") == "set_title" and message.group("arguments") == f'"{TITLE}"']
            return titled and self._first_frame(titled[0])

        wait_for(f"the window Reset opens, within {within} s", fresh_window, timeout=within, step=0.01)
        return time.monotonic() - pressed

    def farewell_box(self, after):
        """Whether the farewell box, titled with the program's name, has been shown since the
        `after`th message and holds the keyboard."""
        messages = self.messages()[after:]
        titled = [index for index, message in enumerate(messages)
                  if message.group("message") == "set_title" and message.group("arguments") == '"Korvinel"']
        return bool(titled) and any(message.group("interface") == "wl_keyboard" and message.group("message") == "enter"
                                    for message in messages[titled[0]:])

    def exit_seen(self, box_within, end_within):
        """F2 (File > Exit), then OK in the farewell box. Waits at most `box_within` seconds for
        the box and `end_within` seconds from OK for the process to end; the seconds from F2 to
        the box and from OK to the end."""
        after = len(self.messages())
        pressed = time.monotonic()
        self.press("F2")
        wait_for(f"the farewell box, within {box_within} s", lambda: self.farewell_box(after),
                 timeout=box_within, step=0.01)
        shown = time.monotonic() - pressed
        ok = time.monotonic()
        self.press("Return")  # OK, the box's one button
        wait_for(f"the program to end within {end_within} s of OK", lambda: self.process.poll() is not None,
                 timeout=end_within, step=0.01)
        ended = time.monotonic() - ok
        if self.process.returncode != 0:
            raise Failure(f"the program ended with status {self.process.returncode} after OK:\n{self.log_tail()}")
        return shown, ended

    def log_tail(self, lines=40):
        """The end of what the program wrote to its standard error (sanitizer reports too)."""
        with open(self.session.path("korvinel.log"), errors="replace") as log:
            return "\n".join(log.read().splitlines()[-lines:])

    def stop(self):
        self.session.stop(self.process)
