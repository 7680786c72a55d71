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
#   ./dev.sh remove     remove the Debian packages that these commands installed
#   ./dev.sh root [COMMAND...]
#                       run COMMAND (bash by default) in the throwaway root that test,
#                       sanitize and memcheck run in
set -euo pipefail
cd "$(dirname "$0")"

command=${1:-}
# Each command writes what apt, CMake and CTest print to a log in its build folder, and
# prints a few lines of its own: what it does, and where that log is. A failure prints the
# log's last lines (every failing test's output, for the tests) and its path.
case "$command" in
run | check) log=$PWD/build/dev.sh.log ;;
test | memcheck) log=$PWD/build-ci/dev.sh.log ;;
remove) log=$(mktemp -t wendrake-dev-remove.XXXXXX.log) ;;
sanitize) log=$PWD/build-sanitize/dev.sh.log ;;
root) log=$PWD/build-ci/dev.sh-root.log ;;
*)
    echo "usage: $0 run|check|test|sanitize|memcheck|remove|root [COMMAND...]" >&2
    exit 2
    ;;
esac
mkdir -p "${log%/*}"
# In the test root (below) the same command goes on with the same log.
[ -n "${WENDRAKE_TEST_ROOT:-}" ] || : >"$log"

say() { echo "dev.sh: $*"; }
logged() { # command...
    printf '\n$ %s\n' "$*" >>"$log"
    local status=0
    "$@" >>"$log" 2>&1 || status=$?
    [ "$status" -ne 0 ] || return 0
    tail -n 40 "$log" >&2
    say "failed (exit status $status): $*" >&2
    say "the whole log: $log" >&2
    exit "$status"
}

# Root's commands are run directly, otherwise through sudo.
as_root=()
need_root() {
    [ "$(id -u)" -ne 0 ] || return 0
    if ! command -v sudo >/dev/null; then
        say "this needs root, and sudo is not installed: run \`./dev.sh $command\` as root" >&2
        exit 1
    fi
    as_root=(sudo)
}
# The packages dev.sh installed, a line each, for `./dev.sh remove`.
record=${XDG_STATE_HOME:-$HOME/.local/state}/wendrake/installed-packages
installed_packages() {
    dpkg-query -W -f '${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | sort
}

# What each command needs is debian/control's Build-Depends, the one list for Debian 12 and
# 13: `run` and `check` take the package's own and the desktop's (build profile
# pkg.wendrake.desktop), `test` and the rest also CI's (pkg.wendrake.ci). A simulation
# first, which needs no root, so that nothing is asked for when everything is there. They
# come as one package made with equivs, wendrake-build-deps, the only one marked as installed
# by hand (apt-get build-dep marks every one so, which `apt-get autoremove` then never
# removes); equivs comes marked as installed automatically. Every package new to the machine
# is recorded for `./dev.sh remove`.
install_build_deps() {
    local profiles=$1 plan
    # Without package lists (a fresh root) the simulation fails: then install too.
    if plan=$(apt-get build-dep --build-profiles="$profiles" --simulate ./ 2>/dev/null) &&
        ! grep -q '^Inst ' <<<"$plan"; then
        return 0
    fi
    need_root
    say "installing the Debian packages that debian/control names for $profiles"
    say "(./dev.sh remove removes them again)"
    local before work
    before=$(installed_packages)
    logged "${as_root[@]}" apt-get update
    logged "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get --yes \
        --no-install-recommends install --mark-auto equivs
    work=$(mktemp -d)
    # shellcheck disable=SC2064 # the folder is known now
    trap "rm -rf '$work'" EXIT
    build_deps_package "$profiles" "$work"
    local status=0
    logged "${as_root[@]}" dpkg --unpack "$work"/wendrake-build-deps_*.deb
    # apt brings what the package depends on, marked as installed automatically.
    logged "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get --yes \
        --no-install-recommends --fix-broken install || status=$?
    [ "$status" -eq 0 ] || "${as_root[@]}" dpkg --remove wendrake-build-deps >>"$log" 2>&1 || true
    mkdir -p "${record%/*}"
    { comm -13 <(echo "$before") <(installed_packages); cat "$record" 2>/dev/null || true; } |
        sort -u >"$record.new"
    mv "$record.new" "$record"
    [ "$status" -eq 0 ] || exit "$status"
}

# Makes, in FOLDER, the package wendrake-build-deps, which depends on what debian/control's
# Build-Depends name for PROFILES (as dpkg's own Perl module reads them) and on
# build-essential, as mk-build-deps does; not mk-build-deps itself, whose devscripts brings
# GnuPG and enables its agent's sockets for every user of the machine.
build_deps_package() { # profiles folder
    local depends
    # shellcheck disable=SC2016 # Perl's
    depends=$(perl -MDpkg::Control::Info -MDpkg::Deps -e '
        my $control = Dpkg::Control::Info->new($ARGV[0]);
        my $deps = deps_parse($control->get_source->{"Build-Depends"}, build_dep => 1,
            reduce_arch => 1, reduce_profiles => 1, build_profiles => [split /,/, $ARGV[1]]);
        print $deps->output' debian/control "$1")
    cat >"$2/control" <<END
Section: devel
Priority: optional
Standards-Version: 4.7.2
Package: wendrake-build-deps
Depends: $depends, build-essential
Description: what ./dev.sh of Wendrake's source installed
 The Debian packages that debian/control's Build-Depends name for build profiles
 $1. ./dev.sh remove removes them.
END
    (cd "$2" && logged equivs-build control)
}

# Removes wendrake-build-deps and what it brought in. apt's autoremove keeps a package that
# an installed one recommends or suggests, as many of these are (git recommends patch, for
# one): while it runs here, recommends and suggests do not count, and every package installed
# automatically that dev.sh did not install is held as if installed by hand, so that only
# dev.sh's go, and none that an installed package depends on.
remove_build_deps() {
    need_root
    mapfile -t held < <(comm -23 <(apt-mark showauto | sort -u) <(sort -u "$record" 2>/dev/null))
    say "removing wendrake-build-deps and the packages installed with it"
    if [ ${#held[@]} -gt 0 ]; then
        trap release_held EXIT
        logged "${as_root[@]}" apt-mark manual "${held[@]}"
    fi
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get --yes
        -o APT::AutoRemove::RecommendsImportant=false
        -o APT::AutoRemove::SuggestsImportant=false)
    if dpkg-query -W wendrake-build-deps >/dev/null 2>&1; then
        logged "${apt[@]}" purge --autoremove wendrake-build-deps
    else
        logged "${apt[@]}" autoremove --purge
    fi
    release_held
    # apt also keeps each installed alternative of a dependency (fontconfig-config's
    # fonts-dejavu-core | ... | fonts-liberation): a recorded package still here goes too
    # where apt, asked, would remove nothing but recorded packages with it.
    local package removed left=()
    for package in $(comm -12 <(installed_packages) <(sort -u "$record" 2>/dev/null)); do
        dpkg-query -W "$package" >/dev/null 2>&1 || continue # gone with one before it
        removed=$(apt-get --simulate purge "$package" 2>/dev/null |
            awk '$1 == "Purg" || $1 == "Remv" { print $2 }' | sort -u)
        if [ -n "$removed" ] && [ -z "$(comm -23 <(echo "$removed") <(sort -u "$record"))" ]
        then
            logged "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get --yes purge \
                "$package"
        else
            left+=("$package")
        fi
    done
    rm -f "$record"
    rmdir "${record%/*}" 2>/dev/null || true
    local cache=${XDG_CACHE_HOME:-$HOME/.cache}/wendrake
    if [ -e "$cache" ]; then
        say "deleting the test root's tarball, $cache/"
        rm -rf "$cache"
    fi
    [ ${#left[@]} -eq 0 ] ||
        say "left installed, as packages that were there before need them: ${left[*]}"
    say "done; the whole log: $log"
}
held=()
release_held() {
    [ ${#held[@]} -gt 0 ] || return 0
    logged "${as_root[@]}" apt-mark auto "${held[@]}"
    held=()
}
desktop=pkg.wendrake.desktop
ci=pkg.wendrake.desktop,pkg.wendrake.ci
test_host=pkg.wendrake.desktop,pkg.wendrake.root

# test, sanitize and memcheck run in a throwaway Debian root of this machine's release that
# has CI's packages (tests/harness/in-test-root): the checks' window managers, compositors,
# screen reader, sound server and package tools never touch this machine, which gets only
# what building needs and mmdebstrap and uidmap, which make and enter that root. The same
# command then goes on in the root, where everything is installed.
in_test_root() {
    [ -z "${WENDRAKE_TEST_ROOT:-}" ] || return 0
    install_build_deps "$test_host"
    say "going on in a throwaway Debian root with every test's packages (tests/harness/in-test-root)"
    local status=0
    tests/harness/in-test-root --profiles "$ci" --log "$log" -- \
        env WENDRAKE_TEST_ROOT=1 ./dev.sh "$command" || status=$?
    exit "$status"
}

# The presets name the build folders: build/, build-ci/ and build-sanitize/.
build() { # configure preset, then any targets
    local preset=$1
    shift
    say "building (CMake preset $preset) in ${log%/*}/"
    logged cmake --preset "$preset"
    local targets=()
    [ $# -eq 0 ] || targets=(--target "$@")
    logged cmake --build --preset "$preset" --parallel "$(nproc)" "${targets[@]}"
}

# Runs ctest with the given arguments; a test that skips fails (cmake/WendrakeTesting.cmake).
# On success, its summary; on failure, all it printed, with every failing test's output.
run_tests() {
    say "running the tests: ctest $*"
    printf '\n$ ctest %s\n' "$*" >>"$log"
    local from status=0
    from=$(wc -l <"$log")
    ctest --parallel "$(nproc)" --output-on-failure "$@" >>"$log" 2>&1 || status=$?
    if [ "$status" -eq 0 ]; then
        tail -n +"$from" "$log" | sed -n '/tests passed/,$p' | grep -v '^$'
        say "the whole log: $log"
        return 0
    fi
    tail -n +"$from" "$log" >&2
    say "the tests failed (exit status $status); the whole log: $log" >&2
    exit "$status"
}

case "$command" in
run)
    # Said before anything is installed or built, in place of the toolkit's hint about
    # xcb-cursor0 when it finds no display.
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "$0: Wendrake needs a desktop session: neither DISPLAY nor WAYLAND_DISPLAY is set" >&2
        exit 1
    fi
    install_build_deps "$desktop"
    build default wendrake
    say "starting build/app/wendrake"
    exec build/app/wendrake
    ;;
check)
    install_build_deps "$desktop"
    build default
    run_tests --preset quick
    ;;
test)
    in_test_root
    build ci
    run_tests --preset ci
    ;;
sanitize)
    in_test_root
    build sanitize
    run_tests --preset sanitize
    ;;
remove)
    remove_build_deps
    ;;
root)
    shift
    install_build_deps "$test_host"
    exec tests/harness/in-test-root --profiles "$ci" --log "$log" -- "${@:-bash}"
    ;;
memcheck)
    in_test_root
    build ci
    # The dashboard mode that runs valgrind has no preset: the build folder is named.
    run_tests --test-dir build-ci -T memcheck --label-regex 'unit|widgets|memcheck' \
        --no-tests=error
    ;;
esac
