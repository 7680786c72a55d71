# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""The real program on an X display under a window manager, as the pytest checks meet it:
what a user perceives (which window is open and active, its title, which control has the
focus, the answer) read through the accessibility tree, what only the window manager knows
(frames, the active window, window states, mapping) and the pixels through Xlib (program_windows).
Keys and clicks go through the X server with xdotool."""

import os

import pyatspi
from Xlib import X
from gi.repository import Atspi, GLib

from .program_windows import MAIN_TITLE, NeverCame, Session, press, type_date, xdotool
from .wayland_desktop import Program

LIST, TEXT, BUTTON = pyatspi.ROLE_LIST, pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON
MONTH_LIST, DATE_LIST = "Select a Month", "Select a Date"
YEAR_BOX = "Enter a Year between 1901 and 2099"
# How many Shift+Tab take the focus from each of these back to the month list.
BACK_TO_MONTH_LIST = {MONTH_LIST: 0, DATE_LIST: 1, YEAR_BOX: 2}


def answer_sentence(weekday):
    return f"Was/is/will be a {weekday}."


def centre(rect):
    left, top, width, height = rect
    return left + width // 2, top + height // 2


class X11Waits(Program):
    """The program read through the accessibility tree on the X display, where a wait that
    never comes raises NeverCame: the checks after it could not go by the state it leaves
    (conftest.py)."""

    def wait_for(self, condition, what):
        try:
            return super().wait_for(condition, what)
        except AssertionError as never:
            raise NeverCame(str(never)) from None


class X11Program(X11Waits):
    """The program started on the X display with its accessibility on, once its main window
    is active with the focus on the month list."""

    def __init__(self, command, env=None, started=None):
        env = dict(env or os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("WAYLAND_DISPLAY", None)
        self.x = Session()
        super().__init__(command, env, started)
        self.wait_for_focus(MAIN_TITLE, LIST, MONTH_LIST)
        self.main = self.keyboard_window()

    def find_application(self):
        # Under the GTK platform theme GTK's own accessibility bridge puts the process on the
        # bus too, as an application without windows: the program's is the toolkit's.
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.process.pid and \
                        app.get_toolkit_name() == "Qt":
                    return app
            except Exception:  # an application leaving the bus
                continue
        return None

    def take_events(self):
        """Takes in the events that have come from the program so far."""
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def keyboard_client(self):
        """The client window (the one the window manager marks with WM_STATE) that holds the
        input focus, or None."""
        display = self.x.display
        wm_state = display.intern_atom("WM_STATE")
        focus = display.get_input_focus().focus
        while hasattr(focus, "id") and focus.id not in (0, self.x.root.id):
            if focus.get_full_property(wm_state, X.AnyPropertyType) is not None:
                return focus.id
            focus = focus.query_tree().parent
        return None

    def keyboard_window(self):
        """The X window the keyboard is in. Read once the program has told of its focus, it
        is that window's."""
        client = self.keyboard_client()
        if client is None:
            raise NeverCame("the keyboard is in no window that the window manager manages")
        return client

    def dialog(self, title, button="OK"):
        """Waits until the window titled `title` is active with the focus on its button, as
        a user sees it open; its X window."""
        self.wait_for_focus(title, BUTTON, button)
        # Under KWin the toolkit may tell of the dialog's focus before the X server has moved
        # the keyboard there from the main window: its window is the one the keyboard goes to.
        self.x.until(lambda _: self.keyboard_client() not in (None, self.main), self.main,
                     awaiting=f"the keyboard in {title!r}")
        return self.keyboard_window()

    def main_focus(self):
        """The focused control when it lies in the active main window, else None."""
        return self.focus_in(MAIN_TITLE, None)

    def wait_for_main_focus(self):
        return self.wait_for(self.main_focus, "the focus back in the main window")

    def to_month_list(self):
        """Gives the main window the keyboard and takes the focus back to the month list."""
        press(self.main)
        focused = self.wait_for_main_focus()
        # A list's current item may hold the focus for the toolkit: it is in that list.
        control = focused.parent if focused.getRole() == pyatspi.ROLE_LIST_ITEM else focused
        if control is None or control.name not in BACK_TO_MONTH_LIST:
            raise NeverCame(f"the focus is on the {focused.getRoleName()} {focused.name!r}, "
                            "not in the lists or the year box")
        if BACK_TO_MONTH_LIST[control.name]:
            press(self.main, *["shift+Tab"] * BACK_TO_MONTH_LIST[control.name])
        self.wait_for_focus(MAIN_TITLE, LIST, MONTH_LIST)

    def type_date(self, month, day, year):
        """From the month list, where the focus is taken first: the date chosen and typed,
        and Enter."""
        self.to_month_list()
        type_date(self.main, month, day, year)

    def wait_for_answer(self, sentence):
        return self.wait_for(lambda: self.answer() == sentence, f"the answer {sentence!r}")

    def extents(self, title, role, name):
        """An object's place on the screen as the accessibility tree tells it: x, y, width,
        height."""
        found = self.find(title, role, name)
        if found is None:
            raise NeverCame(f"no {Atspi.role_get_name(role)} {name!r} in {title!r}")
        box = Atspi.Component.get_extents(found, Atspi.CoordType.SCREEN)
        return (box.x, box.y, box.width, box.height)

    def click(self, title, role, name):
        """Clicks the middle of the object, as the accessibility tree places it."""
        xdotool("mousemove", *centre(self.extents(title, role, name)), "click", 1)

    def click_item(self, list_name, item):
        """Clicks the main window's list's item, the wheel turned over the list until the
        item is in view."""
        for _ in range(self.find(MAIN_TITLE, LIST, list_name).childCount):
            top = self.extents(MAIN_TITLE, LIST, list_name)
            box = self.extents(MAIN_TITLE, pyatspi.ROLE_LIST_ITEM, item)
            if top[1] <= box[1] and box[1] + box[3] <= top[1] + top[3]:
                xdotool("mousemove", *centre(box), "click", 1)
                return
            xdotool("mousemove", *centre(top), "click", 4 if box[1] < top[1] else 5)
            self.x.answered(self.main)
        raise NeverCame(f"{item!r} never came into view in {list_name!r}")

    def end(self):
        super().end()
        self.x.display.close()

