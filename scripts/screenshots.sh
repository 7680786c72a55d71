#!/usr/bin/env bash
# Takes a picture of every window of the program, at 1x and at 2x, in a private X server.
#   scripts/screenshots.sh [OUT_DIR]     (default: build/screenshots)
# Needs a build (./dev.sh run or test) and Debian's xvfb, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
program=${WENDRAKE_PROGRAM:-build/app/wendrake}
mkdir -p "$out"

if [ -z "${WENDRAKE_IN_XVFB:-}" ]; then
    export WENDRAKE_IN_XVFB=1
    for scale in 1 2; do
        QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 $((1024 * scale))x$((768 * scale))x24" \
            "$0" "$out/${scale}x"
    done
    exit 0
fi

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
main=$(timeout 20 xdotool search --sync --name "^Brisklane's Wendrake$" | head -n 1)

keys() { xdotool windowfocus --sync "$main"; xdotool key --delay 120 "$@"; sleep 0.5; }
shoot() { # window title as a regular expression, file name
    local id
    id=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) ||
        { import -window root "$out/failed-at-$2.png"; echo "no window $1" >&2; exit 1; }
    sleep 0.3
    import -window "$id" "$out/$2.png"
}
down() { [ "$1" -eq 0 ] || xdotool key --delay 60 --repeat "$1" Down; }
enter() { # from the year box: steps down from January and from 1, then the year text
    keys shift+Tab shift+Tab Home; down "$1"; keys Tab Home; down "$2"
    keys Tab ctrl+a; xdotool type --delay 80 "$3"; keys Return
}

keys Tab Tab # into the year box
enter 1 28 2000 # 29 February 2000, a Tuesday
shoot "Brisklane's Wendrake" main-window
keys alt+h; shoot "What do I do." help; xdotool key Return; sleep 0.3
keys alt+e a; shoot "About Wendrake" about; xdotool key Return; sleep 0.3
enter 0 0 1800; shoot "Year Out of Range" year-out-of-range; xdotool key Return
enter 3 30 2000; shoot "Some months have only 30 days" thirty-days; xdotool key Return
enter 1 29 2000; shoot "February is a short month" february; xdotool key Return
enter 0 0 abc; shoot "Save keystrokss" numeric-format; xdotool key Return
keys Return; shoot "You forgot something" missing-input; xdotool key Return
echo "pictures in $out"
