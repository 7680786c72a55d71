"""A monkey on the real program under a real window manager: random keys and
clicks on every visible window of the program, and moves, resizes, maximising, minimising
and frame closes through the window manager. Every few seconds it closes the open dialogs
and asks for 1 March 2000 (a Wednesday, green) and then 29 February 2000, which must turn
the main window Tuesday's teal. The program must not crash, hang or print a sanitizer
report, and it ends with status 0 when its main window's frame is closed at the end; a
normal exit on the way (Alt+C, Exit, the main window's frame) is restarted.

One program for the whole run (and those restarted after it), its checks in the order of
this file. The seed is the same each run unless --seed (or MONKEY_SEED) gives another; a
failure prints it, to replay the run, with the program's windows and output.

Run under tests/harness/with-session --wm WM:
    pytest test_monkey.py --program PROGRAM --wm openbox|kwin_x11|xfwm4 --seconds 70
        [--seed N]"""

import contextlib
import random
import re
import subprocess
import time

import pytest

from program_windows import (MAIN_TITLE, SCREEN, Session, find_window, press, type_date,
                             wmctrl, xdotool)

TEAL = (0, 128, 128)
WEDNESDAY_GREEN = (0, 128, 0)
# WM_STATE's states of a window the window manager keeps: on the screen, or rolled up
# (xfwm4), and minimised.
KEPT = ([1], [3])
PROBE_EVERY = 5.0
SANITIZER_REPORT = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:|"
                              r"UndefinedBehaviorSanitizer")

NAVIGATION = ["Up", "Down", "Home", "End", "Prior", "Next", "KP_Up", "KP_Down", "KP_Home",
              "KP_End", "KP_Prior", "KP_Next", "Left", "Right"]
KEYS = (NAVIGATION * 3 +
        ["Return", "KP_Enter", "shift+Return", "ctrl+Return", "Escape", "Tab", "shift+Tab",
         "space", "ctrl+space", "BackSpace", "Delete", "ctrl+v", "ctrl+a", "ctrl+c", "ctrl+x",
         "ctrl+z", "F10", "Menu", "alt+f", "alt+e", "alt+h", "alt+w", "alt+a", "alt+x",
         "alt+space", "alt+F4", "shift+F10", "KP_2", "KP_9", "KP_Add"] +
        [str(d) for d in range(10)] + [chr(c) for c in range(ord("a"), ord("z") + 1)] +
        ["alt+c"])  # ends the program: restarted


class Monkey:
    def __init__(self, program, seed, manager, log):
        self.program = program
        self.seed = seed
        self.manager = manager
        self.random = random.Random(seed)
        self.log = log
        self.process = None
        self.main = None
        self.session = Session()
        self.restarts = 0
        self.actions = 0
        self.probes = 0
        self.told_up_to = 0  # of the program's output

    def start(self):
        self.process = subprocess.Popen([self.program], stdout=self.log, stderr=self.log)
        self.main = find_window(MAIN_TITLE, timeout=60)
        if self.main is None:
            raise RuntimeError("the main window did not appear")
        # Mapped, and reading what the X server has for it.
        self.session.answered(self.main)

    def ended_normally(self):
        """Restarts the program after a normal exit; raises on a crash."""
        status = self.process.poll()
        if status is None:
            return False
        if status != 0:
            raise RuntimeError(f"the program ended with status {status}")
        self.restarts += 1
        self.start()
        return True

    def windows(self):
        """The program's visible windows, the main window first."""
        found = xdotool("search", "--onlyvisible", "--pid", self.process.pid).split()
        ids = [int(w) for w in found]
        ids = [w for w in ids if self.session.frame_rect(w)[2] > 1]
        return sorted(ids, key=lambda w: w != self.main)

    def random_point(self, wid):
        x, y, w, h = self.session.frame_rect(wid)
        px = min(max(x + self.random.randrange(max(w, 1)), 0), SCREEN[0] - 1)
        py = min(max(y + self.random.randrange(max(h, 1)), 0), SCREEN[1] - 1)
        return px, py

    def key(self):
        xdotool("key", self.random.choice(KEYS))

    def click(self, wid):
        x, y = self.random_point(wid)
        button = self.random.choice([1, 1, 1, 1, 3, 4, 5])
        modifiers = self.random.choice([[], [], [], ["ctrl"], ["shift"]])
        repeat = self.random.choice([1, 1, 1, 2])
        xdotool("mousemove", x, y)
        for modifier in modifiers:
            xdotool("keydown", modifier)
        xdotool("click", "--repeat", repeat, "--delay", 80, button)
        for modifier in modifiers:
            xdotool("keyup", modifier)

    def move(self, wid):
        x, y, w, _ = self.session.frame_rect(wid)
        start = (x + w // 2, y + 8)
        end = (self.random.randrange(40, SCREEN[0] - 40), self.random.randrange(10, SCREEN[1] - 40))
        middle = ((start[0] + end[0]) // 2, (start[1] + end[1]) // 2)
        # The window manager moves a frame by the motions after the one that begins the drag,
        # as it reads them: the button is let go once it has.
        xdotool("mousemove", *start, "mousedown", 1, "mousemove", *middle, "mousemove", *end)
        self.session.window_manager_caught_up()
        xdotool("mouseup", 1)

    def resize(self, wid):
        w = self.random.randrange(50, 900)
        h = self.random.randrange(50, 700)
        x = self.random.randrange(0, SCREEN[0] - 50)
        y = self.random.randrange(0, SCREEN[1] - 50)
        wmctrl("-i", "-r", hex(wid), "-e", f"0,{x},{y},{w},{h}")

    def close(self, wid):
        """Closes the window through the window manager, rolled down first: xfwm4 (4.18) keeps
        the frame of a rolled-up window that the program withdraws, as it takes a rolled-up
        window for one on the screen (events.c, handleUnmapNotify), and the program then
        takes the frame's close for one of a window it has already closed."""
        wmctrl("-i", "-r", hex(wid), "-b", "remove,shaded")
        wmctrl("-i", "-c", hex(wid))

    def frame_action(self, wid):
        action = self.random.choice(["close", "close", "minimise", "maximise", "restore"])
        if action == "close":
            self.close(wid)
        elif action == "minimise":
            xdotool("windowminimize", wid)
        elif action == "maximise":
            wmctrl("-i", "-r", hex(wid), "-b", "toggle,maximized_vert,maximized_horz")
        else:
            wmctrl("-i", "-a", hex(wid))

    def step(self):
        windows = self.windows()
        if not windows:
            # Minimised with nothing else on the screen: the user brings it back.
            wmctrl("-i", "-a", hex(self.main))
            return
        wid = self.random.choice(windows)
        roll = self.random.random()
        if roll < 0.55:
            self.key()
        elif roll < 0.85:
            self.click(wid)
        elif roll < 0.91:
            self.move(wid)
        elif roll < 0.94:
            self.resize(wid)
        else:
            self.frame_action(wid)
        self.actions += 1
        time.sleep(self.random.uniform(0.02, 0.12))

    def settled(self):
        """Waits until the window manager has passed on what it had for the program (a frame's
        close, say), the program has read that and every key and click sent so far, and the
        window manager has acted on what the program asked of it then (mapping a dialog the
        last key opened, say); False when the program ended on one of them. The program is
        asked twice: one that ends on an event may still answer a ping read with it, but no
        ping sent once it has answered."""
        self.session.window_manager_caught_up()
        for _ in range(2):
            if not self.session.answered_or_gone(self.main):
                return False
        self.session.window_manager_caught_up()
        return True

    def shown(self, wid):
        """Whether the window is on the screen, rolled up or minimised."""
        try:
            return (self.session.viewable(wid) or
                    self.session.property(wid, "WM_STATE")[:1] in KEPT)
        except Exception:  # destroyed meanwhile
            return False

    def menu(self, wid):
        try:
            return self.session.window(wid).get_attributes().override_redirect
        except Exception:  # destroyed meanwhile
            return False

    def open_windows(self):
        """The program's windows on the screen, rolled up or minimised, less the main
        window."""
        return [w for w in (int(found) for found in
                            xdotool("search", "--pid", self.process.pid).split())
                if w != self.main and self.shown(w)]

    def tidy(self):
        """Closes every menu and dialog and puts the main window back as it started, each
        awaited: a menu and a dialog gone from the screen, the main window on it, the window
        manager done with its place and size."""
        while not self.settled():  # ended by a key: restarted once its process has ended
            self.process.wait(timeout=60)
            self.ended_normally()
        others = self.open_windows()
        menus = [w for w in others if self.menu(w)]

        def put_away():
            # One Escape for each open menu, at least one for the window manager's own.
            xdotool("key", *["Escape"] * max(1, len(menus)))
            for wid in others:
                if wid not in menus:
                    self.close(wid)
            # A double click or the wheel on a title bar rolls a window up under some window
            # managers (xfwm4), or it is minimised, or on its way there: the user brings it
            # back.
            wmctrl("-i", "-r", hex(self.main), "-b", "remove,shaded")
            wmctrl("-i", "-a", hex(self.main))

        def tidied(_):
            return (self.session.viewable(self.main) and self.in_place(self.main) and
                    not any(map(self.shown, others)))
        self.session.until(tidied, self.main, *others, action=put_away,
                           awaiting="the menus and dialogs closed, the main window shown")
        wmctrl("-i", "-r", hex(self.main), "-b", "remove,maximized_vert,maximized_horz")
        wmctrl("-i", "-r", hex(self.main), "-e", "0,224,136,524,340")
        self.session.window_manager_caught_up()
        self.session.until(lambda _: self.in_place(self.main), self.main,
                           awaiting="the main window's frame at rest around it")

    def in_place(self, wid):
        """Whether the window's frame is where the window and the frame's extents put it:
        not while openbox shows it shrinking to or growing from its minimised state."""
        frame = self.session.window(self.session.frame(wid)).get_geometry()
        return (frame.x, frame.y, frame.width, frame.height) == self.session.frame_rect(wid)

    def describe(self):
        """What the window manager and the X server say of the program's windows now."""
        names = []
        for wid in [int(w) for w in xdotool("search", "--pid", self.process.pid).split()]:
            title = xdotool("getwindowname", wid).strip()
            if not title:
                continue
            state = self.session.atoms(wid, "_NET_WM_STATE")
            shown = "viewable" if self.session.viewable(wid) else "unmapped"
            names.append(f"{hex(wid)} {title!r} {shown} {self.session.frame_rect(wid)} {state}")
        active = self.session.property(self.session.root.id, "_NET_ACTIVE_WINDOW")
        focus = self.session.display.get_input_focus().focus
        focus_id = focus.id if hasattr(focus, "id") else focus
        status = self.process.poll()
        return (f"windows: {'; '.join(names) or 'none'}; main {hex(self.main)}; active: "
                f"{hex(active[0]) if active else None}; X focus: {hex(focus_id)}; the program "
                + ("runs" if status is None else f"ended with status {status}"))

    def answers(self, month, day, colour):
        """Whether the main window takes the colour once the date is typed; it is looked at
        each time the program draws into it."""
        type_date(self.main, month, day, "2000")
        return self.session.until(lambda _: self.session.answer_colour(self.main) == colour,
                                  self.main, awaiting=f"the main window #{bytes(colour).hex()}",
                                  may_not_come=True)

    def probe(self):
        """Asks for 1 March 2000 (a Wednesday, green) and then for 29 February 2000, so that
        a teal left from before cannot pass; True when both answers come."""
        self.tidy()
        x, y, _, _ = self.session.client_rect(self.main)
        try:
            press(self.main)
            xdotool("mousemove", x + 158, y + 100, "click", 1)  # into the month list
            if not self.answers(3, 1, WEDNESDAY_GREEN):
                return False
            press(self.main, "shift+Tab", "shift+Tab")
            return self.answers(2, 29, TEAL)
        except subprocess.TimeoutExpired:  # the main window did not take the keyboard
            return False

    @contextlib.contextmanager
    def told(self):
        """On a failure, prints the seed that replays the run, what was done, the program's
        windows and the end of its output since the last failure's."""
        try:
            yield
        except Exception:
            print(f"monkey: FAILED with seed {self.seed} under {self.manager}: {self.actions} "
                  f"actions, {self.probes} answers checked, {self.restarts} restarts after a "
                  "normal exit; " + (self.describe() if self.main else "no main window"))
            with open(self.log.name, "rb") as output:
                output.seek(self.told_up_to)
                print(output.read()[-20000:].decode(errors="replace"))
                self.told_up_to = output.tell()
            raise


@pytest.fixture(scope="module")
def monkey(request, tmp_path_factory):
    option = request.config.getoption
    log = open(tmp_path_factory.mktemp("monkey") / "program.log", "w")
    started = Monkey(option("--program"), option("--seed"), option("--wm"), log)
    with started.told():
        started.start()
    yield started
    if started.process.poll() is None:
        started.process.kill()
    log.close()


def test_the_program_survives_the_random_actions(request, monkey):
    """No crash (a normal exit is restarted), no hang: each probe has the teal answer."""
    with monkey.told():
        end = time.monotonic() + request.config.getoption("--seconds")
        next_probe = time.monotonic() + PROBE_EVERY
        while time.monotonic() < end:
            if not monkey.ended_normally():
                monkey.step()
            if time.monotonic() >= next_probe:
                monkey.probes += 1
                assert monkey.probe(), "no teal answer for 29 February 2000: hung or wrong"
                next_probe = time.monotonic() + PROBE_EVERY
    print(f"monkey: {monkey.actions} actions, {monkey.probes} answers checked, "
          f"{monkey.restarts} restarts after a normal exit")


def test_closing_the_main_windows_frame_ends_it_with_status_0(monkey):
    with monkey.told():
        monkey.tidy()
        wmctrl("-i", "-c", hex(monkey.main))  # a normal end, so that leaks are reported
        assert monkey.process.wait(timeout=30) == 0


def test_no_sanitizer_report(monkey):
    """Read once the program has ended, when the leaks are reported too."""
    with monkey.told():
        with open(monkey.log.name, errors="replace") as text:
            assert [line.rstrip() for line in text if SANITIZER_REPORT.search(line)] == []
