#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""Keys typed ahead while a dialog opens or closes, Wendrake beside a plain Qt window, under
the window manager of the session: at 0, 10, 30 and 50 ms per key, from the year box,
(a) "1800", Enter (the year refusal opens), Enter (it closes), "1999", Enter: does the
answer come, and is any window left open; (b) Alt+H and Enter: which windows open.
Usage (under tests/harness/with-session --wm WM, with PYTHONPATH=tests/drivers):
    type_ahead.py WENDRAKE PLAIN [RUNS]"""

import subprocess
import sys
import time

from wendrake_drivers.program_windows import (MAIN_TITLE, Session, find_window, press, wmctrl,
                                              xdotool)

BLUE = (0, 0, 255)
DELAYS = (0, 10, 30, 50)


def settle(session, program):
    """Waits until the program has handled what it was sent: an X round trip, then two
    queries of the window manager's client list that agree."""
    session.display.sync()
    before, after = None, wmctrl("-l")
    while before != after:
        time.sleep(0.3)
        before, after = after, wmctrl("-l")


def shown(titles):
    return [t for t in titles if find_window(t, timeout=0)]


def tidy(session, main, titles):
    for _ in range(10):
        open_now = [find_window(t, timeout=0) for t in titles]
        open_now = [w for w in open_now if w]
        if not open_now:
            return
        for wid in open_now:
            wmctrl("-i", "-c", hex(wid))
        time.sleep(0.3)
    raise RuntimeError(f"windows left open: {shown(titles)}")


def run(program, title, prepare, runs):
    process = subprocess.Popen([program], stderr=subprocess.DEVNULL)
    try:
        main = find_window(title, timeout=60)
        session = Session()
        time.sleep(0.5)
        results = {}
        dialogs = ["Year Out of Range", "What do I do?", "You forgot something",
                   "Save keystrokss", "Some months have only 30 days",
                   "February is a short month"]
        for delay in DELAYS:
            answered = left_open = 0
            for _ in range(runs):
                prepare(main)
                xdotool("key", "--delay", delay, "1", "8", "0", "0", "Return", "Return",
                        "1", "9", "9", "9", "Return")
                settle(session, process)
                answered += session.answer_colour(main) == BLUE
                left_open += bool(shown(dialogs))
                tidy(session, main, dialogs)
            opened = []
            for _ in range(runs):
                prepare(main)
                xdotool("key", "--delay", delay, "alt+h", "Return")
                settle(session, process)
                opened.append("+".join(shown(dialogs)) or "none")
                tidy(session, main, dialogs)
            results[delay] = (answered, left_open, sorted(set(opened)))
        return results
    finally:
        process.kill()
        process.wait()


def main():
    wendrake, plain = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5

    def prepare_wendrake(main):
        # 4 May 1999 answered (teal), then 3 May selected and the year box emptied.
        press(main)
        x, y, _, _ = Session().client_rect(main)
        xdotool("mousemove", x + 158, y + 100, "click", 1)
        press(main, "Home", *["Down"] * 4, "Tab", "Home", *["Down"] * 3, "Tab", "ctrl+a",
              "1", "9", "9", "9", "Return", "shift+Tab", "Up", "Tab", "ctrl+a", "BackSpace")

    def prepare_plain(main):
        press(main, "ctrl+a", "BackSpace")

    for name, program, title, prepare in (
            ("wendrake", wendrake, MAIN_TITLE, prepare_wendrake),
            ("plain", plain, "Plain type-ahead", prepare_plain)):
        results = run(program, title, prepare, runs)
        for delay, (answered, left_open, opened) in results.items():
            print(f"{name:9} {delay:3} ms/key: 1800 Enter Enter 1999 Enter answered "
                  f"{answered}/{runs}, a window left open {left_open}/{runs}; "
                  f"Alt+H Enter opened {', '.join(opened)}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
