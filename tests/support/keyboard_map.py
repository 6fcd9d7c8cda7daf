# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The keyboard of a test's own X server as xdotool presses it: the keys it needs added to
the map before it presses them, and the modifiers a chord holds.

xdotool presses a keysym that the map lacks by binding it to a spare keycode for the
moment of the press and unbinding it at once; a window that reads the map a moment late
(a busy machine) reads the key as nothing. Here each keysym xdotool is about to press is
first bound to a spare keycode of its own, and stays bound: the map only ever gains keys,
so whenever a window reads it anew (the X server tells every client of the change before
the keys that follow), what it reads has every key pressed after it.

A chord's modifiers are held in the keyboard's state while its key is pressed, not pressed
as keys before it: Qt's accessibility bridge hands each key press on to the window only once
the accessibility registry has answered for it, while a chord's shortcut acts at once, so on
a busy machine a pressed Alt reached the menu that Alt+P had just opened, and closed it.

Read and changed through the X library itself (libX11), as xdotool reads it; the keys'
names, which tell the keycodes a keyboard has from those it has not, through xkbcomp.
"""

import contextlib
import ctypes
import os
import re
import subprocess

KeySym = ctypes.c_ulong
NO_SYMBOL = 0

# xdotool's own names for the modifier keys, which it matches whatever their case.
XDOTOOL_NAMES = {"alt": "Alt_L", "ctrl": "Control_L", "control": "Control_L", "meta": "Meta_L",
                 "super": "Super_L", "shift": "Shift_L"}
# The characters xdotool types with a key of their own name.
CHARACTER_KEYS = {"\n": "Return", "\t": "Tab"}
# The options of xdotool's key, keydown and keyup that take a value.
VALUED_OPTIONS = {"--delay", "--window", "--repeat", "--repeat-delay"}


class KeyboardError(RuntimeError):
    pass


class _ModifierKeymap(ctypes.Structure):
    _fields_ = [("max_keypermod", ctypes.c_int), ("modifiermap", ctypes.POINTER(ctypes.c_ubyte))]


class _XkbState(ctypes.Structure):
    _fields_ = [("group", ctypes.c_ubyte), ("locked_group", ctypes.c_ubyte), ("base_group", ctypes.c_ushort),
                ("latched_group", ctypes.c_ushort), ("mods", ctypes.c_ubyte), ("base_mods", ctypes.c_ubyte),
                ("latched_mods", ctypes.c_ubyte), ("locked_mods", ctypes.c_ubyte), ("compat_state", ctypes.c_ubyte),
                ("grab_mods", ctypes.c_ubyte), ("compat_grab_mods", ctypes.c_ubyte), ("lookup_mods", ctypes.c_ubyte),
                ("compat_lookup_mods", ctypes.c_ubyte), ("ptr_buttons", ctypes.c_ushort)]


XKB_USE_CORE_KEYBOARD = 0x0100


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_errors = []  # X errors of the requests made here, counted rather than ending the process


@_ERROR_HANDLER
def _on_error(_display, _event):
    _errors.append(1)
    return 0


def _library():
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
    x11.XGetKeyboardMapping.restype = ctypes.POINTER(KeySym)
    x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.POINTER(KeySym),
                                           ctypes.c_int]
    x11.XGetModifierMapping.argtypes = [ctypes.c_void_p]
    x11.XGetModifierMapping.restype = ctypes.POINTER(_ModifierKeymap)
    x11.XFreeModifiermap.argtypes = [ctypes.POINTER(_ModifierKeymap)]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XkbLockModifiers.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_uint, ctypes.c_uint]
    x11.XkbGetState.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.POINTER(_XkbState)]
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XStringToKeysym.restype = KeySym
    x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
    x11.XSetErrorHandler.restype = ctypes.c_void_p
    x11.XSetErrorHandler(_on_error)
    return x11


_X11 = _library()


def keysym_of_name(name):
    """The keysym xdotool presses for a key's name ("Return", "Arabic_hah", "alt"), or None
    for a name it takes as a keycode's number."""
    name = XDOTOOL_NAMES.get(name.lower(), name)
    keysym = _X11.XStringToKeysym(name.encode())
    if keysym != NO_SYMBOL:
        return keysym
    if name[:1].isdigit():
        return None
    raise KeyboardError(f"no key is called '{name}'")


def keysym_of_character(character):
    """The keysym xdotool types a character with: Latin-1 by its own code, any other
    character by its Unicode keysym."""
    if character in CHARACTER_KEYS:
        return keysym_of_name(CHARACTER_KEYS[character])
    code = ord(character)
    return code if code < 0x100 else 0x1000000 + code


def keysyms_typed(text):
    return {keysym_of_character(c) for c in text}


def keysyms_pressed(arguments):
    """The keysyms of the key sequences ("alt+p", "Return") among the arguments of xdotool's
    key, keydown or keyup."""
    found = set()
    arguments = iter(arguments)
    for argument in arguments:
        if argument.startswith("--"):
            if argument in VALUED_OPTIONS:
                next(arguments, None)
            continue
        for name in argument.split("+"):
            keysym = keysym_of_name(name)
            if keysym is not None:
                found.add(keysym)
    return found


class KeyboardMap:
    """The keyboard map of the X server on `display`."""

    def __init__(self, display):
        self.display = display.encode()

    def _open(self):
        connection = _X11.XOpenDisplay(self.display)
        if not connection:
            raise KeyboardError(f"cannot open the display {self.display.decode()}")
        return connection

    def _named_keycodes(self):
        """The keycodes the server's keyboard names (XKB): those a real key could send."""
        result = subprocess.run(["xkbcomp", "-xkb", self.display.decode(), "-"], capture_output=True, text=True,
                                timeout=15, env=dict(os.environ, DISPLAY=self.display.decode()))
        if result.returncode != 0:
            raise KeyboardError(f"xkbcomp could not read the keyboard: {result.stderr.strip()}")
        section = re.search(r"xkb_keycodes\b.*?\n\};", result.stdout, re.S)
        return {int(code) for code in re.findall(r"^\s*<[^>]+>\s*=\s*(\d+);", section.group(0) if section else "", re.M)}

    @staticmethod
    def _read(connection):
        """Each keycode's keysyms, and each modifier key's keycode with its modifier's mask."""
        low, high = ctypes.c_int(), ctypes.c_int()
        _X11.XDisplayKeycodes(connection, ctypes.byref(low), ctypes.byref(high))
        per = ctypes.c_int()
        count = high.value - low.value + 1
        table = _X11.XGetKeyboardMapping(connection, low.value, count, ctypes.byref(per))
        keys = {}
        try:
            for index in range(count):
                row = table[index * per.value:(index + 1) * per.value]
                keys[low.value + index] = [k for k in row if k != NO_SYMBOL]
        finally:
            _X11.XFree(table)
        modifiers = _X11.XGetModifierMapping(connection)
        try:
            width = modifiers.contents.max_keypermod
            masks = {}
            for i in range(8 * width):
                code = modifiers.contents.modifiermap[i]
                if code:
                    masks[code] = masks.get(code, 0) | 1 << (i // width)
        finally:
            _X11.XFreeModifiermap(modifiers)
        return keys, masks

    @contextlib.contextmanager
    def holding(self, names):
        """Holds the modifiers named ("alt", "ctrl", "shift") in the keyboard's state, locked
        as the server's own sticky keys lock them, until the block ends: a key pressed meanwhile
        comes with them, and no key event of their own comes before it."""
        connection = self._open()
        try:
            keys, masks = self._read(connection)
            mask = 0
            for name in names:
                keysym = keysym_of_name(name)
                found = [masks.get(code, 0) for code, row in keys.items() if keysym in row]
                if not any(found):
                    raise KeyboardError(f"'{name}' is no modifier of this keyboard")
                mask |= next(m for m in found if m)
            before = _XkbState()
            _X11.XkbGetState(connection, XKB_USE_CORE_KEYBOARD, ctypes.byref(before))
            _X11.XkbLockModifiers(connection, XKB_USE_CORE_KEYBOARD, mask, mask)
            _X11.XSync(connection, 0)
            held = _XkbState()
            _X11.XkbGetState(connection, XKB_USE_CORE_KEYBOARD, ctypes.byref(held))
            if held.locked_mods & mask != mask:
                raise KeyboardError(f"the X server did not hold the modifiers {names}")
            try:
                yield
            finally:
                _X11.XkbLockModifiers(connection, XKB_USE_CORE_KEYBOARD, mask, before.locked_mods & mask)
                _X11.XSync(connection, 0)
        finally:
            _X11.XCloseDisplay(connection)

    def add(self, keysyms):
        """Binds each of keysyms that no key has to a spare keycode (a named one without
        keysyms that is no modifier), for good; returns those it bound."""
        connection = self._open()
        try:
            keys, masks = self._read(connection)
            present = {k for row in keys.values() for k in row}
            wanted = sorted(set(keysyms) - present)
            if not wanted:
                return []
            named = self._named_keycodes()
            spare = [code for code, row in sorted(keys.items()) if not row and code not in masks and code in named]
            if len(spare) < len(wanted):
                raise KeyboardError(f"{len(wanted)} keys to add, {len(spare)} spare keycodes")
            del _errors[:]
            for code, keysym in zip(spare, wanted):
                _X11.XChangeKeyboardMapping(connection, code, 1, (KeySym * 1)(keysym), 1)
            _X11.XSync(connection, 0)
            if _errors:
                raise KeyboardError(f"the X server refused to bind {len(_errors)} keys")
            keys, _ = self._read(connection)
        finally:
            _X11.XCloseDisplay(connection)
        lacking = set(wanted) - {k for row in keys.values() for k in row}
        if lacking:
            raise KeyboardError(f"keys still missing after binding them: {sorted(hex(k) for k in lacking)}")
        return wanted
