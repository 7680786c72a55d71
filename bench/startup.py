"""Start-up of the program against a plain Qt window of the same kinds of controls: time
from process start to the first painted frame, and resident memory then. Runs both in
turns on one X server and prints the medians and their ratios."""

import os
import statistics
import subprocess
import sys
import time

RUNS = int(os.environ.get("RUNS", "30"))
programs = {"wendrake": sys.argv[1], "plain": sys.argv[2]}
samples = {name: {"ms": [], "kib": []} for name in programs}

for _ in range(3):  # warm the file cache
    for path in programs.values():
        subprocess.run([path], capture_output=True, check=True)
for _ in range(RUNS):
    for name, path in programs.items():
        start = time.monotonic_ns()
        out = subprocess.run([path], capture_output=True, text=True, check=True).stdout.split()
        samples[name]["ms"].append((int(out[1]) - start) / 1e6)
        samples[name]["kib"].append(int(out[3]))

median = {n: {k: statistics.median(v) for k, v in s.items()} for n, s in samples.items()}
for name in programs:
    print(f"{name:9s} start-up to first frame: median {median[name]['ms']:.1f} ms, "
          f"resident memory {median[name]['kib'] / 1024:.1f} MiB ({RUNS} runs)")
time_ratio = median["wendrake"]["ms"] / median["plain"]["ms"]
memory_ratio = median["wendrake"]["kib"] / median["plain"]["kib"]
print(f"ratio: start-up {time_ratio:.3f}, memory {memory_ratio:.3f} (goal: at most 1.15 each)")
