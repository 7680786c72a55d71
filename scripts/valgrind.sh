#!/usr/bin/env bash
# valgrind memcheck over the widget tests (offscreen) and over the real program on an X
# server, driven through a few answers, every refusal dialog, the help window and the
# about box. Fails on any memory error or definite leak.
#   scripts/valgrind.sh [BUILD_DIR]
# Needs Debian's valgrind, xvfb and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
memcheck=(valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite
          --error-exitcode=99 --suppressions="$PWD/tests/sanitizers/valgrind.supp" --quiet)

for test in "$build"/tests/tst_*; do
    name=$(basename "$test")
    [ -f "$test" ] && [ -x "$test" ] || continue
    [ "$name" = tst_wayland ] && continue # needs a compositor; its paths run here offscreen
    scale=1
    [ "$name" = tst_high_dpi ] && scale=2
    echo "memcheck: $name"
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale "${memcheck[@]}" "$test" -silent
done

echo "memcheck: the program on an X server"
# On a private session bus, as a desktop has one: without it libdbus tries to start one for
# the accessibility bridge and leaves that attempt's buffers behind.
WENDRAKE_MEMCHECK="${memcheck[*]}" dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" \
    scripts/drive-program.sh "$build/app/wendrake"
echo "memcheck: no errors"
