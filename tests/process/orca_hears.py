"""Judges the real program by what the screen reader Orca says while a keyboard user works
it: an X server, the accessibility bus and Orca come up on the session bus this runs on,
then the program; xdotool plays each step of the table below and the step passes when Orca
says each of its phrases, in order, before the step's time is up.

Usage (on a private session bus): orca_hears.py PROGRAM WORK_FOLDER
"""

import json
import os
import pty
import re
import subprocess
import sys
import threading
import time

PROGRAM, WORK = sys.argv[1], sys.argv[2]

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


def keys(*names):
    return ("key", names)


def typed(text):
    return ("type", text)


def program_started():
    return ("start", None)


def heard(phrase):
    """Waits until Orca says the phrase before the next input event."""
    return ("heard", phrase)


# Each step: what the user does, the input events, the phrases Orca must say meanwhile and,
# optionally, phrases it must not say.
STEPS = [
    ("the program starts, its main window gets the keyboard", [program_started()],
     ["Brisklane's Wendrake frame", "Select a Month", "List with 12 items"]),
    ("OK (Enter) with nothing chosen", [keys("Return")],
     ["You forgot something dialog", MISSING_INPUT, "OK push button"]),
    ("Enter closes the dialog", [keys("Return")], ["Select a Month"]),
    ("first Down in the month list", [keys("Down")], ["January"]),
    ("second Down", [keys("Down")], ["February"]),
    ("Tab to the date list", [keys("Tab")], ["Select a Date", "List with 31 items"]),
    ("first Down in the date list", [keys("Down")], ["1"]),
    ("28 more Downs, each day as the selection moves",
     [event for day in range(2, 30) for event in (keys("Down"), heard(str(day)))], ["29"]),
    ("Tab to the year box", [keys("Tab")], [YEAR_BOX]),
    ("year 2000, Enter", [typed("2000"), keys("Return")], [TUESDAY]),
    ("Enter again: the same answer", [keys("Return")], [TUESDAY]),
    ("Tab to OK", [keys("Tab")], ["OK push button"]),
    ("Tab to Close", [keys("Tab")], ["Close push button"]),
    ("Tab to Help", [keys("Tab")], ["Help push button"]),
    ("back to the year box", [keys("shift+Tab", "shift+Tab", "shift+Tab")], [YEAR_BOX]),
    ("year 1800, Enter", [keys("ctrl+a"), typed("1800"), keys("Return")],
     ["Year Out of Range dialog", OUT_OF_RANGE]),
    # The answer the window still shows answers no new date: not read again.
    ("Enter closes the dialog", [keys("Return")], [YEAR_BOX], [TUESDAY]),
    ("year 2001 with 29 February, Enter", [keys("ctrl+a"), typed("2001"), keys("Return")],
     ["February is a short month dialog", FEBRUARY]),
    ("Enter closes the dialog", [keys("Return")], [YEAR_BOX], [TUESDAY]),
    ("back to the date list", [keys("shift+Tab")], ["Select a Date"]),
    ("Down, Down: day 31", [keys("Down", "Down")], ["31"]),
    ("back to the month list", [keys("shift+Tab")], ["Select a Month"]),
    ("Down, Down: April", [keys("Down", "Down")], ["April"]),
    ("Enter in the month list", [keys("Return")],
     ["Some months have only 30 days dialog", THIRTY_DAYS]),
    ("Enter closes the dialog", [keys("Return")], ["Select a Month"], [TUESDAY]),
    ("year abc, Enter", [keys("Tab", "Tab", "ctrl+a"), typed("abc"), keys("Return")],
     ["Save keystrokss dialog", NOT_A_NUMBER]),
    ("Enter closes the dialog", [keys("Return")], [YEAR_BOX]),
    ("Alt+H opens the help window", [keys("alt+h")], ["What do I do? dialog", HELP]),
    ("Enter closes it", [keys("Return")], [YEAR_BOX]),
    ("Help, About Wendrake", [keys("alt+e"), keys("a")],
     ["About Wendrake dialog", "Wendrake Version 1.0", "OK push button"]),
    ("Enter closes the about box", [keys("Return")], [YEAR_BOX]),
]

STEP_SECONDS = 10
QUIET_SECONDS = 0.4  # Orca has finished with a step when its log stays still this long
QUIET_AT_MOST = 5
# "SPEECH OUTPUT: 'text'" and the voice, a dict; key echo has a space before the dict.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?(?:\{.*\})?$", re.DOTALL)
CONTINUED = " " * 18  # how Orca indents the further lines of a multi-line entry


class OrcaLog:
    """Orca's debug output, line by line as it is written."""

    def __init__(self, fd, copy_path):
        self.lines = []
        self.changed = threading.Condition()
        self._fd = fd
        self._copy = open(copy_path, "wb")
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                data = os.read(self._fd, 65536)
            except OSError:  # Orca has gone
                data = b""
            if not data:
                return
            self._copy.write(data)
            self._copy.flush()
            *complete, pending = (pending + data).split(b"\n")
            with self.changed:
                for line in complete:
                    self._add(line.decode("utf-8", "replace").rstrip("\r"))
                self.changed.notify_all()

    def _add(self, line):
        if line.startswith(CONTINUED) and self.lines:
            self.lines[-1] += "\n" + line[len(CONTINUED):]
        else:
            self.lines.append(line)

    def mark(self):
        with self.changed:
            return len(self.lines)

    def spoken_since(self, mark):
        with self.changed:
            found = (SPEECH.search(line) for line in self.lines[mark:])
            return [match.group(1) for match in found if match]

    def wait(self, condition, seconds):
        deadline = time.monotonic() + seconds
        with self.changed:
            while not condition():
                left = deadline - time.monotonic()
                if left <= 0:
                    return False
                self.changed.wait(left)
            return True

    def wait_quiet(self):
        deadline = time.monotonic() + QUIET_AT_MOST
        while time.monotonic() < deadline:
            count = self.mark()
            time.sleep(QUIET_SECONDS)
            if self.mark() == count:
                return


def normalised(text):
    return " ".join(text.split())


def heard_in_order(spoken, phrases):
    """Whether the phrases occur in the speech in order, each as whole words."""
    said = normalised(" ".join(spoken))
    position = 0
    for phrase in phrases:
        match = re.compile(r"(?<![\w/])" + re.escape(normalised(phrase)) + r"(?!\w)").search(
            said, position)
        if not match:
            return False
        position = match.end()
    return True


def start_x_server(started):
    # Xvfb picks a free display itself and says which.
    read_end, write_end = os.pipe()
    started.append(subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                     "1024x768x24", "-nolisten", "tcp"],
                                    pass_fds=(write_end,), stderr=subprocess.DEVNULL))
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            sys.exit("Xvfb did not start")
        number += chunk
    os.close(read_end)
    os.environ["DISPLAY"] = ":" + number.decode().strip()


def bus_name_owned(name):
    reply = subprocess.run(["dbus-send", "--session", "--print-reply",
                            "--dest=org.freedesktop.DBus", "/", "org.freedesktop.DBus.NameHasOwner",
                            f"string:{name}"], capture_output=True, text=True)
    return "boolean true" in reply.stdout


def start_accessibility_bus(started):
    started.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher",
                                     "--launch-immediately"]))
    deadline = time.monotonic() + 10
    while not bus_name_owned("org.a11y.Bus"):
        if time.monotonic() > deadline:
            sys.exit("the accessibility bus did not start")
        time.sleep(0.05)


def start_orca(started):
    # Orca's debug file is block-buffered unless it is a terminal: written to a pseudo-
    # terminal, each line arrives as Orca writes it, and the steps can wait on it.
    controller, terminal = pty.openpty()
    started.append(subprocess.Popen(["orca", "--replace", "--debug-file=/dev/stdout"],
                                    stdin=subprocess.DEVNULL, stdout=terminal, stderr=terminal))
    os.close(terminal)
    log = OrcaLog(controller, os.path.join(WORK, "orca-debug.log"))
    if not log.wait(lambda: "Screen reader on." in log.spoken_since(0), 30):
        sys.exit("Orca did not start")
    return log


def start_program(started):
    # No switch for Qt's accessibility: it must notice the screen reader by itself.
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY",
                                   "QT_QPA_PLATFORM")}
    with open(os.path.join(WORK, "program.log"), "wb") as output:
        started.append(subprocess.Popen([PROGRAM], env=environment, stdout=output,
                                        stderr=subprocess.STDOUT))
    found = subprocess.run(["xdotool", "search", "--sync", "--name", "^Brisklane's Wendrake$"],
                           check=True, capture_output=True, text=True, timeout=30)
    # No window manager: the test gives the main window the keyboard.
    subprocess.run(["xdotool", "windowfocus", "--sync", found.stdout.split()[0]], check=True)


def play(log, events, started):
    """Plays the input events; False when Orca misses a phrase it should say between them."""
    mark = log.mark()
    for kind, what in events:
        if kind == "start":
            start_program(started)
        elif kind == "key":
            subprocess.run(["xdotool", "key", "--delay", "100", *what], check=True)
        elif kind == "type":
            subprocess.run(["xdotool", "type", "--delay", "100", what], check=True)
        elif not log.wait(lambda: heard_in_order(log.spoken_since(mark), [what]), STEP_SECONDS):
            return False
        else:
            mark = log.mark()
    return True


def run_step(log, started, what, events, phrases, unwanted=()):
    mark = log.mark()
    passed = play(log, events, started) and log.wait(
        lambda: heard_in_order(log.spoken_since(mark), phrases), STEP_SECONDS)
    log.wait_quiet()
    spoken = log.spoken_since(mark)
    said_unwanted = [phrase for phrase in unwanted if heard_in_order(spoken, [phrase])]
    passed = passed and not said_unwanted
    print(("ok    " if passed else "FAIL  ") + what)
    print("      heard: " + " | ".join(s for s in spoken if not s.endswith(" ")))  # less key echo
    if not passed:
        print("      wanted: " + " | ".join(phrases))
    if said_unwanted:
        print("      unwanted: " + " | ".join(said_unwanted))
    return passed


def stop(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def main():
    began = time.monotonic()
    started = []  # the processes, to be stopped in the reverse order
    try:
        start_x_server(started)
        start_accessibility_bus(started)
        log = start_orca(started)
        failures = sum(not run_step(log, started, *step) for step in STEPS)
    finally:
        for process in reversed(started):
            stop(process)
    print(f"{failures} of {len(STEPS)} steps failed in {time.monotonic() - began:.0f} s; "
          f"Orca's log: {os.path.join(WORK, 'orca-debug.log')}")
    sys.exit(1 if failures else 0)


main()
