#!/usr/bin/env bash
# Reads the real program over AT-SPI, as a screen reader does: a private session bus and
# accessibility bus, the program on the X display xvfb-run gives, and a pyatspi client.
# Usage: screen_reader.sh PROGRAM   (run under xvfb-run)
set -euo pipefail
here=$(dirname "$0")
program=$1

exec dbus-run-session -- bash -s "$program" "$here" <<'SESSION'
set -euo pipefail
program=$1
here=$2
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
sleep 0.5
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
trap 'kill "$pid" "$launcher" 2>/dev/null || true' EXIT
/usr/bin/python3 "$here/read_with_atspi.py" "$pid"
SESSION
