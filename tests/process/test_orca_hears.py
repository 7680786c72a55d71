# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""Judges the real program by what the screen reader Orca says while a keyboard user works
it: Orca comes up in the session this runs in (an X server and the accessibility bus), as a
user runs it, then the program; xdotool plays each step of the table below and the step
passes when Orca says each of its phrases, in order, before the step's time is up, and none
of its phrases of a few words twice: a reader hears each thing once. Some steps hold a key
down, as a user holds it, and X repeats it (its own autorepeat, at the server's delay and
rate) until the list's selection stops at an end; the key is let go once Orca has said the
item there, however many repeats that took. Orca must then keep up: in the whole step it says
at most one other phrase, the item the key's press moved to, before the step's last one, and
nothing after it. One step lets its key go after a few repeats, before the end; the item the
selection stopped on is the one its presses took it to, counted from the X server's key
events to the program's window (each repeat a release and a press of the same time), read
beside the program on a connection of the test's own. The known faults of a release of
Orca, written down below with their causes, each allow one exact deviation from this in the
steps it touches; each must show in a run where all the steps it touches ran and passed, so
that a mended Orca is noticed.

One Orca and one program for the module, the steps one case each, in the table's order. Each
step names where it starts (Start: the window open, the focused control, the inputs and the
answer), where the step before it leaves the program when that one passes; when it did not
run or did not pass, a fixture reads the program through the accessibility tree and takes it
there with keys, as a user would: each step also runs alone (-k), and one that fails
leaves the steps after it to pass or fail by themselves. HOME, and so Orca's and dconf's
settings, is a folder of the base temporary folder, which also keeps what Orca said
(orca-phrases.txt).

Run in tests/harness/with-session --x11 --atspi, alone (orca_speech.py runs a command in a
process namespace of its own):
    orca_speech.py pytest test_orca_hears.py --program PROGRAM --basetemp WORK_FOLDER
"""

import dataclasses
import json
import os
import re
import signal
import subprocess
import types

import pyatspi
import pytest

from wendrake_drivers import held_keys
from wendrake_drivers import orca_speech
from wendrake_drivers.program_windows import NeverCame
from wendrake_drivers.wayland_desktop import MAIN_TITLE, states
from wendrake_drivers.x11_desktop import X11Waits

if os.environ.get("WENDRAKE_ORCA_ALONE") != "yes":
    raise pytest.UsageError("test_orca_hears.py runs alone: orca_speech.py pytest ...")
# The first process of a namespace ignores the signals it has no handler for: ended by the
# session, the run ends, and its teardown stops what it started.
for ending in (signal.SIGTERM, signal.SIGHUP):
    signal.signal(ending, lambda number, _: pytest.exit(f"ended by signal {number}", 128 + number))

# The windows' texts, written once for every suite in tests/support/texts.json.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "texts.json"),
          encoding="utf-8") as texts_file:
    TEXTS = json.load(texts_file)["windows"]


def spoken(window):
    """The window's text as Orca reads it: the lines trimmed and joined, empty ones left out."""
    return " ".join(line.strip() for line in TEXTS[window]["lines"] if line.strip())


MISSING_INPUT = spoken("mdyWendrake")
OUT_OF_RANGE = spoken("YearWendrake")
THIRTY_DAYS = spoken("AJSNWendrake")
FEBRUARY = spoken("FebWendrake")
NOT_A_NUMBER = spoken("NoLettersForm")
HELP = spoken("WhatDoForm")
TUESDAY = "Was/is/will be a Tuesday."
YEAR_BOX = "Enter a Year between 1901 and 2099"

# The words that differ between the releases of Orca the program meets (Debian 12's and 13's):
# the role name it gives a button, and the size of a list, where Orca 48 counts the items on
# the screen, six in either list, rather than all of them. Another release of Orca is refused
# until its words are written down here.
PHRASING = {
    43: {"button": "push button", "months": "List with 12 items", "dates": "List with 31 items"},
    48: {"button": "button", "months": "List with 6 items", "dates": "List with 6 items"},
}
ORCA = orca_speech.major_version()
if ORCA not in PHRASING:
    raise SystemExit(f"test_orca_hears.py: what Orca {ORCA} says is not known; known: "
                     + ", ".join(str(version) for version in PHRASING))
BUTTON = PHRASING[ORCA]["button"]
MONTHS = PHRASING[ORCA]["months"]
DATES = PHRASING[ORCA]["dates"]


def button(name):
    return f"{name} {BUTTON}"


def alert(title):
    """A refusal as it opens: an alert, as Qt tells of its own message boxes."""
    return f"alert {title}"


FRAME = "Brisklane's Wendrake frame"
# Orca 48, reading the key that closes a refusal whose button it has not said (below), says
# the focus it finds there first: still the button.
LATE_BUTTON = f"{button('OK')}. "
MONTH_LIST = "Select a Month"
DATE_LIST = "Select a Date"
REFUSALS = (MISSING_INPUT, OUT_OF_RANGE, THIRTY_DAYS, FEBRUARY, NOT_A_NUMBER)
ABOUT_BOX = ("About Wendrake dialog", "Wendrake Version 1.0")
# The whole saying of the about box, then its menu item, then the same saying again.
ABOUT_TWICE = (r"(?P<about>About Wendrake dialog Wendrake Version 1\.0.*?) About Wendrake\.? "
               r"(?P=about)(?!\w)")


REFUSAL_TITLES = tuple(alert(title) for title in (
    "You forgot something", "Year Out of Range", "February is a short month",
    "Some months have only 30 days", "Save keystrokss"))
# A refusal's whole saying, the main window's frame and whatever follows it, then the same
# saying again.
REFUSAL_AFTER_FRAME = (r"(?P<refusal>alert .*?) Brisklane's Wendrake(?: frame)?\.? .*?"
                       r"(?P=refusal)(?!\w)")


def normalised(text):
    return " ".join(text.split())


def said_twice_as(phrase, pattern=None):
    """A known fault's one allowed deviation: the phrase said twice and no more, the second
    time straight after the first (one saying, then) or as the pattern of the normalised speech
    `pattern`, which holds both, shows."""
    return ("twice", (phrase, pattern))


def only_frame_for(phrase):
    """A known fault's one allowed deviation: the phrase missing, and then only the frame said,
    or the refusal's button, left unsaid when it opened, and then the frame."""
    return ("only frame", phrase)


def missing_after_refusal(phrase):
    """A known fault's one allowed deviation: in a step that opens a refusal, the phrase missing
    and never said; the step's other phrases still wanted in order."""
    return ("missing", phrase)


def missing_beside(phrase, companion):
    """A known fault's one allowed deviation: in a step that wants `companion`, the phrase
    missing and never said; the step's other phrases still wanted in order."""
    return ("missing beside", (phrase, companion))


def part_of_the_saying(phrase):
    """A known fault's one allowed deviation: in a step that must keep up with a held key, the
    phrase, said straight after an item, is part of that item's saying, not a saying of its
    own."""
    return ("part", phrase)


# The faults of a release of Orca that the program cannot mend, each as the exact deviation
# from the words above that it allows in a step, with its cause, and whether it shows in every
# run (STRICT): one of those that no step shows fails the run where every step it touches
# (steps_touched) ran and passed, so that a mended Orca is noticed and its entry removed; one
# that depends on a race (BY_RACE) is then only told. Orca 43 has none.
STRICT, BY_RACE = True, False
KNOWN_FAULTS = {
    43: [],
    48: [
        # scripts/default.py presentKeyboardEvent reads the Return key from the device before
        # the program's events, finds the frame active and moves its locus there to
        # find_focused_object(); the list's focus event is then "existing locus", unspoken.
        # Removed in GNOME/orca 003dad5fe (Orca 49.0). A run where Orca reads every such key
        # only after the program's events shows none of it.
        ("after a close, the focus's return to the month list is not said", BY_RACE,
         [only_frame_for(MONTH_LIST)]),
        # The same, when the refusal's button has the focus before Orca handles the key, which
        # not every run shows; Orca then says the button only as it reads the key that closes
        # the refusal, before the frame (LATE_BUTTON).
        ("a refusal opened from a key does not say its button", BY_RACE,
         [missing_after_refusal(button("OK"))]),
        # The help window, a dialog, opens as the locus of focus (scripts/default.py
        # on_window_activated); speech_generator.py _generate_dialog reads its description in
        # _generate_accessible_static_text and again in _generate_default_suffix, from the cache
        # generator.py _generate_accessible_description checks before
        # USED_DESCRIPTION_FOR_STATIC_TEXT. An alert (_generate_alert) has no such suffix: the
        # refusals, alerts, are said once.
        ("the help window's text is said twice", STRICT, [said_twice_as(HELP)]),
        # Qt 6.8's QAccessibleTable::text gives a list's name as its help text, its AT-SPI
        # adaptor passes it (GetHelpText), and Orca 48 reads it as the list's tutorial.
        ("a list's name is said again after its size", STRICT,
         [said_twice_as(name, re.escape(name) + r" List with \d+ items " + re.escape(name))
          for name in (MONTH_LIST, DATE_LIST)]),
        # Orca reads the key that opens the about box from the device after the box is open
        # (input_event_manager.process_keyboard_event: set_active_window), says the box, moves
        # its locus to the box's button unspoken (presentKeyboardEvent, as above), then says the
        # menu item's late focus event and, going back to the button, the box again.
        # Which of the program's events Orca has taken when it reads the key decides the rest:
        # with the menu item's focus event still to come, the box is said again after it;
        # with none to come, the button stays unspoken.
        ("the about box is said again after its menu item, or its button not at all", BY_RACE,
         [said_twice_as(phrase, ABOUT_TWICE) for phrase in ABOUT_BOX]
         + [missing_beside(button("OK"), ABOUT_BOX[1])]),
        # The same reading of the key that opened a refusal, late: the refusal said, then the
        # main window's frame and focus Orca moves its locus to, then the refusal again when
        # its button's focus event comes.
        ("a refusal is said again after the main window", BY_RACE,
         [said_twice_as(phrase, REFUSAL_AFTER_FRAME) for phrase in (*REFUSAL_TITLES, *REFUSALS)]),
        # Orca takes a list item's focus event from its queue after the next key has moved the
        # selection on, reads the item's states afresh (focus_manager.py set_locus_of_focus
        # clears their cache) and says it is not selected (speech_generator.py
        # _generate_list_item, _generate_state_unselected), after a pause, as a phrase of its
        # own. The order of the program's events does not change it: the state is read when
        # the item is spoken. Orca 43 says it only of a list with AT-SPI's Selection interface
        # (_generateUnselectedStateIfSelectable), which Qt 6.4 does not give.
        ("an item the selection has already left is said as not selected", BY_RACE,
         [part_of_the_saying("not selected.")]),
    ],
}
if ORCA not in KNOWN_FAULTS:
    raise SystemExit(f"test_orca_hears.py: the known faults of Orca {ORCA} are not written down")
FAULTS = KNOWN_FAULTS[ORCA]


# A held-key step is judged by all that Orca says in it: keeping up, it says the move the key's
# press made, told at once, and the item the selection stopped on (the program holds back the
# moves of the key's repeats and tells where they stopped); behind the keys, it would be saying
# the items the selection has left. Judged by what is said, not by how soon: a busy machine
# slows both, and the number of repeats with them.
KEEPS_UP = True


def keys(*names):
    return ("key", names)


def typed(text):
    return ("type", text)


def program_started():
    return ("start", None)


def heard(phrase):
    """Waits until Orca says the phrase before the next input event."""
    return ("heard", phrase)


def held(key, until):
    """The key held down, X repeating it, until Orca says `until`, the item at the end of the
    list the key moves to (told at the first repeat that moves nothing, or at the press when
    it goes there at once); then let go."""
    return ("held", (key, until))


def held_for_repeats(key, repeats):
    """The key held down until the program's window has had `repeats` of X's repeats of it,
    then let go: the selection stops wherever the repeats that came took it, which the X
    server's events to the window tell (STOPPED)."""
    return ("repeats", (key, repeats))


MONTH_NAMES = ("January", "February", "March", "April", "May", "June", "July", "August",
               "September", "October", "November", "December")


def stopped_in_the_month_list(session):
    """The month the selection stopped on, moved from January by each press of the held key
    that reached the program's window (its press and its repeats)."""
    return [MONTH_NAMES[min(session.presses, len(MONTH_NAMES) - 1)]]


def pressed_quickly(key):
    """The key pressed as one presses a key straight after typing quickly."""
    return ("quick key", key)


def typed_quickly(text):
    """The text typed at xdotool's own pace, as people type quickly."""
    return ("quickly", text)


@dataclasses.dataclass(frozen=True)
class Start:
    """Where a step starts: the control of the main window that has the focus, the month and
    the day chosen (None: none; a tuple: any of them, the first one aimed at), the year box's
    text, the answer line, and the window open over the main window, if any, opened from that
    control with those inputs (OPENINGS). The fixture `at_start` brings the program there."""
    focus: str | None
    month: str | tuple | None = None
    day: int | None = None
    year: str = ""
    answer: str = ""
    window: str | None = None


BEFORE_THE_PROGRAM = Start(None)  # Orca alone, the program not started yet
# The main window's controls that take the focus, in tab order, and what Orca says of each.
TAB_ORDER = (MONTH_LIST, DATE_LIST, YEAR_BOX, "OK", "Close", "Help")
SAID_OF = {MONTH_LIST: MONTH_LIST, DATE_LIST: DATE_LIST, YEAR_BOX: YEAR_BOX,
           **{name: button(name) for name in ("OK", "Close", "Help")}}
# The windows a step may start in, each with the keys that open it and what Orca says of it.
OPENINGS = {"You forgot something": (["Return"], MISSING_INPUT),
            "Year Out of Range": (["Return"], OUT_OF_RANGE),
            "February is a short month": (["Return"], FEBRUARY),
            "Some months have only 30 days": (["Return"], THIRTY_DAYS),
            "Save keystrokss": (["Return"], NOT_A_NUMBER),
            "What do I do?": (["alt+h"], HELP),
            "About Wendrake": (["alt+e", "a"], ABOUT_BOX[1])}
# A date whose answer is the one the steps' answer line shows.
ANSWERED_BY = {TUESDAY: ("February", 29, "2000")}


# Each step: what the user does, the input events, the phrases Orca must say meanwhile and,
# optionally, phrases it must not say and whether it must keep up with held keys (KEEPS_UP).
# Typing ahead is told letter by letter, as each letter is typed on purpose: Orca may say
# each, also once the keys are sent.
STEPS = [
    ("the program starts, its main window gets the keyboard", BEFORE_THE_PROGRAM,
     [program_started()], ["Brisklane's Wendrake frame", "Select a Month", MONTHS]),
    ("OK (Enter) with nothing chosen", Start(MONTH_LIST), [keys("Return")],
     [alert("You forgot something"), MISSING_INPUT, button("OK")]),
    ("Enter closes the dialog", Start(MONTH_LIST, window="You forgot something"),
     [keys("Return")], ["Select a Month"]),
    ("first Down in the month list", Start(MONTH_LIST), [keys("Down")], ["January"]),
    ("second Down", Start(MONTH_LIST, "January"), [keys("Down")], ["February"]),
    ("Tab to the date list", Start(MONTH_LIST, "February"), [keys("Tab")],
     ["Select a Date", DATES]),
    ("first Down in the date list", Start(DATE_LIST, "February"), [keys("Down")], ["1"]),
    ("28 more Downs, each day as the selection moves", Start(DATE_LIST, "February", 1),
     [event for day in range(2, 30) for event in (keys("Down"), heard(str(day)))], ["29"]),
    ("Tab to the year box", Start(DATE_LIST, "February", 29), [keys("Tab")], [YEAR_BOX]),
    ("year 2000, Enter", Start(YEAR_BOX, "February", 29), [typed("2000"), keys("Return")],
     [TUESDAY]),
    ("Enter again: the same answer", Start(YEAR_BOX, "February", 29, "2000", TUESDAY),
     [keys("Return")], [TUESDAY]),
    ("Tab to OK", Start(YEAR_BOX, "February", 29, "2000", TUESDAY), [keys("Tab")],
     [button("OK")]),
    ("Tab to Close", Start("OK", "February", 29, "2000", TUESDAY), [keys("Tab")],
     [button("Close")]),
    ("Tab to Help", Start("Close", "February", 29, "2000", TUESDAY), [keys("Tab")],
     [button("Help")]),
    ("back to the year box", Start("Help", "February", 29, "2000", TUESDAY),
     [keys("shift+Tab", "shift+Tab", "shift+Tab")], [YEAR_BOX]),
    ("year 1800, Enter", Start(YEAR_BOX, "February", 29, "2000", TUESDAY),
     [keys("ctrl+a"), typed("1800"), keys("Return")],
     [alert("Year Out of Range"), OUT_OF_RANGE]),
    # The answer the window still shows answers no new date: not read again.
    ("Enter closes the dialog",
     Start(YEAR_BOX, "February", 29, "1800", TUESDAY, "Year Out of Range"),
     [keys("Return")], [YEAR_BOX], [TUESDAY]),
    ("year 2001 with 29 February, Enter", Start(YEAR_BOX, "February", 29, "1800", TUESDAY),
     [keys("ctrl+a"), typed("2001"), keys("Return")],
     [alert("February is a short month"), FEBRUARY]),
    ("Enter closes the dialog",
     Start(YEAR_BOX, "February", 29, "2001", TUESDAY, "February is a short month"),
     [keys("Return")], [YEAR_BOX], [TUESDAY]),
    ("back to the date list", Start(YEAR_BOX, "February", 29, "2001", TUESDAY),
     [keys("shift+Tab")], ["Select a Date"]),
    ("Down, Down: day 31", Start(DATE_LIST, "February", 29, "2001", TUESDAY),
     [keys("Down", "Down")], ["31"]),
    ("back to the month list", Start(DATE_LIST, "February", 31, "2001", TUESDAY),
     [keys("shift+Tab")], ["Select a Month"]),
    ("Down, Down: April", Start(MONTH_LIST, "February", 31, "2001", TUESDAY),
     [keys("Down", "Down")], ["April"]),
    ("Enter in the month list", Start(MONTH_LIST, "April", 31, "2001", TUESDAY),
     [keys("Return")], [alert("Some months have only 30 days"), THIRTY_DAYS]),
    ("Enter closes the dialog",
     Start(MONTH_LIST, "April", 31, "2001", TUESDAY, "Some months have only 30 days"),
     [keys("Return")], ["Select a Month"], [TUESDAY]),
    ("year abc, Enter", Start(MONTH_LIST, "April", 31, "2001", TUESDAY),
     [keys("Tab", "Tab", "ctrl+a"), typed("abc"), keys("Return")],
     [alert("Save keystrokss"), NOT_A_NUMBER]),
    # The refusal of a year that is not a number clears the inputs as it closes.
    ("Enter closes the dialog", Start(YEAR_BOX, "April", 31, "abc", TUESDAY, "Save keystrokss"),
     [keys("Return")], [YEAR_BOX]),
    ("Alt+H opens the help window", Start(YEAR_BOX, answer=TUESDAY), [keys("alt+h")],
     ["What do I do? dialog", HELP]),
    ("Enter closes it", Start(YEAR_BOX, answer=TUESDAY, window="What do I do?"),
     [keys("Return")], [YEAR_BOX]),
    ("Help, About Wendrake", Start(YEAR_BOX, answer=TUESDAY), [keys("alt+e"), keys("a")],
     ["About Wendrake dialog", "Wendrake Version 1.0", button("OK")]),
    ("Enter closes the about box", Start(YEAR_BOX, answer=TUESDAY, window="About Wendrake"),
     [keys("Return")], [YEAR_BOX]),
    # Keys held. The date list holds 31, the month list April, neither chosen.
    ("back to the date list, Home", Start(YEAR_BOX, answer=TUESDAY),
     [keys("shift+Tab"), keys("Home")], ["Select a Date", "1"]),
    ("Down held to the end", Start(DATE_LIST, None, 1, answer=TUESDAY), [held("Down", "31")],
     ["31"], (), KEEPS_UP),
    ("Up held to the start", Start(DATE_LIST, None, 31, answer=TUESDAY), [held("Up", "1")],
     ["1"], (), KEEPS_UP),
    ("PageDown held to the end", Start(DATE_LIST, None, 1, answer=TUESDAY),
     [held("Next", "31")], ["31"], (), KEEPS_UP),
    ("Home held", Start(DATE_LIST, None, 31, answer=TUESDAY), [held("Home", "1")], ["1"], (),
     KEEPS_UP),
    ("End held", Start(DATE_LIST, None, 1, answer=TUESDAY), [held("End", "31")], ["31"], (),
     KEEPS_UP),
    ("type-ahead: 25 typed quickly", Start(DATE_LIST, None, 31, answer=TUESDAY),
     [typed_quickly("25")], ["25"]),
    ("back to the month list, Home", Start(DATE_LIST, None, 25, answer=TUESDAY),
     [keys("shift+Tab"), keys("Home")], ["Select a Month", "January"]),
    ("Down held to the end", Start(MONTH_LIST, "January", 25, answer=TUESDAY),
     [held("Down", "December")], ["December"], (), KEEPS_UP),
    ("Up held to the start", Start(MONTH_LIST, "December", 25, answer=TUESDAY),
     [held("Up", "January")], ["January"], (), KEEPS_UP),
    ("End held", Start(MONTH_LIST, "January", 25, answer=TUESDAY), [held("End", "December")],
     ["December"], (), KEEPS_UP),
    ("PageUp held to the start", Start(MONTH_LIST, "December", 25, answer=TUESDAY),
     [held("Prior", "January")], ["January"], (), KEEPS_UP),
    ("Down held for three repeats, let go before the end",
     Start(MONTH_LIST, "January", 25, answer=TUESDAY), [held_for_repeats("Down", 3)],
     stopped_in_the_month_list, (), KEEPS_UP),
    # Wherever the repeats took the selection, past January.
    ("Home", Start(MONTH_LIST, MONTH_NAMES[1:], 25, answer=TUESDAY), [keys("Home")],
     ["January"]),
    ("type-ahead: jul typed quickly", Start(MONTH_LIST, "January", 25, answer=TUESDAY),
     [typed_quickly("jul")], ["July"]),
    # 25 July 2000, typed quickly.
    ("year 2000 typed quickly, Enter", Start(MONTH_LIST, "July", 25, answer=TUESDAY),
     [keys("Tab", "Tab", "ctrl+a"), typed_quickly("2000"), pressed_quickly("Return")],
     [TUESDAY]),
    ("year 1800 typed quickly, Enter", Start(YEAR_BOX, "July", 25, "2000", TUESDAY),
     [keys("ctrl+a"), typed_quickly("1800"), pressed_quickly("Return")],
     [alert("Year Out of Range"), OUT_OF_RANGE]),
    ("Enter closes the dialog", Start(YEAR_BOX, "July", 25, "1800", TUESDAY, "Year Out of Range"),
     [keys("Return")], [YEAR_BOX], [TUESDAY]),
    ("year abc typed quickly, Enter", Start(YEAR_BOX, "July", 25, "1800", TUESDAY),
     [keys("ctrl+a"), typed_quickly("abc"), pressed_quickly("Return")],
     [alert("Save keystrokss"), NOT_A_NUMBER]),
    ("Enter closes the dialog", Start(YEAR_BOX, "July", 25, "abc", TUESDAY, "Save keystrokss"),
     [keys("Return")], [YEAR_BOX], [TUESDAY]),
]

STEP_SECONDS = 10
QUIET_SECONDS = 0.4  # Orca has finished with a step when it stays silent this long
QUIET_AT_MOST = 5


def heard_in_order(spoken, phrases, doubled=None):
    """Whether the phrases occur in the speech in order, each as whole words; a phrase that a
    known fault says twice (`doubled`, phrase to pattern) counts as one where it is doubled, so
    that a phrase wanted after it is not found inside its second saying."""
    said = normalised(" ".join(spoken))
    position = 0
    for phrase in phrases:
        pattern = re.escape(normalised(phrase))
        if doubled and phrase in doubled:
            pattern = f"(?:{doubled[phrase]}|{pattern})"
        match = re.compile(r"(?<![\w/])" + pattern + r"(?!\w)").search(said, position)
        if not match:
            return False
        position = match.end()
    return True


class Session:
    """One Orca and, from the first step that wants it on, one program, which the steps play
    in turn."""

    def __init__(self, program, work):
        self.program, self.work = program, work
        self.started = []  # the processes, to be stopped in the reverse order
        self.phrases = None
        self.shown = set()  # the known faults that a step showed
        self.passed = set()  # the numbers of the steps that passed
        self.last_run = None  # the number of the step that ran last
        self.process = None  # the program
        self.window = None  # the program's main window
        self.watch = None  # the program's accessibility tree
        self.presses = 0  # the presses of the key last held for repeats that reached it


def start_program(session):
    # No switch for Qt's accessibility: it must notice the screen reader by itself.
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY",
                                   "QT_QPA_PLATFORM")}
    with open(os.path.join(session.work, "program.log"), "wb") as output:
        session.process = subprocess.Popen([session.program], env=environment, stdout=output,
                                           stderr=subprocess.STDOUT)
    session.started.append(session.process)
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--name",
                                "^Brisklane's Wendrake$"],
                               check=True, capture_output=True, text=True, timeout=30)
    except subprocess.TimeoutExpired as waited:
        raise NeverCame("the program's main window did not appear") from waited
    # No window manager: the test gives the main window the keyboard.
    session.window = int(found.stdout.split()[0])
    subprocess.run(["xdotool", "windowfocus", "--sync", str(session.window)], check=True)


class Watch(X11Waits):
    """The program as the accessibility tree shows it, read beside Orca, to bring it to a
    step's start: listening from before the program starts, so that its first focus is known,
    and taking its events only while it waits (between the steps)."""

    def __init__(self):
        # Not Program's: the program is started as the steps start it, without its switch
        # for accessibility, and adopted once started.
        self.focused, self.events, self.app, self.process = None, 0, None, None
        pyatspi.Registry.registerEventListener(self.on_event, *self.EVENTS)

    def adopt(self, process):
        if self.process is not process:
            self.process, self.app = process, None
            self.app = self.wait_for(self.find_application, "the program on the accessibility bus")

    def find_application(self):
        # Its process id on the bus is the one outside this process namespace: the program's
        # is the application with its main window, the session's only one.
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and any(window is not None and window.name == MAIN_TITLE
                                           for window in app):
                    return app
            except Exception:  # an application leaving the bus
                continue
        return None

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self.on_event, *self.EVENTS)

    def active_window(self):
        """The title of the program's active window, or None."""
        window = next((window for window in self.windows()
                       if {pyatspi.STATE_SHOWING, pyatspi.STATE_ACTIVE} <= states(window)), None)
        return window.name if window is not None else None

    def control(self):
        """The main window's control that has the focus, by its name (a list for its item), or
        None."""
        focused = self.focus_in(MAIN_TITLE, None)
        if focused is not None and focused.getRole() == pyatspi.ROLE_LIST_ITEM:
            focused = focused.parent
        return focused.name if focused is not None else None


class Unreachable(Exception):
    """A step's start that no key takes the program to from where it is."""


def send(*names):
    subprocess.run(["xdotool", "key", "--delay", "100", *names], check=True)


def in_place(start, window, inputs, answer):
    """Whether the program, as read, is at the start, leaving aside the main window's focus."""
    month, day, year = inputs
    wanted_months = start.month if isinstance(start.month, tuple) else (start.month,)
    return (window == (start.window or MAIN_TITLE) and month in wanted_months and
            day == (None if start.day is None else str(start.day)) and year == start.year and
            answer == start.answer)


class Setup:
    """Brings the program to a step's start with the keys a user presses, each move waited
    for in the accessibility tree; `done` tells what it took."""

    def __init__(self, session):
        self.session, self.watch, self.done = session, session.watch, []

    def wait(self, condition, what):
        return self.watch.wait_for(condition, what)

    def focus(self, target):
        """Moves the main window's focus to the control by Tab or Shift+Tab."""
        here = self.wait(self.watch.control, "the focus in the main window")
        if here not in TAB_ORDER:
            raise Unreachable(f"the focus is on {here!r}, outside the tab order")
        moves = TAB_ORDER.index(target) - TAB_ORDER.index(here)
        if moves:
            send(*["Tab" if moves > 0 else "shift+Tab"] * abs(moves))
            self.wait(lambda: self.watch.control() == target, f"the focus on {target!r}")
            self.done.append(f"focus to {target!r}")

    def choose(self, index, wanted):
        """Chooses the month (index 0) or the day (1) with Home and Down."""
        if self.watch.inputs()[index] == wanted:
            return
        items = MONTH_NAMES if index == 0 else [str(day) for day in range(1, 32)]
        self.focus((MONTH_LIST, DATE_LIST)[index])
        send("Home", *["Down"] * items.index(wanted))
        self.wait(lambda: self.watch.inputs()[index] == wanted, f"{wanted!r} chosen")
        self.done.append(f"{wanted!r} chosen")

    def type_year(self, year):
        if self.watch.inputs()[2] == year:
            return
        self.focus(YEAR_BOX)
        send("ctrl+a")
        if year:
            subprocess.run(["xdotool", "type", "--delay", "100", year], check=True)
        else:
            send("BackSpace")
        self.wait(lambda: self.watch.inputs()[2] == year, f"the year box holding {year!r}")
        self.done.append(f"year {year!r} typed")

    def enter(self, inputs):
        month, day, year = inputs
        self.choose(0, month)
        self.choose(1, str(day))
        self.type_year(year)

    def open(self, title):
        """Opens the window with its keys from the control that has the focus."""
        opening, _ = OPENINGS[title]
        send(*opening)
        self.wait(lambda: self.watch.focus_in(title, None), f"the focus in {title!r}")
        self.done.append(f"{title!r} opened")

    def close_windows(self):
        """Closes with Enter, as the steps do, each window open over the main window."""
        for _ in self.watch.windows():
            title = self.wait(self.watch.active_window, "an active window")
            if title == MAIN_TITLE:
                return
            send("Return")
            self.wait(lambda: self.watch.active_window() not in (None, title),
                      f"{title!r} closed")
            self.done.append(f"{title!r} closed")
        raise Unreachable("the windows over the main window do not close with Enter")

    def clear_inputs(self):
        """Clears the inputs as a year that is not a number does, with both chosen."""
        self.enter(("January" if self.watch.inputs()[0] is None else self.watch.inputs()[0],
                    self.watch.inputs()[1] or "1", "abc"))
        self.focus(YEAR_BOX)
        self.open("Save keystrokss")
        self.close_windows()
        self.wait(lambda: self.watch.inputs() == (None, None, ""), "the inputs cleared")

    def reach(self, start):
        watch = self.watch
        if start.window and in_place(start, watch.active_window(), watch.inputs(),
                                     watch.answer()):
            return
        self.close_windows()
        answer = watch.answer()
        if answer != start.answer:
            if start.answer not in ANSWERED_BY:
                raise Unreachable(f"the answer line shows {answer!r}, which stays")
            self.enter(ANSWERED_BY[start.answer])
            self.focus(YEAR_BOX)
            send("Return")
            self.wait(lambda: watch.answer() == start.answer, f"the answer {start.answer!r}")
            self.done.append(f"answered {start.answer!r}")
        month, day, _ = watch.inputs()
        if (start.month is None and month is not None) or (start.day is None and
                                                            day is not None):
            self.clear_inputs()
        if start.month is not None:
            wanted = start.month if isinstance(start.month, tuple) else (start.month,)
            if watch.inputs()[0] not in wanted:
                self.choose(0, wanted[0])
        if start.day is not None:
            self.choose(1, str(start.day))
        self.type_year(start.year)
        if not in_place(dataclasses.replace(start, window=None), watch.active_window(),
                        watch.inputs(), watch.answer()):
            raise Unreachable("the inputs did not come out as wanted: "
                              f"{watch.inputs()}, {watch.answer()!r}")
        if start.window:
            # The opening is the last thing Orca hears of the setup.
            self.focus(start.focus)
            mark = self.session.phrases.mark()
            self.open(start.window)
            self.drain(mark, OPENINGS[start.window][1])
        elif self.done or watch.control() != start.focus:
            # A move of the focus into the control is the last thing Orca hears: to it from
            # its neighbour, even when it is there already.
            where = TAB_ORDER.index(start.focus)
            neighbour = TAB_ORDER[where + 1 if where + 1 < len(TAB_ORDER) else where - 1]
            self.focus(neighbour)
            mark = self.session.phrases.mark()
            self.focus(start.focus)
            self.drain(mark, SAID_OF[start.focus])

    def drain(self, mark, last):
        """Waits until Orca has said what it says of the setup's last move, then for its
        quiet: what it says of the setup is over before the step listens. Orca reads the
        program's events in their order."""
        phrases = self.session.phrases
        if not phrases.wait(lambda: heard_in_order(spoken(phrases, mark), [last]),
                            STEP_SECONDS):
            self.done.append(f"(Orca did not say {last!r})")
        phrases.wait_quiet(QUIET_SECONDS, QUIET_AT_MOST)


def bring_to(session, start):
    """Brings the program to the step's start, where it is not there already; returns what
    that took, nothing when it was there."""
    if start.focus is None:
        if session.window is not None:
            raise Unreachable("the program runs already")
        return []
    setup = Setup(session)
    if session.window is None:
        start_program(session)
        setup.done.append("the program started")
    session.watch.adopt(session.process)
    setup.reach(start)
    return setup.done


def spoken(phrases, mark):
    # Less key echo, which Orca says with a space after the key's name.
    return [text for text in phrases.texts_since(mark) if not text.endswith(" ")]


def play(phrases, events, session):
    """Plays the input events; returns whether Orca said each phrase it should say between
    them."""
    mark = phrases.mark()
    for kind, what in events:
        if kind == "start":
            start_program(session)
        elif kind == "key":
            subprocess.run(["xdotool", "key", "--delay", "100", *what], check=True)
        elif kind == "type":
            subprocess.run(["xdotool", "type", "--delay", "100", what], check=True)
        elif kind == "quickly":
            subprocess.run(["xdotool", "type", what], check=True)
        elif kind == "quick key":
            subprocess.run(["xdotool", "key", "--delay", "35", what], check=True)
        elif kind == "held":
            key, until = what
            subprocess.run(["xdotool", "keydown", key], check=True)
            try:
                reached = phrases.wait(
                    lambda: heard_in_order(spoken(phrases, mark), [until]), STEP_SECONDS)
            finally:
                subprocess.run(["xdotool", "keyup", key], check=True)
            if not reached:
                return False
        elif kind == "repeats":
            hold = held_keys.hold_for_repeats(session.window, *what, STEP_SECONDS)
            if hold is None:
                return False
            session.presses = hold.presses
        elif not phrases.wait(lambda: heard_in_order(spoken(phrases, mark), [what]),
                              STEP_SECONDS):
            return False
        else:
            mark = phrases.mark()
    return True


def repeated(phrase):
    """Whether the phrase, said twice in one step, says the same thing twice: a name or text of
    a few words, not a date or a key whose second saying is a second event."""
    return len(phrase.split()) >= 3


def allowed_deviations(wanted):
    """The known faults' deviations that apply to a step wanting these phrases, each with the
    name of its fault."""
    for name, _, deviations in FAULTS:
        for kind, what in deviations:
            if kind == "part":
                yield name, kind, what
                continue
            phrase = what[0] if kind in ("twice", "missing beside") else what
            if phrase not in wanted:
                continue
            if kind == "missing beside" and what[1] not in wanted:
                continue
            if kind == "only frame" and wanted != [phrase]:
                continue
            if kind == "missing" and not any(text in wanted for text in REFUSALS):
                continue
            yield name, kind, what


def sayings(said, parts):
    """The phrases said, each of `parts` joined to the phrase before it (one said first ends a
    saying begun before)."""
    joined = []
    for text in said:
        if text not in parts:
            joined.append(text)
        elif joined:
            joined[-1] += " " + text
    return joined


def doubling(phrase):
    return re.escape(normalised(phrase)) + " " + re.escape(normalised(phrase))


def occurrences(said, phrase):
    return len(re.findall(r"(?<![\w/])" + re.escape(normalised(phrase)) + r"(?!\w)",
                          normalised(" ".join(said))))


def run_step(session, events, wanted, unwanted=(), keeps_up=False):
    """Plays a step; returns whether it passed and what to tell of it."""
    phrases = session.phrases
    mark = phrases.mark()
    played = play(phrases, events, session)
    if callable(wanted):
        wanted = wanted(session) if played else ["(the key's presses did not come)"]
    deviations = list(allowed_deviations(wanted))
    twice = {phrase: pattern or doubling(phrase)
             for _, kind, (phrase, pattern) in
             ((name, kind, allowed) for name, kind, allowed in deviations if kind == "twice")}
    # A text said again straight after itself is one saying: a phrase wanted after it is not
    # looked for inside its second saying.
    doubled = {phrase: doubling(phrase) for _, kind, (phrase, pattern) in
               ((name, kind, allowed) for name, kind, allowed in deviations if kind == "twice")
               if pattern is None}
    # A phrase a known fault leaves out: the others are still wanted in order.
    missable = [allowed for _, kind, allowed in deviations if kind in ("only frame", "missing")]
    missable += [allowed[0] for _, kind, allowed in deviations if kind == "missing beside"]
    heard_enough = [phrase for phrase in wanted if phrase not in missable]
    enough = played and phrases.wait(
        lambda: heard_in_order(spoken(phrases, mark), heard_enough, doubled), STEP_SECONDS)
    passed = enough and (heard_enough == wanted or phrases.wait(
        lambda: heard_in_order(spoken(phrases, mark), wanted, doubled), STEP_SECONDS))
    phrases.wait_quiet(QUIET_SECONDS, QUIET_AT_MOST)
    said = spoken(phrases, mark)
    known = []
    if enough and not passed:
        whole = normalised(" ".join(said))
        for name, kind, phrase in deviations:
            if kind == "only frame" and whole.removeprefix(LATE_BUTTON) in (FRAME, FRAME + "."):
                known.append(name)
            missed = phrase[0] if kind == "missing beside" else phrase
            if kind in ("missing", "missing beside") and not any(
                    normalised(text).rstrip(".") == missed for text in said):
                known.append(name)
        passed = bool(known)
    said_twice = []
    for phrase in wanted:
        if not (repeated(phrase) and heard_in_order(said, [phrase, phrase])):
            continue
        if phrase in twice and occurrences(said, phrase) == 2 and re.search(
                r"(?<![\w/])" + twice[phrase] + r"(?!\w)",
                normalised(" ".join(said))):
            known.extend(name for name, kind, allowed in deviations
                         if kind == "twice" and allowed[0] == phrase)
        else:
            said_twice.append(phrase)
    said_unwanted = [phrase for phrase in unwanted if heard_in_order(said, [phrase])]
    behind = []
    if passed and keeps_up:
        parts = {allowed for _, kind, allowed in deviations if kind == "part"}
        known.extend(name for name, kind, allowed in deviations
                     if kind == "part" and allowed in said)
        step_sayings = sayings(said, parts)
        # Keeping up: at most the move told at once before the last one, and nothing after it.
        if not heard_in_order(step_sayings[-1:], wanted[-1:]) or len(step_sayings) > 2:
            behind = said
    passed = passed and not said_unwanted and not said_twice and not behind
    told = ["heard: " + " | ".join(said)]
    if not passed:
        told.append("wanted: " + " | ".join(wanted))
    if said_unwanted:
        told.append("unwanted: " + " | ".join(said_unwanted))
    if said_twice:
        told.append("twice: " + " | ".join(said_twice))
    if behind:
        told.append("behind the held key, said more than its press's move and where it "
                    "stopped: " + " | ".join(behind))
    for name in dict.fromkeys(known):
        told.append(f"Orca {ORCA}'s known fault: {name}")
        session.shown.add(name)
    return passed, "\n".join(told)


def stop(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


@pytest.fixture(scope="module")
def orca(request, tmp_path_factory):
    """Orca, started with HOME in the base temporary folder, which keeps what it said, and a
    watch on the accessibility bus; the first step that wants the program starts it. Both are
    stopped at the end."""
    session = Session(request.config.getoption("--program"), str(tmp_path_factory.getbasetemp()))
    with pytest.MonkeyPatch.context() as environment:
        environment.setenv("HOME", str(tmp_path_factory.mktemp("home", numbered=False)))
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                     "WAYLAND_DISPLAY"):
            environment.delenv(name, raising=False)
        try:
            try:
                session.phrases = orca_speech.start_orca(session.work, session.started)
            except SystemExit as failed:
                raise NeverCame(failed) from None
            session.watch = Watch()
            yield session
        finally:
            if session.watch:
                session.watch.stop()
            if session.phrases:
                session.phrases.stop()
            for process in reversed(session.started):
                stop(process)


@pytest.fixture
def at_start(orca, request):
    """The program at the step's start: left there by the step before it when that one ran
    and passed, else brought there (bring_to), Orca's words of that over before the step
    listens."""
    params = request.node.callspec.params
    number, start = params["number"], params["step"][1]
    ran_before, orca.last_run = orca.last_run, number
    if ran_before == number - 1 and ran_before in orca.passed:
        return orca  # passed, the step before left it there
    try:
        done = bring_to(orca, start)
    except Unreachable as far:
        pytest.fail(f"not run: its start cannot be reached: {far}", pytrace=False)
    if done:
        print("brought to its start: " + "; ".join(done))
    return orca


@pytest.mark.parametrize("number,step", enumerate(STEPS),
                         ids=[f"{number + 1:02} {step[0]}" for number, step in enumerate(STEPS)])
def test_step(at_start, number, step):
    passed, told = run_step(at_start, *step[2:])
    if passed:
        at_start.passed.add(number)
    assert passed, told
    print(told)  # what a passed step heard, and the known faults it showed


def steps_touched(name):
    """The numbers of the steps that the known fault's deviations apply to, whatever their
    phrases found as they run (a month's name, for a held key's stop) come out as."""
    touched = set()
    for number, step in enumerate(STEPS):
        wanted = step[3]
        outcomes = [wanted(types.SimpleNamespace(presses=presses))
                    for presses in range(len(MONTH_NAMES))] if callable(wanted) else [wanted]
        if any(fault == name for outcome in outcomes
               for fault, _, _ in allowed_deviations(outcome)):
            touched.add(number)
    return touched


def test_each_strict_known_fault_showed(orca):
    """A strict known fault that no step showed fails the run, so that a mended Orca is
    noticed and its entry removed, once every step that it touches has run and passed: a run
    of some steps wants no fault that only the others show, nor one a failed step may have
    hidden. One that depends on a race is only told."""
    print(f"what Orca said: {os.path.join(orca.work, 'orca-phrases.txt')}")
    mended = []
    for name, strict, _ in FAULTS:
        if name in orca.shown:
            continue
        touched = steps_touched(name)
        if not strict:
            print(f"note: Orca {ORCA}'s known fault did not show (mended?): {name}")
        elif touched <= orca.passed:
            mended.append(name)
        else:
            print(f"note: Orca {ORCA}'s known fault not looked for, steps it touches not run "
                  "or failed: " + ", ".join(f"{number + 1:02}"
                                            for number in sorted(touched - orca.passed))
                  + f": {name}")
    assert not mended, f"Orca {ORCA}'s known faults that did not show (mended?): " + \
        " | ".join(mended)
