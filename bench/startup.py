"""Start-up of the program against a plain Qt window of the same kinds of controls: time
from process start to the first frame, and resident memory then. Runs both in turns on one
display server and prints the medians and their ratios.

    startup.py x11 PROGRAM PLAIN       on the X server in DISPLAY: the first frame painted
                                       and flushed, as the probe in the process sees it
    startup.py wayland PROGRAM PLAIN   on the Weston in WAYLAND_DISPLAY, started with
                                       --debug: the first frame the compositor receives
                                       (its timeline's first damaged commit of the window)
"""

import json
import os
import statistics
import subprocess
import sys
import threading
import time

RUNS = int(os.environ.get("RUNS", "21"))
TIME_GOAL, MEMORY_GOAL = 1.03, 1.00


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


def main():
    platform, programs = sys.argv[1], {"wendrake": sys.argv[2], "plain": sys.argv[3]}
    timeline = WestonTimeline() if platform == "wayland" else None
    time.sleep(0.5 if timeline else 0)  # the timeline subscription is in place
    samples = {name: {"ms": [], "kib": []} for name in programs}

    for _ in range(3):  # warm the file cache
        for path in programs.values():
            subprocess.run([path], capture_output=True, check=True)
    for _ in range(RUNS):
        for name, path in programs.items():
            start = time.monotonic_ns()
            out = subprocess.run([path], capture_output=True, text=True, check=True).stdout
            _, probe_ns, _, kib = out.split()
            frame_ns = timeline.first_commit_after(start) if timeline else int(probe_ns)
            samples[name]["ms"].append((frame_ns - start) / 1e6)
            samples[name]["kib"].append(int(kib))
    if timeline:
        timeline.close()

    median = {n: {k: statistics.median(v) for k, v in s.items()} for n, s in samples.items()}
    for name in programs:
        print(f"{name:9s} start-up to first frame: median {median[name]['ms']:.1f} ms, "
              f"resident memory {median[name]['kib'] / 1024:.1f} MiB ({RUNS} runs)")
    time_ratio = median["wendrake"]["ms"] / median["plain"]["ms"]
    memory_ratio = median["wendrake"]["kib"] / median["plain"]["kib"]
    print(f"ratio: start-up {time_ratio:.3f} (goal: at most {TIME_GOAL}), "
          f"memory {memory_ratio:.3f} (goal: at most {MEMORY_GOAL:.2f})")
    # Each run of the program against the plain window's run just after it: a slow spell
    # of the machine falls on both of a pair, so this median moves far less between
    # sessions than the ratio of the two medians does.
    paired = statistics.median(
        ours / theirs for ours, theirs in zip(samples["wendrake"]["ms"], samples["plain"]["ms"]))
    print(f"start-up, median of the {RUNS} runs' ratios to the plain run beside each: "
          f"{paired:.3f} (goal: at most {TIME_GOAL})")


main()
