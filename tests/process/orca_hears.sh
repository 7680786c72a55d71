#!/usr/bin/env bash
# What the screen reader Orca says while a keyboard user works the real program. Run in a
# private session (tests/harness/with-session --x11 --atspi), with HOME (and so Orca's and
# dconf's settings) in a scratch folder.
# Usage: orca_hears.sh PROGRAM WORK_FOLDER   (the folder keeps what Orca said afterwards)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

program=$1
work=$2
rm -rf "$work"
mkdir -p "$work/home"
export HOME="$work/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME WAYLAND_DISPLAY
exec /usr/bin/python3 "$here/orca_hears.py" "$program" "$work"
