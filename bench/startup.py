# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

"""Start-up of the program against a plain Qt window of the same kinds of controls: time
from process start to the first frame, and the process's memory then: private
(Private_Clean + Private_Dirty) and PSS from /proc/PID/smaps_rollup, with RSS beside them
for reference only (it counts in full the library pages all Qt programs share). Runs both
in turns on one display server and prints the medians and their ratios.

A page of a file counts as private while no other process maps it, so what else happens
to run on the machine would move the private figures by megabytes. Throughout the runs
this script therefore holds every file either program maps but the programs themselves
(the shared objects, fonts and font caches), each page touched, as the other programs of
a desktop would: those pages then count as shared, and private memory is what the program
owns: its heap and stack, its own binary, the data it relocates or writes.

    startup.py x11 PROGRAM PLAIN       on the X server in DISPLAY: the first frame painted
                                       and flushed, as the probe in the process sees it
    startup.py wayland PROGRAM PLAIN   on the Weston in WAYLAND_DISPLAY, started with
                                       --debug: the first frame the compositor receives
                                       (its timeline's first damaged commit of the window)
"""

import json
import mmap
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

RUNS = int(os.environ.get("RUNS", "21"))
GOALS = {"ms": 1.03, "private": 1.02, "pss": 1.00}  # at most these times the plain window's


class WestonTimeline:
    """Follows Weston's timeline and keeps the times (CLOCK_MONOTONIC, as the probe and
    time.monotonic_ns use) at which the compositor took a damaged commit of a top-level
    window."""

    def __init__(self):
        self._process = subprocess.Popen(["weston-debug", "timeline"], stdout=subprocess.PIPE,
                                         stderr=subprocess.DEVNULL, text=True)
        self._windows = set()
        self._commits = []
        self._lock = threading.Lock()
        threading.Thread(target=self._follow, daemon=True).start()

    def _follow(self):
        for line in self._process.stdout:
            try:
                point = json.loads(line)
            except ValueError:
                continue
            if point.get("type") == "weston_surface" and "top-level" in point.get("desc", ""):
                self._windows.add(point["id"])
            elif point.get("N") == "core_commit_damage" and point.get("ws") in self._windows:
                seconds, nanoseconds = point["T"]
                with self._lock:
                    self._commits.append(seconds * 1_000_000_000 + nanoseconds)

    def first_commit_after(self, start_ns, timeout=5.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with self._lock:
                later = [t for t in self._commits if t > start_ns]
            if later:
                return min(later)
            time.sleep(0.01)
        sys.exit("the compositor received no frame of the window")

    def close(self):
        self._process.terminate()


def files_shared(path):
    """The files, other than the program itself, that it has mapped at its first frame."""
    with tempfile.NamedTemporaryFile(mode="r") as maps:
        subprocess.run([path], capture_output=True, check=True,
                       env=dict(os.environ, FIRST_FRAME_MAPS=maps.name))
        mapped = {line.split()[5] for line in maps if len(line.split()) == 6}
    return {file for file in mapped if os.path.isfile(file)
            and not os.path.samefile(file, path)}


def hold(paths):
    """Maps the files and touches each of their pages; the pages stay mapped as long as
    the returned maps live."""
    held = []
    for path in sorted(paths):
        with open(path, "rb") as file:
            pages = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
        for offset in range(0, len(pages), mmap.PAGESIZE):
            pages[offset]  # pylint: disable=pointless-statement
        held.append(pages)
    return held


def main():
    platform, programs = sys.argv[1], {"wendrake": sys.argv[2], "plain": sys.argv[3]}
    timeline = WestonTimeline() if platform == "wayland" else None
    time.sleep(0.5 if timeline else 0)  # the timeline subscription is in place
    samples = {name: {"ms": [], "private": [], "pss": [], "rss": [], "executable": []}
               for name in programs}

    for _ in range(3):  # warm the file cache
        for path in programs.values():
            subprocess.run([path], capture_output=True, check=True)
    neighbour = hold(set().union(*(files_shared(path) for path in programs.values())))
    for _ in range(RUNS):
        for name, path in programs.items():
            start = time.monotonic_ns()
            out = subprocess.run([path], capture_output=True, text=True, check=True).stdout
            probe = dict(zip(out.split()[::2], map(int, out.split()[1::2])))
            frame_ns = timeline.first_commit_after(start) if timeline else probe["first-frame-ns"]
            samples[name]["ms"].append((frame_ns - start) / 1e6)
            for figure in ("private", "pss", "rss", "executable"):
                samples[name][figure].append(probe[f"{figure}-kib"])
    if timeline:
        timeline.close()
    del neighbour

    median = {n: {k: statistics.median(v) for k, v in s.items()} for n, s in samples.items()}
    for name in programs:
        m = median[name]
        print(f"{name:9s} start-up to first frame: median {m['ms']:.1f} ms; memory then: "
              f"private {m['private']:,.0f} KiB, PSS {m['pss']:,.0f} KiB "
              f"(RSS {m['rss']:,.0f} KiB) ({RUNS} runs)")
    ratio = {k: median["wendrake"][k] / median["plain"][k] for k in samples["plain"]}
    print(f"ratio: start-up {ratio['ms']:.3f} (goal: at most {GOALS['ms']:.2f}), "
          f"private memory {ratio['private']:.3f} (goal: at most {GOALS['private']:.2f}), "
          f"PSS {ratio['pss']:.3f} (goal: at most {GOALS['pss']:.2f}); "
          f"RSS {ratio['rss']:.3f}, for reference")
    # What the program's own code and tables take, which no start-up order changes.
    own = {name: median[name]["executable"] for name in programs}
    rest = {name: median[name]["private"] - own[name] for name in programs}
    print(f"of the private memory, the own executable's pages: {own['wendrake']:,.0f} KiB "
          f"against {own['plain']:,.0f} KiB; less them, private memory "
          f"{rest['wendrake']:,.0f} against {rest['plain']:,.0f} KiB, ratio "
          f"{rest['wendrake'] / rest['plain']:.3f}")
    # Each run of the program against the plain window's run just after it: a slow spell
    # of the machine falls on both of a pair, so this median moves far less between
    # sessions than the ratio of the two medians does.
    paired = statistics.median(
        ours / theirs for ours, theirs in zip(samples["wendrake"]["ms"], samples["plain"]["ms"]))
    print(f"start-up, median of the {RUNS} runs' ratios to the plain run beside each: "
          f"{paired:.3f} (goal: at most {GOALS['ms']:.2f})")


main()
