# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""The keyboard path of the real program as a native Wayland client under a desktop's
compositor, typed on the compositor's own input path: a date and its answer, each kind of
refusal, whose dialog closes by keyboard and gives the keyboard back to the main window, the
help window and the about box.

Run under tests/harness/with-session --atspi and --kwin-wayland or
--mutter:
    pytest test_wayland_keyboard.py --program PROGRAM --compositor kwin_wayland|mutter
        --helpers FOLDER"""

import os

import pyatspi
import pytest

from wendrake_drivers.wayland_desktop import MAIN_TITLE, Program, keyboard

LIST, TEXT, BUTTON = pyatspi.ROLE_LIST, pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON
MONTH_LIST, DATE_LIST = "Select a Month", "Select a Date"
YEAR_BOX = "Enter a Year between 1901 and 2099"


@pytest.fixture(scope="module")
def keys(request):
    typist = keyboard(request.config.getoption("--compositor"),
                      request.config.getoption("--helpers"))
    yield typist
    typist.close()


@pytest.fixture
def program(request, keys):
    """The program started afresh, its main window active with the focus on the month list."""
    env = dict(os.environ, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    started = Program([request.config.getoption("--program")], env)
    try:
        started.wait_for_focus(MAIN_TITLE, LIST, MONTH_LIST)
        yield started
    finally:
        started.end()


def date_keys(month, day, year):
    """From the month list: the month and the day chosen with the arrow keys, the year typed
    over the year box's text, and Enter."""
    return (["Home"] + ["Down"] * (month - 1) + ["Tab", "Home"] + ["Down"] * (day - 1) +
            ["Tab", "ctrl+a"] + list(year) + ["Return"])


def wait_for_answer(program, sentence):
    return program.wait_for(lambda: program.answer() == sentence, f"the answer {sentence!r}")


def close_dialog_by_keyboard(program, keys, title, button="OK"):
    """Waits for the dialog to open with the focus on its button, as a user waits to see it,
    and presses Enter there; it closes."""
    program.wait_for_focus(title, BUTTON, button)
    keys.type("Return")
    program.wait_for(lambda: program.window(title) is None, f"{title!r} to close")


def test_a_date_typed_gets_its_answer(program, keys):
    keys.type(*date_keys(2, 29, "2000"))
    wait_for_answer(program, "Was/is/will be a Tuesday.")
    # The keys reach the main window one after the other: a second date typed at once.
    keys.type("shift+Tab", "shift+Tab", *date_keys(12, 31, "2099"))
    wait_for_answer(program, "Was/is/will be a Thursday.")


# Each refusal: the date typed from the month list, its dialog, the control that has the
# focus once Enter has closed it, the keys that then mend the date there, and the answer.
REFUSALS = {
    "missing input": (["Return"], "You forgot something", (LIST, MONTH_LIST),
                      date_keys(5, 3, "1999"), "Was/is/will be a Monday."),
    "year out of range": (date_keys(5, 4, "1800"), "Year Out of Range", (TEXT, YEAR_BOX),
                          ["1", "9", "9", "9", "Return"], "Was/is/will be a Tuesday."),
    "31 in a 30-day month": (date_keys(4, 31, "2000"), "Some months have only 30 days",
                             (TEXT, YEAR_BOX), ["shift+Tab", "Up", "Return"],
                             "Was/is/will be a Sunday."),
    "February too long": (date_keys(2, 30, "2000"), "February is a short month",
                          (TEXT, YEAR_BOX), ["shift+Tab", "Up", "Return"],
                          "Was/is/will be a Tuesday."),
    "letters in the year": (date_keys(5, 3, "abc"), "Save keystrokss", (TEXT, YEAR_BOX),
                            ["2", "0", "9", "9", "shift+Tab", "shift+Tab", "End", "Tab",
                             "End", "Return"],
                            "Was/is/will be a Thursday."),
}


@pytest.mark.parametrize("refusal", REFUSALS)
def test_refusal_gives_the_keyboard_back(program, keys, refusal):
    typed, title, (role, name), mending, answer = REFUSALS[refusal]
    keys.type(*typed)
    close_dialog_by_keyboard(program, keys, title)
    program.wait_for_focus(MAIN_TITLE, role, name)
    if refusal == "letters in the year":
        assert program.inputs() == (None, None, ""), "the inputs are cleared"
    assert program.answer() == ""
    keys.type(*mending)
    wait_for_answer(program, answer)


# Qt 6.4's Wayland plugin closes a menu at the compositor's popup_done at once
# (qwaylandxdgshell.cpp: QWindow::close, a synchronous close event), ahead of keys it has
# read before it and still queues for delivery; from Qt 6.8 on (qtwayland 3b4d4629) the close
# waits its turn behind them.
QT_CLOSING_POPUPS_IN_TURN = (6, 8)


# The help window by its access key, the about box from the Help menu (Alt+E, then A): each
# closes by Enter on its OK button and gives the keyboard back to the month list. mutter
# grants a popup's grab only for the last key pressed (meta_wayland_keyboard_can_popup) and
# dismisses the menu of a quick Alt+E, A when the A is down before the grab, which names the
# E, reaches it (popup_done), while the accessibility bridge may still hold the A: the menu
# must take the A all the same, not the month list (where it chooses April). On Qt 6.4 the A
# may reach the program only after the menu has gone, when the program is far enough behind
# the keys: a known fault there, told, not a pass.
@pytest.mark.parametrize("opening,title", [
    (["alt+h"], "What do I do?"),
    (["alt+e", "a"], "About Wendrake")],
    ids=["help", "about"])
def test_window_opens_and_gives_the_keyboard_back(request, program, keys, opening, title):
    keys.type(*opening)
    # The keys went to the main window instead when its month list has a month chosen
    # (A chooses April there).
    landed = program.wait_for(
        lambda: program.focus_in(title, BUTTON, "OK") or program.inputs()[0],
        f"{title!r} with the focus on its OK button")
    if landed == "April" and opening[0] == "alt+e" and \
            request.config.getoption("--compositor") == "mutter" and \
            program.toolkit_version() < QT_CLOSING_POPUPS_IN_TURN:
        pytest.xfail("Qt's Wayland plugin closed the menu mutter withdrew ahead of the A")
    assert not isinstance(landed, str), f"{title!r} did not open; the main window took " \
        f"the keys and chose {landed}"
    close_dialog_by_keyboard(program, keys, title)
    program.wait_for_focus(MAIN_TITLE, LIST, MONTH_LIST)
    keys.type(*date_keys(1, 1, "1995"))
    wait_for_answer(program, "Was/is/will be a Sunday.")
