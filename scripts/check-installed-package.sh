#!/usr/bin/env bash
# Installs the Debian package on this (fresh, minimal, throwaway) Debian 12 system as a user
# would, starts the installed program on an X server and under a Wayland compositor, and
# checks that removing the package leaves none of its files.  Run as root, inside the root
# that scripts/fresh-root.sh makes.   Usage: check-installed-package.sh WENDRAKE_DEB
set -euo pipefail
deb=$(realpath "$1")
title="Brisklane's Wendrake"
export DEBIAN_FRONTEND=noninteractive
work=$(mktemp -d)
apt_install() {
    apt-get install -y -qq --no-install-recommends "$@" >"$work/apt.log" 2>&1 ||
        { cat "$work/apt.log" >&2; exit 1; }
}

pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; wait; rm -rf "$work"' EXIT

apt-get update -qq
apt_install "$deb"
echo "installed: $(dpkg-query -W -f='${Package} ${Version} ${Status}' wendrake)"
dpkg -L wendrake >"$work/files"
missing=$(ldd /usr/bin/wendrake | grep 'not found' || true)
[ -z "$missing" ] || { echo "unresolved libraries: $missing" >&2; exit 1; }

# Started on an X server (Xvfb picks a free display), the main window becomes viewable.
apt_install xvfb x11-utils
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
/usr/bin/wendrake >"$work/x11.log" 2>&1 &
program=$!
pids+=("$program")
viewable=
for _ in $(seq 100); do
    if xwininfo -name "$title" 2>/dev/null | grep -q 'Map State: IsViewable'; then
        viewable=yes
        break
    fi
    sleep 0.2
done
if [ -z "$viewable" ]; then
    echo "no viewable \"$title\" window on X" >&2
    cat "$work/x11.log" >&2
    exit 1
fi
size=$(xwininfo -name "$title" |
    awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
echo "on X: the main window is viewable, $size"
kill "$program"
unset DISPLAY

# Under a headless Weston with the recommended Qt Wayland plugin, the program makes its
# toplevel, takes the compositor's configure and attaches a buffer for it, and keeps running.
apt_install weston qt6-wayland
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=wendrake --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wendrake" ] && break; sleep 0.1; done
WAYLAND_DISPLAY=wendrake QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client /usr/bin/wendrake \
    >"$work/wayland.log" 2>&1 &
program=$!
pids+=("$program")
shown=
for _ in $(seq 100); do
    # The protocol log: the title, the acknowledged configure, then a buffer attached.
    if grep -q "xdg_toplevel@[0-9]*\.set_title(\"$title\")" "$work/wayland.log" &&
        grep -q 'xdg_surface@[0-9]*\.ack_configure(' "$work/wayland.log" &&
        sed -n '/ack_configure(/,$p' "$work/wayland.log" |
        grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@'; then
        shown=yes
        break
    fi
    sleep 0.2
done
sleep 1
kill -0 "$program" 2>/dev/null || shown=
if [ -z "$shown" ]; then
    echo "no \"$title\" toplevel under Weston" >&2
    tail -n 30 "$work/wayland.log" >&2
    exit 1
fi
echo "under Weston: the main window is configured and drawn"
kill "$program"

# apt-get remove leaves nothing of the package: no file, and no directory that no other
# package owns.
apt-get remove -y -qq wendrake >/dev/null
if dpkg-query -W -f='${Status}' wendrake 2>/dev/null | grep -q 'ok installed'; then
    echo "wendrake is still installed" >&2
    exit 1
fi
left=()
while read -r path; do
    [ "$path" != /. ] || continue
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        dpkg-query -S "$path" >/dev/null 2>&1 || left+=("$path")
    elif [ -e "$path" ] || [ -L "$path" ]; then
        left+=("$path")
    fi
done <"$work/files"
[ ${#left[@]} -eq 0 ] || { echo "left after apt-get remove: ${left[*]}" >&2; exit 1; }
echo "apt-get remove: none of the package's $(wc -l <"$work/files") paths left"
