#!/usr/bin/python3
"""Checks that every text of every window of the real program is readable under the
desktop's palette this check is started with (QT_QPA_PLATFORMTHEME, GTK_THEME,
QT_STYLE_OVERRIDE): each window is grabbed from the X server, and in each place that holds
text the colour farthest from the place's own background (its most common colour) must
contrast with that background by at least 4.5 to 1 (WCAG 2). The figures are printed.
That the palette took effect is seen on the menu bar, which the palette alone colours:
dark (luminance below 0.2) or light as asked.
With a qt6ct colour scheme, the program runs on the qt6ct platform theme with that scheme,
set up in the session's own configuration folder, as a user of a desktop without Qt
settings of its own sets a palette.
Usage (under a window manager): check_contrast.py PROGRAM dark|light [QT6CT_SCHEME]"""

import collections
import os
import sys

from Xlib import X

from program_windows import (check, find_window, press, press_to_end, run_checks, type_date,
                             wait_for)

MINIMUM = 4.5

# Where the texts stand, in client coordinates: the main window's below its menu bar.
MAIN_TEXTS = {
    "MonthLabel": (16, 40, 100, 16), "DateLabel": (264, 40, 90, 16),
    "YearLabel": (32, 160, 243, 16), "MessageLabel": (125, 255, 220, 16),
    "MonthListBox": (130, 42, 117, 93), "DateListBox": (370, 42, 53, 93),
    "YearEdit": (290, 162, 117, 20),
    "OKbutt": (68, 212, 81, 25), "CloseButt": (212, 212, 81, 25), "HelpButt": (356, 212, 81, 25),
}
FRAMED_TEXTS = {"Memo1": (50, 74, 205, 37), "OKBtn": (116, 184, 69, 19)}
# In this order: the numeric-format refusal clears the inputs, which the missing-input one
# needs. Each opens from the year box, where the one before leaves the focus.
def from_year_box(*keys):
    return lambda main: press(main, "shift+Tab", "shift+Tab", *keys)


DIALOGS = [
    ("Year Out of Range", lambda main: (from_year_box()(main), type_date(main, 5, 3, "1800")),
     FRAMED_TEXTS),
    ("Save keystrokss", lambda main: (from_year_box()(main), type_date(main, 5, 3, "abc")),
     {"NoLettersMemo": (34, 10, 165, 125), "BitBtn1": (76, 148, 81, 25)}),
    ("You forgot something", lambda main: press(main, "Return"), FRAMED_TEXTS),
    ("What do I do?", lambda main: press(main, "alt+h"),
     {"Memo1": (2, 2, 357, 229), "OKBtn": (140, 248, 69, 19)}),
    ("About Wendrake", lambda main: press(main, "alt+e", "a"),
     {"ProductName": (96, 24, 60, 14), "Version": (96, 48, 70, 14),
      "Copyright": (16, 88, 230, 14), "Comments": (16, 112, 220, 52),
      "OKButton": (115, 182, 69, 19)}),
]

def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def grab(session, wid, rect):
    """The pixels of a rectangle of a window's client area, as a list of (r, g, b)."""
    x, y, w, h = rect
    image = session.window(wid).get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF)
    data = image.data
    return [(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), 4)]


def judge(session, wid, window, texts, offset=0):
    for name, (x, y, w, h) in texts.items():
        pixels = grab(session, wid, (x, y + offset, w, h))
        background = collections.Counter(pixels).most_common(1)[0][0]
        text = max(pixels, key=lambda p: contrast(p, background))
        ratio = contrast(text, background)
        check(ratio >= MINIMUM, f"{window} {name}: text #{bytes(text).hex()} on "
              f"#{bytes(background).hex()} {ratio:.2f}:1")


def drawn(session, wid, texts):
    """Waits until every place of the window that holds text shows more than one colour, the
    window's drawing looked at whenever the program draws into it; then until the program
    has answered, so has finished the drawing it was doing."""
    session.until(lambda _: all(len(set(grab(session, wid, rect))) > 1
                                for rect in texts.values()), wid,
                  awaiting=f"more than one colour in each of {', '.join(texts)}")
    session.answered(wid)


def menu_bar_height(session, main):
    """The first row, from the top, that has the window's silver left of every control."""
    _, _, _, height = session.client_rect(main)
    column = grab(session, main, (4, 0, 1, height))
    for row, pixel in enumerate(column):
        if pixel == (192, 192, 192):
            return row
    return 0


def environment():
    if len(sys.argv) < 4:
        return None
    config = os.path.join(os.environ["SESSION_DIR"], "config")
    os.makedirs(os.path.join(config, "qt6ct"))
    with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as settings:
        settings.write("[Appearance]\ncustom_palette=true\nstyle=Fusion\n"
                       f"color_scheme_path={os.path.abspath(sys.argv[3])}\n")
    return dict(os.environ, XDG_CONFIG_HOME=config, QT_QPA_PLATFORMTHEME="qt6ct")


def every_window(session, main_window, process):
    offset = menu_bar_height(session, main_window)
    print(f"note  menu bar {offset} pixels high")
    check(offset, "the main window's silver found below the menu bar")
    # The year box and the answer line are empty until the first answer.
    judge(session, main_window, "main window (silver)",
          {k: v for k, v in MAIN_TEXTS.items() if k not in ("MessageLabel", "YearEdit")},
          offset)
    menu_bar = grab(session, main_window, (2, 2, 100, offset - 4))
    face = collections.Counter(menu_bar).most_common(1)[0][0]
    dark = luminance(face) < 0.2
    check(dark == (sys.argv[2] == "dark"), f"menu bar #{bytes(face).hex()}: "
          f"{'dark' if dark else 'light'}, as the palette asked: {sys.argv[2]}")
    judge(session, main_window, "menu bar", {"MainMenu1": (2, 2, 100, offset - 4)})
    # One answer for each weekday: 1 to 7 January 2006 run from Sunday to Saturday.
    for day, weekday in enumerate(["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday",
                                   "Friday", "Saturday"], start=1):
        if day > 1:
            press(main_window, "shift+Tab", "shift+Tab")  # from the year box
        before = session.answer_colour(main_window)
        type_date(main_window, 1, day, "2006")
        # Each weekday has its own colour: the answer is drawn once the window has it.
        session.until(lambda _: session.answer_colour(main_window) != before, main_window,
                      awaiting=f"the main window's colour for {weekday}, not "
                      f"#{bytes(before).hex()}")
        session.answered(main_window)
        judge(session, main_window, f"main window ({weekday})",
              {k: MAIN_TEXTS[k] for k in ("MonthLabel", "DateLabel", "YearLabel",
                                          "MessageLabel", "YearEdit")}, offset)
    for title, opening, texts in DIALOGS:
        opening(main_window)
        wid = find_window(title)
        if not check(wid is not None, f"{title} opens"):
            continue
        drawn(session, wid, texts)
        judge(session, wid, title, texts)
        press(wid, "Return")
        check(wait_for("gone", wid), f"{title} closes on Enter")
    status = press_to_end(main_window, process, "alt+c")
    check(status == 0, f"Alt+C ends the program, status {status}")


if __name__ == "__main__":
    sys.exit(run_checks([sys.argv[1]], every_window, env=environment()))
