#!/usr/bin/env bash
# Sets up, builds, runs and tests Wendrake on Debian 12.
#   ./dev.sh run        install what building needs, build the program, start it
#   ./dev.sh check      the same, then the logic and widget tests (a few seconds)
#   ./dev.sh test       install what every test needs too, build as CI does, run every test
#   ./dev.sh sanitize   the suite (less packaging and fuzzing) and the monkey under ASan and
#                       UBSan
#   ./dev.sh memcheck   the suites and the real program under valgrind's memcheck
set -euo pipefail
cd "$(dirname "$0")"

# Building and running: compiler, CMake, Qt 6 Widgets, the font that stands in for the
# windows' fonts, and the alert sound (libcanberra with its PulseAudio backend and the
# freedesktop sound theme's "bell").
RUN_PACKAGES=(
    g++ make cmake pkg-config
    qt6-base-dev libgl-dev
    fonts-liberation2
    libcanberra-dev libcanberra-pulse sound-theme-freedesktop
)
# The tests add: Xvfb, xdotool and the X utilities for the checks on a real X server, with
# openbox as a real window manager, wmctrl and python3-xlib for the checks and the
# monkey under it, and pytest for the test of the harness; the session and accessibility
# buses (gdbus waits for the latter), the screen reader Orca and pgrep for the check of what
# Orca says; the launcher and AppStream validators; Weston and the Qt Wayland plugin for the
# checks under a compositor; the Debian package tools
# (dpkg-buildpackage, debhelper, file, lintian) for the package, and mmdebstrap, piuparts,
# autopkgtest and reprotest (with faketime and locales-all for its time and locale
# variations) for CI's checks of the README's commands and the package on fresh Debian
# roots; clang's libFuzzer for the fuzz run, clang-format for CI's format check and
# valgrind for the memory check; a PulseAudio server, pactl and xkbevd for the check that
# each refusal sounds once; KDE's and Xfce's window managers for the checks under them,
# KDE's with its own Breeze frame; GTK's platform theme, the Adwaita style and qt6ct for the
# contrast checks under dark and high-contrast palettes.
TEST_PACKAGES=(
    xvfb xdotool x11-utils openbox wmctrl python3-xlib python3-pytest
    dbus dbus-bin libglib2.0-bin at-spi2-core orca procps
    weston qt6-wayland
    desktop-file-utils appstream
    build-essential dpkg-dev debhelper file lintian man-db mmdebstrap
    piuparts autopkgtest reprotest faketime locales-all
    clang clang-format libclang-rt-14-dev valgrind
    pulseaudio pulseaudio-utils x11-xkb-utils
    kwin-x11 kwin-style-breeze xfwm4
    qt6-gtk-platformtheme adwaita-qt6 qt6ct
)

# Installs those of the given packages that are missing: as root directly, otherwise
# through sudo; without sudo it says in one line what to install.
install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "$0: missing Debian packages; as root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The presets name the build folders: build/, build-ci/ and build-sanitize/.
build() { # configure preset, then any targets
    local preset=$1
    shift
    cmake --preset "$preset"
    local targets=()
    [ $# -eq 0 ] || targets=(--target "$@")
    cmake --build --preset "$preset" --parallel "$(nproc)" "${targets[@]}"
}

# Runs ctest with the given arguments; a test that skips fails (tests/CMakeLists.txt).
run_tests() { ctest --parallel "$(nproc)" "$@"; }

case "${1:-}" in
run)
    install_missing "${RUN_PACKAGES[@]}"
    build default wendrake
    exec build/app/wendrake
    ;;
check)
    install_missing "${RUN_PACKAGES[@]}"
    build default
    run_tests --preset quick
    ;;
test)
    install_missing "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build ci
    run_tests --preset ci
    ;;
sanitize)
    install_missing "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build sanitize
    run_tests --preset sanitize
    ;;
memcheck)
    install_missing "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build ci
    # The dashboard mode that runs valgrind has no preset: the build folder is named.
    run_tests --test-dir build-ci -T memcheck --label-regex 'unit|widgets|memcheck' \
        --output-on-failure --no-tests=error
    ;;
*)
    echo "usage: $0 run|check|test|sanitize|memcheck" >&2
    exit 2
    ;;
esac
