#!/usr/bin/env bash
# Sets up, builds, runs and tests Wendrake on Debian 12.
#   ./dev.sh run    install what is missing, build, start the program
#   ./dev.sh test   install what is missing, build, run every test
#   ./dev.sh sanitize   the suite (less packaging and fuzzing) under ASan and UBSan
#   ./dev.sh valgrind   the widget tests and the real program under valgrind memcheck
set -euo pipefail
cd "$(dirname "$0")"

# Build and run: compiler, CMake, Qt 6 Widgets, the font that stands in for the windows'
# fonts, and the alert sound (libcanberra with its PulseAudio backend and the freedesktop
# sound theme's "bell"). Tests: Xvfb and xdotool for the checks on a real X server, the
# AT-SPI bus and pyatspi for the screen-reader check, the launcher and AppStream
# validators, Weston and the Qt Wayland plugin for the check under a compositor, and
# dpkg-dev for the Debian package's library dependencies; clang's libFuzzer for the fuzz
# run and valgrind for the memory check; a PulseAudio server, pactl and xkbevd for the
# check that each refusal sounds once.
PACKAGES=(
    g++ make cmake pkg-config
    qt6-base-dev libgl-dev
    fonts-liberation2
    libcanberra-dev libcanberra-pulse sound-theme-freedesktop
    xvfb xauth xdotool
    dbus dbus-bin at-spi2-core python3-pyatspi
    weston qt6-wayland
    desktop-file-utils appstream dpkg-dev
    clang clang-format libclang-rt-14-dev valgrind
    pulseaudio pulseaudio-utils x11-xkb-utils
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# The presets name the build folders: build/ and build-sanitize/.
build() {
    cmake --preset "$1"
    cmake --build --preset "$1" --parallel "$(nproc)"
}

case "${1:-}" in
run)
    install_missing
    build default
    exec build/app/wendrake
    ;;
test)
    install_missing
    build default
    ctest --preset default --parallel "$(nproc)"
    ;;
sanitize)
    # The suite again, less packaging and fuzzing, built with ASan and UBSan.
    install_missing
    build sanitize
    ctest --preset sanitize --parallel "$(nproc)"
    ;;
valgrind)
    install_missing
    build default
    scripts/valgrind.sh build
    ;;
*)
    echo "usage: $0 run|test|sanitize|valgrind" >&2
    exit 2
    ;;
esac
