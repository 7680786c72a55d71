# shellcheck shell=bash
# Starts a private PulseAudio server with a null sink, reachable only through its own socket
# in DIR, and waits until it answers. Source it, then:
#   start_private_pulseaudio DIR    sets PULSE_SERVER and pulseaudio_pid
start_private_pulseaudio() {
    local dir=$1
    XDG_RUNTIME_DIR=$dir HOME=$dir pulseaudio --daemonize=no --exit-idle-time=-1 -n \
        --load=module-null-sink \
        "--load=module-native-protocol-unix auth-anonymous=1 socket=$dir/pulse.socket" \
        >"$dir/pulseaudio.log" 2>&1 &
    pulseaudio_pid=$!
    export PULSE_SERVER=unix:$dir/pulse.socket
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "PulseAudio did not start" >&2
    cat "$dir/pulseaudio.log" >&2
    return 1
}
