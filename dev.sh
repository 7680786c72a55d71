#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

# Sets up, builds, runs and tests Wendrake on Debian 12 or 13, as root or as a user with sudo.
#   ./dev.sh run        install what building needs, build the program, start it
#   ./dev.sh check      the same, then the logic and widget tests (a few seconds)
#   ./dev.sh test       install what every test needs too, build as CI does, run every test
#   ./dev.sh sanitize   the suite (less packaging and fuzzing) and the monkey under ASan and
#                       UBSan
#   ./dev.sh memcheck   the suites and the real program under valgrind's memcheck
set -euo pipefail
cd "$(dirname "$0")"

# What each command needs is debian/control's Build-Depends, the one list for Debian 12 and
# 13: `run` and `check` take the package's own and the desktop's (build profile
# pkg.wendrake.desktop), `test` and the rest also CI's (pkg.wendrake.ci). apt-get build-dep
# adds build-essential. A simulation first, which needs no root, so that nothing is asked
# for when everything is there; then apt-get as root directly, otherwise through sudo, and
# without sudo it says in one line what to run.
install_build_deps() {
    local profiles=$1 apt=(apt-get build-dep --build-profiles="$1" ./)
    local plan
    # Without package lists (a fresh root) the simulation fails: then install too.
    if plan=$("${apt[@]}" --simulate 2>/dev/null) && ! grep -q '^Inst ' <<<"$plan"; then
        return 0
    fi
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "$0: missing Debian packages; as root, run: ${apt[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing what debian/control's Build-Depends name for build profile $profiles"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        "${apt[@]}" --yes --quiet=2 --no-install-recommends
}
desktop=pkg.wendrake.desktop
ci=pkg.wendrake.desktop,pkg.wendrake.ci

# The presets name the build folders: build/, build-ci/ and build-sanitize/.
build() { # configure preset, then any targets
    local preset=$1
    shift
    cmake --preset "$preset"
    local targets=()
    [ $# -eq 0 ] || targets=(--target "$@")
    cmake --build --preset "$preset" --parallel "$(nproc)" "${targets[@]}"
}

# Runs ctest with the given arguments; a test that skips fails (cmake/WendrakeTesting.cmake).
run_tests() { ctest --parallel "$(nproc)" "$@"; }

case "${1:-}" in
run)
    # Said before anything is installed or built, in place of the toolkit's hint about
    # xcb-cursor0 when it finds no display.
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "$0: Wendrake needs a desktop session: neither DISPLAY nor WAYLAND_DISPLAY is set" >&2
        exit 1
    fi
    install_build_deps "$desktop"
    build default wendrake
    exec build/app/wendrake
    ;;
check)
    install_build_deps "$desktop"
    build default
    run_tests --preset quick
    ;;
test)
    install_build_deps "$ci"
    build ci
    run_tests --preset ci
    ;;
sanitize)
    install_build_deps "$ci"
    build sanitize
    run_tests --preset sanitize
    ;;
memcheck)
    install_build_deps "$ci"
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
