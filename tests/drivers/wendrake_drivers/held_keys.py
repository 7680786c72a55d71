# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""A key held down as a user holds it, X repeating it, for a number of its repeats: the key
events a window gets are read on a connection of this process's own, as the X server delivers
them to every client that asks for a window's keys. X repeats a key as a release and a press
of the same time; its real release has no press after it."""

import select
import subprocess
import time

from Xlib import X, XK, display


class Hold:
    """What a window had of a held key: the times of its press and of each repeat's press and
    the time of its real release, in the X server's milliseconds; and by time.monotonic(), the
    moments this process let the key go and read its release."""

    def __init__(self):
        self.pressed = []
        self.released = None
        self.let_go = self.read = None

    @property
    def presses(self):
        """The key's press and its repeats, each a move of the list it went to."""
        return len(self.pressed)


def hold_for_repeats(window, key, repeats, seconds):
    """Holds the key down until the window has had `repeats` of X's repeats of it, lets it
    go and returns the Hold, with the repeats that came before the release too; None when
    no event of the key came for `seconds`."""
    connection = display.Display()
    try:
        connection.create_resource_object("window", window).change_attributes(
            event_mask=X.KeyPressMask | X.KeyReleaseMask)
        connection.sync()
        code = connection.keysym_to_keycode(XK.string_to_keysym(key))
        subprocess.run(["xdotool", "keydown", key], check=True)
        hold, let_go = Hold(), False
        try:
            while True:
                event = next_key_event(connection, code, seconds)
                if event is None:
                    return None
                if event.type == X.KeyRelease:
                    # A round trip: a repeat's press, written with its release, is queued
                    # before the answer; the key's real release has none.
                    connection.get_input_focus()
                    pressed = next_key_event(connection, code, seconds, queued_only=True)
                    if pressed is None or pressed.type != X.KeyPress or \
                            pressed.time != event.time:
                        hold.released, hold.read = event.time, time.monotonic()
                        return hold
                    event = pressed
                hold.pressed.append(event.time)
                if hold.presses > repeats and not let_go:
                    hold.let_go = time.monotonic()
                    subprocess.run(["xdotool", "keyup", key], check=True)
                    let_go = True
        finally:
            if not let_go:
                subprocess.run(["xdotool", "keyup", key], check=True)
    finally:
        connection.close()


def next_key_event(connection, code, seconds, queued_only=False):
    """The next press or release of the key the connection has had, waiting for it (`seconds`
    at most) unless `queued_only`; None when none comes."""
    while True:
        if not connection.pending_events():
            if queued_only:
                return None
            ready, _, _ = select.select([connection.fileno()], [], [], seconds)
            if not ready:
                return None
        event = connection.next_event()
        if event.type in (X.KeyPress, X.KeyRelease) and event.detail == code:
            return event


def monotonic(server_time):
    """An X server time as time.monotonic() gives it, where the server counts its milliseconds
    on the same clock, as Xvfb does on Linux (see `clock_checked`); cut to 32 bits, the time
    must be of the last 49 days."""
    now = round(time.monotonic() * 1000)
    return (now - ((now - server_time) & 0xFFFFFFFF)) / 1000


def clock_checked(hold):
    """The moment of the hold's release by time.monotonic(), once its server time is found
    between the moment the key was let go and the moment its release was read (the server's
    times are whole milliseconds)."""
    released = monotonic(hold.released)
    if hold.let_go is None or not hold.let_go - 0.002 <= released <= hold.read + 0.002:
        raise SystemExit("the X server's times are not of time.monotonic()'s clock")
    return released
