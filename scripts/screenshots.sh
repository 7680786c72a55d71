#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

# Takes a picture of every window of the program, at 1x and at 2x, each in a private X
# server.
#   scripts/screenshots.sh [OUT_DIR]     (default: build/screenshots)
# Needs a build (./dev.sh run or test) and Debian's xvfb, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
program=${WENDRAKE_PROGRAM:-build/app/wendrake}
mkdir -p "$out"
# shellcheck source=tests/harness/xdo.sh
. tests/harness/xdo.sh

if [ -z "${SESSION_DIR:-}" ]; then
    for scale in 1 2; do
        QT_SCALE_FACTOR=$scale tests/harness/with-session \
            --screen "$((1024 * scale))x$((768 * scale))x24" -- "$0" "$out/${scale}x"
    done
    exit 0
fi

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
find_main_window

# Sets $shot to the window's id.
shoot() { # window title as a regular expression, file name
    shot=$(visible_window "$1") && [ -n "$shot" ] ||
        { import -window root "$out/failed-at-$2.png"; echo "no window $1" >&2; exit 1; }
    # The first answer: the program has read the window's exposure, and draws it before it
    # reads on; the second comes once it has read on.
    "$xwait" answered "$shot"
    "$xwait" answered "$shot"
    import -window "$shot" "$out/$2.png"
}

keys Tab Tab # into the year box
enter 1 28 2000 # 29 February 2000, a Tuesday
shoot "Brisklane's Wendrake" main-window
keys alt+h; shoot "What do I do." help; close_dialog "$shot"
keys alt+e a; shoot "About Wendrake" about; close_dialog "$shot"
enter 0 0 1800; shoot "Year Out of Range" year-out-of-range; close_dialog "$shot"
enter 3 30 2000; shoot "Some months have only 30 days" thirty-days; close_dialog "$shot"
enter 1 29 2000; shoot "February is a short month" february; close_dialog "$shot"
enter 0 0 abc; shoot "Save keystrokss" numeric-format; close_dialog "$shot"
keys Return; shoot "You forgot something" missing-input; close_dialog "$shot"
echo "pictures in $out"
