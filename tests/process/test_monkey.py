# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""The monkey (monkey.py) on the real program under a real window manager: first each kept
replay of a fault it found (monkey_replays/, one program each), then random actions for the
given time with a probe every few seconds. The program must not crash, hang, go deaf or
print a sanitizer report, and it ends with status 0 when its main window's frame is closed
at the end; a normal exit on the way (Alt+C, Exit, the main window's frame) is started
again.

The seed is --seed's, else MONKEY_SEED's, else the one CTest gives the check (--check-seed);
MONKEY_SEED=random, or no seed at all, draws a fresh one. It is printed.
A failure prints the seed, the state of the windows, the focus and the grabs, the program's
output and the last 100 actions as a replay file, to be kept in monkey_replays/.

Run under tests/harness/with-session --wm WM [--focus-follows-mouse] --atspi:
    pytest test_monkey.py --program PROGRAM --wm WM --seconds 70 [--focus follows-mouse]
        [--seed N] [--replay FILE -k replay]"""

import contextlib
import json
import os
import pathlib
import random
import secrets
import time

import pytest

from wendrake_drivers.monkey import Clipboard, Monkey, sanitizer_reports
from wendrake_drivers.program_windows import wmctrl

# The replays start programs of their own, and the checks after the random run read what it
# left, also after it failed.
CASES_STAND_ALONE = True
PROBE_EVERY = 5.0
REPLAYS = sorted((pathlib.Path(__file__).parent / "monkey_replays").glob("*.json"))


def tell(request, line):
    """A line in pytest's own output, passed or failed."""
    request.config.pluginmanager.get_plugin("terminalreporter").write_line(line)


@pytest.fixture(scope="module")
def seed(request):
    option = request.config.getoption
    chosen = option("--seed")
    if chosen is None:
        from_environment = os.environ.get("MONKEY_SEED")
        chosen = (secrets.randbelow(1 << 31) if from_environment == "random" else
                  int(from_environment) if from_environment else option("--check-seed"))
    if chosen is None:
        chosen = secrets.randbelow(1 << 31)
    tell(request, f"monkey: seed {chosen} (MONKEY_SEED={chosen} replays this run)")
    return chosen


@pytest.fixture(scope="module")
def clipboard(tmp_path_factory):
    held = Clipboard(str(tmp_path_factory.mktemp("clipboard")))
    yield held
    held.end()


@pytest.fixture(scope="module")
def log_path(tmp_path_factory):
    return str(tmp_path_factory.mktemp("monkey") / "program.log")


class Told:
    """On a failure, prints what replays it, the state it leaves and the program's output
    since the failure before."""

    def __init__(self, request, log_path):
        self.request = request
        self.log_path = log_path
        self.told_up_to = 0

    @contextlib.contextmanager
    def failures_of(self, monkey, what):
        try:
            yield
        except Exception:
            option = self.request.config.getoption
            print(f"monkey: FAILED in {what} under {option('--wm')} ({option('--focus')}): "
                  f"{monkey.actions} actions, {monkey.probes} probes, {monkey.restarts} starts "
                  f"after a normal exit\n  {monkey.describe()}")
            print("monkey: the last actions, as a replay file for tests/process/"
                  f"monkey_replays/:\n{monkey.replay_record()}")
            with open(self.log_path, "rb") as output:
                output.seek(self.told_up_to)
                print(output.read()[-20000:].decode(errors="replace"))
                self.told_up_to = output.tell()
            raise


@pytest.fixture(scope="module")
def told(request, log_path):
    return Told(request, log_path)


def pytest_generate_tests(metafunc):
    if "replay" in metafunc.fixturenames:
        chosen = metafunc.config.getoption("--replay")
        replays = [pathlib.Path(path) for path in chosen] if chosen else REPLAYS
        metafunc.parametrize("replay", replays, ids=[path.stem for path in replays])


def test_a_replay_of_a_fault_found_then_answers(request, replay, clipboard, log_path, told):
    option = request.config.getoption
    monkey = Monkey(option("--program"), option("--wm"), log_path, clipboard)
    try:
        with told.failures_of(monkey, replay.name):
            monkey.start()
            # Each action once the one before has had its effect, so that each finds the
            # window it names as the run that found the fault did.
            for record in json.loads(replay.read_text())["actions"]:
                if not monkey.settled():
                    monkey.app.process.wait(timeout=60)
                monkey.ended_normally()
                monkey.perform(record)
            monkey.probe()
    finally:
        monkey.end()


@pytest.fixture(scope="module")
def monkey(request, seed, clipboard, log_path, told):
    option = request.config.getoption
    started = Monkey(option("--program"), option("--wm"), log_path, clipboard,
                     random.Random(seed))
    with told.failures_of(started, f"the random run of seed {seed}"):
        started.start()
    yield started
    started.end()


def test_the_program_survives_the_random_actions(request, seed, monkey, told):
    """No crash (a normal exit is started again), no hang, no deaf window: each probe has its
    answers."""
    with told.failures_of(monkey, f"the random run of seed {seed}"):
        end = time.monotonic() + request.config.getoption("--seconds")
        next_probe = time.monotonic() + PROBE_EVERY
        while time.monotonic() < end:
            if not monkey.ended_normally():
                try:
                    monkey.perform(monkey.choose())
                except Exception:
                    # An action on a window of a program that is ending: the loop's next turn
                    # starts it again, or fails on a crash.
                    if not monkey.ending():
                        raise
                monkey.pause()
            if time.monotonic() >= next_probe:
                monkey.perform(["probe"])
                next_probe = time.monotonic() + PROBE_EVERY
    tell(request, f"monkey: {monkey.actions} actions, {monkey.probes} probes, "
         f"{monkey.restarts} starts after a normal exit, seed {seed}")


def test_closing_the_main_windows_frame_ends_it_with_status_0(monkey, told):
    with told.failures_of(monkey, "the end"):
        monkey.tidy()
        wmctrl("-i", "-c", hex(monkey.main))  # a normal end, so that leaks are reported
        assert monkey.app.process.wait(timeout=30) == 0


def test_no_sanitizer_report(log_path):
    """Read once the program has ended, when the leaks are reported too; the replays'
    programs' output included. Qt's own leak of a key event typed as the program ends
    (monkey.qt_key_copy) is no report of the program's."""
    # Run alone, no program of the run wrote to it: then nothing was reported either.
    output = pathlib.Path(log_path)
    text = output.read_text(errors="replace") if output.exists() else ""
    assert sanitizer_reports(text) == []


LEAK_REPORT = """==7==ERROR: LeakSanitizer: detected memory leaks

Direct leak of {size} byte(s) in 1 object(s) allocated from:
    #0 0x7f0000001 in operator new(unsigned long) asan_new_delete.cpp:95
    #1 0x7f0000002 {frame}

SUMMARY: AddressSanitizer: {size} byte(s) leaked in 1 allocation(s).
"""
QT_FRAME = " (/lib/x86_64-linux-gnu/libQt6Gui.so.6+0x4f4e61)"
ITS_TEXT = """
Indirect leak of 20 byte(s) in 1 object(s) allocated from:
    #0 0x7f0000003 in __interceptor_malloc asan_malloc_linux.cpp:69
    #1 0x7f0000004 in QArrayData::allocate() (/lib/x86_64-linux-gnu/libQt6Core.so.6+0x1f72b2)
"""


@pytest.mark.parametrize("output, told", [
    (LEAK_REPORT.format(size=88, frame=QT_FRAME), False),
    (LEAK_REPORT.format(size=88, frame=QT_FRAME).replace("\n\nSUMMARY", ITS_TEXT + "\nSUMMARY"),
     False),
    (LEAK_REPORT.format(size=16, frame=QT_FRAME), True),
    (LEAK_REPORT.format(size=88, frame="in TWendrakeForm::OKbuttClick() WendrakeForm.cpp:9"),
     True),
    (LEAK_REPORT.format(size=88, frame=QT_FRAME) +
     "==7==ERROR: AddressSanitizer: heap-use-after-free on address 0x6", True),
    ("runtime error: signed integer overflow", True),
], ids=["Qt's key copy", "with its text", "another size", "the program's frame", "and an error", "UBSan"])
def test_reports_but_qt_key_copy_are_told(output, told):
    assert bool(sanitizer_reports(output)) == told
