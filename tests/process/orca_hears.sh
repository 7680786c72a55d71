#!/usr/bin/env bash
# What the screen reader Orca says while a keyboard user works the real program. Everything
# runs in a private session: its own D-Bus session bus, X server, accessibility bus and
# Orca, with HOME (and so Orca's and dconf's settings) in a scratch folder.
# Usage: orca_hears.sh PROGRAM WORK_FOLDER   (the folder keeps Orca's log afterwards)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
work=$2

# Orca runs once per user; a user's own Orca is not ours to replace.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIP: an Orca of this user is already running"
    exit 77
fi

rm -rf "$work"
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME DISPLAY WAYLAND_DISPLAY
exec dbus-run-session -- python3 "$here/orca_hears.py" "$program" "$work"
