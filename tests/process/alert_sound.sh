#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

# Refuses input in the real program again and again, as a user does, and checks that each
# refusal sounded exactly once, by the route the user has: through a real PulseAudio server
# (with a null sink) when the program can reach it, or through the X server's bell (the
# toolkit's beep) when no sound server answers. The server's events come from `pactl
# subscribe`, the bells from the X keyboard extension's bell notifications (xkbevd).
#
# Through the server the program is refused more often than the server takes clients (64), and
# must stay one client of it throughout. It runs as on a machine with only the sound
# library's run-time package: the development name (libcanberra.so, from libcanberra-dev) is
# hidden from it in a mount namespace of its own.
# Usage: alert_sound.sh PROGRAM server|no-server   (in tests/harness/with-session --x11 --pulseaudio)
set -euo pipefail
program=$1
route=$2
refusals=70
# shellcheck source=tests/harness/xdo.sh
. "$(dirname "$0")/../harness/xdo.sh"
scratch=$SESSION_DIR
helpers=()
trap 'kill "${helpers[@]}" 2>/dev/null || true' EXIT
export HOME=$scratch

# Becomes the command, run with the sound library's development name hidden: the folder that
# holds it is replaced, for the command alone, by links to everything else in it.
without_development_name() {
    local cache dev folder
    cache=$(/sbin/ldconfig -p)
    dev=$(awk '$1 == "libcanberra.so" { print $NF }' <<<"$cache")
    if [ -z "$dev" ]; then
        exec "$@" # not installed: nothing to hide
    fi
    folder=$(readlink -f "$(dirname "$dev")")
    # An ordinary user gets the mount namespace in a user namespace of its own, as root in
    # it: mapped to its own uid it would lose its capabilities at the next exec, and mount
    # would refuse it.
    local namespace=(unshare --mount)
    [ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --mount)
    mkdir "$scratch/libs"
    # shellcheck disable=SC2016 # expanded by the shell inside the namespace
    exec "${namespace[@]}" -- bash -euc '
        folder=$1 view=$2/view real=$2/real; shift 2
        mount --make-rprivate /
        mount -t tmpfs tmpfs "${view%/view}"
        mkdir "$view" "$real"
        mount --bind "$folder" "$real"
        ln -s "$real"/* "$view"/
        rm "$view/libcanberra.so"
        mount --bind "$view" "$folder"
        [ ! -e "$folder/libcanberra.so" ] && [ -e "$folder/libcanberra.so.0" ] ||
            { echo "the development name is still there" >&2; exit 1; }
        exec "$@"' hide "$folder" "$scratch/libs" "$@"
}

# Waits until the file holds at least COUNT lines matching the pattern: tail -f follows it by
# inotify, so the wait is for the line's writing.
# (grep's output is kept: writing to /dev/null, GNU grep reads on past the count.)
await_lines() { # file, pattern, count
    local seen
    seen=$(grep -c -m "$3" -e "$2" < <(echo "$BASHPID" >"$scratch/tail.pid" &&
        exec tail -n +1 -f "$1"))
    kill "$(cat "$scratch/tail.pid")" 2>/dev/null || true
    [ "$seen" -eq "$3" ]
}

# Watch the server, and wait until the watcher demonstrably sees events: a watcher that was
# not yet subscribed misses a sink's event, and another sink is loaded.
pactl subscribe >"$scratch/events" &
helpers+=($!)
attempt=0
until grep -q "'new' on sink " "$scratch/events"; do
    attempt=$((attempt + 1))
    pactl load-module module-null-sink "sink_name=ready$attempt" >/dev/null
    timeout 0.5 tail -n +1 -f "$scratch/events" | grep -q -m 1 "'new' on sink " || true
done
sounds() { grep -c "'new' on sink-input" "$scratch/events" || true; }
clients_now() { pactl list short clients | wc -l; }
# The server's clients that are this program.
program_clients() {
    pactl list clients | grep -c "application.process.id = \"$pid\"" || true
}

# Count the X server's bells; xkbevd rings once itself when it starts, so wait for that.
printf 'Bell() shell "echo bell >> %s/bells"\n' "$scratch" >"$scratch/xkbevd.cfg"
touch "$scratch/bells"
xkbevd -cfg "$scratch/xkbevd.cfg" 2>/dev/null &
helpers+=($!)
await_lines "$scratch/bells" bell 1
bells_before=$(wc -l <"$scratch/bells")
bells() { echo $(($(wc -l <"$scratch/bells") - bells_before)); }

clients_before=$(clients_now)
if [ "$route" = no-server ]; then
    # Nothing listens there: the program must fall back to the toolkit's beep.
    PULSE_SERVER=unix:$scratch/nobody.socket "$program" &
else
    without_development_name "$program" &
fi
pid=$!
helpers+=("$pid")

find_main_window
# shellcheck disable=SC2154 # set by find_main_window
xdotool windowfocus --sync "$main"
# With nothing selected and no year, Enter is refused with "You forgot something"; Enter
# closes that again. A user who sees the dialog come up closes it at once and asks again.
refuse() {
    local dialog
    xdotool key Return
    dialog=$(visible_window "You forgot something") ||
        { echo "refusal $1: no dialog" >&2; exit 1; }
    xdotool key Return
    "$xwait" gone "$dialog"
    "$xwait" focus "$main"
}
# Waits for the refusal's sound by the user's route.
await_sound() {
    if [ "$route" = no-server ]; then
        await_lines "$scratch/bells" bell $((bells_before + $1))
    else
        await_lines "$scratch/events" "'new' on sink-input" "$1"
    fi
}
# Once the refusal's sound has come (await_sound), a second more for anything extra: what
# must not happen can only be seen over a while. Then each refusal sounded once, by the
# user's route, and the program is one client of the server.
expect_after() {
    local want_sounds=$1 want_bells=0 clients
    [ "$route" = server ] || { want_sounds=0; want_bells=$1; }
    sleep 1 # the watch for anything extra, from the awaited sound on
    echo "after $1 refusals: server sounds $(sounds), X bells $(bells)"
    if [ "$(sounds)" -ne "$want_sounds" ] || [ "$(bells)" -ne "$want_bells" ]; then
        echo "expected server sounds $want_sounds and X bells $want_bells" >&2
        exit 1
    fi
    if [ "$route" = server ]; then
        clients=$(program_clients)
        [ "$clients" -eq 1 ] ||
            { echo "after $1 refusals the program is $clients clients of the server" >&2; exit 1; }
    fi
}

times=2
[ "$route" = no-server ] || times=$refusals
for refusal in $(seq "$times"); do
    refuse "$refusal"
    await_sound "$refusal"
    [ "$refusal" -gt 2 ] || expect_after "$refusal"
done
[ "$times" -eq 2 ] || expect_after "$times"

kill -0 "$pid" || { echo "the program ended" >&2; exit 1; }
if [ "$route" = no-server ]; then
    # The program never became the server's client.
    [ "$(clients_now)" -eq "$clients_before" ] || { echo "the program reached the server" >&2; exit 1; }
else
    pactl list clients | grep -q 'application.name = "Wendrake"' ||
        { echo "the sound did not come from the program" >&2; exit 1; }
fi
echo "each refusal sounded once ($route)"
