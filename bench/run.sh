#!/usr/bin/env bash
# Runs every benchmark and prints its figures.
#   bench/run.sh [BUILD_DIR]     (after ./dev.sh test or ./dev.sh run)
# Needs Debian's xvfb, weston, qt6-wayland, pulseaudio, pulseaudio-utils and valgrind.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" -DWENDRAKE_BENCHMARKS=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target bench_startup_wendrake \
    bench_startup_plain bench_alert bench_answer bench_memory >/dev/null
wendrake=$build/bench/bench_startup_wendrake
plain=$build/bench/bench_startup_plain

# Weston and PulseAudio below run with this private runtime folder.
# shellcheck source=scripts/scratch-folder.sh
. scripts/scratch-folder.sh
make_scratch_folder
runtime=$scratch

echo "== Start-up (X server, first painted frame)"
xvfb-run -a -s "-screen 0 1024x768x24" /usr/bin/python3 bench/startup.py x11 "$wendrake" "$plain"

echo "== Start-up to the first painted frame in instructions (callgrind, X server)"
instructions() {
    xvfb-run -a -s "-screen 0 1024x768x24" valgrind --tool=callgrind --child-silent-after-fork=yes \
        --callgrind-out-file=/dev/null "$1" 2>&1 | awk '/Collected/ { gsub(",", "", $4); print $4 }'
}
ours=$(instructions "$wendrake")
theirs=$(instructions "$plain")
awk -v ours="$ours" -v theirs="$theirs" 'BEGIN {
    printf "wendrake %d, plain %d instructions; ratio %.3f\n", ours, theirs, ours / theirs }'

echo "== Shared objects mapped at the first frame by the program and not by the plain window"
xvfb-run -a -s "-screen 0 1024x768x24" env FIRST_FRAME_MAPS="$runtime/wendrake.maps" "$wendrake" >/dev/null
xvfb-run -a -s "-screen 0 1024x768x24" env FIRST_FRAME_MAPS="$runtime/plain.maps" "$plain" >/dev/null
objects() { awk '$6 ~ /\.so/ { n = split($6, p, "/"); print p[n] }' "$1" | sort -u; }
comm -23 <(objects "$runtime/wendrake.maps") <(objects "$runtime/plain.maps") | paste -sd ' ' |
    sed 's/^$/(none)/'

echo "== Start-up (Weston, first frame the compositor receives)"
# Widgets draw into shared memory; without the GPU buffer integration neither program
# loads a graphics driver, whose size would hide the programs' own.
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=wendrake-bench \
    --idle-time=0 --debug >"$runtime/weston.log" 2>&1 &
helpers+=($!)
for _ in $(seq 100); do
    [ -S "$runtime/wendrake-bench" ] && break
    sleep 0.1
done
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wendrake-bench QT_QPA_PLATFORM=wayland \
    QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none \
    /usr/bin/python3 bench/startup.py wayland "$wendrake" "$plain" 2> >(grep -v '^qt\.qpa' >&2)

echo "== Alert: key press to sound request (private PulseAudio with a null sink)"
runs=11
# shellcheck source=scripts/private-pulseaudio.sh
. scripts/private-pulseaudio.sh
start_private_pulseaudio "$runtime"
helpers+=("$pulseaudio_pid")
pactl subscribe >"$runtime/sound-events" &
helpers+=($!)
sleep 0.5
for _ in $(seq "$runs"); do
    QT_QPA_PLATFORM=offscreen "$build/bench/bench_alert" 2>/dev/null
done | tee "$runtime/alert" | tail -n 1
median() { sort -n | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'; }
echo "median over $runs runs: first refusal $(awk '{ print $8 }' "$runtime/alert" | median) ms," \
    "later ones $(awk '{ print $13 }' "$runtime/alert" | median) ms"
sleep 1
echo "streams the sound server received: $(grep -c "'new' on sink-input" "$runtime/sound-events")" \
    "(expected $((runs * 21)))"
unset PULSE_SERVER

echo "== Answer latency, lookup and YearToInt (wall clock)"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_answer" 2>&1 | grep -A1 "^RESULT"
echo "== The same in instructions (callgrind)"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_answer" -callgrind 2>&1 | grep -A1 "^RESULT"

echo "== Memory over many commands"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_memory"
