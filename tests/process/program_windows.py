"""The real program's windows on an X display, as the window manager and a user meet them:
their properties and places read through Xlib, keys and clicks sent with xdotool, window
manager requests made with wmctrl."""

import os
import subprocess
import time

from Xlib import X, Xatom, display

MAIN_TITLE = "Brisklane's Wendrake"
SCREEN = (1024, 768)
XWAIT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness", "xwait")


failures = []


def check(ok, what):
    """Prints the verdict on one thing a check looks at, and keeps it when it failed."""
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def verdict():
    """A check's exit status: 1 when anything failed."""
    print(f"{len(failures)} failed" if failures else "all passed")
    return 1 if failures else 0


def run_checks(command, checks, env=None):
    """Starts the program, waits for its main window, runs checks(session, main window,
    process) and ends the program if it is still running; returns the exit status."""
    process = subprocess.Popen(command, env=env)
    try:
        main_window = find_window(MAIN_TITLE, timeout=60)
        if check(main_window is not None, "the main window appears"):
            # The window manager has framed the window once it has given it the keyboard.
            wait_for("focus", main_window)
            checks(Session(), main_window, process)
    finally:
        if process.poll() is None:
            process.kill()
    return verdict()


def run(*command, timeout=20):
    return subprocess.run([str(part) for part in command], check=False, capture_output=True,
                          timeout=timeout, text=True).stdout


def xdotool(*args, timeout=20):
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


def press(window, *keys):
    """Gives the window the keyboard and presses the keys there."""
    xdotool("windowactivate", "--sync", window, timeout=10)
    if keys:
        xdotool("key", "--delay", 60, *keys)
    time.sleep(0.3)


def drag(start, end):
    """Presses the left button at `start`, moves in steps to `end` and lets go."""
    xdotool("mousemove", *start, "mousedown", 1)
    steps = 8
    for i in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * i // steps
        y = start[1] + (end[1] - start[1]) * i // steps
        xdotool("mousemove", x, y, "sleep", 0.03)
    xdotool("mouseup", 1)
    time.sleep(0.4)


class Session:
    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root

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

    def viewable(self, wid):
        try:
            return self.window(wid).get_attributes().map_state == X.IsViewable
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
