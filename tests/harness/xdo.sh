# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# What the checks that drive the real program with xdotool share. Source it, then call
# find_main_window once the program has been started. Every wait is for the X server's own
# events (tests/harness/xwait, xdotool's --sync), never for a time.
xwait="$(dirname "${BASH_SOURCE[0]}")/xwait"

# Sets $main to the main window's id, waiting until it is on the screen.
find_main_window() {
    main=$(xdotool search --sync --onlyvisible --name "^Brisklane's Wendrake$" | head -n 1)
}

# Focuses the main window and presses the keys there.
keys() {
    xdotool windowfocus --sync "$main"
    xdotool key --delay 60 "$@"
}

# Waits until a window whose title matches the regular expression is on the screen and has
# the keyboard; prints its id.
visible_window() {
    local window
    window=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
    "$xwait" focus "$window"
    echo "$window"
}

# Presses Enter in the dialog (its OK button) and waits until it has gone and the keyboard
# is back in the main window.
close_dialog() { # window
    xdotool key Return
    "$xwait" gone "$1"
    "$xwait" focus "$main"
}

down() { [ "$1" -eq 0 ] || xdotool key --delay 60 --repeat "$1" Down; }

# From the year box: steps down from January and from 1, then types the year and presses
# Enter.
enter() {
    keys shift+Tab shift+Tab Home
    down "$1"
    keys Tab Home
    down "$2"
    keys Tab ctrl+a
    xdotool type --delay 80 "$3"
    keys Return
}
