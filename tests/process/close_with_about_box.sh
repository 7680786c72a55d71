#!/usr/bin/env bash
# Starts the real program on an X display, opens the about box from the Help menu, then
# closes the main window with the given keys and checks that the whole process ends.
# Usage: close_with_about_box.sh PROGRAM KEY...   (on an X server, without a window manager)
set -euo pipefail
program=$1
shift
# shellcheck source=tests/harness/xdo.sh
. "$(dirname "$0")/../harness/xdo.sh"

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

find_main_window
keys alt+e a
visible_window "About Wendrake" >/dev/null
keys "$@"

for _ in $(seq 50); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" && status=0 || status=$?
        echo "program ended with status $status"
        exit "$status"
    fi
    sleep 0.1
done
echo "program still running 5 seconds after its main window was closed" >&2
exit 1
