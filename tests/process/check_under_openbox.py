#!/usr/bin/python3
"""Checks the real program under a real window manager (openbox) on the current X display:
what each window tells the window manager and what the window manager then offers, that
the dialogs first open exactly centred, that a minimised dialog does not stay away, that
a window moved, resized or maximised through the window manager and closed by its frame
comes back as it was, and the answer for 29 February 2000.
Usage (under tests/harness/with-session --wm openbox): check_under_openbox.py PROGRAM"""

import subprocess
import sys
import time

from program_windows import (MAIN_TITLE, SCREEN, Session, drag, find_window, press,
                             type_date, wmctrl, xdotool)

MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 8, 16
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 32, 64
TEAL = (0, 128, 128)

failures = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    if not ok:
        failures.append(what)


def back_to_month_list(main):
    press(main, "shift+Tab", "shift+Tab")


# How each framed dialog is opened from the month list, and whether the focus is then left
# in the year box.
DIALOGS = [
    ("You forgot something", lambda main: press(main, "Return"), False),
    ("Year Out of Range", lambda main: type_date(main, 5, 3, "1800"), True),
    ("Some months have only 30 days", lambda main: type_date(main, 4, 31, "2000"), True),
    ("February is a short month", lambda main: type_date(main, 2, 30, "2000"), True),
    ("What do I do?", lambda main: press(main, "alt+h"), False),
    ("About Wendrake", lambda main: press(main, "alt+e", "a"), False),
]


def close_by_frame(session, wid):
    wmctrl("-i", "-c", hex(wid))
    deadline = time.monotonic() + 5
    while session.viewable(wid) and time.monotonic() < deadline:
        time.sleep(0.1)
    return not session.viewable(wid)


def check_dialog_frame(session, main, title, wid):
    types = session.atoms(wid, "_NET_WM_WINDOW_TYPE")
    check(types[:1] == ["_NET_WM_WINDOW_TYPE_DIALOG"], f"{title}: window type dialog {types}")
    check(session.transient_for(wid) == main, f"{title}: transient for the main window")
    hints = session.normal_hints(wid)
    _, _, width, height = session.client_rect(wid)
    check((hints.min_width, hints.min_height) == (hints.max_width, hints.max_height) ==
          (width, height), f"{title}: minimum size = maximum size = {width}x{height}")
    motif = session.property(wid, "_MOTIF_WM_HINTS")
    check(len(motif) >= 3 and not motif[1] & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE) and
          not motif[2] & (MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE),
          f"{title}: Motif hints ask for no minimise and no maximise {motif}")
    actions = session.atoms(wid, "_NET_WM_ALLOWED_ACTIONS")
    offered = [a for a in actions if "MAXIMIZE" in a or a.endswith("RESIZE")]
    check(not offered, f"{title}: openbox offers neither maximise nor resize {offered}")
    check("_NET_WM_ACTION_CLOSE" in actions, f"{title}: openbox offers close")
    # openbox offers minimise for every dialog whatever its hints; it must do no harm.
    print(f"note  {title}: openbox offers minimise: {'_NET_WM_ACTION_MINIMIZE' in actions}")


def check_first_centring(session, title, wid):
    x, y, w, h = session.frame_rect(wid)
    expected = ((SCREEN[0] - w) // 2, (SCREEN[1] - h) // 2)
    check((x, y) == expected, f"{title}: first frame at {x},{y}, centred {expected}")


def check_minimise_does_no_harm(session, main, title, wid):
    xdotool("windowminimize", wid)
    time.sleep(1.0)
    check(session.viewable(wid) and session.viewable(main),
          f"{title}: minimised through the frame, it and the main window are back on the screen")


def check_comes_back_where_moved(session, main, title, wid, reopen):
    x, y, w, h = session.frame_rect(wid)
    drag((x + w // 2, y + 8), (x + w // 2 - 173, y + 8 - 91))
    moved = session.frame_rect(wid)
    check(moved[:2] != (x, y), f"{title}: moved by dragging its title bar to {moved[:2]}")
    check(close_by_frame(session, wid), f"{title}: closed by the frame")
    reopened = reopen()
    check(reopened is not None, f"{title}: opens again")
    if reopened is None:
        return None
    check(session.frame_rect(reopened) == moved,
          f"{title}: comes back at {session.frame_rect(reopened)}, where it was {moved}")
    print(f"note  {title}: native window {hex(wid)} then {hex(reopened)}")
    return reopened


def check_framed_dialogs(session, main):
    for title, opening, leaves_year_box in DIALOGS:
        def reopen():
            if leaves_year_box:
                back_to_month_list(main)
            opening(main)
            return find_window(title)
        opening(main)
        wid = find_window(title)
        check(wid is not None, f"{title}: opens")
        if wid is None:
            continue
        check_dialog_frame(session, main, title, wid)
        check_first_centring(session, title, wid)
        check_minimise_does_no_harm(session, main, title, wid)
        wid = check_comes_back_where_moved(session, main, title, wid, reopen)
        if wid is not None:
            close_by_frame(session, wid)
        if leaves_year_box:
            back_to_month_list(main)


def open_numeric_format_dialog(main, again=True):
    if again:
        back_to_month_list(main)  # Enter was last pressed in the year box
    type_date(main, 5, 3, "abc")
    return find_window("Save keystrokss")


def check_numeric_format_dialog(session, main):
    title = "Save keystrokss"
    wid = open_numeric_format_dialog(main, again=False)
    check(wid is not None, f"{title}: opens")
    if wid is None:
        return
    check(session.frame_rect(wid) == (273, 104, 264, 232),
          f"{title}: first frame {session.frame_rect(wid)} at 273,104 of 264x232")
    actions = session.atoms(wid, "_NET_WM_ALLOWED_ACTIONS")
    check({"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MINIMIZE",
           "_NET_WM_ACTION_RESIZE"} <= set(actions), f"{title}: an ordinary resizable frame")

    wmctrl("-i", "-r", hex(wid), "-b", "add,maximized_vert,maximized_horz")
    time.sleep(0.5)
    check(close_by_frame(session, wid), f"{title}: closed maximised")
    wid = open_numeric_format_dialog(main)
    if wid is None:
        check(False, f"{title}: opens again")
        return
    time.sleep(0.5)
    state = session.atoms(wid, "_NET_WM_STATE")
    check({"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"} <= set(state),
          f"{title}: comes back maximised {state}")
    wmctrl("-i", "-r", hex(wid), "-b", "remove,maximized_vert,maximized_horz")
    time.sleep(0.5)
    check(session.frame_rect(wid) == (273, 104, 264, 232),
          f"{title}: Restore gives {session.frame_rect(wid)}, its own 273,104 264x232")

    wmctrl("-i", "-r", hex(wid), "-e", "0,300,150,400,300")
    time.sleep(0.5)
    resized = session.frame_rect(wid)
    check(resized[2:] != (264, 232), f"{title}: resized through the window manager {resized}")
    close_by_frame(session, wid)
    wid = open_numeric_format_dialog(main)
    time.sleep(0.3)
    check(session.frame_rect(wid) == resized,
          f"{title}: comes back at {session.frame_rect(wid)}, as it was {resized}")
    close_by_frame(session, wid)
    back_to_month_list(main)


def main_window_checks(session, main):
    types = session.atoms(main, "_NET_WM_WINDOW_TYPE")
    check(types[:1] == ["_NET_WM_WINDOW_TYPE_NORMAL"], f"main window: type normal {types}")
    check(session.frame_rect(main) == (224, 116, 526, 365),
          f"main window: frame {session.frame_rect(main)} at 224,116 of 526x365")


def answer_check(session, main):
    """After the error path has cleared both lists: the month by End and Up on the keypad with
    NumLock off, the day typed on the keypad with NumLock on, as a user with a keypad would."""
    press(main, "KP_End", *["KP_Up"] * 10, "Tab", "Num_Lock", "KP_2", "KP_9", "Num_Lock", "Tab",
          "ctrl+a", "2", "0", "0", "0", "Return")
    time.sleep(0.5)
    colour = session.answer_colour(main)
    check(colour == TEAL, f"29 February 2000 from the keypad: the window is teal {colour}")


def main():
    program = sys.argv[1]
    process = subprocess.Popen([program])
    try:
        main_window = find_window(MAIN_TITLE, timeout=60)
        if main_window is None:
            print("FAIL  the main window did not appear")
            return 1
        time.sleep(0.5)
        session = Session()
        main_window_checks(session, main_window)
        check_framed_dialogs(session, main_window)
        check_numeric_format_dialog(session, main_window)
        answer_check(session, main_window)
        press(main_window, "alt+c")
        status = process.wait(timeout=20)
        check(status == 0, f"Alt+C ends the program, status {status}")
    finally:
        if process.poll() is None:
            process.kill()
    print(f"{len(failures)} failed" if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
