# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""What a held key makes a list tell screen readers: Down held through the date list, from 1 to
the end and on, repeated by the X server at a rate of its own, then Home, again and again;
each hold is counted as told right when the list told the item the key's press moved to, the
item at the end and Home's 1, and nothing else. Each NAME=PROGRAM is one column, in turns.
No screen reader: an AT-SPI listener takes the list items' focus events.

Run in a private session with the accessibility bus, as bench/run.sh does:
    tests/harness/with-session --x11 --atspi -- /usr/bin/python3 bench/held_key_told.py \\
        [--rate 33] [--holds 60] NAME=PROGRAM...
Needs Debian's x11-xserver-utils (xset) and xdotool.
"""

import argparse
import os
import select
import subprocess
import sys

LISTENER = """
import pyatspi, sys
def heard(event):
    if event.detail1:
        print(event.source.name, flush=True)
pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused")
print("listening", flush=True)
pyatspi.Registry.start()
"""
WANTED = ["2", "31", "1"]
WAIT = 30  # seconds without a word from the list: what was waited for never comes


class Told:
    """The names of the items told as focused, as the listener reads them."""

    def __init__(self):
        self.listener = subprocess.Popen([sys.executable, "-c", LISTENER],
                                         stdout=subprocess.PIPE, text=True)
        self.until("listening")

    def until(self, name):
        """The names told until `name`, that one too, or with "(never NAME)" at the end when
        nothing more is told for WAIT seconds."""
        names = []
        while True:
            ready, _, _ = select.select([self.listener.stdout], [], [], WAIT)
            if not ready:
                return names + [f"(never {name})"]
            names.append(self.listener.stdout.readline().strip())
            if names[-1] == name:
                return names

    def end(self):
        self.listener.terminate()
        self.listener.wait()


def holds_told_wrong(program, holds, told):
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "^Brisklane's Wendrake$"],
                                capture_output=True, text=True, check=True,
                                timeout=WAIT).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        told.until("Select a Date")
        subprocess.run(["xdotool", "key", "Home"], check=True)
        told.until("1")
        wrong = []
        for _ in range(holds):
            subprocess.run(["xdotool", "keydown", "Down"], check=True)
            told_now = told.until("31")
            subprocess.run(["xdotool", "keyup", "Down"], check=True)
            subprocess.run(["xdotool", "key", "Home"], check=True)
            told_now += told.until("1")
            if told_now != WANTED:
                wrong.append(told_now)
        return wrong
    finally:
        process.terminate()
        process.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rate", default="33", help="the X server's repeats a second")
    parser.add_argument("--holds", type=int, default=60)
    parser.add_argument("programs", nargs="+", metavar="NAME=PROGRAM")
    options = parser.parse_args()
    subprocess.run(["xset", "r", "rate", "250", options.rate], check=True)
    told = Told()
    try:
        for column in options.programs:
            name, program = column.split("=", 1)
            wrong = holds_told_wrong(program, options.holds, told)
            print(f"{name}: {len(wrong)} of {options.holds} holds at {options.rate} repeats a "
                  f"second told more than {' '.join(WANTED)}; the first: {wrong[:3]}")
    finally:
        told.end()


if __name__ == "__main__":
    main()
