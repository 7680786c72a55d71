# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""The real program as a native client of a Wayland desktop's compositor: keys typed on the
compositor's own input path, as a keyboard's reach it, and the program's windows, names and
focus read through the accessibility tree (AT-SPI), as a screen reader reads them.

Keys are named as xdotool names them ("Tab", "alt+h", "2") and sent by their evdev codes:
under KWin through KDE's fake-input protocol (the kwin_fake_keys helper, which the session
grants it), under mutter through its remote-desktop service on the session bus."""

import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

MAIN_TITLE = "Brisklane's Wendrake"

# evdev codes (linux/input-event-codes.h) of the keys the checks type, on a US layout.
KEY_CODES = {
    "Escape": 1, "BackSpace": 14, "Tab": 15, "Return": 28, "space": 57,
    "Control_L": 29, "Shift_L": 42, "Alt_L": 56,
    "Home": 102, "Up": 103, "End": 107, "Down": 108,
}
KEY_CODES.update({str(digit): 2 + (digit - 1) % 10 for digit in range(10)})
KEY_CODES.update({letter: code for row, first in (("qwertyuiop", 16), ("asdfghjkl", 30),
                                                  ("zxcvbnm", 44))
                  for code, letter in enumerate(row, first)})
MODIFIERS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L"}


def key_events(key):
    """A key with its modifiers ("alt+h") as presses and releases: (code, pressed)."""
    *modifiers, name = key.split("+")
    codes = [KEY_CODES[MODIFIERS[modifier]] for modifier in modifiers] + [KEY_CODES[name]]
    return [(code, True) for code in codes] + [(code, False) for code in reversed(codes)]


class KWinKeyboard:
    """Types through KDE's fake-input protocol; one helper process, and so one keyboard, for
    the whole check."""

    def __init__(self, helper):
        self.process = subprocess.Popen([helper], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        ready = self.process.stdout.readline().strip()
        if ready != "ready":
            raise RuntimeError(f"{helper} did not start typing (status {self.process.wait()})")

    def type(self, *keys):
        """Sends the keys in one burst and returns when KWin has taken them all."""
        events = [("+" if pressed else "-") + str(code)
                  for key in keys for code, pressed in key_events(key)]
        self.process.stdin.write(" ".join(events) + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().strip()
        if answer != "sent":
            raise RuntimeError(f"the fake-input helper stopped (status {self.process.wait()})")

    def close(self):
        self.process.stdin.close()
        self.process.wait()


class MutterKeyboard:
    """Types through mutter's remote-desktop service. The session lasts as long as the D-Bus
    connection that made it: one private connection, kept for the whole check."""

    SERVICE = "org.gnome.Mutter.RemoteDesktop"

    def __init__(self, await_keyboard):
        address = Gio.dbus_address_get_for_bus_sync(Gio.BusType.SESSION, None)
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
            Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self.session = self.call("/org/gnome/Mutter/RemoteDesktop", self.SERVICE,
                                 "CreateSession", None, "(o)")[0]
        self.call(self.session, self.SERVICE + ".Session", "Start")
        # mutter makes the session's virtual keyboard, the seat's only one, at its first key,
        # which no client with a window could then get: a Shift, while no program runs. Then
        # the seat has a keyboard for every program started from here on.
        self.type("Shift_L")
        subprocess.run([await_keyboard], check=True, timeout=120)

    def call(self, path, interface, method, arguments=None, reply=None):
        result = self.bus.call_sync(self.SERVICE, path, interface, method, arguments,
                                    GLib.VariantType(reply) if reply else None,
                                    Gio.DBusCallFlags.NONE, -1, None)
        return result.unpack() if result else None

    def type(self, *keys):
        """Sends the keys in one burst, every call before the first answer, and returns when
        mutter has taken them all."""
        answers = []
        events = [event for key in keys for event in key_events(key)]
        for code, pressed in events:
            self.bus.call(self.SERVICE, self.session, self.SERVICE + ".Session",
                          "NotifyKeyboardKeycode", GLib.Variant("(ub)", (code, pressed)), None,
                          Gio.DBusCallFlags.NONE, -1, None,
                          lambda bus, result: answers.append(bus.call_finish(result)))
        context = GLib.MainContext.default()
        while len(answers) < len(events):
            context.iteration(True)

    def close(self):
        self.call(self.session, self.SERVICE + ".Session", "Stop")
        self.bus.close_sync(None)


def keyboard(compositor, helpers):
    """The keyboard of that compositor; helpers: the directory of kwin_fake_keys and
    await_seat_keyboard."""
    if compositor == "kwin_wayland":
        return KWinKeyboard(f"{helpers}/kwin_fake_keys")
    return MutterKeyboard(f"{helpers}/await_seat_keyboard")


def states(accessible):
    try:
        return set(accessible.getState().getStates())
    except Exception:  # gone
        return set()


def top_level(accessible):
    """The window that holds an accessible object: the ancestor whose parent is the
    application."""
    while accessible is not None:
        parent = accessible.parent
        if parent is None or parent.getRole() == pyatspi.ROLE_APPLICATION:
            return accessible
        accessible = parent
    return None


def text_of(accessible):
    return Atspi.Text.get_text(accessible, 0, Atspi.Text.get_character_count(accessible))


def describe(accessible):
    if accessible is None:
        return "nothing"
    try:
        window = top_level(accessible)
        return f"{accessible.getRoleName()} {accessible.name!r} in {window.name!r}"
    except Exception:
        return "an object that is gone"


class Program:
    """The running program as the accessibility tree shows it. Every wait runs the event loop
    until what it waits for holds; the tree is looked at again after every event that comes
    from the program, and the wait fails only when nothing has come for a long while."""

    EVENTS = ["object:state-changed:focused", "object:state-changed:active",
              "object:state-changed:showing", "object:state-changed:selected",
              "object:property-change:accessible-name", "object:text-changed",
              "object:selection-changed", "window:activate", "window:deactivate",
              "window:create", "object:children-changed"]
    QUIET_LIMIT = 60  # seconds without an event: the program has stopped answering

    def __init__(self, command, env, started=None):
        """`started`, if given, is called with the process once it runs, before the program
        is looked for on the accessibility bus."""
        self.focused = None
        self.events = 0
        pyatspi.Registry.registerEventListener(self.on_event, *self.EVENTS)
        self.process = subprocess.Popen(command, env=env)
        if started:
            started(self.process)
        self.app = None
        self.app = self.wait_for(self.find_application, "the program on the accessibility bus")

    def on_event(self, event):
        self.events += 1
        if event.type.startswith("object:state-changed:focused") and event.detail1:
            self.focused = event.source

    def find_application(self):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            except Exception:  # an application leaving the bus
                continue
        return None

    def toolkit_version(self):
        """The version of Qt the program runs on, as it tells the accessibility bus."""
        return tuple(int(part) for part in self.app.get_toolkit_version().split(".")[:2])

    def wait_for(self, condition, what):
        """Runs the event loop until condition() gives something true, and returns it."""
        context = GLib.MainContext.default()
        quiet_since = time.monotonic()
        while True:
            value = condition()
            if value:
                return value
            if self.process.poll() is not None:
                raise AssertionError(f"waiting for {what}: the program ended, status "
                                     f"{self.process.returncode}")
            if time.monotonic() - quiet_since > self.QUIET_LIMIT:
                raise AssertionError(f"waiting for {what}: nothing came from the program for "
                                     f"{self.QUIET_LIMIT} s; the focus is on "
                                     f"{describe(self.focused)}; its windows: "
                                     f"{self.describe_windows()}")
            # Until the next event; the registry tells of a new application only by the
            # events that follow, so the tree is also looked at again every quarter second.
            seen, ticked = self.events, []
            tick = GLib.timeout_add(250, lambda: ticked.append(True))
            while self.events == seen and not ticked:
                context.iteration(True)
            if not ticked:
                GLib.source_remove(tick)
            if self.events != seen:
                quiet_since = time.monotonic()

    def describe_windows(self):
        if self.app is None:
            return "not on the bus yet"
        return ", ".join(f"{window.name!r} " + " ".join(
            pyatspi.stateToString(state) for state in states(window)
            if state in (pyatspi.STATE_SHOWING, pyatspi.STATE_ACTIVE))
            for window in self.windows()) or "none"

    def windows(self):
        return [window for window in self.app if window is not None]

    def window(self, title):
        """The window of that title that is on the screen and active, or None."""
        for window in self.windows():
            if window.name == title and {pyatspi.STATE_SHOWING, pyatspi.STATE_ACTIVE} <= \
                    states(window):
                return window
        return None

    def focus_in(self, title, role, name=None):
        """The focused object when it lies in the active window of that title and has that
        role (any role for None) and name, else None."""
        focused = self.focused
        if focused is None or pyatspi.STATE_FOCUSED not in states(focused):
            return None
        window = top_level(focused)
        if window is None or window.name != title or \
                pyatspi.STATE_ACTIVE not in states(window):
            return None
        if (role is not None and focused.getRole() != role) or \
                (name is not None and focused.name != name):
            return None
        return focused

    def wait_for_focus(self, title, role, name=None):
        what = f"the focus on the {Atspi.role_get_name(role)} {name or ''} in {title!r}"
        return self.wait_for(lambda: self.focus_in(title, role, name), what)

    def find(self, title, role, name=None):
        """The first object of that role (and name) in the window of that title."""
        for window in self.windows():
            if window.name != title:
                continue
            found = pyatspi.findDescendant(
                window, lambda o: o.getRole() == role and (name is None or o.name == name))
            if found is not None:
                return found
        return None

    def answer(self):
        """The answer line's sentence: the name of the main window's notification, as a
        screen reader speaks it."""
        line = self.find(MAIN_TITLE, pyatspi.ROLE_NOTIFICATION)
        return line.name if line is not None else ""

    def inputs(self):
        """The month and the day chosen (None for none) and the year box's text."""
        def chosen(name):
            found = self.find(MAIN_TITLE, pyatspi.ROLE_LIST, name)
            selected = [item.name for item in found if pyatspi.STATE_SELECTED in states(item)]
            return selected[0] if len(selected) == 1 else (selected or None)
        year = self.find(MAIN_TITLE, pyatspi.ROLE_TEXT, "Enter a Year between 1901 and 2099")
        return (chosen("Select a Month"), chosen("Select a Date"), text_of(year))

    def end(self):
        pyatspi.Registry.deregisterEventListener(self.on_event, *self.EVENTS)
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
