#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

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

# The main window goes at once; the process must then end (a process that stays is ended
# by the test's time limit, and fails it).
"$xwait" gone "$main"
echo "the main window has gone; waiting for the program to end"
wait "$pid" && status=0 || status=$?
trap - EXIT
echo "program ended with status $status"
exit "$status"
