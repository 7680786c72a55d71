#!/usr/bin/env bash
# The monkey (tests/process/monkey.py) on the ASan/UBSan build, under openbox on a private
# X server, for about 70 seconds. Fails on a crash, a hang, a wrong answer or any
# sanitizer report; prints the seed, the same each run unless MONKEY_SEED=N gives another.
#   scripts/monkey.sh [PROGRAM] [SECONDS]     (default: build-sanitize/app/wendrake, 70)
# Needs ./dev.sh sanitize first.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build-sanitize/app/wendrake}
seconds=${2:-70}
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec scripts/with-openbox.sh tests/process/monkey.py "$program" "$seconds" ${MONKEY_SEED:+"$MONKEY_SEED"}
