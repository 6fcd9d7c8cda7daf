#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Stands in for the XDG desktop portal's Settings interface on a private session bus.

Usage: portal_standin.py false|true|silent
  false/true: Read("org.gnome.desktop.sound", "event-sounds") answers that value;
              SIGUSR1 turns the value over and emits SettingChanged.
  silent:     owns the portal's name but never answers a Read.
Prints "ready" once the name is owned.
"""
import signal
import sys

from gi.repository import Gio, GLib

INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="ReadAll"><arg type="as" direction="in"/><arg type="a{sa{sv}}" direction="out"/></method>
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/><arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""
NAMESPACE, KEY = "org.gnome.desktop.sound", "event-sounds"

mode = sys.argv[1]
state = {"value": mode == "true"}
held = []  # unanswered calls, kept so that they stay unanswered
loop = GLib.MainLoop()


def method_call(connection, sender, path, interface, method, parameters, invocation):
    if mode == "silent":
        held.append(invocation)
        return
    if method == "Read" and tuple(parameters.unpack()) == (NAMESPACE, KEY):
        # Read wraps the value in a second variant, as the real portal does.
        inner = GLib.Variant("v", GLib.Variant("b", state["value"]))
        invocation.return_value(GLib.Variant("(v)", (inner,)))
    elif method == "ReadAll":
        settings = {NAMESPACE: {KEY: GLib.Variant("b", state["value"])}}
        invocation.return_value(GLib.Variant("(a{sa{sv}})", (settings,)))
    else:
        invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound", "Requested setting not found")


def get_property(connection, sender, path, interface, name):
    return GLib.Variant("u", 1)


def turn_over():
    state["value"] = not state["value"]
    bus.emit_signal(None, "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings",
                    "SettingChanged", GLib.Variant("(ssv)", (NAMESPACE, KEY, GLib.Variant("b", state["value"]))))
    bus.flush_sync(None)
    print("changed", flush=True)
    return GLib.SOURCE_CONTINUE


bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
bus.register_object("/org/freedesktop/portal/desktop", node.interfaces[0], method_call, get_property, None)
Gio.bus_own_name_on_connection(bus, "org.freedesktop.portal.Desktop", Gio.BusNameOwnerFlags.NONE,
                               lambda *_: print("ready", flush=True), lambda *_: loop.quit())
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, turn_over)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
loop.run()
