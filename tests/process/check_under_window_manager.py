#!/usr/bin/python3
"""Checks the real program under a real window manager on the current X display:
what each window tells the window manager and what the window manager then offers, that
the dialogs first open exactly centred, that a minimised dialog does not stay away, that
a window moved, resized or maximised through the window manager and closed by its frame
comes back as it was, and the answer for 29 February 2000.
Usage (under tests/harness/with-session --wm WM --screen 1280x1024x24):
    check_under_window_manager.py PROGRAM openbox|kwin_x11|xfwm4"""

import select
import subprocess
import sys
import time

from Xlib import X

from program_windows import (check, drag, find_window, press, press_to_end, run_checks,
                             type_date, wait_for, wmctrl, xdotool)

MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 8, 16
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 32, 64
TEAL = (0, 128, 128)
MAXIMISED = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
# The weekday colours of 3 to 6 May 1999, Monday to Thursday.
MAY_1999 = {3: (0, 0, 255), 4: (0, 128, 128), 5: (0, 128, 0), 6: (0, 255, 255)}
# Whether the manager offers to minimise a dialog whose hints ask for no minimise box:
# openbox and KWin do whatever the hints, xfwm4 does not.
OFFERS_MINIMISE = {"openbox": True, "kwin_x11": True, "xfwm4": False}
WM = sys.argv[2] if len(sys.argv) > 2 else "openbox"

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
    return wait_for("gone", wid)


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
    check(not offered, f"{title}: {WM} offers neither maximise nor resize {offered}")
    check("_NET_WM_ACTION_CLOSE" in actions, f"{title}: {WM} offers close")
    # openbox and KWin offer minimise for every dialog whatever its hints; it must do no harm.
    minimise = "_NET_WM_ACTION_MINIMIZE" in actions
    if WM in OFFERS_MINIMISE:
        check(minimise == OFFERS_MINIMISE[WM], f"{title}: {WM} offers minimise: {minimise}")
    else:
        print(f"note  {title}: {WM} offers minimise: {minimise}")


def check_first_centring(session, title, wid):
    x, y, w, h = session.frame_rect(wid)
    screen = session.screen_size()
    expected = ((screen[0] - w) // 2, (screen[1] - h) // 2)
    check((x, y) == expected, f"{title}: first frame at {x},{y}, centred {expected}")


def minimised_and_back(session, wid, main, minimised):
    """Minimises the window `minimised` (the dialog or the main window) through the window
    manager and waits until it has gone from the screen and both are back, the keyboard in
    the dialog again (the program brings it back active) and the frames in their places
    (openbox shows a frame shrinking and growing first). Gone is the minimised window
    itself: a window manager that hides a modal dialog with its owner (KWin) may take the
    dialog away first, and the owner after the program has brought the dialog back."""
    going = {minimised, session.frame(minimised)}

    def in_place(window):
        g = session.window(session.frame(window)).get_geometry()
        return (g.x, g.y, g.width, g.height) == session.frame_rect(window)

    def back(seen):
        gone = any(e.type == X.UnmapNotify and e.window.id in going for e in seen)
        return (gone and session.viewable(wid) and session.viewable(main) and
                session.has_focus(wid) and in_place(wid) and in_place(main))
    session.until(back, wid, main, action=lambda: xdotool("windowminimize", minimised),
                  awaiting=f"{hex(minimised)} minimised and both back, the keyboard in "
                  f"{hex(wid)}, the frames in place")


def check_minimise_does_no_harm(session, main, title, wid):
    minimised_and_back(session, wid, main, wid)
    check(session.viewable(wid) and session.viewable(main),
          f"{title}: minimised through the frame, it and the main window are back on the screen")


def check_comes_back_where_moved(session, main, title, wid, reopen):
    x, y, w, h = session.frame_rect(wid)
    drag(session, wid, (x + w // 2, y + 8), (x + w // 2 - 173, y + 8 - 91))
    moved = session.frame_rect(wid)
    check(moved[:2] != (x, y), f"{title}: moved by dragging its title bar to {moved[:2]}")
    check(close_by_frame(session, wid), f"{title}: closed by the frame")
    reopened = reopen()
    check(reopened is not None, f"{title}: opens again")
    if reopened is None:
        return None
    check(session.frame_rect(reopened) == moved,
          f"{title}: comes back at {session.frame_rect(reopened)}, where it was {moved}")
    check(reopened == wid, f"{title}: the same window {hex(wid)} again, not {hex(reopened)}")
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
            check(close_by_frame(session, wid), f"{title}: closed by the frame")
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
    # A window manager may frame a window in steps as it maps it (KWin 6): the frame is judged
    # once it has come to rest where it is asked to be, or when it never does.
    session.until(lambda _: session.frame_rect(wid) == (273, 104, 264, 232), wid,
                  awaiting=f"{title}'s first frame", may_not_come=True)
    check(session.frame_rect(wid) == (273, 104, 264, 232),
          f"{title}: first frame {session.frame_rect(wid)} at 273,104 of 264x232")
    actions = session.atoms(wid, "_NET_WM_ALLOWED_ACTIONS")
    check({"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MINIMIZE",
           "_NET_WM_ACTION_RESIZE"} <= set(actions), f"{title}: an ordinary resizable frame")

    def maximised(*_):
        return MAXIMISED <= set(session.atoms(wid, "_NET_WM_STATE"))
    session.until(maximised, wid, awaiting=f"{title} maximised", action=lambda: wmctrl(
        "-i", "-r", hex(wid), "-b", "add,maximized_vert,maximized_horz"))
    check(close_by_frame(session, wid), f"{title}: closed maximised")
    wid = open_numeric_format_dialog(main)
    if wid is None:
        check(False, f"{title}: opens again")
        return
    session.until(maximised, wid, awaiting=f"{title} shown again maximised")
    state = session.atoms(wid, "_NET_WM_STATE")
    check(MAXIMISED <= set(state), f"{title}: comes back maximised {state}")
    session.until(lambda _: session.frame_rect(wid) == (273, 104, 264, 232), wid,
                  awaiting=f"{title} restored to 273,104 264x232",
                  action=lambda: wmctrl("-i", "-r", hex(wid), "-b",
                                        "remove,maximized_vert,maximized_horz"))
    check(session.frame_rect(wid) == (273, 104, 264, 232),
          f"{title}: Restore gives {session.frame_rect(wid)}, its own 273,104 264x232")

    # The window manager moves and resizes the frame at once.
    session.until(lambda _: all(a != b for a, b in zip(session.frame_rect(wid),
                                                        (273, 104, 264, 232))), wid,
                  awaiting=f"{title} moved and resized by the window manager",
                  action=lambda: wmctrl("-i", "-r", hex(wid), "-e", "0,300,150,400,300"))
    resized = session.frame_rect(wid)
    check(resized[2:] != (264, 232), f"{title}: resized through the window manager {resized}")
    check(close_by_frame(session, wid), f"{title}: closed resized")
    wid = open_numeric_format_dialog(main)
    session.until(lambda _: session.frame_rect(wid) == resized, wid,
                  awaiting=f"{title} shown again at {resized}")
    check(session.frame_rect(wid) == resized,
          f"{title}: comes back at {session.frame_rect(wid)}, as it was {resized}")
    check(close_by_frame(session, wid), f"{title}: closed by the frame")
    back_to_month_list(main)


def year_box_centre(session, main):
    """The year box's centre on the screen: its place in the client area, below the menu bar
    (the first row of the window's colour left of every control)."""
    def menu_bar_height():
        x, y, _, height = session.client_rect(main)
        colour = session.answer_colour(main)
        return next((row for row in range(height) if session.pixel(x + 5, y + row) == colour),
                    None)

    # Once the window is drawn again after the dialog moved off it.
    session.until(lambda _: menu_bar_height() is not None, main,
                  awaiting="the main window's colour below its menu bar")
    x, y, _, _ = session.client_rect(main)
    return (x + 288 + 60, y + menu_bar_height() + 160 + 12)


def outside(session, point, wid):
    x, y, w, h = session.frame_rect(wid)
    return not (x <= point[0] < x + w and y <= point[1] < y + h)


def out_of_the_way(session, wid):
    """Moves a dialog to the screen's bottom right corner, off the main window's controls
    (the dialogs come back where the checks above dragged them)."""
    _, _, w, h = session.frame_rect(wid)
    screen = session.screen_size()
    corner = (screen[0] - w - 8, screen[1] - h - 8)

    # Where the window manager puts it depends on how it reads the place asked for (the
    # frame's corner or the client's); near the corner it is clear of the controls. A dialog
    # already there does not move.
    def there(_):
        x, y, _, _ = session.frame_rect(wid)
        return abs(x - corner[0]) <= 64 and abs(y - corner[1]) <= 64
    session.until(there, wid, awaiting=f"the dialog near the corner {corner}",
                  action=lambda: wmctrl("-i", "-r", hex(wid), "-e",
                                                     f"0,{corner[0]},{corner[1]},-1,-1"))


def keys_as_typed(*keys):
    """Keys typed at a user's pace (60 ms apart) into whichever window has the keyboard now."""
    xdotool("key", "--delay", 60, *keys)


def closed_by_enter(main, wid):
    """Enter in the dialog; whether it has gone and the keyboard is back in the main
    window."""
    keys_as_typed("Return")
    return wait_for("gone", wid) and wait_for("focus", main)


def answer_colour_once_drawn(session, main, expected):
    """The main window's colour once it shows the expected one."""
    session.until(lambda _: session.answer_colour(main) == expected, main,
                  awaiting=f"the main window #{bytes(expected).hex()}")
    return session.answer_colour(main)


def still_after_click(session, main, wid, period, process=None):
    """Once the program has read the click, watches the dialog (and the program) for a
    while: what does not happen can only be seen over a time. Ends early when the dialog
    leaves the screen or the program ends."""
    session.answered(main)
    session.until(lambda _: not session.viewable(wid) or
                  (process is not None and process.poll() is not None), wid, timeout=period,
                  awaiting="the dialog closed or the program ended", may_not_come=True)


def check_keyboard_after_click(session, main, title, opening, day):
    """With the dialog open, a click into the blocked main window's year box; then Enter
    closes the dialog, and a date typed from the keyboard gets its answer."""
    opening(main)
    wid = find_window(title)
    check(wid is not None, f"{title}: opens")
    if wid is None:
        return
    out_of_the_way(session, wid)
    point = year_box_centre(session, main)
    check(outside(session, point, wid), f"{title}: the year box at {point} is not under it")
    xdotool("mousemove", *point, "click", 1)
    still_after_click(session, main, wid, 0.7)
    check(session.viewable(wid), f"{title}: still open after a click into the main window")
    check(closed_by_enter(main, wid),
          f"{title}: Enter after the click closes it, the keyboard back in the main window")
    keys_as_typed("shift+Tab", "shift+Tab", "Home", *["Down"] * 4, "Tab", "Home",
                  *["Down"] * (day - 1), "Tab", "ctrl+a", "1", "9", "9", "9", "Return")
    colour = answer_colour_once_drawn(session, main, MAY_1999[day])
    check(colour == MAY_1999[day],
          f"{title}: after the click the keyboard types {day} May 1999: colour {colour}")


def check_click_presses_nothing(session, main, process):
    """A click on the main window's Close button while a refusal blocks it ends nothing."""
    back_to_month_list(main)
    type_date(main, 5, 6, "1800")
    wid = find_window("Year Out of Range")
    if wid is None:
        check(False, "Year Out of Range: opens")
        return
    out_of_the_way(session, wid)
    x, y, _, _ = session.client_rect(main)
    centre = year_box_centre(session, main)
    close_button = (x + 208 + 44, centre[1] - 172 + 208 + 16)
    check(outside(session, close_button, wid),
          f"Year Out of Range: the Close button at {close_button} is not under it")
    xdotool("mousemove", *close_button, "click", 1)
    still_after_click(session, main, wid, 1.0, process)
    check(process.poll() is None and session.viewable(wid),
          "Year Out of Range: a click on the blocked Close button ends nothing")
    check(closed_by_enter(main, wid), "Year Out of Range: Enter after the click closes it, "
          "the keyboard back in the main window")
    # Back in the year box with its text selected: the year typed replaces it.
    keys_as_typed("1", "9", "9", "9", "Return")
    colour = answer_colour_once_drawn(session, main, MAY_1999[6])
    check(colour == MAY_1999[6], f"Year Out of Range: the focus is back in the year box, its"
          f" text selected: 1999 typed over it gives 6 May 1999 {colour}")


def check_main_minimised_under_modal(session, main):
    """The window manager minimises the main window while the help window is open."""
    press(main, "alt+h")
    wid = find_window("What do I do?")
    if wid is None:
        check(False, f"What do I do?: opens (the main window viewable: {session.viewable(main)},"
              f" state {session.atoms(main, '_NET_WM_STATE')})")
        return
    minimised_and_back(session, wid, main, main)
    check(session.viewable(main) and session.viewable(wid),
          "main window minimised under the help window: both are back on the screen")
    keys_as_typed("Return")
    check(wait_for("gone", wid) and session.viewable(main),
          "the help window closes on Enter and leaves the main window on the screen")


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
    colour = answer_colour_once_drawn(session, main, TEAL)
    check(colour == TEAL, f"29 February 2000 from the keypad: the window is teal {colour}")

def open_missing_input(main):
    """Clears every input through the letters' refusal, then presses Enter."""
    wid = open_numeric_format_dialog(main)
    if wid is not None:
        xdotool("windowactivate", "--sync", wid, timeout=10)
        xdotool("key", "Return")
        check(wait_for("gone", wid), "Save keystrokss: closes on Enter")
    press(main, "Return")


# Each window the checks open and close, how from the year box, and its OK button's place in
# its client area.
WINDOWS = [
    ("You forgot something", open_missing_input, (112, 180, 77, 27)),
    ("Year Out of Range", lambda main: (back_to_month_list(main), type_date(main, 5, 3, "1800")),
     (112, 180, 77, 27)),
    ("Some months have only 30 days",
     lambda main: (back_to_month_list(main), type_date(main, 4, 31, "2000")), (112, 180, 77, 27)),
    ("February is a short month",
     lambda main: (back_to_month_list(main), type_date(main, 2, 30, "2000")), (112, 180, 77, 27)),
    ("Save keystrokss", open_numeric_format_dialog, (72, 144, 89, 33)),
    ("What do I do?", lambda main: press(main, "alt+h"), (136, 244, 77, 27)),
    ("About Wendrake", lambda main: press(main, "alt+e", "a"), (111, 178, 77, 27)),
]


def click_ok(session, wid, button):
    x, y, _, _ = session.client_rect(wid)
    left, top, width, height = button
    xdotool("mousemove", x + left + width // 2, y + top + height // 2, "click", 1)


CLOSE_WAYS = [
    ("its OK button", click_ok),
    ("Enter", lambda session, wid, button: xdotool("key", "Return")),
    ("Space", lambda session, wid, button: xdotool("key", "space")),
    ("the frame's close button", lambda session, wid, button: wmctrl("-i", "-c", hex(wid))),
    ("Alt+F4", lambda session, wid, button: xdotool("key", "alt+F4")),
]


def check_same_window_every_showing(session, main):
    """Every way of closing only hides: each window is the same X window at every showing.
    Starts and ends with the focus in the year box."""
    for title, opening, button in WINDOWS:
        first = None
        for way, close in CLOSE_WAYS:
            opening(main)
            wid = find_window(title)
            if not check(wid is not None, f"{title}: opens before closing by {way}"):
                break
            first = first or wid
            check(wid == first, f"{title}: the same window {hex(first)} again, not {hex(wid)}")
            xdotool("windowactivate", "--sync", wid, timeout=10)
            close(session, wid, button)
            check(wait_for("gone", wid), f"{title}: closes by {way}")


def drawn_still(session, main, rect, period):
    """Whether the area of the main window stays drawn as it is through `period` seconds but
    for one repaint (the window drawn inactive): a caret blinking in it would show and hide
    every half second. What does not happen can only be seen over a while; the area is looked
    at whenever the program draws into the window."""
    x, y, w, h = rect
    shown = [session.root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data]
    changes = [0]

    def blinked(_):
        now = session.root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data
        if now != shown[0]:
            changes[0] += 1
            shown[0] = now
        return changes[0] > 1
    session.until(blinked, main, timeout=period, awaiting="a second change in the year box",
                  may_not_come=True)
    return changes[0] <= 1


def check_switch_just_after_a_close(session, main):
    """A refusal closed with Enter, and another program switched to 0, 50 and 200 ms later:
    the other program has the keyboard, and the year box, to which the focus went back,
    shows no caret."""
    other = subprocess.Popen(["xmessage", "-geometry", "+900+700", "another program"])
    try:
        other_wid = find_window("xmessage")
        if not check(other_wid is not None, "another program's window appears"):
            return
        cx, cy = year_box_centre(session, main)
        year_box = (cx - 60, cy - 12, 121, 24)
        for delay in (0, 0.05, 0.2):
            back_to_month_list(main)
            type_date(main, 5, 3, "1800")
            wid = find_window("Year Out of Range")
            if not check(wid is not None, "Year Out of Range: opens"):
                return
            xdotool("windowactivate", "--sync", wid, timeout=10)
            xdotool("key", "Return")
            time.sleep(delay)  # the user's own pace, not a wait for the program
            xdotool("windowactivate", "--sync", other_wid, timeout=10)
            check(wait_for("gone", wid), f"Year Out of Range: closes on Enter {delay * 1000:.0f}"
                  " ms before the switch")
            active = session.property(session.root.id, "_NET_ACTIVE_WINDOW")
            check(active[:1] == [other_wid],
                  f"switched {delay * 1000:.0f} ms after the close: the other program is active")
            check(drawn_still(session, main, year_box, 2.0),
                  f"switched {delay * 1000:.0f} ms after the close: no caret blinks in the year box")
        press(main)
    finally:
        other.kill()
        other.wait()


def maps_while(session, windows, last, action, timeout=20):
    """Runs `action` and returns the windows among `windows` that the X server maps, in
    order, until `last` maps."""
    for wid in windows:
        session.window(wid).change_attributes(event_mask=X.StructureNotifyMask)
    session.display.sync()
    action()
    mapped = []
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline and last not in mapped:
        if session.display.pending_events():
            event = session.display.next_event()
            if event.type == X.MapNotify and event.window.id in windows:
                mapped.append(event.window.id)
        else:
            select.select([session.display], [], [], max(0, deadline - time.monotonic()))
    for wid in windows:
        session.window(wid).change_attributes(event_mask=X.NoEventMask)
    session.display.sync()
    return mapped


def close_if_open(session, wid, title):
    if session.viewable(wid):
        wmctrl("-i", "-c", hex(wid))
        check(wait_for("gone", wid), f"{title}: closed by the frame")


def check_access_letter_then_enter(session, main):
    """Alt+H and Enter 0 to 100 ms apart, with nothing entered, before the help window is up:
    the help window opens, and the OK command does not run under it (its refusal would map
    first). Starts and ends with the focus in the year box."""
    refusal_title, help_title = "You forgot something", "What do I do?"
    open_missing_input(main)
    refusal = find_window(refusal_title)
    if not check(refusal is not None, f"{refusal_title}: opens"):
        return
    xdotool("windowactivate", "--sync", refusal, timeout=10)
    xdotool("key", "Return")
    check(wait_for("gone", refusal), f"{refusal_title}: closes on Enter")
    press(main, "alt+h")
    help_window = find_window(help_title)
    if not check(help_window is not None, f"{help_title}: opens"):
        return
    close_if_open(session, help_window, help_title)
    for delay in (0, 10, 30, 50, 100):
        press(main)
        mapped = maps_while(session, [refusal, help_window], help_window,
                            lambda: xdotool("key", "--delay", delay, "alt+h", "Return"))
        check(mapped == [help_window], f"Alt+H and Enter {delay} ms apart open the help window"
              f" alone: {['help' if w == help_window else 'refusal' for w in mapped]}")
        close_if_open(session, help_window, help_title)
        close_if_open(session, refusal, refusal_title)


def keyboard_checks(session, main_window, process):
    for title, opening, day in [
            ("Year Out of Range",
             lambda main: (back_to_month_list(main), type_date(main, 5, 3, "1800")), 3),
            ("You forgot something",
             lambda main: press(main, "ctrl+a", "BackSpace", "Return"), 4),
            ("What do I do?", lambda main: press(main, "alt+h"), 5)]:
        check_keyboard_after_click(session, main_window, title, opening, day)
    check_click_presses_nothing(session, main_window, process)
    check_switch_just_after_a_close(session, main_window)
    check_access_letter_then_enter(session, main_window)


def every_check(session, main_window, process):
    main_window_checks(session, main_window)
    check_framed_dialogs(session, main_window)
    check_numeric_format_dialog(session, main_window)
    answer_check(session, main_window)
    check_same_window_every_showing(session, main_window)
    keyboard_checks(session, main_window, process)
    check_main_minimised_under_modal(session, main_window)
    status = press_to_end(main_window, process, "alt+c")
    check(status == 0, f"Alt+C ends the program, status {status}")


def metacity_checks(session, main_window, process):
    press(main_window, "Tab", "Tab")  # into the year box, where the checks expect it
    keyboard_checks(session, main_window, process)
    status = press_to_end(main_window, process, "alt+c")
    check(status == 0, f"Alt+C ends the program, status {status}")


if __name__ == "__main__":
    sys.exit(run_checks([sys.argv[1]], metacity_checks if WM == "metacity" else every_check))
