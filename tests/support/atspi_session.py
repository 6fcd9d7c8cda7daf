# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on a private desktop, as a screen reader and a keyboard user meet it.

A Session starts, each with its own temporary directory: a virtual X server without a
window manager, a private session bus with a configuration of its own (so that nothing
is started behind the test's back), the AT-SPI bus launcher and the AT-SPI registry.
It then starts the program with accessibility always on, reads its tree and listens for
its events through libatspi, and types on its window with xdotool, on a keyboard map that
has every key before it is pressed (keyboard_map). Every wait is bounded; every process is
stopped by the id it was started with.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from keyboard_map import KeyboardMap, keysyms_pressed, keysyms_typed
from private_bus import session_bus_config

TITLE = "Korvinel Version 1.03 - By Dremmit"
PROGRAM = None  # the program under test, from the test script's first argument (run_tests)
WAIT = 60.0  # seconds: the bound on every wait for the program or a service (a busy machine is slow)


class SessionError(RuntimeError):
    pass


def _children(pid):
    """The ids of the direct children of pid (Linux /proc)."""
    found = []
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/children") as listing:
                found += [int(p) for p in listing.read().split()]
    except OSError:
        pass
    return found


def _stop(process, grace=5.0):
    if process is None or process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout=grace)


def _wait_for(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise SessionError(f"timed out waiting for {what}")


class Session:
    def __init__(self, program, screen_reader=False):
        self.program = program
        self.screen_reader = screen_reader  # the desktop says a screen reader runs
        self.workdir = tempfile.mkdtemp(prefix="korvinel-atspi-")
        self.processes = []  # (name, Popen), stopped in reverse order
        self.app = None
        self.app_process = None
        self.window = None  # the program's X window, once it shows
        self.env = dict(os.environ)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env["XDG_RUNTIME_DIR"] = self.workdir
        self.env["HOME"] = self.workdir
        self.env["NO_AT_BRIDGE"] = "0"
        self.Atspi = None
        self.GLib = None
        self._events = []
        self._listener = None
        self.keyboard = None  # the X server's keyboard map, once it runs
        self._activation_unheard = False  # the program's window took the keyboard unheard
        self._map_changed = False  # since the last text typed

    # -- services ---------------------------------------------------------------

    def _spawn(self, name, argv, **kwargs):
        process = subprocess.Popen(argv, env=self.env, **kwargs)
        self.processes.append((name, process))
        return process

    def start(self):
        try:
            self._start_x()
            self._start_session_bus()
            self._start_accessibility_bus()
            self._start_client()
        except BaseException:
            self.stop()
            raise
        return self

    def _start_x(self):
        read_fd, write_fd = os.pipe()
        # -noreset: an X server that resets when its last client leaves drops whoever connects
        # during the reset (the registry, the program), and forgets the root window's properties.
        self._spawn("Xvfb", ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp", "-noreset"],
                    pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = self._read_line(read_fd, "the X server's display number")
        self.env["DISPLAY"] = f":{number}"
        self.keyboard = KeyboardMap(self.env["DISPLAY"])

    def _read_line(self, fd, what):
        import select
        data = b""
        deadline = time.monotonic() + WAIT
        try:
            while b"\n" not in data:
                remaining = deadline - time.monotonic()
                if remaining <= 0 or not select.select([fd], [], [], remaining)[0]:
                    raise SessionError(f"timed out waiting for {what}")
                chunk = os.read(fd, 256)
                if not chunk:
                    raise SessionError(f"no {what}")
                data += chunk
        finally:
            os.close(fd)
        return data.decode().strip()

    def _start_session_bus(self):
        config = os.path.join(self.workdir, "session.conf")
        with open(config, "w") as f:
            f.write(session_bus_config(f"unix:dir={self.workdir}"))
        read_fd, write_fd = os.pipe()
        self._spawn("dbus-daemon", ["dbus-daemon", f"--config-file={config}", "--nofork",
                                    f"--print-address={write_fd}"],
                    pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line(read_fd, "the session bus address")

    def _bus_has_name(self, name, address=None):
        argv = ["dbus-send", "--print-reply", "--reply-timeout=2000"]
        argv += [f"--bus={address}"] if address else ["--session"]
        argv += ["--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                 "org.freedesktop.DBus.NameHasOwner", f"string:{name}"]
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=10)
        return result.returncode == 0 and "boolean true" in result.stdout

    def _start_accessibility_bus(self):
        launcher = self._spawn("at-spi-bus-launcher",
                               ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"]
                               + (["--screen-reader=1"] if self.screen_reader else []),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.launcher = launcher
        _wait_for(lambda: self._bus_has_name("org.a11y.Bus"), WAIT, "org.a11y.Bus on the session bus")
        reply = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--reply-timeout=5000",
                                "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                               env=self.env, capture_output=True, text=True, timeout=10)
        if reply.returncode != 0:
            raise SessionError(f"no accessibility bus address: {reply.stderr}")
        self.a11y_address = reply.stdout.strip()
        log_path = os.path.join(self.workdir, "registryd.log")
        with open(log_path, "w") as log:
            registry = self._spawn("at-spi2-registryd", ["/usr/libexec/at-spi2-registryd", "--use-gnome-session=0"],
                                   stdout=subprocess.DEVNULL, stderr=log)

        def registered():
            ended = registry.poll() is not None
            if self._bus_has_name("org.a11y.atspi.Registry", self.a11y_address):
                return True
            if ended:  # it gave up: say why, rather than wait out the bound
                with open(log_path, errors="replace") as log:
                    raise SessionError(f"the AT-SPI registry ended ({registry.returncode}): {log.read()[-500:]}")
            return False

        _wait_for(registered, WAIT, "the AT-SPI registry on the accessibility bus")

    def _start_client(self):
        # libatspi finds the buses through the environment of this process.
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[key] = self.env[key]
        os.environ["AT_SPI_BUS_ADDRESS"] = self.a11y_address
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        self.Atspi = Atspi
        self.GLib = GLib
        Atspi.init()
        self._listener = Atspi.EventListener.new(self._on_event)
        for event in ("object:state-changed:showing", "object:state-changed:focused",
                      "object:text-changed:insert", "object:text-changed:delete",
                      "object:property-change:accessible-name",
                      "object:property-change:accessible-description",
                      "object:children-changed", "object:announcement", "window:activate"):
            self._listener.register(event)

    def stop(self):
        self.stop_program()
        for name, process in reversed(self.processes):
            children = _children(process.pid) if name == "at-spi-bus-launcher" else []
            _stop(process)
            # The launcher's own bus daemon, should the launcher leave it behind.
            for child in children:
                try:
                    os.kill(child, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        self.processes.clear()
        shutil.rmtree(self.workdir, ignore_errors=True)

    # -- the program ---------------------------------------------------------------

    def start_program(self):
        env = dict(self.env)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_ACCESSIBILITY"] = "1"
        self.clear_events()
        self.app_process = subprocess.Popen([self.program], env=env, stdout=subprocess.DEVNULL,
                                            stderr=subprocess.PIPE, text=True)
        self.window = self.wait_for_new_window(set())
        self.app = self.wait(lambda: self._find_app(), "the program on the AT-SPI bus")
        self._activation_unheard = self._active_unheard()
        self.clear_events()
        return self.app

    def _program_active(self):
        """Whether one of the program's windows says it is the active one."""
        for i in range(self.app.get_child_count()):
            top = self.app.get_child_at_index(i)
            if top is not None and top.get_state_set().contains(self.Atspi.StateType.ACTIVE):
                return True
        return False

    def _active_unheard(self):
        """Whether the program's window is active without the bus having heard it become so:
        shown, it takes the keyboard itself (there is no window manager), which may come before
        its accessibility is up to say so. (A window that says it is active has sent its
        window:activate before that answer, if at all.)"""
        if not self._program_active():
            return False
        self.pump()
        return not [e for e in self._events if e[0] == "window:activate"]

    def stop_program(self):
        process, self.app_process = self.app_process, None
        if process is not None:
            _stop(process)
            if process.stderr:
                process.stderr.close()
        self.app = None

    def program_running(self):
        return self.app_process is not None and self.app_process.poll() is None

    def _find_app(self):
        desktop = self.Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None:
                continue
            try:
                if app.get_process_id() == self.app_process.pid and app.get_child_count() > 0:
                    app.set_cache_mask(self.Atspi.Cache.NONE)
                    return app
            except Exception:
                continue
        return None

    # -- X windows and keys --------------------------------------------------------------

    def _xdotool(self, *args, check=True):
        if args and args[0] in ("key", "keydown", "keyup"):
            self._keys_bound(keysyms_pressed(args[1:]))
        elif args and args[0] == "type":
            self._keys_bound(keysyms_typed(args[-1]))
        result = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=15)
        if check and result.returncode != 0:
            raise SessionError(f"xdotool {' '.join(args)}: {result.stderr.strip()}")
        return result.stdout

    def _keys_bound(self, keysyms):
        """Binds the keysyms the map lacks, for good, before xdotool presses them: it never
        binds one itself for the moment of a press, which a window may read too late."""
        if self.keyboard.add(keysyms):
            self._map_changed = True

    def set_layout(self, layout):
        """Gives the keyboard a layout of XKB (setxkbmap: "us", "ara,us"), as a learner's
        system has it, before the keys pressed on it."""
        subprocess.run(["setxkbmap", "-layout", layout], env=self.env, check=True, timeout=15)
        self._map_changed = True

    def windows(self, name=TITLE):
        pattern = "^" + name.replace(".", "\\.") + "$"
        out = self._xdotool("search", "--onlyvisible", "--name", pattern, check=False)
        return set(out.split())

    def wait_for_new_window(self, old, name=TITLE):
        def new():
            found = self.windows(name) - set(old)
            return next(iter(found)) if len(found) == 1 else None
        return self.wait(new, f"a new window named '{name}'")

    def focus_window(self, window):
        """Gives the window the keyboard, as a window manager would. The program's window that
        took the keyboard before the bus could hear it is first left for the root window, until
        it says so, and then given the keyboard: the bus, and a screen reader on it, hear the
        window become active as on a desktop where it opens."""
        if window == self.window and self._activation_unheard:
            self._activation_unheard = False
            root = self._xdotool("search", "--maxdepth", "0", "--name", "").split()[0]
            self._xdotool("windowfocus", "--sync", root)
            self.wait(lambda: not self._program_active(), "the program's window to let the keyboard go")
        self._xdotool("windowfocus", "--sync", window)

    def key(self, *keys):
        """Presses keys ("Tab", "alt+p") on whatever window holds the keyboard, as a person
        does; a chord's modifiers are held in the keyboard's state while its key is pressed
        (keyboard_map tells why)."""
        plain = []  # keys without modifiers, pressed in one go

        def press_plain():
            if plain:
                self._xdotool("key", "--delay", "30", *plain)
                plain.clear()

        for chord in keys:
            *held, last = chord.split("+")
            if held:
                press_plain()
                with self.keyboard.holding(held):
                    self._xdotool("key", last)
            else:
                plain.append(chord)
        press_plain()
        self.pump()

    def type_text(self, text):
        """Types text into the text box that holds the keyboard, whatever the layout: a
        character the layout lacks is given a spare key of its own first, as a learner's own
        layout would have it. The first character typed on a changed map is waited for in the
        box before the rest is typed, which shows the window reads the map the keys need."""
        self._keys_bound(keysyms_typed(text))
        if self._map_changed and text:
            first, text = text[0], text[1:]
            mark = len(self._events)
            self._xdotool("type", "--delay", "30", first)
            self.wait(lambda: [e for e in self._events[mark:] if e[0] == "object:text-changed:insert"
                               and e[3] and first in e[3]],
                      f"'{first}', typed first on the changed keyboard map, in the box")
            self._map_changed = False
        if text:
            self._xdotool("type", "--delay", "30", text)
        self.pump()

    # -- the tree and its events ------------------------------------------------------

    def _on_event(self, event):
        try:
            source = event.source
            self._events.append((event.type, source, event.detail1, _any_text(event)))
        except Exception as error:  # keep listening whatever one event holds
            print(f"event not recorded: {error}", file=sys.stderr)

    def clear_events(self):
        self.pump()
        self._events.clear()

    def events(self):
        return list(self._events)

    def pump(self):
        context = self.GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def wait(self, predicate, what, timeout=WAIT, every=0.03):
        """Waits for predicate, looking again every `every` seconds (a test that must act
        before Orca, which hears the same events, has dealt with them looks every
        millisecond)."""
        deadline = time.monotonic() + timeout
        while True:
            self.pump()
            value = predicate()
            if value:
                return value
            if time.monotonic() >= deadline:
                raise SessionError(f"timed out waiting for {what}")
            time.sleep(every)

    def wait_event(self, matches, what, timeout=WAIT, every=0.03):
        return self.wait(lambda: [e for e in self._events if matches(*e)], what, timeout, every)

    def told(self):
        """What the program last told a screen reader beyond its controls: the text of its
        latest announcement (Qt 6.8 on), else its status region's message (before, where
        there is no announcement event); None before the first."""
        announced = [e[3] for e in self._events if e[0] == "object:announcement"]
        if announced:
            return announced[-1]
        for node in self.walk():
            if node.get_role() == self.Atspi.Role.STATUS_BAR and node.get_child_count() > 0:
                notification = node.get_child_at_index(0)
                if notification.get_child_count() > 0:
                    return notification.get_child_at_index(0).get_name()
        return None

    def wait_told(self, sentence):
        """Waits until the last thing the program told a screen reader is `sentence`."""
        return self.wait(lambda: self.told() == sentence, f"the screen reader to be told '{sentence}'")

    def walk(self, node=None):
        """Every object below node (the program, by default), depth first."""
        node = node if node is not None else self.app
        stack = [node]
        while stack:
            current = stack.pop()
            yield current
            count = current.get_child_count()
            for i in reversed(range(count)):
                child = current.get_child_at_index(i)
                if child is not None:
                    stack.append(child)

    def find(self, predicate, what):
        def search():
            for node in self.walk():
                try:
                    if predicate(node):
                        return node
                except Exception:
                    continue
            return None
        return self.wait(search, what)

    # Roles by the names these tests give them. Compared by value: the names change between
    # releases of at-spi2-core ("push button" is "button" from 2.56 on).
    ROLES = {"push button": "PUSH_BUTTON", "label": "LABEL", "text": "TEXT", "popup menu": "POPUP_MENU",
             "status bar": "STATUS_BAR", "notification": "NOTIFICATION", "alert": "ALERT"}

    def role(self, name):
        """The Atspi.Role called `name` in these tests."""
        return getattr(self.Atspi.Role, self.ROLES[name])

    def by_name(self, name, role=None):
        """The object called name, of the given role (an Atspi.Role: roles are compared by
        value, as their names change between releases, "push button" becoming "button")."""
        return self.find(lambda n: n.get_name() == name and (role is None or n.get_role() == role),
                         f"an object named '{name}'")

    def focus_name(self):
        """The name of the object that last said it took the focus, as a screen reader hears it."""
        for kind, source, detail, _ in reversed(self._events):
            if kind == "object:state-changed:focused" and detail == 1:
                return source.get_name()
        return None

    def press_until_focus(self, key, name, limit=40):
        """Presses key (Tab, shift+Tab) until the object called name has the focus."""
        for _ in range(limit):
            if self.focused_name() == name:
                return
            before = len(self._events)
            self.key(key)
            self.wait(lambda: len([e for e in self._events[before:]
                                   if e[0] == "object:state-changed:focused" and e[2] == 1]),
                      f"the focus to move on {key}")
        if self.focused_name() != name:
            raise SessionError(f"{key} never reached '{name}'")

    def focused_name(self):
        node = self.focused()
        return node.get_name() if node is not None else None

    def click(self, node):
        """A real mouse click at the centre of node."""
        box = node.get_extents(self.Atspi.CoordType.SCREEN)
        self._xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")
        self.pump()

    def move_pointer_away(self):
        self._xdotool("mousemove", "0", "0")

    def focused(self):
        for node in self.walk():
            try:
                if node.get_state_set().contains(self.Atspi.StateType.FOCUSED):
                    return node
            except Exception:
                continue
        return None

    def showing(self, node):
        return node.get_state_set().contains(self.Atspi.StateType.SHOWING)

    def text_of(self, node):
        if "Text" not in node.get_interfaces():
            return None
        Text = self.Atspi.Text
        return Text.get_text(node, 0, Text.get_character_count(node))


def _any_text(event):
    try:
        value = event.any_data
    except Exception:
        return None
    return value if isinstance(value, str) else None



class SessionTestCase(unittest.TestCase):
    """Test cases that share one session (X server, buses, registry) for their class."""
    screen_reader = False  # whether the session's accessibility status says a screen reader runs

    @classmethod
    def setUpClass(cls):
        cls.session = Session(PROGRAM, cls.screen_reader).start()

    @classmethod
    def tearDownClass(cls):
        cls.session.stop()

def run_tests(doc):
    """Runs the calling script's unittest cases against the program named by its first
    argument; returns the exit status. The program's path is returned in PROGRAM too."""
    global PROGRAM
    if len(sys.argv) < 2:
        print(doc, file=sys.stderr)
        return 2
    PROGRAM = sys.argv.pop(1)
    return 0 if unittest.main(module="__main__", exit=False, verbosity=2).result.wasSuccessful() else 1
