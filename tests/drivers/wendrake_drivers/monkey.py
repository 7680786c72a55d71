# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""A monkey on the real program under a real window manager, for test_monkey.py: random
keys at a quick pace and slowly, clicks, the wheel and the pointer's moves, the window
manager's own actions (moves, odd sizes and places off the screen, maximising, minimising,
rolling up, raising and lowering, title bars double-clicked, wheeled and right-clicked,
workspaces switched, frames closed), the X focus put on any of the program's windows as
another program may, and the clipboard and the primary selection in every state another
program can leave them in. Every action is a record (a JSON list) that names its window by
title, so that a run's last actions replay on another run.

A probe puts the desktop in order again and has the main window answer a date typed by
keyboard and one chosen by mouse, read through the accessibility tree."""

import collections
import json
import os
import re
import select
import subprocess
import time

import pyatspi
from Xlib import X, display
from Xlib.ext import xfixes

from .program_windows import MAIN_TITLE, NeverCame, Session, type_date, wmctrl, xdotool
from .wayland_desktop import top_level
from .x11_desktop import BUTTON, DATE_LIST, LIST, MONTH_LIST, X11Program, answer_sentence

NAVIGATION = ["Up", "Down", "Home", "End", "Prior", "Next", "KP_Up", "KP_Down", "KP_Home",
              "KP_End", "KP_Prior", "KP_Next", "Left", "Right"]
# Editing in every text box: paste, cut, copy, undo, redo and select-all, by Ctrl and by the
# older keys.
EDITING = ["ctrl+v", "ctrl+x", "ctrl+c", "ctrl+z", "ctrl+shift+z", "ctrl+y", "ctrl+a",
           "shift+Insert", "ctrl+Insert", "shift+Delete", "BackSpace", "Delete"]
KEYS = (NAVIGATION * 3 + EDITING * 2 +
        ["Return", "KP_Enter", "shift+Return", "ctrl+Return", "Escape", "Tab", "shift+Tab",
         "space", "ctrl+space", "F10", "Menu", "alt+f", "alt+e", "alt+h", "alt+w", "alt+a",
         "alt+x", "alt+o", "alt+space", "alt+F4", "shift+F10", "KP_2", "KP_9", "KP_Add"] +
        [str(d) for d in range(10)] + [chr(c) for c in range(ord("a"), ord("z") + 1)] +
        ["alt+c"])  # ends the program: started again
# Held keys repeat every 30 to 40 ms; a quick typist's keys come about as fast.
QUICK_PACE = (30, 40)
# Nobody holds a selection before anything is copied, or once the program that held it has
# ended; the others are held by xclip.
CLIPBOARD_STATES = ["nobody", "text", "huge text", "a picture"]
SELECTIONS = ["clipboard", "primary"]
FRAME_ACTIONS = ["close", "close", "minimise", "maximise", "restore", "shade", "raise", "lower"]
TITLE_ACTIONS = ["double-click", "right-click", "wheel up", "wheel down"]
# xfwm4 4.18 and 4.20 keep the frame of a rolled-up window that its program withdraws
# (events.c, handleUnmapNotify: the ICCCM's synthetic UnmapNotify is taken only from a
# client whose frame is not shown), and then count that window modal and on the screen: the
# main window never gets the keyboard again (docs/desktops.md). The monkey rolls up no window
# there: no roll-up, and no wheel on a title bar, which rolls up.
ROLLS_UP = {"xfwm4": {"shade", "wheel up", "wheel down"}}
WORKSPACES = 2
# A date for the keyboard whose answer differs from whatever the window shows before (the
# second where the first's is shown), and one for the mouse whose answer differs from both.
KEYBOARD_DATES = [(2, 29, "Tuesday"), (3, 1, "Wednesday")]
MOUSE_DATE = (3, 30, "Thursday")
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
TEAL = (0, 128, 128)
WEDNESDAY_GREEN = (0, 128, 0)
COLOURS = {"Tuesday": TEAL, "Wednesday": WEDNESDAY_GREEN}
MAIN_PLACE = (224, 136, 524, 340)
# A window the window manager keeps off the screen: minimised or rolled up.
KEPT = {"_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_SHADED"}


SANITIZER_REPORT = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:|"
                              r"UndefinedBehaviorSanitizer")
LEAK = re.compile(r"(Direct|Indirect) leak of (\d+) byte\(s\) in (\d+) object\(s\)")
FRAME = re.compile(r"^\s+#(\d+) ")


def qt_key_copy(leak, frames):
    """Qt's accessibility bridge copies each key event while it asks the AT-SPI registry
    whether a screen reader takes it, and frees the copy only when the answer comes
    (QSpiApplicationAdaptor::eventFilter and copyKeyEvent, Qt 6.4.2 and 6.8.2): a key typed
    as the program ends leaves one QKeyEvent of 88 bytes, allocated by QtGui itself, which
    the unwinder follows no further."""
    return (leak.group(1) == "Direct" and leak.group(2) == "88" and leak.group(3) == "1" and
            len(frames) == 2 and "operator new" in frames[0] and "libQt6Gui.so" in frames[1])


def sanitizer_reports(text):
    """The lines of the sanitizers' reports in the program's output, less those of leak
    reports whose every direct leak is Qt's copy of a key event (qt_key_copy)."""
    lines = text.splitlines()
    told = []
    for start, line in enumerate(lines):
        if not SANITIZER_REPORT.search(line):
            continue
        if "LeakSanitizer" in line and known_leaks_only(lines[start + 1:]):
            continue
        told.append(line.rstrip())
    return told


def known_leaks_only(lines):
    """Whether the leak report that these lines begin holds only Qt's known leak."""
    leaks, leak, frames = [], None, []
    for line in lines:
        if line.startswith("SUMMARY:"):
            break
        found = LEAK.search(line)
        if found:
            if leak:
                leaks.append((leak, frames))
            leak, frames = found, []
        elif leak and FRAME.match(line):
            frames.append(line)
    if leak:
        leaks.append((leak, frames))
    # An indirect leak is reachable only from leaked blocks: here the copy's own text.
    direct = [(found, frames) for found, frames in leaks if found.group(1) == "Direct"]
    return bool(direct) and all(qt_key_copy(*found) for found in direct)


def kind(event):
    """An event's kind by its class's name: python-xlib gives each display a copy of an
    extension's event classes (Display.extension_add_subevent)."""
    return type(event).__name__


class Clipboard:
    """The X selections as other programs leave them: held by xclip, serving text, a text of
    3 MB (sent in parts, INCR) or only a PNG picture; or held by nobody, taken by xclip and
    let go as it ends. Each change is awaited through XFixes."""

    def __init__(self, folder):
        self.folder = folder
        self.owners = {}
        self.display = display.Display()
        self.display.xfixes_query_version()
        self.root = self.display.screen().root
        for name, content in {"text": "1999", "huge text": "2000 " * 600000}.items():
            with open(os.path.join(folder, name), "w") as file:
                file.write(content)
        # The smallest PNG there is: one transparent pixel.
        with open(os.path.join(folder, "a picture"), "wb") as file:
            file.write(bytes.fromhex(
                "89504e470d0a1a0a0000000d4948445200000001000000010806000000"
                "1f15c4890000000d49444154789c6360000002000001e221bc330000000049454e44ae426082"))

    def set(self, selection, state):
        self.let_go(selection)
        atom = self.display.intern_atom(selection.upper())
        mask = (xfixes.XFixesSetSelectionOwnerNotifyMask |
                xfixes.XFixesSelectionClientCloseNotifyMask |
                xfixes.XFixesSelectionWindowDestroyNotifyMask)
        self.display.xfixes_select_selection_input(self.root, atom, mask)
        self.display.sync()
        try:
            content = "text" if state == "nobody" else state
            target = ["-t", "image/png"] if state == "a picture" else []
            owner = subprocess.Popen(["xclip", "-quiet", "-selection", selection, *target,
                                      "-i", os.path.join(self.folder, content)],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.await_owner(lambda e: kind(e) == "SetSelectionOwnerNotify" and
                             getattr(e.owner, "id", e.owner) != 0,
                             f"xclip holding the {selection}")
            if state == "nobody":
                owner.kill()
                owner.wait()
                self.await_owner(lambda e: kind(e) in ("SelectionClientCloseNotify",
                                                       "SelectionWindowDestroyNotify"),
                                 f"the {selection} let go")
            else:
                self.owners[selection] = owner
        finally:
            self.display.xfixes_select_selection_input(self.root, atom, 0)
            self.display.sync()

    def await_owner(self, condition, what, timeout=60):
        """Waits for the XFixes event that tells of the change; a bound for failure only."""
        deadline = time.monotonic() + timeout
        while True:
            while self.display.pending_events():
                event = self.display.next_event()
                if condition(event):
                    return
            left = deadline - time.monotonic()
            if left <= 0:
                raise NeverCame(f"waited {timeout} s in vain for {what}")
            select.select([self.display], [], [], left)

    def let_go(self, selection):
        owner = self.owners.pop(selection, None)
        if owner is not None:
            owner.kill()
            owner.wait()

    def end(self):
        for selection in list(self.owners):
            self.let_go(selection)
        self.display.close()


class Monkey:
    def __init__(self, program, manager, log_path, clipboard, rng=None):
        self.command = ["/bin/sh", "-c", 'exec "$0" >>"$1" 2>&1', program, log_path]
        self.log_path = log_path
        self.clipboard = clipboard
        self.random = rng
        self.avoided = ROLLS_UP.get(manager, set())
        self.x = Session()
        self.app = None
        self.main = None
        self.history = collections.deque(maxlen=100)
        self.restarts = 0
        self.actions = 0
        self.probes = 0

    # The program.

    def start(self):
        if self.app is not None:
            self.app.end()
        self.output_from = os.path.getsize(self.log_path) if os.path.exists(self.log_path) else 0
        self.app = X11Program(self.command)
        self.main = self.app.main

    def ended_normally(self):
        """Starts the program again after a normal exit; raises on a crash."""
        status = self.app.process.poll()
        if status is None:
            return False
        if status != 0 and not self.ended_with_known_leaks_only(status):
            raise AssertionError(f"the program ended with status {status}")
        self.restarts += 1
        self.history.append(["started again"])
        self.start()
        return True

    def ending(self):
        """Whether the program has ended, or is ending: its main window is gone. Then waits
        for its end, which a program whose main window has gone must reach."""
        if self.app.process.poll() is None:
            try:
                self.x.window(self.main).get_geometry()
                return False
            except Exception:  # the main window is gone
                pass
        self.app.process.wait(timeout=60)
        return True

    def ended_with_known_leaks_only(self, status):
        """Whether the program ended as the leak checker ends it (status 1) on Qt's known
        leak alone, and told nothing else."""
        with open(self.log_path, errors="replace") as output:
            output.seek(self.output_from)
            text = output.read()
        return status == 1 and "LeakSanitizer" in text and not sanitizer_reports(text)

    def end(self):
        if self.app is not None:
            self.app.end()
        self.x.display.close()

    # The program's windows, named as the records name them.

    def pid_windows(self, *options):
        found = xdotool("search", *options, "--pid", self.app.process.pid).split()
        return [int(w) for w in found]

    def name_of(self, wid):
        if wid == self.main:
            return "main"
        try:
            if self.x.window(wid).get_attributes().override_redirect:
                return "menu"
        except Exception:  # destroyed meanwhile
            return None
        return xdotool("getwindowname", wid).strip() or None

    def on_screen(self, wid):
        """Whether the window is more than a pixel wide; False for one destroyed meanwhile,
        as a menu closing."""
        try:
            return self.x.frame_rect(wid)[2] > 1
        except Exception:  # destroyed meanwhile
            return False

    def windows(self):
        """The program's visible windows and their names, the main window first."""
        shown = [w for w in self.pid_windows("--onlyvisible") if self.on_screen(w)]
        named = [(w, self.name_of(w)) for w in sorted(shown, key=lambda w: w != self.main)]
        return [(w, name) for w, name in named if name]

    def resolve(self, name):
        """The visible window of that name now, or None."""
        if name == "main":
            return self.main
        for wid, found in self.windows():
            if found == name:
                return wid
        return None

    # The random actions.

    def choose(self):
        """A random action's record."""
        rng = self.random
        windows = self.windows() or [(self.main, "main")]
        wid, name = rng.choice(windows)
        fx, fy = round(rng.random(), 3), round(rng.random(), 3)
        roll = rng.random()
        if roll < 0.40:
            if rng.random() < 0.1:
                # Into the window's text box, if it has one, and an edit there.
                return ["key", ["Tab", rng.choice(EDITING)], rng.randrange(*QUICK_PACE)]
            if rng.random() < 0.2:
                key = rng.choice(NAVIGATION + EDITING)
                return ["key", [key] * rng.randrange(2, 12), rng.randrange(*QUICK_PACE)]
            if rng.random() < 0.2:
                return ["key", [rng.choice(KEYS) for _ in range(rng.randrange(2, 6))],
                        rng.randrange(*QUICK_PACE)]
            return ["key", [rng.choice(KEYS)], 0]
        if roll < 0.60:
            return ["click", name, fx, fy, rng.choice([1, 1, 1, 1, 2, 3, 4, 5]),
                    rng.choice([[], [], [], ["ctrl"], ["shift"]]), rng.choice([1, 1, 1, 2])]
        if roll < 0.65:
            return ["pointer", name, fx, fy]
        if roll < 0.69:
            width, height = self.x.screen_size()
            return ["drag", name, rng.randrange(40, width - 40), rng.randrange(10, height - 40)]
        if roll < 0.73:
            width, height = self.x.screen_size()
            odd = rng.random() < 0.5
            return ["place", name,
                    rng.randrange(-400, width + 100) if odd else rng.randrange(0, width - 50),
                    rng.randrange(-300, height + 100) if odd else rng.randrange(0, height - 50),
                    rng.choice([1, 7, 3000]) if odd else rng.randrange(50, 900),
                    rng.choice([1, 5, 2000]) if odd else rng.randrange(50, 700)]
        if roll < 0.79:
            return ["frame", name, rng.choice(self.allowed(FRAME_ACTIONS))]
        if roll < 0.84:
            return ["title", name, rng.choice(self.allowed(TITLE_ACTIONS))]
        if roll < 0.90:
            return ["focus", name]
        if roll < 0.92:
            return ["workspace", rng.randrange(WORKSPACES)]
        return ["clipboard", rng.choice(SELECTIONS), rng.choice(CLIPBOARD_STATES)]

    def allowed(self, actions):
        return [action for action in actions if action not in self.avoided]

    def pause(self):
        """The user's own pace between actions, now and then a slow one."""
        time.sleep(self.random.uniform(0.3, 1.0) if self.random.random() < 0.05 else
                   self.random.uniform(0.02, 0.12))

    # Carrying out a record.

    def perform(self, record):
        """Carries out the record; a window it names that is not open now makes it a
        no-op. Returns whether it did something."""
        kind, *args = record
        self.history.append(record)
        self.actions += 1
        if kind == "key":
            keys, delay = args
            xdotool("key", "--delay", delay or 12, *keys)
            return True
        if kind == "clipboard":
            self.clipboard.set(*args)
            return True
        if kind == "workspace":
            wmctrl("-s", args[0])
            return True
        if kind == "probe":
            self.probe()
            return True
        if kind == "started again":
            return True
        wid = self.resolve(args[0])
        if wid is None:
            return False
        getattr(self, "do_" + kind)(wid, *args[1:])
        return True

    def point(self, wid, fx, fy):
        x, y, w, h = self.x.frame_rect(wid)
        width, height = self.x.screen_size()
        return (min(max(x + int(fx * max(w - 1, 0)), 0), width - 1),
                min(max(y + int(fy * max(h - 1, 0)), 0), height - 1))

    def title_point(self, wid):
        x, y, w, _ = self.x.frame_rect(wid)
        top = self.x.frame_extents(wid)[2]
        return x + w // 2, max(y + max(top, 2) // 2, 0)

    def do_click(self, wid, fx, fy, button, modifiers, repeat):
        xdotool("mousemove", *self.point(wid, fx, fy))
        for modifier in modifiers:
            xdotool("keydown", modifier)
        xdotool("click", "--repeat", repeat, "--delay", 80, button)
        for modifier in modifiers:
            xdotool("keyup", modifier)

    def do_pointer(self, wid, fx, fy):
        xdotool("mousemove", *self.point(wid, fx, fy))

    def do_drag(self, wid, x, y):
        start = self.title_point(wid)
        middle = ((start[0] + x) // 2, (start[1] + y) // 2)
        # The window manager moves a frame by the motions after the one that begins the drag,
        # as it reads them: the button is let go once it has.
        xdotool("mousemove", *start, "mousedown", 1, "mousemove", *middle, "mousemove", x, y)
        self.x.window_manager_caught_up()
        xdotool("mouseup", 1)

    def do_place(self, wid, x, y, w, h):
        wmctrl("-i", "-r", hex(wid), "-e", f"0,{x},{y},{w},{h}")

    def do_frame(self, wid, action):
        if action == "close":
            self.close(wid)
        elif action == "minimise":
            xdotool("windowminimize", wid)
        elif action == "maximise":
            wmctrl("-i", "-r", hex(wid), "-b", "toggle,maximized_vert,maximized_horz")
        elif action == "restore":
            wmctrl("-i", "-a", hex(wid))
        elif action == "shade":
            wmctrl("-i", "-r", hex(wid), "-b", "toggle,shaded")
        elif action == "raise":
            xdotool("windowraise", wid)
        else:
            self.x.window(self.x.frame(wid)).configure(stack_mode=X.Below)
            self.x.display.flush()

    def do_title(self, wid, how):
        button, repeat = {"double-click": (1, 2), "right-click": (3, 1), "wheel up": (4, 1),
                          "wheel down": (5, 1)}[how]
        xdotool("mousemove", *self.title_point(wid), "click", "--repeat", repeat,
                "--delay", 80, button)

    def do_focus(self, wid):
        """The X focus put on the window by another program, whatever blocks it."""
        xdotool("windowfocus", wid)

    def close(self, wid):
        """Closes the window through the window manager, rolled down first: xfwm4 (4.18) keeps
        the frame of a rolled-up window that the program withdraws, as it takes a rolled-up
        window for one on the screen (events.c, handleUnmapNotify), and the program then
        takes the frame's close for one of a window it has already closed."""
        wmctrl("-i", "-r", hex(wid), "-b", "remove,shaded")
        wmctrl("-i", "-c", hex(wid))

    # Putting the desktop in order, and the probe.

    def settled(self):
        """Waits until the window manager has passed on what it had for the program (a frame's
        close, say), the program has read that and every key and click sent so far, and the
        window manager has acted on what the program asked of it then (mapping a dialog the
        last key opened, say); False when the program ended on one of them. The program is
        asked twice: one that ends on an event may still answer a ping read with it, but no
        ping sent once it has answered."""
        self.x.window_manager_caught_up()
        for _ in range(2):
            if not self.x.answered_or_gone(self.main):
                return False
        self.x.window_manager_caught_up()
        return True

    def shown(self, wid):
        """Whether the window is on the screen, or rolled up or minimised as the window
        manager says (_NET_WM_STATE)."""
        try:
            return self.x.viewable(wid) or bool(KEPT & set(self.x.atoms(wid, "_NET_WM_STATE")))
        except Exception:  # destroyed meanwhile
            return False

    def open_windows(self):
        """The program's windows on the screen, rolled up or minimised, less the main
        window."""
        return [w for w in self.pid_windows() if w != self.main and self.shown(w)]

    def in_place(self, wid):
        """Whether the window's frame is where the window and the frame's extents put it:
        not while openbox shows it shrinking to or growing from its minimised state."""
        frame = self.x.window(self.x.frame(wid)).get_geometry()
        return (frame.x, frame.y, frame.width, frame.height) == self.x.frame_rect(wid)

    def tidy(self):
        """Closes every menu and dialog, goes back to the first workspace and puts the main
        window back as it started, the pointer on it, each awaited."""
        while not self.settled():  # ended by a key: started again once its process has ended
            self.app.process.wait(timeout=60)
            self.ended_normally()
        wmctrl("-s", 0)
        wmctrl("-i", "-r", hex(self.main), "-t", 0)
        others = self.open_windows()
        menus = [w for w in others if self.name_of(w) == "menu"]

        def put_away():
            # One Escape for each open menu, at least one for the window manager's own.
            xdotool("key", *["Escape"] * max(1, len(menus)))
            for wid in others:
                if wid not in menus:
                    self.close(wid)
            # A double click or the wheel on a title bar rolls a window up under some window
            # managers (xfwm4), or it is minimised or maximised, or on its way there: the user
            # brings it back.
            wmctrl("-i", "-r", hex(self.main), "-b", "remove,shaded")
            wmctrl("-i", "-r", hex(self.main), "-b", "remove,maximized_vert,maximized_horz")
            wmctrl("-i", "-a", hex(self.main))

        def tidied(_):
            return self.x.viewable(self.main) and not any(map(self.shown, others))
        self.x.until(tidied, self.main, *others, action=put_away,
                     awaiting="the menus and dialogs closed, the main window shown")
        wmctrl("-i", "-r", hex(self.main), "-e", "0,{},{},{},{}".format(*MAIN_PLACE))
        self.x.window_manager_caught_up()
        self.x.until(lambda _: self.in_place(self.main), self.main,
                     awaiting="the main window's frame at rest around it")
        # Where a user's pointer is when they type into the window: on it, which under
        # focus-follows-mouse also gives it the keyboard.
        left, top, _, height = self.x.client_rect(self.main)
        xdotool("mousemove", left + 5, top + height // 3)

    def probe(self):
        """Puts the desktop in order, then a date by keyboard and one by mouse; each answer is
        awaited through the accessibility tree, the first's colour on the screen."""
        self.probes += 1
        self.tidy()
        shown = self.app.answer()
        month, day, weekday = next(d for d in KEYBOARD_DATES if answer_sentence(d[2]) != shown)
        # A click into the month list, as a user's before typing, wherever the focus was.
        self.app.click(MAIN_TITLE, LIST, MONTH_LIST)
        self.x.answered(self.main)
        type_date(self.main, month, day, "2000")
        self.app.wait_for_answer(answer_sentence(weekday))
        self.x.until(lambda _: self.x.answer_colour(self.main) == COLOURS[weekday], self.main,
                     awaiting=f"the main window {weekday}'s colour")
        month, day, weekday = MOUSE_DATE
        self.app.click_item(MONTH_LIST, MONTHS[month - 1])
        self.app.click_item(DATE_LIST, str(day))
        self.app.click(MAIN_TITLE, BUTTON, "OK")
        self.app.wait_for_answer(answer_sentence(weekday))

    # What a failure tells.

    def grabs(self):
        """Whether another client holds the keyboard or the pointer, as a grab of them tells."""
        root, told = self.x.root, []
        status = root.grab_keyboard(False, X.GrabModeAsync, X.GrabModeAsync, X.CurrentTime)
        if status == X.GrabSuccess:
            self.x.display.ungrab_keyboard(X.CurrentTime)
        told.append("keyboard " + ("free" if status == X.GrabSuccess else "grabbed"))
        status = root.grab_pointer(False, 0, X.GrabModeAsync, X.GrabModeAsync, X.NONE, X.NONE,
                                   X.CurrentTime)
        if status == X.GrabSuccess:
            self.x.display.ungrab_pointer(X.CurrentTime)
        told.append("pointer " + ("free" if status == X.GrabSuccess else "grabbed"))
        self.x.display.sync()
        return ", ".join(told)

    def describe(self):
        """The state a failure leaves: the program's windows and their states for the window
        manager, the focus and the modal windows for the toolkit, the X focus and the grabs."""
        told = []
        try:
            for wid in self.pid_windows():
                name = self.name_of(wid)
                if name is None:
                    continue
                states = " ".join(self.x.atoms(wid, "_NET_WM_STATE"))
                shown = "viewable" if self.x.viewable(wid) else "unmapped"
                wm_state = self.x.property(wid, "WM_STATE")[:1]
                told.append(f"{hex(wid)} {name!r} {shown} WM_STATE {wm_state} "
                            f"{self.x.frame_rect(wid)} {states}")
            active = self.x.property(self.x.root.id, "_NET_ACTIVE_WINDOW")
            focus = self.x.display.get_input_focus().focus
            focus_id = focus.id if hasattr(focus, "id") else focus
            desk = self.x.property(self.x.root.id, "_NET_CURRENT_DESKTOP")
            told.append(f"active: {hex(active[0]) if active else None}; X focus: "
                        f"{hex(focus_id)}; workspace {desk[:1]}; {self.grabs()}")
        except Exception as failed:  # the display itself
            told.append(f"the X server: {failed!r}")
        status = self.app.process.poll() if self.app else None
        told.append("the program " + ("runs" if status is None else f"ended, status {status}"))
        if self.app is not None and status is None:
            try:
                told.append(f"the toolkit's windows: {self.app.describe_windows()}; modal: "
                            f"{self.modal_windows()}; focus on {self.focus_described()}")
            except Exception as failed:  # the accessibility bus
                told.append(f"the accessibility tree: {failed!r}")
        return "\n  ".join(told)

    def modal_windows(self):
        return [w.name for w in self.app.windows()
                if pyatspi.STATE_MODAL in w.getState().getStates() and
                pyatspi.STATE_SHOWING in w.getState().getStates()] or "none"

    def focus_described(self):
        focused = self.app.focused
        if focused is None:
            return "nothing"
        window = top_level(focused)
        return f"{focused.getRoleName()} {focused.name!r} in {window.name if window else None!r}"

    def replay_record(self):
        """The last actions as a replay file's text (tests/process/monkey_replays/), an
        action a line."""
        return '{"actions": [\n  ' + ",\n  ".join(map(json.dumps, self.history)) + "\n]}"

