# shellcheck shell=bash
# What the checks that drive the real program with xdotool share. Source it, then call
# find_main_window once the program has been started.

# Sets $main to the main window's id, waiting for it to appear.
find_main_window() {
    main=$(timeout 60 xdotool search --sync --name "^Brisklane's Wendrake$" | head -n 1)
}

# Focuses the main window and presses the keys there.
keys() {
    xdotool windowfocus --sync "$main"
    xdotool key --delay 150 "$@"
    sleep 0.7
}

# Waits until a window whose title matches the regular expression is visible; prints its id.
visible_window() {
    timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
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
