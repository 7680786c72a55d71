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
trap 'kill "$launcher" 2>/dev/null || true' EXIT
sleep 0.5
/usr/bin/python3 "$here/read_with_atspi.py" "$program"
SESSION
