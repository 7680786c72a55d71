# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""The main window's keyboard after another client has put the X focus on it while a modal
window blocks it, as any program on the display may (`xdotool windowfocus`), a key pressed
there, and the modal window closed through the window manager or by Enter: the main window
still answers a date typed by keyboard and one chosen by mouse. Each case starts a program of
its own.

Run under tests/harness/with-session --wm WM [--focus-follows-mouse] --atspi:
    pytest test_focus_from_outside.py --program PROGRAM --wm WM [--focus follows-mouse]"""

import subprocess

import pytest

from wendrake_drivers.program_windows import find_window, press, wait_for, wmctrl, xdotool
from wendrake_drivers.x11_desktop import (BUTTON, DATE_LIST, MAIN_TITLE, MONTH_LIST,
                                          X11Program, answer_sentence, centre)

CASES_STAND_ALONE = True
OPENINGS = {"You forgot something": "KP_Enter", "What do I do?": "alt+h"}


def close_by_frame(session, main, wid):
    """A key pressed first, with the X focus put on the main window."""
    xdotool("key", "Down")
    session.answered(main)
    wmctrl("-i", "-c", hex(wid))


def close_by_enter(*_):
    """Enter pressed with the X focus put on the main window."""
    xdotool("key", "Return")


CLOSINGS = {"a key, then the frame": close_by_frame, "Enter": close_by_enter}


@pytest.fixture
def program(request):
    started = X11Program([request.config.getoption("--program")])
    yield started
    started.end()


@pytest.mark.parametrize("closing", CLOSINGS)
@pytest.mark.parametrize("title", OPENINGS)
def test_main_window_answers_by_keyboard_and_mouse(program, title, closing):
    main, x = program.main, program.x
    # With focus-follows-mouse the pointer chooses the focus too: it rests on the main
    # window, as a user's would.
    xdotool("mousemove", *centre(program.extents(MAIN_TITLE, BUTTON, "OK")))
    press(main, OPENINGS[title])
    dialog = program.dialog(title)
    xdotool("windowfocus", main)
    x.answered(main)
    CLOSINGS[closing](x, main, dialog)
    assert wait_for("gone", dialog), f"{title!r} closes by {closing}"

    program.type_date(2, 29, "2000")
    program.wait_for_answer(answer_sentence("Tuesday"))

    program.click_item(MONTH_LIST, "March")
    program.click_item(DATE_LIST, "30")
    program.click(MAIN_TITLE, BUTTON, "OK")
    program.wait_for_answer(answer_sentence("Thursday"))


def test_the_focus_follows_the_pointer_as_the_session_says(request, program):
    """With focus-follows-mouse the pointer moved onto another program's window gives it the
    keyboard, and moved back gives it to the main window again: the window manager runs as
    set. With click-to-focus, a click does it."""
    follows = request.config.getoption("--focus") == "follows-mouse"
    other = subprocess.Popen(["xmessage", "-geometry", "+900+700", "another program"])
    try:
        wid = find_window("xmessage")
        assert wid is not None, "another program's window did not appear"
        for target in (wid, program.main):
            # Clear of the other program's button and of the main window's controls.
            left, top, _, height = program.x.client_rect(target)
            xdotool("mousemove", left + 5, top + height // 3)
            if not follows:
                xdotool("click", 1)
            assert wait_for("focus", target), f"the keyboard in {hex(target)}"
    finally:
        other.kill()
        other.wait()

