#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb, 1024 x 768) managed by the openbox window
# manager, with DISPLAY set, and on a private session bus, and ends them afterwards. Xvfb picks a free display itself, so
# that runs in parallel do not meet.
#   scripts/with-openbox.sh COMMAND [ARG...]
# Needs Debian's xvfb, openbox, x11-utils and dbus.
set -euo pipefail
work=$(mktemp -d)
xvfb_pid=
openbox_pid=
cleanup() {
    [ -z "$openbox_pid" ] || kill "$openbox_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

# The package's own configuration, not a user's.
openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml 2>"$work/openbox.log" &
openbox_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" ||
    { echo "openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }

echo "display $DISPLAY, openbox $(openbox --version | head -n 1)"
# A session bus of its own, as a desktop has: without one, libdbus would try to start one
# for the program's accessibility bridge.
dbus-run-session -- "$@"
