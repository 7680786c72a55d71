# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""The real program's windows on an X display, as the window manager and a user meet them:
their properties and places read through Xlib, keys and clicks sent with xdotool, window
manager requests made with wmctrl."""

import os
import random
import select
import subprocess
import time

from Xlib import X, Xatom, display
from Xlib.ext import damage
from Xlib.protocol import event as xevent

MAIN_TITLE = "Brisklane's Wendrake"
SCREEN = (1024, 768)
XWAIT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "harness", "xwait")


class NeverCame(Exception):
    """A wait for an effect that did not come: the check fails, saying what it awaited."""


def run(*command, timeout=60):
    return subprocess.run([str(part) for part in command], check=False, capture_output=True,
                          timeout=timeout, text=True).stdout


def xdotool(*args, timeout=60):
    return run("xdotool", *args, timeout=timeout)


def wmctrl(*args):
    return run("wmctrl", *args)


def wait_for(state, window, timeout=60):
    """Waits, by the X server's events, until the window is "viewable", "gone" or has the
    keyboard ("focus"); False when it is not within the timeout, a bound for failure only."""
    try:
        return subprocess.run(["/usr/bin/python3", XWAIT, state, str(window)], check=False,
                              timeout=timeout).returncode == 0
    except subprocess.TimeoutExpired:
        return False


def find_window(title, timeout=60.0):
    """The id of the visible window titled exactly `title`, waited for (xdotool's --sync); None
    when none appears within the timeout, a bound for failure only."""
    pattern = "^" + title.replace("?", ".") + "$"
    try:
        found = xdotool("search", "--sync", "--onlyvisible", "--name", pattern,
                        timeout=timeout).split()
    except subprocess.TimeoutExpired:
        return None
    return int(found[0]) if found else None


_session = None


def session():
    """A connection of this module's own, for its waits."""
    global _session
    if _session is None:
        _session = Session()
    return _session


def press(window, *keys):
    """Gives the window the keyboard and presses the keys there (60 ms apart, as a person
    types); returns once the program has read them."""
    # Asked of the window manager only when the keyboard is elsewhere: a window activated
    # again between keys, which no user does, has the toolkit put its focus back.
    if not session().has_focus(window):
        xdotool("windowactivate", "--sync", window)
        # Active for the window manager, then the keyboard's, which is what keys go by.
        session().until(lambda _: session().has_focus(window), window,
                        awaiting="the keyboard in the window activated")
    if keys:
        xdotool("key", "--delay", 60, *keys)
    session().answered(window)


def press_to_end(window, process, *keys):
    """Gives the window the keyboard and presses keys that end the program: what is awaited
    then is its end, as a program that has ended answers nothing. Its exit status, None
    when it still runs after the wait's bound (for failure only)."""
    press(window)
    xdotool("key", "--delay", 60, *keys)
    try:
        return process.wait(timeout=60)
    except subprocess.TimeoutExpired:
        return None


def drag(session, wid, start, end):
    """Presses the left button at `start`, moves in steps to `end` and lets go: a window
    manager's move of the window by its title bar. Returns once the frame has followed the
    pointer to `end`."""
    x, y, _, _ = session.frame_rect(wid)
    target = (x + end[0] - start[0], y + end[1] - start[1])
    xdotool("mousemove", *start, "mousedown", 1)
    steps = 8

    def steps_then_release():
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i // steps
            y = start[1] + (end[1] - start[1]) * i // steps
            xdotool("mousemove", x, y, "sleep", 0.03)  # a hand's pace
        xdotool("mouseup", 1)
    session.until(lambda seen: session.frame_rect(wid)[:2] == target, wid,
                  awaiting=f"the frame dragged to {target}", action=steps_then_release)


class Session:
    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root
        self.display.damage_query_version()  # the extension's first request, as it asks
        # Windows that end while a wait selects events on them answer with errors: ignored.
        self.display.set_error_handler(lambda *_: None)

    def until(self, condition, *wids, awaiting, action=None, timeout=60, may_not_come=False):
        """Runs the action, if any, and waits until condition(events) holds; it is looked at
        before and again after each event the X server reports: on the windows (mapping,
        place and size, properties, focus, drawing into them) and on the root window (its
        properties, its children, which are the frames, and messages to it, such as a
        program's answer to a _NET_WM_PING). `events` is the list of them so far. When it
        does not hold within the timeout (a bound for failure only) NeverCame is raised,
        naming what was `awaiting` and on which windows; a watch for what must not happen
        asks for False instead (may_not_come)."""
        windows = [self.window(wid) for wid in wids]
        damages = []
        for window in windows:
            window.change_attributes(event_mask=X.StructureNotifyMask | X.PropertyChangeMask |
                                     X.FocusChangeMask)
            damages.append(window.damage_create(damage.DamageReportNonEmpty))
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask |
                                    X.PropertyChangeMask)
        self.display.sync()
        seen = []
        try:
            if action:
                action()
                self.display.flush()
            deadline = time.monotonic() + timeout
            while True:
                while self.display.pending_events():
                    event = self.display.next_event()
                    seen.append(event)
                    if isinstance(event, damage.DamageNotify):
                        self.display.damage_subtract(event.damage)
                if condition(seen):
                    return True
                if self.display.pending_events():
                    continue  # read while the condition asked the server
                left = deadline - time.monotonic()
                if left <= 0:
                    if may_not_come:
                        return False
                    on = ", ".join(hex(wid) for wid in wids) or "the root window"
                    raise NeverCame(f"waited {timeout} s in vain for {awaiting} (events on {on}:"
                                    f" {len(seen)})")
                select.select([self.display], [], [], left)
        finally:
            for window, damage_id in zip(windows, damages):
                window.change_attributes(event_mask=X.NoEventMask)
                self.display.damage_destroy(damage_id)
            self.root.change_attributes(event_mask=X.NoEventMask)
            self.display.sync()

    def send_ping(self, wid):
        """Sends the program that made the window a _NET_WM_PING, to be answered while a wait
        (until) runs; returns the test of an event for the answer to the root window."""
        ping = self.display.intern_atom("_NET_WM_PING")
        stamp = random.randrange(1, 1 << 31)
        self.window(wid).send_event(xevent.ClientMessage(
            window=self.window(wid), client_type=self.display.intern_atom("WM_PROTOCOLS"),
            data=(32, [ping, stamp, wid, 0, 0])))
        self.display.flush()
        return lambda e: (e.type == X.ClientMessage and e.window.id == self.root.id and
                          list(e.data[1])[:3] == [ping, stamp, wid])

    def answered(self, wid, timeout=60):
        """Sends the program that made the window a _NET_WM_PING and waits for its answer to the
        root window: the program answers once it has read what the X server had for it
        before. NeverCame without an answer within the timeout, a bound for failure only."""
        ping = self.display.intern_atom("_NET_WM_PING")
        stamp = random.randrange(1, 1 << 31)
        message = xevent.ClientMessage(
            window=self.window(wid), client_type=self.display.intern_atom("WM_PROTOCOLS"),
            data=(32, [ping, stamp, wid, 0, 0]))

        def pong(seen):
            return any(e.type == X.ClientMessage and e.window.id == self.root.id and
                       list(e.data[1])[:3] == [ping, stamp, wid] for e in seen)
        self.until(pong, awaiting=f"the answer to a _NET_WM_PING sent to {hex(wid)}",
                   action=lambda: self.window(wid).send_event(message), timeout=timeout)

    def answered_or_gone(self, wid, timeout=60):
        """As answered, but also ends when the window is destroyed, as a program that ends
        on the last key it was sent does: whether the program answered. NeverCame when
        neither comes within the timeout, a bound for failure only."""
        ping = self.display.intern_atom("_NET_WM_PING")
        stamp = random.randrange(1, 1 << 31)
        message = xevent.ClientMessage(
            window=self.window(wid), client_type=self.display.intern_atom("WM_PROTOCOLS"),
            data=(32, [ping, stamp, wid, 0, 0]))
        answer = []

        def pong_or_gone(seen):
            if any(e.type == X.ClientMessage and e.window.id == self.root.id and
                   list(e.data[1])[:3] == [ping, stamp, wid] for e in seen):
                answer.append(True)
                return True
            try:
                self.window(wid).get_geometry()
                return False
            except Exception:  # destroyed
                return True
        self.until(pong_or_gone, wid, action=lambda: self.window(wid).send_event(message),
                   awaiting=f"the answer to a _NET_WM_PING sent to {hex(wid)}, or its end",
                   timeout=timeout)
        return bool(answer)

    def window_manager_caught_up(self, timeout=60):
        """Waits until the window manager has read everything the X server had for it before:
        the pointer's events while it holds the pointer, what programs asked of it. It grants
        a configure request of an unmapped window, which it reads after those. NeverCame
        without the grant within the timeout, a bound for failure only."""
        if getattr(self, "_unmapped", None) is None:
            self._unmapped = self.root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent,
                                                     X.InputOutput, X.CopyFromParent)
            self._unmapped_x = -10
        self._unmapped_x = -11 if self._unmapped_x == -10 else -10
        x = self._unmapped_x
        self.until(lambda seen: any(e.type == X.ConfigureNotify and
                                    e.window.id == self._unmapped.id and e.x == x
                                    for e in seen), self._unmapped.id,
                   action=lambda: self._unmapped.configure(x=x),
                   awaiting="the window manager's grant of a configure request",
                   timeout=timeout)

    def screen_size(self):
        geometry = self.root.get_geometry()
        return (geometry.width, geometry.height)

    def window(self, wid):
        return self.display.create_resource_object("window", wid)

    def property(self, wid, name, kind=X.AnyPropertyType):
        self.display.sync()
        value = self.window(wid).get_full_property(self.display.intern_atom(name), kind)
        return list(value.value) if value else []

    def atoms(self, wid, name):
        return [self.display.get_atom_name(a) for a in self.property(wid, name, Xatom.ATOM)]

    def client_rect(self, wid):
        """The client area on the screen: x, y, width, height."""
        window = self.window(wid)
        geometry = window.get_geometry()
        origin = self.root.translate_coords(window, 0, 0)
        return (origin.x, origin.y, geometry.width, geometry.height)

    def frame_extents(self, wid):
        extents = self.property(wid, "_NET_FRAME_EXTENTS", Xatom.CARDINAL)
        return tuple(extents) if len(extents) == 4 else (0, 0, 0, 0)

    def frame_rect(self, wid):
        """The outer frame on the screen, from the extents the window manager announces."""
        x, y, w, h = self.client_rect(wid)
        left, right, top, bottom = self.frame_extents(wid)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def frame(self, wid):
        """The window manager's frame around the window: its ancestor among the root's
        children."""
        window = self.window(wid)
        while True:
            parent = window.query_tree().parent
            if parent.id == self.root.id:
                return window.id
            window = parent

    def has_focus(self, wid):
        """Whether the keyboard focus is in the window or one of its children."""
        focus = self.display.get_input_focus().focus
        while hasattr(focus, "id") and focus.id not in (0, self.root.id):
            if focus.id == wid:
                return True
            try:
                focus = focus.query_tree().parent
            except Exception:  # the window is gone
                return False
        return False

    def viewable(self, wid):
        try:
            return self.window(wid).get_attributes().map_state == X.IsViewable
        except Exception:  # the window is gone
            return False

    def mapped(self, wid):
        """Mapped by its program and let through by the window manager, though its frame
        may not be on the screen yet (then it is not yet viewable)."""
        try:
            return self.window(wid).get_attributes().map_state != X.IsUnmapped
        except Exception:  # the window is gone
            return False

    def transient_for(self, wid):
        owner = self.window(wid).get_wm_transient_for()
        return owner.id if owner else None

    def normal_hints(self, wid):
        return self.window(wid).get_wm_normal_hints()

    def pixel(self, x, y):
        data = self.root.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF).data
        return (data[2], data[1], data[0])

    def answer_colour(self, main):
        """The main window's colour, from a pixel of its client area left of every control."""
        x, y, _, _ = self.client_rect(main)
        return self.pixel(x + 5, y + 150)


def type_date(main, month, day, year):
    """From the month list: selects the month and the day with the keys, types the year into
    the year box and presses Enter. The focus is left in the year box."""
    keys = ["Home"] + ["Down"] * (month - 1) + ["Tab", "Home"] + ["Down"] * (day - 1)
    keys += ["Tab", "ctrl+a"] + list(year) + ["Return"]
    press(main, *keys)
