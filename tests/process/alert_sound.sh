#!/usr/bin/env bash
# Refuses an input twice in the real program and checks that each refusal sounded exactly
# once, by the route the user has: through a real PulseAudio server (with a null sink) when
# the program can reach it, or through the X server's bell (the toolkit's beep) when no
# sound server answers. The server's events come from `pactl subscribe`, the bells from the
# X keyboard extension's bell notifications (xkbevd).
# Usage: alert_sound.sh PROGRAM server|no-server   (in tests/harness/with-session --x11 --pulseaudio)
set -euo pipefail
program=$1
route=$2
# shellcheck source=tests/harness/xdo.sh
. "$(dirname "$0")/../harness/xdo.sh"
scratch=$SESSION_DIR
helpers=()
trap 'kill "${helpers[@]}" 2>/dev/null || true' EXIT
export HOME=$scratch

# Watch the server, and wait until the watcher demonstrably sees events.
pactl subscribe >"$scratch/events" &
helpers+=($!)
for attempt in $(seq 50); do
    pactl load-module module-null-sink "sink_name=ready$attempt" >/dev/null
    grep -q "'new' on sink " "$scratch/events" && break
    sleep 0.1
done
sounds() { grep -c "'new' on sink-input" "$scratch/events" || true; }
clients_now() { pactl list short clients | wc -l; }

# Count the X server's bells; xkbevd rings once itself when it starts, so wait for that.
printf 'Bell() shell "echo bell >> %s/bells"\n' "$scratch" >"$scratch/xkbevd.cfg"
touch "$scratch/bells"
xkbevd -cfg "$scratch/xkbevd.cfg" 2>/dev/null &
helpers+=($!)
sleep 1
bells_before=$(wc -l <"$scratch/bells")
bells() { echo $(($(wc -l <"$scratch/bells") - bells_before)); }

clients_before=$(clients_now)
if [ "$route" = no-server ]; then
    # Nothing listens there: the program must fall back to the toolkit's beep.
    PULSE_SERVER=unix:$scratch/nobody.socket "$program" &
else
    "$program" &
fi
pid=$!
helpers+=("$pid")

find_main_window
# With nothing selected and no year, Enter is refused with "You forgot something".
refuse() {
    keys Return
    visible_window "You forgot something" >/dev/null
}
close_dialog() {
    xdotool key Return
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^You forgot something$" >/dev/null || return 0
        sleep 0.1
    done
    echo "the dialog did not close" >&2
    exit 1
}
# Waits up to 5 s for the expected counts, then 1 s more for anything extra.
expect() {
    local want_sounds=$1 want_bells=$2
    for _ in $(seq 50); do
        [ "$(sounds)" -ge "$want_sounds" ] && [ "$(bells)" -ge "$want_bells" ] && break
        sleep 0.1
    done
    sleep 1
    echo "server sounds $(sounds), X bells $(bells)"
    if [ "$(sounds)" -ne "$want_sounds" ] || [ "$(bells)" -ne "$want_bells" ]; then
        echo "expected server sounds $want_sounds and X bells $want_bells" >&2
        exit 1
    fi
}

for refusal in 1 2; do
    refuse
    if [ "$route" = no-server ]; then
        expect 0 "$refusal"
    else
        expect "$refusal" 0
    fi
    close_dialog
done

kill -0 "$pid" || { echo "the program ended" >&2; exit 1; }
if [ "$route" = no-server ]; then
    # The program never became the server's client.
    [ "$(clients_now)" -eq "$clients_before" ] || { echo "the program reached the server" >&2; exit 1; }
else
    pactl list clients | grep -q 'application.name = "Wendrake"' ||
        { echo "the sound did not come from the program" >&2; exit 1; }
fi
echo "each refusal sounded once ($route)"
