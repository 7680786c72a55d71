"""How far the screen reader Orca falls behind a held key: Orca's lag after 29 keys at 30, 60
and 150 ms apart, for Wendrake's date list and a plain QListWidget of the same items, in turns,
and the accessibility events each key brings. Orca runs as a user runs it, without its debug
output; its phrases and their times come from tests/process/orca_speech.py.

Run in a private session with the accessibility bus, as bench/run.sh does:
    tests/harness/with-session --x11 --atspi -- /usr/bin/python3 bench/orca_lag.py \
        [--runs 3] [--paces 30,60,150] [--other-moves yes] [--debug-file FILE] \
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

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "process"))
import orca_speech  # noqa: E402

KEYS = 29
PACES_MS = (30, 60, 150)
LONGEST_LAG = 60  # seconds; a longer one counts as never
EVENT_TYPES = ("object:", "focus:", "window:")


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
    # No switch for Qt's accessibility: it notices the screen reader by itself.
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY",
                                   "QT_QPA_PLATFORM")}
    with open(os.path.join(work, "program.log"), "ab") as output:
        process = subprocess.Popen([program], env=environment, stdout=output,
                                   stderr=subprocess.STDOUT)
    started.append(process)
    found = subprocess.run(["xdotool", "search", "--sync", "--name", f"^{re.escape(title)}$"],
                           check=True, capture_output=True, text=True, timeout=30)
    subprocess.run(["xdotool", "windowfocus", "--sync", found.stdout.split()[0]], check=True)
    return process


def said_whole(text, phrase):
    return re.search(r"(?<![\w/])" + re.escape(phrase) + r"(?!\w)", text) is not None


def selected_item(application):
    """The name of the item selected in the focused list, asked of the accessibility bus."""
    import pyatspi

    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != application:
            continue
        found = pyatspi.findDescendant(
            app, lambda o: o.getRole() == pyatspi.ROLE_LIST and o.getState().contains(
                pyatspi.STATE_FOCUSED))
        # Qt 6.4 offers no selection interface on its lists: the item says it is selected.
        for child in found or []:
            if child is not None and child.getState().contains(pyatspi.STATE_SELECTED):
                return child.name
    return None


def events_per_key(path, application, start, end):
    """The application's events between two moments, by type, per key."""
    counts = collections.Counter()
    with open(path) as events:
        for line in events:
            fields = line.split()
            if len(fields) == 4 and fields[1] == application and \
                    start <= float(fields[0]) <= end:
                kind = fields[2]
                counts[kind + (f"={fields[3]}" if "state-changed" in kind else "")] += 1
    return {kind: count / KEYS for kind, count in counts.items()}  # Downs only


# The other ways of moving through a list: its name, the keys that go before (not timed),
# the keys sent at the pace.
OTHER_MOVES = [
    ("date list, Up", "Select a Date", ["End"], ["Up"] * KEYS),
    ("date list, PageDown", "Select a Date", [], ["Next"] * KEYS),
    ("date list, End", "Select a Date", [], ["End"] * KEYS),
    ("date list, type-ahead 25", "Select a Date", [], ["2", "5"]),
    ("month list, Down", "Select a Month", [], ["Down"] * 11),
    ("month list, Up", "Select a Month", ["End"], ["Up"] * 11),
    ("month list, PageDown", "Select a Month", [], ["Next"] * KEYS),
    ("month list, End", "Select a Month", [], ["End"] * KEYS),
    ("month list, type-ahead jul", "Select a Month", [], ["j", "u", "l"]),
]


def one_run(kind, program, pace_ms, phrases, work, events_path=None, list_name="Select a Date",
            before=(), keys=("Down",) * KEYS):
    """Starts the program, goes to the list and sends the keys `pace_ms` apart; returns the
    lag in seconds from the last key to the phrase of the item the selection stopped on (None
    when Orca never says it), the pace the keys were sent at, that item and, when a listener
    writes them down, the events per key."""
    started = []
    try:
        title = "Plain lists" if kind == "plain" else "Brisklane's Wendrake"
        start_program(program, title, started, work)
        mark = phrases.mark()
        phrases.wait(lambda: any("Select a Month" in t for t in phrases.texts_since(mark)), 15)
        phrases.wait_quiet(1.0, 10)
        for key in (["Tab"] if list_name == "Select a Date" else []) + list(before):
            mark = phrases.mark()
            subprocess.run(["xdotool", "key", key], check=True)
            phrases.wait(lambda: phrases.texts_since(mark), 15)
            phrases.wait_quiet(1.0, 10)
        mark = phrases.mark()
        first_key = time.monotonic()
        subprocess.run(["xdotool", "key", "--delay", str(pace_ms), *keys], check=True)
        # xdotool waits its delay after every key, the last one too.
        last_key = time.monotonic() - pace_ms / 1000
        time.sleep(0.2)  # the program has the last key
        item = selected_item(os.path.basename(program))
        # Orca may work through its backlog silently for a long time: wait for the item.
        phrases.wait(lambda: any(item and said_whole(t, item) for t in phrases.texts_since(mark)),
                     LONGEST_LAG)
        phrases.wait_quiet(1.0, LONGEST_LAG)
        said = phrases.since(mark)
        with open(os.path.join(work, "runs.txt"), "a") as record:
            record.write(f"{kind} {pace_ms} ms, keys {first_key:.3f}-{last_key:.3f}, stopped on "
                         f"{item}: " + " | ".join(f"{t:.3f} {text}" for t, text in said) + "\n")
        spoken = [moment for moment, text in said if item and said_whole(text, item)]
        # Said before the last key, when the keys had already reached the item: no lag.
        lag = max(spoken[-1] - last_key, 0.0) if spoken else None
        per_key = None
        if events_path:
            per_key = events_per_key(events_path, os.path.basename(program), first_key,
                                     last_key + 3.0)
        return lag, (last_key - first_key) / max(len(keys) - 1, 1), item, per_key
    finally:
        for process in reversed(started):
            process.terminate()
            process.wait(10)


def median_text(values):
    heard = [v for v in values if v is not None]
    runs = ", ".join("never" if v is None else f"{v:.2f}" for v in values)
    if not heard:
        return f"never ({runs})"
    return f"{statistics.median(v if v is not None else math.inf for v in values):.2f} s ({runs})"


def main():
    if sys.argv[1] == "--listen":
        listen(sys.argv[2])
        return
    orca_speech.run_alone()
    runs, paces, debug_file, other_moves = 3, PACES_MS, None, False
    arguments = sys.argv[1:]
    while arguments[0].startswith("--"):
        option, value, *arguments = arguments
        if option == "--runs":
            runs = int(value)
        elif option == "--paces":
            paces = tuple(int(pace) for pace in value.split(","))
        elif option == "--debug-file":  # for diagnosis: it slows Orca down several times
            debug_file = os.path.abspath(value)
        elif option == "--other-moves":  # also Up, PageDown, End and type-ahead, at 30 ms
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
        lags = collections.defaultdict(list)
        for pace in paces:
            for run in range(runs):
                for name, program in programs.items():
                    lag, interval, item, _ = one_run(name, program, pace, phrases, work)
                    lags[(name, pace)].append(lag)
                    shown = "never" if lag is None else f"{lag:.2f} s"
                    print(f"{name:9} {pace:3} ms (sent {interval * 1000:.0f} ms apart), run "
                          f"{run + 1}: stopped on {item}, said {shown} after the last key",
                          flush=True)
        other = collections.defaultdict(list)
        if other_moves:
            for run in range(runs):
                for what, list_name, before, keys in OTHER_MOVES:
                    for name, program in programs.items():
                        lag, _, item, _ = one_run(name, program, 30, phrases, work, None,
                                                  list_name, before, keys)
                        other[(name, what)].append(lag)
                        shown = "never" if lag is None else f"{lag:.2f} s"
                        print(f"{name:9} {what}, 30 ms, run {run + 1}: stopped on {item}, "
                              f"said {shown} after the last key", flush=True)
        events_path = os.path.join(work, "events.txt")
        listener = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--listen",
                                     events_path])
        started.append(listener)
        while not os.path.exists(events_path) or os.path.getsize(events_path) == 0:
            time.sleep(0.05)
        per_key = {(name, pace): one_run(name, program, pace, phrases, work, events_path)[3]
                   for pace in paces for name, program in programs.items()}
        print()
        print(f"| Orca's lag after {KEYS} Downs: median (the {runs} runs) | "
              + " | ".join(programs) + " |")
        print("|---|" + "---|" * len(programs))
        for pace in paces:
            print(f"| {pace} ms a key | "
                  + " | ".join(median_text(lags[(name, pace)]) for name in programs) + " |")
        for what, _, _, keys in OTHER_MOVES if other_moves else []:
            print(f"| 30 ms a key: {what} ({len(keys)} keys) | "
                  + " | ".join(median_text(other[(name, what)]) for name in programs) + " |")
        for pace in paces:
            print(f"| accessibility events per Down, {pace} ms a key | "
                  + " | ".join(f"{sum(per_key[(name, pace)].values()):.1f}" for name in programs)
                  + " |")
        print()
        for (name, pace), counts in per_key.items():
            detail = ", ".join(f"{kind} {count:.2f}" for kind, count in
                               sorted(counts.items(), key=lambda pair: -pair[1]))
            print(f"events per Down, {name}, {pace} ms: {detail}")
    finally:
        if phrases:
            phrases.stop()
        for process in reversed(started):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()


main()
