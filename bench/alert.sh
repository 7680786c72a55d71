#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

# The alert's latency, from the key press of a refused input to the sound request, over
# eleven runs of bench_alert, with the sound server in PULSE_SERVER (from bench/run.sh).
#   bench/alert.sh BENCH_ALERT
set -euo pipefail
bench=$1
runs=11
pactl subscribe >"$SESSION_DIR/sound-events" 2>/dev/null &
sleep 0.5
for _ in $(seq "$runs"); do
    QT_QPA_PLATFORM=offscreen "$bench" 2>/dev/null
done | tee "$SESSION_DIR/alert" | tail -n 1
median() { sort -n | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'; }
echo "median over $runs runs: first refusal $(awk '{ print $8 }' "$SESSION_DIR/alert" | median) ms," \
    "later ones $(awk '{ print $13 }' "$SESSION_DIR/alert" | median) ms"
sleep 1
echo "streams the sound server received: $(grep -c "'new' on sink-input" "$SESSION_DIR/sound-events")" \
    "(expected $((runs * 21)))"
