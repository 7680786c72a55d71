#!/usr/bin/env bash
# Runs a command as a Wayland client of a private, headless Weston compositor.
# Usage: under_weston.sh COMMAND [ARG...]
set -euo pipefail
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
weston --backend=headless-backend.so --socket=wendrake-test --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
weston=$!
trap 'kill "$weston" 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
    [ -S "$runtime/wendrake-test" ] && break
    sleep 0.1
done
# Widgets draw into shared memory; the GPU buffer integration is left out so that no
# graphics driver is loaded (Mesa's leaves a once-only allocation behind when unloaded).
WAYLAND_DISPLAY=wendrake-test QT_QPA_PLATFORM=wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none "$@"
