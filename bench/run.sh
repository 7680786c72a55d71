#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

# Runs every benchmark and prints its figures.
#   bench/run.sh [BUILD_DIR]     (after ./dev.sh test or ./dev.sh run)
# Needs Debian's xvfb, weston, qt6-wayland, pulseaudio, pulseaudio-utils, valgrind and orca,
# and x11-xserver-utils (xset, for the held keys), which ./dev.sh test does not install.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" -DWENDRAKE_BENCHMARKS=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target bench_startup_wendrake \
    bench_startup_plain bench_alert bench_answer bench_memory bench_orca_plain wendrake >/dev/null
wendrake=$build/bench/bench_startup_wendrake
plain=$build/bench/bench_startup_plain

session=tests/harness/with-session
# The drivers of the program that the checks use too, a package not installed: Python's own
# search path for it.
export PYTHONPATH=$PWD/tests/drivers${PYTHONPATH:+:$PYTHONPATH}

echo "== Start-up (X server, first painted frame)"
$session --x11 -- /usr/bin/python3 bench/startup.py x11 "$wendrake" "$plain"

echo "== Start-up to the first painted frame in instructions (callgrind, X server)"
instructions() {
    $session --x11 -- valgrind --tool=callgrind --child-silent-after-fork=yes \
        --callgrind-out-file=/dev/null "$1" 2>&1 | awk '/Collected/ { gsub(",", "", $4); print $4 }'
}
ours=$(instructions "$wendrake")
theirs=$(instructions "$plain")
awk -v ours="$ours" -v theirs="$theirs" 'BEGIN {
    printf "wendrake %d, plain %d instructions; ratio %.3f\n", ours, theirs, ours / theirs }'

echo "== Shared objects mapped at the first frame by the program and not by the plain window"
maps=$(mktemp -d)
trap 'rm -rf "$maps"' EXIT
$session --x11 -- env FIRST_FRAME_MAPS="$maps/wendrake" "$wendrake" >/dev/null
$session --x11 -- env FIRST_FRAME_MAPS="$maps/plain" "$plain" >/dev/null
objects() { awk '$6 ~ /\.so/ { n = split($6, p, "/"); print p[n] }' "$1" | sort -u; }
comm -23 <(objects "$maps/wendrake") <(objects "$maps/plain") | paste -sd ' ' | sed 's/^$/(none)/'

echo "== Start-up (Weston, first frame the compositor receives)"
# Widgets draw into shared memory; without the GPU buffer integration neither program
# loads a graphics driver, whose size would hide the programs' own.
$session --weston-debug -- env QT_QPA_PLATFORM=wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none \
    /usr/bin/python3 bench/startup.py wayland "$wendrake" "$plain" 2> >(grep -v '^qt\.qpa' >&2)

echo "== Alert: key press to sound request (private PulseAudio with a null sink)"
$session --pulseaudio -- bench/alert.sh "$build/bench/bench_alert"

echo "== Answer latency, lookup and YearToInt (wall clock)"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_answer" 2>&1 | grep -A1 "^RESULT"
echo "== The same in instructions (callgrind)"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_answer" -callgrind 2>&1 | grep -A1 "^RESULT"

echo "== Memory over many commands"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_memory"

echo "== A held key: holds of Down through the date list told as more than their press and end"
$session --x11 --atspi -- /usr/bin/python3 bench/held_key_told.py wendrake="$build/app/wendrake"

echo "== Screen reader: Orca's lag behind a held key, accessibility events per repeat"
$session --x11 --atspi -- /usr/bin/python3 bench/orca_lag.py --other-moves yes \
    wendrake="$build/app/wendrake" plain="$build/bench/bench_orca_plain"
