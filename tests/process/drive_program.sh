#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

# Drives the real program on the current X display like a user: a few answers, every
# refusal dialog, the help window and the about box, then Close. Exits with the program's
# status. Any words before the program are the command that runs it (valgrind, for one).
#   drive_program.sh [COMMAND...] PROGRAM      (on an X server, without a window manager)
set -euo pipefail
# shellcheck source=tests/harness/xdo.sh
. "$(dirname "$0")/../harness/xdo.sh"
"$@" &
pid=$!
find_main_window

dialog() { # title as a regular expression: wait for it, then press its OK button
    close_dialog "$(visible_window "$1")"
}

keys Tab Tab
enter 1 28 2000         # an answer
enter 11 30 2099        # another
enter 0 0 1800;  dialog "Year Out of Range"
enter 3 30 2000; dialog "Some months have only 30 days"
enter 1 29 2000; dialog "February is a short month"
enter 0 0 abc;   dialog "Save keystrokss"
keys Return;     dialog "You forgot something"
keys alt+h;      dialog "What do I do."
keys alt+e a;    dialog "About Wendrake"
keys alt+c
wait "$pid"
