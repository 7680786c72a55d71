#!/usr/bin/env bash
# Drives the real program on the current X display like a user: a few answers, every
# refusal dialog, the help window and the about box, then Close. Exits with the program's
# status. WENDRAKE_MEMCHECK, if set, is the command line to run the program under.
#   scripts/drive-program.sh PROGRAM
set -euo pipefail
program=$1
# shellcheck disable=SC2086
${WENDRAKE_MEMCHECK:-} "$program" &
pid=$!
main=$(timeout 60 xdotool search --sync --name "^Brisklane's Wendrake$" | head -n 1)
sleep 1

keys() { xdotool windowfocus --sync "$main"; xdotool key --delay 150 "$@"; sleep 0.7; }
dialog() { # title as a regular expression: wait for it, then press its OK button
    timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" >/dev/null
    sleep 0.5
    xdotool key Return
    sleep 0.7
}
down() { [ "$1" -eq 0 ] || xdotool key --delay 60 --repeat "$1" Down; }
enter() { # from the year box: steps down from January and from 1, then the year text
    keys shift+Tab shift+Tab Home; down "$1"; keys Tab Home; down "$2"
    keys Tab ctrl+a; xdotool type --delay 80 "$3"; keys Return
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
