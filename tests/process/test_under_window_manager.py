# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""The real program under a real window manager on the current X display: what each window
tells the window manager and what the window manager then offers, that the dialogs first
open exactly centred, that a minimised dialog does not stay away, that a window moved,
resized or maximised through the window manager and closed by its frame comes back as it
was, that every way of closing keeps the same window, the answer for 29 February 2000, and
the keyboard after clicks into a blocked main window, after a switch to another program
and after an access letter typed with Enter.

One program for the whole run (the "keyboard" cases alone under metacity), started again
only when it has ended or cannot be brought back to rest. Each case starts from rest: no
window open but the main window, which is neither minimised nor maximised, the keyboard in
its month list. A class's cases are the steps of one story (its STEPS): run in order, each
goes on from where the one before left the program, when that one passed; run alone, or
after a step that failed, the case starts from rest and its fixture does the steps before it
again. So every case passes alone, and a failing case leaves the ones after it unharmed.
Which window is open, its title, the focus and the answer are read through the
accessibility tree; frames, window states, the active window and mapping from the window
manager's X properties and events; colours and drawing from the pixels.

Run under tests/harness/with-session --wm WM --screen 1280x1024x24 --atspi:
    pytest test_under_window_manager.py --program PROGRAM --wm openbox|kwin_x11|xfwm4
    pytest test_under_window_manager.py --program PROGRAM --wm metacity -m keyboard"""

import subprocess
import time

import pytest
from Xlib import X

from wendrake_drivers.program_windows import (NeverCame, drag, find_window, press,
                                              press_to_end, wait_for, wmctrl, xdotool)
from wendrake_drivers.x11_desktop import (BUTTON, MAIN_TITLE, TEXT, YEAR_BOX, X11Program,
                                          answer_sentence)

# Each case brings the program back to rest first: a wait that never came in one case does
# not fail the ones after it (conftest.py).
CASES_STAND_ALONE = True

MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 8, 16
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 32, 64
TEAL = (0, 128, 128)
MAXIMISED = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
# The weekday colours and names of 3 to 6 May 1999, Monday to Thursday.
MAY_1999 = {3: ((0, 0, 255), "Monday"), 4: ((0, 128, 128), "Tuesday"),
            5: ((0, 128, 0), "Wednesday"), 6: ((0, 255, 255), "Thursday")}
# Whether the manager offers to minimise a dialog whose hints ask for no minimise box:
# openbox and KWin do whatever the hints, xfwm4 does not.
OFFERS_MINIMISE = {"openbox": True, "kwin_x11": True, "xfwm4": False}
NUMERIC_FORMAT = "Save keystrokss"
NUMERIC_FORMAT_FRAME = (273, 104, 264, 232)
MAIN_FRAME = (224, 116, 526, 365)
ICONIC_STATE = 3

keyboard = pytest.mark.keyboard


def maximised(x, wid):
    return MAXIMISED <= set(x.atoms(wid, "_NET_WM_STATE"))


def iconic(x, wid):
    return x.property(wid, "WM_STATE")[:1] == [ICONIC_STATE]


def must(done, what):
    """For a step that a later case goes by: without it that case cannot start."""
    if not done:
        raise NeverCame(what)


class ProgramAtRest(X11Program):
    """The program, with what the cases have learnt in its life: each window's record from
    its first showing on (`records`), the state of each story as far as it has been told
    (`stories`), and the case that left the program as it is now, having passed (`left_by`)."""

    def __init__(self, command, env=None):
        super().__init__(command, env)
        self.records = {}
        self.stories = {}
        self.left_by = None

    def open_windows(self):
        """The program's windows other than the main window that the window manager
        manages now, minimised ones too."""
        mine = []
        for wid in self.x.property(self.x.root.id, "_NET_CLIENT_LIST"):
            try:
                pid = self.x.property(wid, "_NET_WM_PID")
            except Exception:  # gone since the list was read
                continue
            if wid != self.main and pid[:1] == [self.process.pid]:
                mine.append(wid)
        return mine

    def back_on_screen(self, wid):
        x = self.x
        if not x.viewable(wid):
            x.until(lambda _: x.viewable(wid), wid, awaiting=f"{hex(wid)} back on the screen",
                    action=lambda: wmctrl("-i", "-a", hex(wid)))

    def rest(self):
        """Brings the program back to rest: the main window on the screen and not maximised,
        every other window closed through the window manager, the keyboard in the month
        list."""
        x = self.x
        self.back_on_screen(self.main)
        for wid in self.open_windows():
            # Closed from the screen, as a user closes it: a minimised one is brought back.
            self.back_on_screen(wid)
            x.until(lambda _: wid not in self.open_windows(), wid,
                    awaiting=f"{hex(wid)} closed by the window manager to bring the program "
                    "back to rest", action=lambda: wmctrl("-i", "-c", hex(wid)))
        if maximised(x, self.main):
            x.until(lambda _: not maximised(x, self.main), self.main,
                    awaiting="the main window restored",
                    action=lambda: wmctrl("-i", "-r", hex(self.main), "-b",
                                          "remove,maximized_vert,maximized_horz"))
        self.to_month_list()


class Programs:
    """The program the cases share, started again only when it has ended, when it cannot be
    brought back to rest, or when a case wants a window's first showing that this program
    has shown already."""

    def __init__(self, command, env):
        self.command, self.env = command, env
        self.program = ProgramAtRest(command, env)

    def again(self, request, why):
        request.node.warn(pytest.PytestWarning(f"the program started again: {why}"))
        self.program.end()
        self.program = ProgramAtRest(self.command, self.env)

    def rest(self, request):
        if self.program.process.poll() is not None:
            self.again(request, f"it had ended, status {self.program.process.returncode}")
            return
        try:
            self.program.rest()
        except NeverCame as never:
            self.again(request, f"it could not be brought back to rest: {never}")


@pytest.fixture(scope="module")
def programs(request, program_environment):
    started = Programs([request.config.getoption("--program")], program_environment)
    yield started
    started.program.end()


@pytest.fixture
def program(programs):
    """The shared program, at rest or where the case before left it (at_rest)."""
    return programs.program


@pytest.fixture(scope="session")
def wm(request):
    return request.config.getoption("--wm")


@pytest.fixture
def x(program):
    return program.x


def steps_before(request):
    """The steps of the case's story before the case, nearest first; None outside a story."""
    steps = getattr(request.cls, "STEPS", None)
    if steps is None:
        return None
    names = [name for name, _ in steps]
    return list(reversed(steps[:names.index(request.node.originalname)]))


def sibling(request, name):
    """The id of the case `name` of the same class and parameters as this case."""
    node = request.node
    return node.nodeid.replace(f"::{node.originalname}", f"::{name}", 1)


def goes_on(request, program):
    """Whether the case goes on from where a step before it left the program: the nearest one
    that did something, or one after it that only looked and passed. A step that only looks
    (None in STEPS) leaves the program as it found it, even when it fails."""
    for name, step in steps_before(request) or []:
        if program.left_by == sibling(request, name):
            return True
        if step is not None:
            return False
    return False


def only_looks(request):
    steps = getattr(request.cls, "STEPS", None)
    return steps is not None and dict(steps)[request.node.originalname] is None


@pytest.fixture(autouse=True)
def at_rest(request, programs):
    """Before each case: the program at rest, unless the case goes on from the step before
    it; a program of its own for a case that wants a window's first showing (the class's
    FIRST) when the program has shown that window already. After it: which case left the
    program as it is, for the next one."""
    request.node.goes_on = goes_on(request, programs.program)
    if not request.node.goes_on:
        programs.program.left_by = None
        programs.rest(request)
        if request.node.originalname in getattr(request.cls, "FIRST", ()):
            title = request.getfixturevalue("title")
            if title in programs.program.records:
                programs.again(request, f"{title!r} wanted at its first showing")
    yield
    report = getattr(request.node, "report_call", None)
    if report is not None and report.passed:
        programs.program.left_by = request.node.nodeid
    elif not (report is not None and only_looks(request)):
        programs.program.left_by = None


def story(request, program, start):
    """The state of the case's story, a dict the steps fill in: where the step before left
    it when the case goes on from there; else begun from rest by start() and told again up
    to the case."""
    key = (request.cls.__name__, getattr(getattr(request.node, "callspec", None), "id", ""))
    if request.node.goes_on:
        return program.stories[key]
    told = program.stories[key] = start()
    for _, step in reversed(steps_before(request)):
        if step is not None:
            step(program, program.x, told)
    return told


def close_by_frame(wid):
    wmctrl("-i", "-c", hex(wid))
    return wait_for("gone", wid)


def closes_by_frame(program, x, told):
    """A step: the window closed through its frame."""
    must(close_by_frame(told["wid"]), f"{hex(told['wid'])} closed by the frame")


def nothing_later_needs(program, x, told):
    """A step that changes what no later step goes by (the last of a story's)."""


def open_missing_input(program):
    """Clears every input through the letters' refusal, closed by Enter, then presses Enter:
    the refusal of missing input."""
    refusal = opens(program, NUMERIC_FORMAT, lambda program: program.type_date(5, 3, "abc"))
    xdotool("key", "Return")
    assert wait_for("gone", refusal), f"{NUMERIC_FORMAT}: closes on Enter"
    program.wait_for_focus(MAIN_TITLE, TEXT, YEAR_BOX)
    press(program.main, "Return")


# Each window the checks open and close, how (the focus taken to the month list first where
# a date is chosen), and its OK button's place in its client area.
WINDOWS = {
    "You forgot something": (lambda program: press(program.main, "Return"), (112, 180, 77, 27)),
    "Year Out of Range": (lambda program: program.type_date(5, 3, "1800"), (112, 180, 77, 27)),
    "Some months have only 30 days": (lambda program: program.type_date(4, 31, "2000"),
                                      (112, 180, 77, 27)),
    "February is a short month": (lambda program: program.type_date(2, 30, "2000"),
                                  (112, 180, 77, 27)),
    NUMERIC_FORMAT: (lambda program: program.type_date(5, 3, "abc"), (72, 144, 89, 33)),
    "What do I do?": (lambda program: press(program.main, "alt+h"), (136, 244, 77, 27)),
    "About Wendrake": (lambda program: press(program.main, "alt+e", "a"), (111, 178, 77, 27)),
}


def opens(program, title, opening=None):
    """Opens the window as WINDOWS says, or by `opening`; its X window once it is open."""
    (opening or WINDOWS[title][0])(program)
    wid = program.dialog(title)
    # What the checks on "the same window" and on a first showing go by.
    program.records.setdefault(title, {"first": wid})["last"] = wid
    return wid


def frame_comes_to(x, wid, frame, awaiting, action=None, may_not_come=False):
    x.until(lambda _: x.frame_rect(wid) == frame, wid, awaiting=awaiting, action=action,
            may_not_come=may_not_come)
    return x.frame_rect(wid)


def test_main_window_is_a_normal_window(x, program):
    types = x.atoms(program.main, "_NET_WM_WINDOW_TYPE")
    assert types[:1] == ["_NET_WM_WINDOW_TYPE_NORMAL"]


# The program maps each window at its outer size and fits the client into the frame once
# the window manager has told it the frame's extents (OuterBounds): a frame is judged once it
# has come to rest where it is asked to be, or when it never does.
def test_main_window_frame_is_in_its_place(x, program):
    main = program.main
    assert frame_comes_to(x, main, MAIN_FRAME, "the main window's first frame",
                          may_not_come=True) == MAIN_FRAME, \
        f"client {x.client_rect(main)}, frame extents {x.frame_extents(main)}"


def minimised_and_back(x, wid, main, minimised):
    """Minimises the window `minimised` (the dialog or the main window) through the window
    manager and waits until it has gone from the screen and both are back, the keyboard in
    the dialog again (the program brings it back active) and the frames in their places
    (openbox shows a frame shrinking and growing first). Gone is the minimised window
    itself: a window manager that hides a modal dialog with its owner (KWin) may take the
    dialog away first, and the owner after the program has brought the dialog back."""
    going = {minimised, x.frame(minimised)}

    def in_place(window):
        g = x.window(x.frame(window)).get_geometry()
        return (g.x, g.y, g.width, g.height) == x.frame_rect(window)

    def back(seen):
        gone = any(e.type == X.UnmapNotify and e.window.id in going for e in seen)
        return (gone and x.viewable(wid) and x.viewable(main) and x.has_focus(wid) and
                in_place(wid) and in_place(main))
    x.until(back, wid, main, action=lambda: xdotool("windowminimize", minimised),
            awaiting=f"{hex(minimised)} minimised and both back, the keyboard in {hex(wid)}, "
            "the frames in place")


# The framed dialogs, in the order they open from the month list: the first before any
# date is chosen.
FRAMED = ["You forgot something", "Year Out of Range", "Some months have only 30 days",
          "February is a short month", "What do I do?", "About Wendrake"]


def drags_its_title_bar(program, x, framed):
    """A step: the dialog dragged by its title bar; where it was and where it is now."""
    wid = framed["wid"]
    left, top, width, _ = framed["first"] = x.frame_rect(wid)
    drag(x, wid, (left + width // 2, top + 8), (left + width // 2 - 173, top + 8 - 91))
    framed["moved"] = x.frame_rect(wid)


def opens_again(program, x, framed):
    """A step: the dialog opened again from the month list."""
    program.to_month_list()
    framed["again"] = opens(program, framed["title"])


class TestFramedDialog:
    """A framed dialog, from its first showing on."""

    STEPS = [("test_is_a_dialog", None), ("test_is_transient_for_the_main_window", None),
             ("test_minimum_size_is_maximum_size_is_its_size", None),
             ("test_motif_hints_ask_for_no_minimise_and_no_maximise", None),
             ("test_manager_offers_neither_maximise_nor_resize", None),
             ("test_manager_offers_close", None), ("test_manager_offers_minimise_as_it_does", None),
             ("test_first_frame_is_centred", None),
             ("test_minimised_it_and_the_main_window_come_back", nothing_later_needs),
             ("test_moves_by_dragging_its_title_bar", drags_its_title_bar),
             ("test_closes_by_the_frame", closes_by_frame),
             ("test_opens_again_where_it_was_moved", opens_again),
             ("test_is_the_same_window_again", None),
             ("test_closes_by_the_frame_again", nothing_later_needs)]
    # The cases that look at the dialog as it first opens in the program's life.
    FIRST = {name for name, _ in STEPS[:8]}

    @pytest.fixture(scope="class", params=FRAMED)
    def title(self, request):
        return request.param

    @pytest.fixture
    def framed(self, request, program, title):
        """What the checks learn of the dialog on the way, from its first showing."""
        def start():
            program.to_month_list()
            return {"title": title, "wid": opens(program, title)}
        return story(request, program, start)

    def test_is_a_dialog(self, x, framed):
        types = x.atoms(framed["wid"], "_NET_WM_WINDOW_TYPE")
        assert types[:1] == ["_NET_WM_WINDOW_TYPE_DIALOG"]

    def test_is_transient_for_the_main_window(self, x, program, framed):
        assert x.transient_for(framed["wid"]) == program.main

    def test_minimum_size_is_maximum_size_is_its_size(self, x, framed):
        hints = x.normal_hints(framed["wid"])
        _, _, width, height = x.client_rect(framed["wid"])
        assert (hints.min_width, hints.min_height) == (hints.max_width, hints.max_height) == \
            (width, height)

    def test_motif_hints_ask_for_no_minimise_and_no_maximise(self, x, framed):
        motif = x.property(framed["wid"], "_MOTIF_WM_HINTS")
        assert len(motif) >= 3 and not motif[1] & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE) and \
            not motif[2] & (MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE), motif

    def test_manager_offers_neither_maximise_nor_resize(self, x, framed):
        actions = x.atoms(framed["wid"], "_NET_WM_ALLOWED_ACTIONS")
        assert [a for a in actions if "MAXIMIZE" in a or a.endswith("RESIZE")] == []

    def test_manager_offers_close(self, x, framed):
        assert "_NET_WM_ACTION_CLOSE" in x.atoms(framed["wid"], "_NET_WM_ALLOWED_ACTIONS")

    # openbox and KWin offer minimise for every dialog whatever its hints; it must do no harm.
    def test_manager_offers_minimise_as_it_does(self, x, wm, framed):
        actions = x.atoms(framed["wid"], "_NET_WM_ALLOWED_ACTIONS")
        assert ("_NET_WM_ACTION_MINIMIZE" in actions) == OFFERS_MINIMISE[wm], actions

    def test_first_frame_is_centred(self, x, framed):
        wid = framed["wid"]
        screen = x.screen_size()

        def centred(frame):
            left, top, width, height = frame
            return (left, top) == ((screen[0] - width) // 2, (screen[1] - height) // 2)
        x.until(lambda _: centred(x.frame_rect(wid)), wid, may_not_come=True,
                awaiting=f"{framed['title']}'s first frame centred")
        assert centred(x.frame_rect(wid)), x.frame_rect(wid)

    def test_minimised_it_and_the_main_window_come_back(self, x, program, framed):
        wid = framed["wid"]
        minimised_and_back(x, wid, program.main, wid)
        assert x.viewable(wid) and x.viewable(program.main)

    def test_moves_by_dragging_its_title_bar(self, x, program, framed):
        drags_its_title_bar(program, x, framed)
        assert framed["moved"][:2] != framed["first"][:2]

    def test_closes_by_the_frame(self, framed):
        assert close_by_frame(framed["wid"])

    def test_opens_again_where_it_was_moved(self, x, program, framed):
        opens_again(program, x, framed)
        assert x.frame_rect(framed["again"]) == framed["moved"]

    def test_is_the_same_window_again(self, framed):
        assert framed["again"] == framed["wid"], \
            f"{hex(framed['again'])} now, {hex(framed['wid'])} before"

    def test_closes_by_the_frame_again(self, framed):
        assert close_by_frame(framed["again"])


def maximises(x, wid):
    x.until(lambda _: maximised(x, wid), wid, awaiting=f"{NUMERIC_FORMAT} maximised",
            action=lambda: wmctrl("-i", "-r", hex(wid), "-b", "add,maximized_vert,maximized_horz"))


def maximises_and_closes(program, x, told):
    """A step: the dialog maximised through the window manager and closed by its frame."""
    maximises(x, told["wid"])
    closes_by_frame(program, x, told)


def comes_back_maximised(program, x, told):
    """A step: the dialog opened again, waited for until the window manager shows it
    maximised."""
    wid = told["wid"] = opens(program, NUMERIC_FORMAT)
    x.until(lambda _: maximised(x, wid), wid, awaiting=f"{NUMERIC_FORMAT} shown again maximised")


def restores(x, wid, frame, may_not_come=False):
    """The dialog restored through the window manager; its frame once it is `frame`, or when
    it does not come to be (may_not_come)."""
    return frame_comes_to(x, wid, frame, f"{NUMERIC_FORMAT} restored to {frame}",
                          action=lambda: wmctrl("-i", "-r", hex(wid), "-b",
                                                "remove,maximized_vert,maximized_horz"),
                          may_not_come=may_not_come)


def restores_its_own_frame(program, x, told):
    restores(x, told["wid"], NUMERIC_FORMAT_FRAME)


def moves_and_resizes(program, x, told):
    """A step: the dialog moved and resized at once through the window manager."""
    wid = told["wid"]
    # The window manager moves and resizes the frame at once.
    x.until(lambda _: all(a != b for a, b in zip(x.frame_rect(wid), NUMERIC_FORMAT_FRAME)),
            wid, awaiting=f"{NUMERIC_FORMAT} moved and resized by the window manager",
            action=lambda: wmctrl("-i", "-r", hex(wid), "-e", "0,300,150,400,300"))
    told["resized"] = x.frame_rect(wid)


def opens_numeric_format(program, x, told):
    told["wid"] = opens(program, NUMERIC_FORMAT)


class TestNumericFormatDialog:
    """The numeric-format refusal: an ordinary resizable frame, from its first showing on."""

    STEPS = [("test_first_frame_is_its_own", None),
             ("test_frame_is_an_ordinary_resizable_one", None),
             ("test_closes_maximised", maximises_and_closes),
             ("test_comes_back_maximised", comes_back_maximised),
             ("test_restore_gives_its_own_frame", restores_its_own_frame),
             ("test_moves_and_resizes_through_the_window_manager", moves_and_resizes),
             ("test_closes_resized", closes_by_frame),
             ("test_comes_back_as_it_was_resized", opens_numeric_format),
             ("test_closes_by_the_frame", nothing_later_needs)]
    FIRST = {"test_first_frame_is_its_own", "test_frame_is_an_ordinary_resizable_one"}

    @pytest.fixture(scope="class")
    def title(self):
        return NUMERIC_FORMAT

    @pytest.fixture
    def numeric_format(self, request, program):
        return story(request, program, lambda: {"wid": opens(program, NUMERIC_FORMAT)})

    def test_first_frame_is_its_own(self, x, numeric_format):
        # A window manager may frame a window in steps as it maps it (KWin 6).
        assert frame_comes_to(x, numeric_format["wid"], NUMERIC_FORMAT_FRAME,
                              f"{NUMERIC_FORMAT}'s first frame", may_not_come=True) == \
            NUMERIC_FORMAT_FRAME

    def test_frame_is_an_ordinary_resizable_one(self, x, numeric_format):
        actions = x.atoms(numeric_format["wid"], "_NET_WM_ALLOWED_ACTIONS")
        assert {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MINIMIZE",
                "_NET_WM_ACTION_RESIZE"} <= set(actions), actions

    def test_closes_maximised(self, x, numeric_format):
        wid = numeric_format["wid"]
        maximises(x, wid)
        assert close_by_frame(wid)

    def test_comes_back_maximised(self, x, program, numeric_format):
        comes_back_maximised(program, x, numeric_format)
        assert MAXIMISED <= set(x.atoms(numeric_format["wid"], "_NET_WM_STATE"))

    def test_restore_gives_its_own_frame(self, x, numeric_format):
        assert restores(x, numeric_format["wid"], NUMERIC_FORMAT_FRAME) == NUMERIC_FORMAT_FRAME

    def test_moves_and_resizes_through_the_window_manager(self, x, program, numeric_format):
        moves_and_resizes(program, x, numeric_format)
        assert numeric_format["resized"][2:] != NUMERIC_FORMAT_FRAME[2:]

    def test_closes_resized(self, numeric_format):
        assert close_by_frame(numeric_format["wid"])

    def test_comes_back_as_it_was_resized(self, x, program, numeric_format):
        opens_numeric_format(program, x, numeric_format)
        wid = numeric_format["wid"]
        resized = numeric_format["resized"]
        assert frame_comes_to(x, wid, resized, f"{NUMERIC_FORMAT} shown again at {resized}") \
            == resized

    def test_closes_by_the_frame(self, numeric_format):
        assert close_by_frame(numeric_format["wid"])


# Where the next checks move the numeric-format refusal, away from where the ones above left
# it (moved and resized to 300,150) and from its maximised place.
MOVED_AT_ONCE = (140, 260)


def moves_then_maximises_at_once(program, x, moved_at_once):
    """A step: the dialog moved through the window manager and maximised as soon as its frame
    is there; where it was moved to."""
    wid = moved_at_once["wid"]
    _, _, width, height = x.frame_rect(wid)

    # The window manager reads the place asked for as the frame's corner or the client's.
    def there(_):
        frame, client = x.frame_rect(wid), x.client_rect(wid)
        return frame[2:] == (width, height) and MOVED_AT_ONCE in (frame[:2], client[:2])
    x.until(there, wid, awaiting=f"{NUMERIC_FORMAT}'s frame moved to {MOVED_AT_ONCE}",
            action=lambda: wmctrl("-i", "-r", hex(wid), "-e",
                                  "0,{},{},-1,-1".format(*MOVED_AT_ONCE)))
    moved = moved_at_once["moved"] = x.frame_rect(wid)
    # Maximised at once; waited for until the window manager has said so and has moved it.
    x.until(lambda _: maximised(x, wid) and x.frame_rect(wid) != moved, wid,
            awaiting=f"{NUMERIC_FORMAT} maximised from {moved}",
            action=lambda: wmctrl("-i", "-r", hex(wid), "-b",
                                  "add,maximized_vert,maximized_horz"))


class TestMovedThenMaximisedAtOnce:
    """Moved through the window manager and maximised as soon as its frame is there, with no
    pause in which it stands still: the move is its normal place, whichever order the window
    manager tells a maximising in (openbox and KWin the state first, then the move; xfwm4 the
    move first)."""

    STEPS = [("test_moved_and_at_once_maximised", moves_then_maximises_at_once),
             ("test_closes_maximised", closes_by_frame),
             ("test_comes_back_maximised", comes_back_maximised),
             ("test_restore_gives_the_frame_where_it_was_moved",
              lambda program, x, told: restores(x, told["wid"], told["moved"],
                                                may_not_come=True)),
             ("test_closes_by_the_frame", nothing_later_needs)]

    @pytest.fixture
    def moved_at_once(self, request, x, program):
        """The numeric-format refusal shown again where the checks above resized it (as it
        was last closed, unmaximised when a case that failed left it maximised)."""
        def start():
            wid = opens(program, NUMERIC_FORMAT)
            if maximised(x, wid):
                x.until(lambda _: not maximised(x, wid), wid,
                        awaiting=f"{NUMERIC_FORMAT} restored",
                        action=lambda: wmctrl("-i", "-r", hex(wid), "-b",
                                              "remove,maximized_vert,maximized_horz"))
            return {"wid": wid}
        return story(request, program, start)

    def test_moved_and_at_once_maximised(self, x, program, moved_at_once):
        moves_then_maximises_at_once(program, x, moved_at_once)
        assert maximised(x, moved_at_once["wid"])

    def test_closes_maximised(self, moved_at_once):
        assert close_by_frame(moved_at_once["wid"])

    def test_comes_back_maximised(self, x, program, moved_at_once):
        comes_back_maximised(program, x, moved_at_once)
        assert maximised(x, moved_at_once["wid"])

    def test_restore_gives_the_frame_where_it_was_moved(self, x, moved_at_once):
        wid, moved = moved_at_once["wid"], moved_at_once["moved"]
        restored = restores(x, wid, moved, may_not_come=True)
        assert restored == moved, f"restored to {restored}, moved to {moved}"

    def test_closes_by_the_frame(self, moved_at_once):
        assert close_by_frame(moved_at_once["wid"])


def answer_colour_once_drawn(x, main, expected):
    """The main window's colour once it shows the expected one."""
    x.until(lambda _: x.answer_colour(main) == expected, main,
            awaiting=f"the main window #{bytes(expected).hex()}")
    return x.answer_colour(main)


@pytest.fixture
def lists_cleared(program):
    """Both lists with nothing chosen, as the program starts and as the numeric-format
    refusal leaves them; cleared through that refusal, closed by Enter, when they are not."""
    if program.inputs()[:2] != (None, None):
        refusal = opens(program, NUMERIC_FORMAT)
        xdotool("key", "Return")
        must(wait_for("gone", refusal), f"{NUMERIC_FORMAT} closed by Enter")
        must(program.inputs()[:2] == (None, None), f"both lists cleared by {NUMERIC_FORMAT}")


def test_29_february_2000_from_the_keypad_is_a_tuesday_in_teal(x, program, lists_cleared):
    """After the numeric-format refusal has cleared both lists: the month by End and Up on
    the keypad with NumLock off, the day typed on the keypad with NumLock on, as a user with
    a keypad would."""
    program.to_month_list()
    press(program.main, "KP_End", *["KP_Up"] * 10, "Tab", "Num_Lock", "KP_2", "KP_9",
          "Num_Lock", "Tab", "ctrl+a", "2", "0", "0", "0", "Return")
    program.wait_for_answer(answer_sentence("Tuesday"))
    assert answer_colour_once_drawn(x, program.main, TEAL) == TEAL


def click_ok(x, wid, button):
    left, top, _, _ = x.client_rect(wid)
    x_offset, y_offset, width, height = button
    xdotool("mousemove", left + x_offset + width // 2, top + y_offset + height // 2, "click", 1)


CLOSE_WAYS = {
    "its OK button": click_ok,
    "Enter": lambda x, wid, button: xdotool("key", "Return"),
    "Space": lambda x, wid, button: xdotool("key", "space"),
    "the frame's close button": lambda x, wid, button: wmctrl("-i", "-c", hex(wid)),
    "Alt+F4": lambda x, wid, button: xdotool("key", "alt+F4"),
}


def opens_to_close(program, title):
    if title == "You forgot something":
        return opens(program, title, open_missing_input)
    return opens(program, title)


@pytest.fixture
def shown_before(program, title):
    """The window's X window at its first showing in the program's life: shown and closed
    by its frame now when the program has not shown it yet."""
    if title not in program.records:
        must(close_by_frame(opens_to_close(program, title)), f"{title} closed by the frame")
        program.to_month_list()
    return program.records[title]["first"]


# Every way of closing only hides: each window is the same X window at every showing.
@pytest.mark.parametrize("title,way", [(title, way) for title in WINDOWS for way in CLOSE_WAYS])
def test_closing_only_hides(x, program, title, way, shown_before):
    wid = opens_to_close(program, title)
    first = shown_before
    xdotool("windowactivate", "--sync", wid)
    CLOSE_WAYS[way](x, wid, WINDOWS[title][1])
    assert wait_for("gone", wid), f"{title} stays open"
    assert wid == first, f"{hex(wid)} now, {hex(first)} at the first showing"


def outside(x, point, wid):
    left, top, width, height = x.frame_rect(wid)
    return not (left <= point[0] < left + width and top <= point[1] < top + height)


def centre(rect):
    left, top, width, height = rect
    return (left + width // 2, top + height // 2)


def out_of_the_way(x, wid):
    """Moves a dialog to the screen's bottom right corner, off the main window's controls
    (a dialog comes back wherever it was last)."""
    _, _, width, height = x.frame_rect(wid)
    screen = x.screen_size()
    corner = (screen[0] - width - 8, screen[1] - height - 8)

    # Where the window manager puts it depends on how it reads the place asked for (the
    # frame's corner or the client's); near the corner it is clear of the controls. A dialog
    # already there does not move.
    def there(_):
        left, top, _, _ = x.frame_rect(wid)
        return abs(left - corner[0]) <= 64 and abs(top - corner[1]) <= 64
    x.until(there, wid, awaiting=f"the dialog near the corner {corner}",
            action=lambda: wmctrl("-i", "-r", hex(wid), "-e", f"0,{corner[0]},{corner[1]},-1,-1"))


def keys_as_typed(*keys):
    """Keys typed at a user's pace (60 ms apart) into whichever window has the keyboard now."""
    xdotool("key", "--delay", 60, *keys)


def closed_by_enter(program, wid):
    """Enter in the dialog; whether it has gone and the keyboard is back in the main window,
    for the program and for the X server."""
    keys_as_typed("Return")
    if not wait_for("gone", wid):
        return False
    program.wait_for_main_focus()
    return wait_for("focus", program.main)


def still_after_click(x, main, wid, period, process=None):
    """Once the program has read the click, watches the dialog (and the program) for a
    while: what does not happen can only be seen over a time. Ends early when the dialog
    leaves the screen or the program ends."""
    x.answered(main)
    x.until(lambda _: not x.viewable(wid) or (process is not None and process.poll() is not None),
            wid, timeout=period, awaiting="the dialog closed or the program ended",
            may_not_come=True)


def still_focused_on_its_button(program, title):
    program.take_events()
    return program.focus_in(title, BUTTON, "OK") is not None


# With a dialog open, a click into the blocked main window's year box; then Enter closes the
# dialog, and a date typed from the keyboard gets its answer. Each dialog opens from the
# year box, where the keyboard comes back to, as after a date typed there (the program rests
# with it in the month list).
def from_the_year_box(*keys):
    def opening(program):
        press(program.main, "Tab", "Tab")
        program.wait_for_focus(MAIN_TITLE, TEXT, YEAR_BOX)
        press(program.main, *keys)
    return opening


BLOCKING = {
    "Year Out of Range": (lambda program: program.type_date(5, 3, "1800"), 3),
    "You forgot something": (from_the_year_box("ctrl+a", "BackSpace", "Return"), 4),
    "What do I do?": (from_the_year_box("alt+h"), 5),
}


def clicks_into_the_year_box(program, x, blocking):
    """A step: a click into the blocked main window's year box, and a while after it."""
    xdotool("mousemove", *centre(program.extents(MAIN_TITLE, TEXT, YEAR_BOX)), "click", 1)
    still_after_click(x, program.main, blocking["wid"], 0.7)


def enter_closes(program, x, told):
    """A step: Enter closes the dialog, the keyboard back in the main window."""
    must(closed_by_enter(program, told["wid"]), f"{hex(told['wid'])} closed by Enter")


@keyboard
class TestClickIntoTheBlockedMainWindow:
    STEPS = [("test_leaves_the_year_box_uncovered", None),
             ("test_leaves_the_dialog_open", clicks_into_the_year_box),
             ("test_then_enter_closes_it_the_keyboard_back_in_the_main_window", enter_closes),
             ("test_then_the_keyboard_types_a_date", nothing_later_needs)]

    @pytest.fixture(scope="class", params=BLOCKING)
    def title(self, request):
        return request.param

    @pytest.fixture
    def blocking(self, request, x, program, title):
        """The dialog opened and moved off the main window's controls."""
        def start():
            wid = opens(program, title, BLOCKING[title][0])
            out_of_the_way(x, wid)
            return {"title": title, "wid": wid, "day": BLOCKING[title][1]}
        return story(request, program, start)

    def test_leaves_the_year_box_uncovered(self, x, program, blocking):
        year_box = centre(program.extents(MAIN_TITLE, TEXT, YEAR_BOX))
        assert outside(x, year_box, blocking["wid"]), f"the year box at {year_box}"

    def test_leaves_the_dialog_open(self, x, program, blocking):
        clicks_into_the_year_box(program, x, blocking)
        assert x.viewable(blocking["wid"])
        assert still_focused_on_its_button(program, blocking["title"])

    def test_then_enter_closes_it_the_keyboard_back_in_the_main_window(self, program, blocking):
        assert closed_by_enter(program, blocking["wid"])

    def test_then_the_keyboard_types_a_date(self, x, program, blocking):
        day = blocking["day"]
        colour, weekday = MAY_1999[day]
        keys_as_typed("shift+Tab", "shift+Tab", "Home", *["Down"] * 4, "Tab", "Home",
                      *["Down"] * (day - 1), "Tab", "ctrl+a", "1", "9", "9", "9", "Return")
        program.wait_for_answer(answer_sentence(weekday))
        assert answer_colour_once_drawn(x, program.main, colour) == colour


def clicks_on_close(program, x, told):
    """A step: a click on the blocked main window's Close button, and a while after it."""
    xdotool("mousemove", *centre(program.extents(MAIN_TITLE, BUTTON, "Close")), "click", 1)
    still_after_click(x, program.main, told["wid"], 1.0, program.process)


@keyboard
class TestClickOnTheBlockedCloseButton:
    STEPS = [("test_the_close_button_is_uncovered", None), ("test_ends_nothing", clicks_on_close),
             ("test_then_enter_closes_it_the_keyboard_back_in_the_main_window", enter_closes),
             ("test_the_focus_is_back_in_the_year_box_its_text_selected", nothing_later_needs)]

    @pytest.fixture
    def year_refusal(self, request, x, program):
        """The refusal of a year out of range, moved off the main window's controls."""
        def start():
            wid = opens(program, "Year Out of Range",
                        lambda program: program.type_date(5, 6, "1800"))
            out_of_the_way(x, wid)
            return {"wid": wid}
        return story(request, program, start)["wid"]

    def test_the_close_button_is_uncovered(self, x, program, year_refusal):
        close_button = centre(program.extents(MAIN_TITLE, BUTTON, "Close"))
        assert outside(x, close_button, year_refusal), f"the Close button at {close_button}"

    def test_ends_nothing(self, x, program, year_refusal):
        clicks_on_close(program, x, {"wid": year_refusal})
        assert program.process.poll() is None
        assert x.viewable(year_refusal)
        assert still_focused_on_its_button(program, "Year Out of Range")

    def test_then_enter_closes_it_the_keyboard_back_in_the_main_window(self, program,
                                                                        year_refusal):
        assert closed_by_enter(program, year_refusal)

    def test_the_focus_is_back_in_the_year_box_its_text_selected(self, x, program,
                                                                 year_refusal):
        program.wait_for_focus(MAIN_TITLE, TEXT, YEAR_BOX)
        # The year typed replaces the text.
        keys_as_typed("1", "9", "9", "9", "Return")
        colour, weekday = MAY_1999[6]
        program.wait_for_answer(answer_sentence(weekday))
        assert answer_colour_once_drawn(x, program.main, colour) == colour


def drawn_still(x, main, rect, period):
    """Whether the area of the main window stays drawn as it is through `period` seconds but
    for one repaint (the window drawn inactive): a caret blinking in it would show and hide
    every half second. What does not happen can only be seen over a while; the area is looked
    at whenever the program draws into the window."""
    left, top, width, height = rect
    shown = [x.root.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF).data]
    changes = [0]

    def blinked(_):
        now = x.root.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF).data
        if now != shown[0]:
            changes[0] += 1
            shown[0] = now
        return changes[0] > 1
    x.until(blinked, main, timeout=period, awaiting="a second change in the year box",
            may_not_come=True)
    return changes[0] <= 1


@pytest.fixture(scope="class")
def other_program():
    """Another program's window, which the checks switch to."""
    other = subprocess.Popen(["xmessage", "-geometry", "+900+700", "another program"])
    wid = find_window("xmessage")
    if wid is None:
        other.kill()
        raise NeverCame("another program's window did not appear")
    yield wid
    other.kill()
    other.wait()


@keyboard
class TestSwitchJustAfterAClose:
    """The other program keeps the keyboard, and the year box, to which the focus went back,
    shows no caret."""

    STEPS = [("test_the_refusal_closes", None), ("test_the_other_program_is_active", None),
             ("test_no_caret_blinks_in_the_year_box", None)]

    @pytest.fixture(scope="class", params=[0, 0.05, 0.2], ids=["0 ms", "50 ms", "200 ms"])
    def delay(self, request):
        return request.param

    @pytest.fixture
    def switched(self, request, program, other_program, delay):
        """The refusal of a year out of range closed with Enter, and another program
        switched to that long after."""
        def start():
            year_box = program.extents(MAIN_TITLE, TEXT, YEAR_BOX)
            wid = opens(program, "Year Out of Range")
            xdotool("windowactivate", "--sync", wid)
            xdotool("key", "Return")
            time.sleep(delay)  # the user's own pace, not a wait for the program
            xdotool("windowactivate", "--sync", other_program)
            return {"wid": wid, "year box": year_box}
        return story(request, program, start)

    def test_the_refusal_closes(self, switched):
        assert wait_for("gone", switched["wid"])

    def test_the_other_program_is_active(self, x, other_program, switched):
        assert x.property(x.root.id, "_NET_ACTIVE_WINDOW")[:1] == [other_program]

    def test_no_caret_blinks_in_the_year_box(self, x, program, switched):
        assert drawn_still(x, program.main, switched["year box"], 2.0)


def maps_while(x, windows, last, action):
    """Runs `action` and returns the windows among `windows` that the X server maps, in
    order, until `last` maps."""
    def mapped(seen):
        return [e.window.id for e in seen if e.type == X.MapNotify and e.window.id in windows]
    order = []

    def last_mapped(seen):
        order[:] = mapped(seen)
        return last in order
    x.until(last_mapped, *windows, awaiting=f"{hex(last)} mapped", action=action)
    return order


@pytest.fixture
def refusal_and_help(program):
    """The refusal of missing input and the help window, each opened and closed once, with
    nothing entered since; done now unless the program has done it already."""
    refused, helped = (program.records.get(title, {}).get("last")
                       for title in ("You forgot something", "What do I do?"))
    if refused and helped and program.inputs() == (None, None, ""):
        return refused, helped
    refusal = opens(program, "You forgot something", open_missing_input)
    xdotool("windowactivate", "--sync", refusal)
    xdotool("key", "Return")
    if not wait_for("gone", refusal):
        raise NeverCame("You forgot something did not close on Enter")
    help_window = opens(program, "What do I do?")
    if not close_by_frame(help_window):
        raise NeverCame("What do I do? did not close by the frame")
    return refusal, help_window


@keyboard
@pytest.mark.parametrize("delay", [0, 10, 30, 50, 100])
def test_alt_h_and_enter_open_the_help_window_alone(x, program, refusal_and_help, delay):
    """Alt+H and Enter, with nothing entered, before the help window is up: the help window
    opens, and the OK command does not run under it (its refusal would map first)."""
    refusal, help_window = refusal_and_help
    press(program.main)
    mapped = maps_while(x, [refusal, help_window], help_window,
                        lambda: xdotool("key", "--delay", delay, "alt+h", "Return"))
    # Once the program has read both keys, a window still open is mapped; under KWin its
    # frame may come later, so viewable would miss it and leave it open, the program blocked.
    x.answered(program.main)
    closed = [close_by_frame(wid) for wid in (help_window, refusal) if x.mapped(wid)]
    assert mapped == [help_window], \
        ["help" if wid == help_window else "refusal" for wid in mapped]
    assert all(closed), "a window stays open after its frame's close"


def test_main_window_minimised_under_the_help_window_both_come_back(x, program):
    wid = opens(program, "What do I do?")
    minimised_and_back(x, wid, program.main, program.main)
    assert x.viewable(program.main) and x.viewable(wid)
    keys_as_typed("Return")
    assert wait_for("gone", wid), "the help window stays open after Enter"
    assert x.viewable(program.main)


# Whether the manager minimises a dialog's owner when asked to minimise the dialog: openbox
# minimises the top owner, then its transients (client_iconify); KWin and xfwm4 minimise the
# dialog alone.
MINIMISES_THE_OWNER = {"openbox": True, "kwin_x11": False, "xfwm4": False}


def minimises_the_about_box(program, x, about_behind):
    """A step: the about box minimised through the window manager, waited for until it has
    come back, or until both are minimised where the window manager minimises the owner
    too. Whether the main window went away too, and whether the box was asked back in
    time, where it comes back alone."""
    about, main, frames = about_behind["wid"], program.main, about_behind["frames"]

    def gone(seen, wid):
        return any(e.type == X.UnmapNotify and e.window.id in (wid, frames[wid]) for e in seen)
    events = []
    asked_back = []
    if MINIMISES_THE_OWNER[about_behind["wm"]]:
        def outcome(seen):
            events[:] = seen
            return iconic(x, about) and iconic(x, main)
        awaiting = "the about box and the main window minimised"
    else:
        # At once: the program asks for the box back (Qt sets its WM_HINTS state to
        # normal, QXcbWindow::setWindowState) before it answers the second of two pings,
        # the first sent once the window manager has set the box's WM_STATE and
        # _NET_WM_STATE, the second once the first is answered. A wait for the owner
        # answers both first.
        told = {"WM_STATE", "_NET_WM_STATE"}
        answers = []

        def outcome(seen):
            for event in seen[len(events):]:
                events.append(event)
                if event.type == X.PropertyNotify and event.window.id == about:
                    name = x.display.get_atom_name(event.atom)
                    if name == "WM_HINTS" and len(answers) < 3:
                        asked_back.append(event)
                    told.discard(name)
                    if not told and not answers:
                        answers.append(x.send_ping(main))
                elif len(answers) in (1, 2) and answers[-1](event):
                    answers.append(x.send_ping(main) if len(answers) == 1 else True)
            return len(answers) == 3 and gone(events, about) and x.viewable(about)
        awaiting = "the about box minimised and back on the screen, two pings answered"
    x.until(outcome, about, main, awaiting=awaiting,
            action=lambda: xdotool("windowminimize", about))
    return gone(events, main), bool(asked_back)


def main_window_activated(program, x, about_behind):
    """A step: the main window activated, waited for until both are on the screen."""
    about, main = about_behind["wid"], program.main
    x.until(lambda _: x.viewable(about) and x.viewable(main), about, main,
            awaiting="the about box and the main window on the screen",
            action=lambda: xdotool("windowactivate", "--sync", main))


class TestAboutBoxMinimisedWhileTheMainWindowHasTheKeyboard:
    """The about box, which does not block the main window, minimised while the keyboard is
    in the main window: minimised alone, it comes back at once; minimised with the main window
    by the window manager, both come back when the main window is activated."""

    STEPS = [("test_comes_back_unless_minimised_with_the_main_window", minimises_the_about_box),
             ("test_both_on_the_screen_once_the_main_window_is_activated",
              main_window_activated),
             ("test_closes_by_the_frame", nothing_later_needs)]

    @pytest.fixture
    def about_behind(self, request, x, wm, program):
        """The about box open, then the main window activated, the keyboard there for the
        program and for the X server; the frames of both (an unmapped window keeps its
        frame)."""
        def start():
            about = opens(program, "About Wendrake")
            xdotool("windowactivate", "--sync", program.main)
            program.wait_for_main_focus()
            x.until(lambda _: x.has_focus(program.main), program.main,
                    awaiting="the keyboard in the main window activated")
            return {"wid": about, "wm": wm,
                    "frames": {about: x.frame(about), program.main: x.frame(program.main)}}
        return story(request, program, start)

    def test_comes_back_unless_minimised_with_the_main_window(self, x, wm, program,
                                                             about_behind):
        main_gone, asked_back = minimises_the_about_box(program, x, about_behind)
        if not MINIMISES_THE_OWNER[wm]:
            assert not main_gone and not iconic(x, program.main), \
                "the main window minimised with the about box"
            assert asked_back, "the about box asked back only after the program had " \
                "answered two pings sent once it was minimised"

    def test_both_on_the_screen_once_the_main_window_is_activated(self, x, program,
                                                                  about_behind):
        about, main = about_behind["wid"], program.main
        main_window_activated(program, x, about_behind)
        assert not iconic(x, about) and not iconic(x, main)

    def test_closes_by_the_frame(self, about_behind):
        assert close_by_frame(about_behind["wid"])


@keyboard
def test_alt_c_ends_the_program(program):
    assert press_to_end(program.main, program.process, "alt+c") == 0
