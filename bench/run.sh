#!/usr/bin/env bash
# Runs every benchmark and prints its figures.
#   bench/run.sh [BUILD_DIR]     (after ./dev.sh test or ./dev.sh run)
# Needs Debian's xvfb and valgrind.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" -DWENDRAKE_BENCHMARKS=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target bench_startup_wendrake \
    bench_startup_plain bench_answer bench_memory >/dev/null

echo "== Start-up (X server, first painted frame)"
xvfb-run -a -s "-screen 0 1024x768x24" /usr/bin/python3 bench/startup.py \
    "$build/bench/bench_startup_wendrake" "$build/bench/bench_startup_plain"

echo "== Answer latency, lookup and YearToInt (wall clock)"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_answer" 2>&1 | grep -A1 "^RESULT"
echo "== The same in instructions (callgrind)"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_answer" -callgrind 2>&1 | grep -A1 "^RESULT"

echo "== Memory over many commands"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_memory"
