# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""The screen reader Orca as a user runs it, with each phrase it speaks written down with its
time: Orca loads a customization file from its data folder at start, and the one written here
wraps the function every phrase passes through and writes the phrase into a named pipe, which
a thread here reads as it comes and copies into a file. Orca's own debug output stays off,
since it slows Orca down several times over.

The times are CLOCK_MONOTONIC, the clock of time.monotonic() here, so they compare with the
moment a key was sent.
"""

import os
import re
import signal
import subprocess
import sys
import threading
import time

CUSTOMIZATION = '''\
import time
import orca.speech

_phrases = open({path!r}, "w", buffering=1, encoding="utf-8")
_speak = orca.speech._speak


def _speak_and_write_down(text, acss, interrupt):
    _phrases.write("%.6f %s\\n" % (time.monotonic(), text.replace("\\n", " ")))
    return _speak(text, acss, interrupt)


orca.speech._speak = _speak_and_write_down
'''


def major_version():
    """The major version of the Orca on PATH, from its own --version line."""
    said = subprocess.run(["orca", "--version"], check=True, capture_output=True, text=True,
                          stdin=subprocess.DEVNULL).stdout
    found = re.search(r"\b(\d+)\.\d+", said)
    if not found:
        raise SystemExit(f"orca --version gave no version: {said!r}")
    return int(found.group(1))


def run_alone():
    """Runs this program again in a process namespace of its own, unless it is in one. Orca
    runs once per user: it refuses to start beside another Orca of the same user, and its
    --replace ends that one. Here it sees no other Orca, and no other Orca sees it. Without
    root, a user namespace maps the user to itself."""
    if os.environ.get("WENDRAKE_ORCA_ALONE") == "yes":
        # The first process of a namespace ignores the signals it has no handler for: ended
        # by the session, it ends what it started.
        for ending in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(ending, lambda number, _: sys.exit(128 + number))
        return
    os.environ["WENDRAKE_ORCA_ALONE"] = "yes"
    user = [] if os.getuid() == 0 else ["--user", f"--map-user={os.getuid()}",
                                        f"--map-group={os.getgid()}"]
    os.execvp("unshare", ["unshare", *user, "--pid", "--fork", "--mount-proc", "--kill-child",
                          sys.executable, *sys.argv])


class Phrases:
    """What Orca has said so far, as (time, text) pairs, read from the named pipe as Orca
    writes into it, and copied into the file `record`."""

    def __init__(self, pipe, record):
        self.said = []
        self.changed = threading.Condition()
        # Opened for writing too, which Linux allows: no open waits for the other end, and the
        # pipe never reads as ended, even while no Orca holds it open.
        self._pipe = os.open(pipe, os.O_RDWR)
        self._record = open(record, "wb", buffering=0)
        self._running = True
        threading.Thread(target=self._follow, daemon=True).start()

    def _follow(self):
        pending = b""
        while self._running:
            data = os.read(self._pipe, 65536)  # waits for what Orca writes
            self._record.write(data)
            *complete, pending = (pending + data).split(b"\n")
            with self.changed:
                for line in complete:
                    moment, _, text = line.decode("utf-8", errors="replace").partition(" ")
                    self.said.append((float(moment), text))
                self.changed.notify_all()

    def stop(self):
        self._running = False

    def mark(self):
        with self.changed:
            return len(self.said)

    def since(self, mark):
        with self.changed:
            return list(self.said[mark:])

    def texts_since(self, mark):
        return [text for _, text in self.since(mark)]

    def wait(self, condition, seconds):
        deadline = time.monotonic() + seconds
        with self.changed:
            while not condition():
                left = deadline - time.monotonic()
                if left <= 0:
                    return False
                self.changed.wait(left)
            return True

    def wait_quiet(self, quiet, at_most):
        """Waits until Orca has said nothing for `quiet` seconds, `at_most` seconds long: woken
        by each phrase, or once the quiet it waits for has passed since the last one."""
        deadline = time.monotonic() + at_most
        with self.changed:
            while True:
                now = time.monotonic()
                quiet_from = (self.said[-1][0] if self.said else 0.0) + quiet
                if now >= quiet_from:
                    return True
                if now >= deadline:
                    return False
                self.changed.wait(min(quiet_from, deadline) - now)


def start_orca(work, started, debug_file=None):
    """Starts Orca with its settings in `work` (HOME must point there); returns its Phrases.
    With `debug_file`, Orca also writes its full debug output there: for diagnosis only."""
    data_home = os.environ.get("XDG_DATA_HOME") or os.path.join(os.environ["HOME"], ".local",
                                                                "share")
    orca_folder = os.path.join(data_home, "orca")
    os.makedirs(orca_folder, exist_ok=True)
    pipe = os.path.join(work, "orca-phrases.pipe")
    if os.path.lexists(pipe):
        os.remove(pipe)
    os.mkfifo(pipe, 0o600)
    phrases = Phrases(pipe, os.path.join(work, "orca-phrases.txt"))
    with open(os.path.join(orca_folder, "orca-customizations.py"), "w") as customization:
        customization.write(CUSTOMIZATION.format(path=pipe))
    command = ["orca"]
    if debug_file:
        command.append("--debug-file=" + debug_file)
    with open(os.path.join(work, "orca.log"), "wb") as output:
        started.append(subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=output,
                                        stderr=subprocess.STDOUT))
    if not phrases.wait(lambda: "Screen reader on." in phrases.texts_since(0), 30):
        raise SystemExit("Orca did not start")
    return phrases


if __name__ == "__main__":
    # orca_speech.py COMMAND...: the command alone, as the screen reader's check runs.
    run_alone()
    os.execvp(sys.argv[1], sys.argv[1:])
