# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""How far the screen reader Orca falls behind a held key: Down held in Wendrake's date list
for 28 of X's repeats (29 moves), the X server repeating it every 30, 60 and 150 ms, and
Orca's lag from the key's release to its phrase of the item the selection stopped on, beside
a plain QListWidget of the same items, in turns; the other keys that move through a list held
the same way; quick separate presses; and the accessibility events each repeat brings. Orca
runs as a user runs it, without its debug output; its phrases and their times come from
the drivers' orca_speech, the key's events to the program's window from their held_keys
(tests/drivers/wendrake_drivers), and the repeat's delay and rate are set with xset (Debian's
x11-xserver-utils).

Run in a private session with the accessibility bus, with the drivers on PYTHONPATH, as
bench/run.sh does:
    PYTHONPATH=tests/drivers tests/harness/with-session --x11 --atspi -- \
        /usr/bin/python3 bench/orca_lag.py \
        [--runs 3] [--rates 33,16,7] [--other-moves yes] [--debug-file FILE] \
        NAME=PROGRAM... plain=PLAIN
Each NAME=PROGRAM is one column, in turns; the one named plain is bench_orca_plain.
"""

import collections
import math
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

from wendrake_drivers import held_keys, orca_speech

KEYS = 29  # moves of a held key: its press and 28 repeats
# X's repeats per second, about 30, 60 and 150 ms apart, after a delay of 300 ms, about half
# a desktop's usual one: the repeats, not the wait for the first, are measured.
RATES = (33, 16, 7)
REPEAT_DELAY_MS = 300
SEPARATE_MS = 30  # xdotool's delay between quick separate presses
LONGEST_LAG = 60  # seconds; a longer one counts as never
EVENT_TYPES = ("object:", "focus:", "window:")
DATE_LIST, MONTH_LIST = "Select a Date", "Select a Month"


def listen(path):
    """Writes down every accessibility event of the applications, one a line."""
    import pyatspi

    output = open(path, "w", buffering=1)

    def heard(event):
        try:
            application = event.host_application.name
        except Exception:
            application = "?"
        output.write(f"{time.monotonic():.6f} {application} {event.type} {event.detail1}\n")

    pyatspi.Registry.registerEventListener(heard, *EVENT_TYPES)
    output.write("listening\n")
    pyatspi.Registry.start()


def start_program(program, title, started, work):
    """Starts the program with its main window given the keyboard; returns that window."""
    # No switch for Qt's accessibility: it notices the screen reader by itself.
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY",
                                   "QT_QPA_PLATFORM")}
    with open(os.path.join(work, "program.log"), "ab") as output:
        started.append(subprocess.Popen([program], env=environment, stdout=output,
                                        stderr=subprocess.STDOUT))
    found = subprocess.run(["xdotool", "search", "--sync", "--name", f"^{re.escape(title)}$"],
                           check=True, capture_output=True, text=True, timeout=30)
    window = int(found.stdout.split()[0])
    subprocess.run(["xdotool", "windowfocus", "--sync", str(window)], check=True)
    return window


def said_whole(text, phrase):
    return re.search(r"(?<![\w/])" + re.escape(phrase) + r"(?!\w)", text) is not None


def selected_item(application):
    """The name of the item selected in the focused list, asked of the accessibility bus, and
    whether it is the list's first or last item, where a key can take the selection no
    further; (None, False) when none is selected."""
    import pyatspi

    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != application:
            continue
        found = pyatspi.findDescendant(
            app, lambda o: o.getRole() == pyatspi.ROLE_LIST and o.getState().contains(
                pyatspi.STATE_FOCUSED))
        children = list(found or [])
        # Qt 6.4 offers no selection interface on its lists: the item says it is selected.
        for index, child in enumerate(children):
            if child is not None and child.getState().contains(pyatspi.STATE_SELECTED):
                return child.name, index in (0, len(children) - 1)
    return None, False


def events_in(path, application, start, end):
    """The application's events between two moments, by type."""
    counts = collections.Counter()
    with open(path) as events:
        for line in events:
            fields = line.split()
            if len(fields) == 4 and fields[1] == application and \
                    start <= float(fields[0]) <= end:
                kind = fields[2]
                counts[kind + (f"={fields[3]}" if "state-changed" in kind else "")] += 1
    return counts


class Move:
    """A way of moving through a list: its list, the keys pressed before it (not timed), and
    either a key held for `presses` moves (its press and the repeats) or separate `keys`."""

    def __init__(self, what, list_name, before, key=None, presses=KEYS, keys=()):
        self.what, self.list_name, self.before = what, list_name, before
        self.key, self.presses, self.keys = key, presses, keys


HELD_DOWN = Move("date list, Down held", DATE_LIST, [], "Down")
SEPARATE_DOWNS = Move(f"date list, {KEYS} separate Downs {SEPARATE_MS} ms apart", DATE_LIST,
                      [], keys=["Down"] * KEYS)
# The other ways of moving through a list, at the quickest rate.
OTHER_MOVES = [
    Move("date list, Up held", DATE_LIST, ["End"], "Up"),
    Move("date list, PageDown held", DATE_LIST, [], "Next"),
    Move("date list, End held", DATE_LIST, [], "End"),
    SEPARATE_DOWNS,
    Move(f"date list, type-ahead 25, {SEPARATE_MS} ms apart", DATE_LIST, [], keys=["2", "5"]),
    Move("month list, Down held", MONTH_LIST, [], "Down", 11),
    Move("month list, Up held", MONTH_LIST, ["End"], "Up", 11),
    Move("month list, PageDown held", MONTH_LIST, [], "Next"),
    Move("month list, End held", MONTH_LIST, [], "End"),
    Move(f"month list, type-ahead jul, {SEPARATE_MS} ms apart", MONTH_LIST, [],
         keys=["j", "u", "l"]),
]


class Run:
    """One run's figures: the lag in seconds (None when Orca never said the item after the
    key stopped, or said it only before when the selection could still have moved), the item,
    the presses the window had and the intervals of the repeats in ms, and, when a listener
    wrote them down, the events by type."""

    def __init__(self):
        self.lag, self.item, self.presses, self.intervals, self.events = None, None, 0, [], None
        self.early = False  # said only before the release, the selection not at an end
        # What Orca said between the first phrase, the move of the key's press, and its last
        # saying of the item: the items the selection passed that it was told of.
        self.between = 0


def one_run(kind, program, move, phrases, work, events_path=None):
    """Starts the program, goes to the move's list and makes the move; returns its Run. The
    lag runs from the key's release to Orca's last phrase of the item the selection stopped on;
    of separate presses, from the last one."""
    started = []
    try:
        title = "Plain lists" if kind == "plain" else "Brisklane's Wendrake"
        application = os.path.basename(program)
        window = start_program(program, title, started, work)
        mark = phrases.mark()
        phrases.wait(lambda: any(MONTH_LIST in t for t in phrases.texts_since(mark)), 15)
        phrases.wait_quiet(1.0, 10)
        for key in (["Tab"] if move.list_name == DATE_LIST else []) + move.before:
            mark = phrases.mark()
            subprocess.run(["xdotool", "key", key], check=True)
            phrases.wait(lambda: phrases.texts_since(mark), 15)
            phrases.wait_quiet(1.0, 10)
        run = Run()
        mark = phrases.mark()
        first_key = time.monotonic()
        if move.key:
            hold = held_keys.hold_for_repeats(window, move.key, move.presses - 1, 10)
            if hold is None:
                raise SystemExit(f"{kind}: the repeats of {move.key} stopped coming")
            run.presses = hold.presses
            run.intervals = [later - earlier for earlier, later in
                             zip(hold.pressed[1:], hold.pressed[2:])]
            first_key, last_key = held_keys.monotonic(hold.pressed[0]), \
                held_keys.clock_checked(hold)
        else:
            subprocess.run(["xdotool", "key", "--delay", str(SEPARATE_MS), *move.keys],
                           check=True)
            # xdotool waits its delay after every key, the last one too.
            last_key = time.monotonic() - SEPARATE_MS / 1000
            run.presses = len(move.keys)
        time.sleep(0.2)  # the program has the last key, as a rule; asked again below
        run.item, _ = selected_item(application)
        # Orca may work through its backlog silently for a long time: wait for the item, then
        # ask again, long after the key, in case the program had not had it all.
        for _ in range(2):
            phrases.wait(lambda: any(run.item and said_whole(t, run.item)
                                     for t in phrases.texts_since(mark)), LONGEST_LAG)
            phrases.wait_quiet(1.0, LONGEST_LAG)
            asked, at_end = selected_item(application)
            if asked == run.item:
                break
            run.item = asked
        said = phrases.since(mark)
        with open(os.path.join(work, "runs.txt"), "a") as record:
            record.write(f"{kind} {move.what}, keys {first_key:.3f}-{last_key:.3f}, "
                         f"{run.presses} presses, stopped on {run.item}: "
                         + " | ".join(f"{t:.3f} {text}" for t, text in said) + "\n")
        spoken = [moment for moment, text in said if run.item and said_whole(text, run.item)]
        # Said before the key stopped: no lag where the selection could go no further (or
        # of separate presses, where the keys that followed moved nothing).
        if spoken and (spoken[-1] >= last_key or at_end or not move.key):
            run.lag = max(spoken[-1] - last_key, 0.0)
        run.early = bool(spoken) and run.lag is None
        if spoken:
            run.between = max(sum(moment < spoken[-1] for moment, _ in said) - 1, 0)
        if events_path:
            run.events = events_in(events_path, application, first_key, last_key + 3.0)
        return run
    finally:
        for process in reversed(started):
            process.terminate()
            process.wait(10)


def median_text(runs):
    lags = [run.lag for run in runs]
    shown = ", ".join(lag_text(run) for run in runs)
    if any(run.between for run in runs):
        shown += "; items between: " + ", ".join(str(run.between) for run in runs)
    if all(lag is None for lag in lags):
        return f"never ({shown})"
    return f"{statistics.median(math.inf if lag is None else lag for lag in lags):.2f} s ({shown})"


def lag_text(run, unit=""):
    if run.lag is None:
        return "only before the release" if run.early else "never"
    return f"{run.lag:.2f}{unit}"


def presses_text(runs):
    """The presses the windows had in these runs, as a range."""
    presses = sorted({run.presses for run in runs})
    return str(presses[0]) if len(presses) == 1 else f"{presses[0]}-{presses[-1]}"


def set_repeat(rate):
    subprocess.run(["xset", "r", "rate", str(REPEAT_DELAY_MS), str(rate)], check=True)


def main():
    if sys.argv[1] == "--listen":
        listen(sys.argv[2])
        return
    orca_speech.run_alone()
    runs, rates, debug_file, other_moves = 3, RATES, None, False
    arguments = sys.argv[1:]
    while arguments[0].startswith("--"):
        option, value, *arguments = arguments
        if option == "--runs":
            runs = int(value)
        elif option == "--rates":
            rates = tuple(int(rate) for rate in value.split(","))
        elif option == "--debug-file":  # for diagnosis: it slows Orca down several times
            debug_file = os.path.abspath(value)
        elif option == "--other-moves":  # also Up, PageDown, End and type-ahead, quickest
            other_moves = value == "yes"
    # NAME=PROGRAM each; the one named plain is the plain list window.
    programs = dict(argument.split("=", 1) for argument in arguments)
    work = os.environ.get("ORCA_LAG_WORK") or tempfile.mkdtemp(dir=os.environ.get("SESSION_DIR"))
    os.makedirs(work, exist_ok=True)
    os.environ["HOME"] = work
    os.environ.pop("XDG_DATA_HOME", None)
    started = []
    phrases = None
    try:
        phrases = orca_speech.start_orca(work, started, debug_file)
        figures = collections.defaultdict(list)

        def measure(rate, move, run_number):
            set_repeat(rate)
            for name, program in programs.items():
                run = one_run(name, program, move, phrases, work)
                figures[(name, rate, move.what)].append(run)
                shown = lag_text(run, " s")
                pace = f", rate {rate}/s" if move.key else ""
                print(f"{name:9} {move.what}{pace}, run {run_number + 1}: {run.presses} "
                      f"presses, stopped on {run.item}, said {shown} after the key stopped, "
                      f"{run.between} items said between",
                      flush=True)

        for rate in rates:
            for run_number in range(runs):
                measure(rate, HELD_DOWN, run_number)
        for run_number in range(runs if other_moves else 0):
            for move in OTHER_MOVES:
                measure(rates[0], move, run_number)
        events_path = os.path.join(work, "events.txt")
        listener = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--listen",
                                     events_path])
        started.append(listener)
        while not os.path.exists(events_path) or os.path.getsize(events_path) == 0:
            time.sleep(0.05)
        counted = {}
        for rate, move in [(rate, HELD_DOWN) for rate in rates] + [(rates[0], SEPARATE_DOWNS)]:
            set_repeat(rate)
            for name, program in programs.items():
                counted[(name, rate, move.what)] = one_run(name, program, move, phrases, work,
                                                           events_path)
        print()
        print(f"| Orca's lag after the key stopped: median (the {runs} runs) | "
              + " | ".join(programs) + " |")
        print("|---|" + "---|" * len(programs))

        def row(label, rate, move):
            found = [figures[(name, rate, move.what)] for name in programs]
            pressed = presses_text([run for runs_of in found for run in runs_of])
            print(f"| {label} ({pressed} presses) | "
                  + " | ".join(median_text(runs_of) for runs_of in found) + " |")

        for rate in rates:
            intervals = [interval for name in programs
                         for run in figures[(name, rate, HELD_DOWN.what)]
                         for interval in run.intervals]
            row(f"{HELD_DOWN.what}, rate {rate}/s, repeats {statistics.median(intervals):.0f} "
                "ms apart", rate, HELD_DOWN)
        for move in OTHER_MOVES if other_moves else []:
            row(move.what + (f", rate {rates[0]}/s" if move.key else ""), rates[0], move)
        for rate, move in [(rate, HELD_DOWN) for rate in rates] + [(rates[0], SEPARATE_DOWNS)]:
            each = "repeat" if move.key else "press"
            label = f"{move.what}, rate {rate}/s" if move.key else move.what
            print(f"| accessibility events per {each}, {label} | " + " | ".join(
                f"{events_per(counted[(name, rate, move.what)], move):.1f}" for name in programs)
                + " |")
        print()
        for (name, rate, what), run in counted.items():
            detail = ", ".join(f"{kind} {count}" for kind, count in
                               sorted(run.events.items(), key=lambda pair: -pair[1]))
            print(f"events, {name}, {what}, rate {rate}/s, {run.presses} presses: {detail}")
    finally:
        if phrases:
            phrases.stop()
        for process in reversed(started):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()


def events_per(run, move):
    """All the events of a held key over its repeats, or of separate presses over them."""
    return sum(run.events.values()) / (max(run.presses - 1, 1) if move.key else run.presses)


main()
