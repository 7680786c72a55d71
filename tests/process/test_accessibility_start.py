# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""The real program started as a screen reader's user meets it on a busy machine: Qt's
accessibility comes on only once the accessibility bus's launcher has said where the bus is,
and that answer can come after the main window has taken the keyboard. The launcher is held
stopped from before the program starts until the program has read what the X server had for
it up to its window's focus (its answer to a _NET_WM_PING); once the launcher answers, a
screen reader must hear where the focus is, on the month list, as it does when the answer
comes first.

Run under tests/harness/with-session --wm openbox --atspi:
    pytest test_accessibility_start.py --program PROGRAM"""

import os
import re
import signal
import subprocess

from wendrake_drivers.program_windows import MAIN_TITLE, NeverCame, find_window, wait_for
from wendrake_drivers.x11_desktop import X11Program


def bus_launcher():
    """The process that owns the accessibility bus's name on the session bus."""
    reply = subprocess.run(
        ["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
         "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.GetConnectionUnixProcessID",
         "org.a11y.Bus"], check=True, capture_output=True, text=True).stdout
    return int(re.search(r"uint32 (\d+)", reply).group(1))  # "(uint32 PID,)"


def test_focus_told_when_accessibility_comes_on_after_the_window_took_the_keyboard(request):
    launcher = bus_launcher()

    def window_took_the_keyboard(process):
        try:
            window = find_window(MAIN_TITLE)
            if window is None or not wait_for("focus", window):
                raise NeverCame("the main window never took the keyboard")
            if not wait_for("answered", window):
                raise NeverCame("the program never read that its window has the keyboard")
        finally:
            os.kill(launcher, signal.SIGCONT)

    os.kill(launcher, signal.SIGSTOP)
    try:
        # It waits for the focus on the month list in the active main window.
        program = X11Program([request.config.getoption("--program")],
                             started=window_took_the_keyboard)
    finally:
        os.kill(launcher, signal.SIGCONT)
    program.end()
