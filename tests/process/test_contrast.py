# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""Every text of every window of the real program readable under the desktop's palette this
check is started with (QT_QPA_PLATFORMTHEME, GTK_THEME, QT_STYLE_OVERRIDE): each window is
grabbed from the X server, and in each place that holds text the colour farthest from the
place's own background (its most common colour) must contrast with that background by at
least 4.5 to 1 (WCAG 2); a failure names every place below it with its figures. That the
palette took effect is seen on the menu bar, which the palette alone colours: dark
(luminance below 0.2) or light as asked.
With a qt6ct colour scheme, the program runs on the qt6ct platform theme with that scheme,
set up in the session's own configuration folder, as a user of a desktop without Qt
settings of its own sets a palette.

One program for the whole run, its checks in the order of this file. Which window is open
and the answer are read through the accessibility tree, the colours from the pixels.

Run under tests/harness/with-session --wm openbox --atspi:
    pytest test_contrast.py --program PROGRAM --brightness dark|light [--scheme QT6CT_SCHEME]"""

import collections
import os

import pytest
from Xlib import X

from wendrake_drivers.program_windows import press, press_to_end, wait_for
from wendrake_drivers.x11_desktop import answer_sentence

MINIMUM = 4.5
SILVER = (192, 192, 192)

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
# needs, and leaves the focus in the year box, where Enter asks for them.
DIALOGS = {
    "Year Out of Range": (lambda program: program.type_date(5, 3, "1800"), FRAMED_TEXTS),
    "Save keystrokss": (lambda program: program.type_date(5, 3, "abc"),
                        {"NoLettersMemo": (34, 10, 165, 125), "BitBtn1": (76, 148, 81, 25)}),
    "You forgot something": (lambda program: press(program.main, "Return"), FRAMED_TEXTS),
    "What do I do?": (lambda program: press(program.main, "alt+h"),
                      {"Memo1": (2, 2, 357, 229), "OKBtn": (140, 248, 69, 19)}),
    "About Wendrake": (lambda program: press(program.main, "alt+e", "a"),
                       {"ProductName": (96, 24, 60, 14), "Version": (96, 48, 70, 14),
                        "Copyright": (16, 88, 230, 14), "Comments": (16, 112, 220, 52),
                        "OKButton": (115, 182, 69, 19)}),
}
# One answer for each weekday: 1 to 7 January 2006 run from Sunday to Saturday.
WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def grab(x, wid, rect):
    """The pixels of a rectangle of a window's client area, as a list of (r, g, b)."""
    left, top, width, height = rect
    data = x.window(wid).get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF).data
    return [(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), 4)]


def most_common(pixels):
    return collections.Counter(pixels).most_common(1)[0][0]


def unreadable(x, wid, texts, offset=0):
    """The places whose text contrasts with its background by less than the minimum, with
    the figures; every place's are printed."""
    below = []
    for name, (left, top, width, height) in texts.items():
        pixels = grab(x, wid, (left, top + offset, width, height))
        background = most_common(pixels)
        text = max(pixels, key=lambda p: contrast(p, background))
        ratio = contrast(text, background)
        figures = f"{name}: text #{bytes(text).hex()} on #{bytes(background).hex()} {ratio:.2f}:1"
        print(figures)
        if ratio < MINIMUM:
            below.append(figures)
    return below


def drawn(x, wid, texts):
    """Waits until every place of the window that holds text shows more than one colour, the
    window's drawing looked at whenever the program draws into it; then until the program
    has answered, so has finished the drawing it was doing."""
    x.until(lambda _: all(len(set(grab(x, wid, rect))) > 1 for rect in texts.values()), wid,
            awaiting=f"more than one colour in each of {', '.join(texts)}")
    x.answered(wid)


def environment(scheme):
    if scheme is None:
        return None
    config = os.path.join(os.environ["SESSION_DIR"], "config")
    os.makedirs(os.path.join(config, "qt6ct"))
    with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as settings:
        settings.write("[Appearance]\ncustom_palette=true\nstyle=Fusion\n"
                       f"color_scheme_path={os.path.abspath(scheme)}\n")
    return dict(os.environ, XDG_CONFIG_HOME=config, QT_QPA_PLATFORMTHEME="qt6ct")


@pytest.fixture(scope="session")
def program_environment(request):
    """The shared program (conftest.py) runs with the qt6ct colour scheme asked for."""
    return environment(request.config.getoption("--scheme"))


@pytest.fixture(scope="session")
def x(program):
    return program.x


@pytest.fixture(scope="session")
def menu_bar_height(x, program):
    """The first row, from the top, that has the window's silver left of every control, once
    the window is drawn (looked at whenever the program draws into it); 0 when none has."""
    def silver_row():
        _, _, _, height = x.client_rect(program.main)
        column = grab(x, program.main, (4, 0, 1, height))
        return next((row for row, pixel in enumerate(column) if pixel == SILVER), 0)
    x.until(lambda _: silver_row(), program.main, may_not_come=True,
            awaiting="the main window's silver below its menu bar")
    return silver_row()


def test_the_main_windows_silver_is_below_the_menu_bar(menu_bar_height):
    print(f"the menu bar is {menu_bar_height} pixels high")
    assert menu_bar_height


def test_main_window_texts_are_readable_on_silver(x, program, menu_bar_height):
    # The year box and the answer line are empty until the first answer.
    texts = {k: v for k, v in MAIN_TEXTS.items() if k not in ("MessageLabel", "YearEdit")}
    assert unreadable(x, program.main, texts, menu_bar_height) == []


def test_menu_bar_is_dark_or_light_as_the_palette_asks(request, x, program, menu_bar_height):
    face = most_common(grab(x, program.main, (2, 2, 100, menu_bar_height - 4)))
    dark = luminance(face) < 0.2
    assert dark == (request.config.getoption("--brightness") == "dark"), \
        f"menu bar #{bytes(face).hex()}"


def test_menu_bar_text_is_readable(x, program, menu_bar_height):
    assert unreadable(x, program.main, {"MainMenu1": (2, 2, 100, menu_bar_height - 4)}) == []


@pytest.mark.parametrize("day,weekday", enumerate(WEEKDAYS, start=1), ids=WEEKDAYS)
def test_answer_texts_are_readable_on_the_weekdays_colour(x, program, menu_bar_height, day,
                                                          weekday):
    before = x.answer_colour(program.main)
    program.type_date(1, day, "2006")
    program.wait_for_answer(answer_sentence(weekday))
    # Each weekday has its own colour: the answer is drawn once the window has it.
    x.until(lambda _: x.answer_colour(program.main) != before, program.main,
            awaiting=f"the main window's colour for {weekday}, not #{bytes(before).hex()}")
    x.answered(program.main)
    texts = {k: MAIN_TEXTS[k] for k in ("MonthLabel", "DateLabel", "YearLabel", "MessageLabel",
                                        "YearEdit")}
    assert unreadable(x, program.main, texts, menu_bar_height) == []


@pytest.fixture(scope="class", params=DIALOGS)
def dialog(request, x, program):
    """The dialog opened and drawn: its title and X window; closed after its cases if they
    left it open."""
    title = request.param
    DIALOGS[title][0](program)
    wid = program.dialog(title)
    drawn(x, wid, DIALOGS[title][1])
    yield title, wid
    # Where the case that closes it did not run (-k), the next dialog opens on a free window.
    if x.viewable(wid):
        press(wid, "Return")
        assert wait_for("gone", wid)


class TestDialog:
    def test_texts_are_readable(self, x, dialog):
        title, wid = dialog
        assert unreadable(x, wid, DIALOGS[title][1]) == []

    def test_closes_on_enter(self, dialog):
        _, wid = dialog
        press(wid, "Return")
        assert wait_for("gone", wid)


def test_alt_c_ends_the_program(program):
    assert press_to_end(program.main, program.process, "alt+c") == 0
