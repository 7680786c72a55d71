#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

# The README's commands and the Debian package on new, minimal Debian roots, as CI runs them,
# for Debian 13 (trixie) and Debian 12 (bookworm) side by side, each line of output marked
# with its release. For each release, mmdebstrap makes from Debian's archive (the sites this
# machine's apt sources name) a tarball, minbase with git and ca-certificates, and a root,
# the same with sudo and an ordinary account, "person", that may use it. Then:
#   1. a build root from the first, into which the commit under test is cloned: `./dev.sh
#      run` there, as root with only HOME, LANG, PATH and DISPLAY set, must show the main
#      window on an X server that tests/harness/with-session starts here (the root shares
#      this machine's abstract sockets); then `./dev.sh test`;
#   2. in the second root, `./dev.sh test` as person, which installs through sudo;
#   3. in the build root, the source package, and reprotest builds the binary package from
#      it twice, varying build path, time, locale and more, and fails on any difference;
#   4. piuparts installs and purges that package on a root from the tarball;
#   5. autopkgtest runs the package's tests on another root from it, with its unshare server.
# The roots of 1 and 2 are entered with pivot_root, not chroot, so that unprivileged user
# namespaces work in them as on a machine. Each step runs in mount and process namespaces of
# its own, whose mounts and processes end with it; the roots are deleted afterwards, also on
# failure.
#   scripts/fresh-root.sh [--release trixie|bookworm]... [CHECKOUT]
#     (as root; both releases unless named; CHECKOUT defaults to this one, at HEAD)
# Needs mmdebstrap, piuparts, autopkgtest, uidmap, Xvfb, xdotool and x11-utils here
# (`./dev.sh test`).
set -euo pipefail
releases=()
while [ $# -gt 0 ]; do
    case "$1" in
    --release) releases+=("$2"); shift 2 ;;
    -*) echo "usage: $0 [--release trixie|bookworm]... [CHECKOUT]" >&2; exit 2 ;;
    *) break ;;
    esac
done
checkout=$(cd "${1:-$(dirname "$0")/..}" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "$0: needs root (mmdebstrap, mount, pivot_root)" >&2; exit 1; }
[ ${#releases[@]} -gt 0 ] || releases=(trixie bookworm)

# Several releases: one run of this script for each, at the same time, each line marked.
if [ ${#releases[@]} -gt 1 ]; then
    runs=()
    for release in "${releases[@]}"; do
        "$0" --release "$release" "$checkout" > >(sed -u "s/^/[$release] /") 2>&1 &
        runs+=($!)
    done
    trap 'kill "${runs[@]}" 2>/dev/null || true' INT TERM
    failed=()
    for i in "${!runs[@]}"; do
        wait "${runs[i]}" || failed+=("${releases[i]}")
    done
    wait # for the markers' last lines
    [ ${#failed[@]} -eq 0 ] || { echo "fresh-root: failed on ${failed[*]}" >&2; exit 1; }
    echo "fresh-root: passed on ${releases[*]}"
    exit 0
fi

release=${releases[0]}
case "$release" in
bookworm) number=12 ;;
trixie) number=13 ;;
*) echo "$0: unknown release $release" >&2; exit 2 ;;
esac
commit=$(git -C "$checkout" rev-parse HEAD)
title="Brisklane's Wendrake"
base=$(mktemp -d "${TMPDIR:-/var/tmp}/wendrake-fresh-root-$release.XXXXXX")
runner=

# Runs a command in a mount and process namespace of its own, waited for: what it mounts
# and starts ends with it, and clean_up ends it if this script ends first.
in_namespace() { # unshare options -- command...
    unshare --mount --pid --fork --kill-child "$@" &
    runner=$!
    local status=0
    wait "$runner" || status=$?
    runner=
    return "$status"
}
# Ends what still runs, then deletes the roots, but never while anything is still mounted
# below them. A namespace ends with its first process: unshare, which ignores TERM, ends once
# the kernel has ended the rest.
clean_up() {
    local status=$? first
    if [ -n "$runner" ]; then
        first=$(cat "/proc/$runner/task/$runner/children" 2>/dev/null) || true
        kill -KILL "${first:-$runner}" 2>/dev/null || true
        wait "$runner" 2>/dev/null || true
    fi
    if findmnt -rn -o TARGET | grep -q "^$base/"; then
        echo "$0: left $base in place, something is still mounted there" >&2
    else
        rm -rf --one-file-system "$base"
    fi
    exit "$status"
}
trap clean_up EXIT
trap 'exit 130' INT TERM

# A command in a root, run as on a machine of its own: the root is a mount point of its own,
# as a machine's root is, which pivot_root needs, with this machine's /sys and /dev, its own
# /dev/shm (the bind of /dev shows the device file system's own folder there, which only
# root may write, where a machine mounts a tmpfs that all may: Python's multiprocessing, as
# reuse uses it, fails without), its own /proc (a process namespace of its own, so that it sees none of the processes running here,
# such as a user's screen reader) and /tmp; this machine's tree is detached below it, and the
# environment is clean. All of it is in the namespace, and goes with it.
# shellcheck disable=SC2016,SC2089 # expanded by the shells in the root
pivot='mount --bind "$1" "$1"
    cd "$1"
    shift
    mount -t proc proc proc
    for dir in sys dev dev/pts; do mount --bind "/$dir" "$dir"; done
    mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs dev/shm
    mount -t tmpfs tmpfs tmp
    pivot_root . mnt
    exec /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/sh -euc "umount --lazy /mnt && cd / && exec env \"\$@\"" in-root "$@"'
in_root() { # root command...
    in_namespace -- /bin/sh -euc "$pivot" pivot "$@"
}
# The same as the ordinary account, with its own environment.
as_person() { # root command...
    local root=$1
    shift
    in_root "$root" setpriv --reuid=person --regid=person --init-groups \
        env HOME=/home/person USER=person LOGNAME=person \
        PATH=/usr/local/bin:/usr/bin:/bin "$@"
}

# The release's suites at the sites apt uses here for this machine's own release: the
# release, its updates and its security archive.
# shellcheck source=/dev/null
here=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
mirrors=()
# shellcheck disable=SC2016 # apt's own placeholders
while read -r site suite component; do
    mirrors+=("deb $site $release${suite#"$here"} $component")
done < <(apt-get indextargets --format '$(SITE) $(RELEASE) $(COMPONENT)' \
    'Identifier: Packages' | grep -E "^[^ ]+ $here(-updates|-security)? main\$" | sort -u)
[ ${#mirrors[@]} -gt 0 ] || { echo "$0: no Debian archive in the apt sources" >&2; exit 1; }

start=$SECONDS
mmdebstrap --quiet --variant=minbase --include=git,ca-certificates "$release" \
    "$base/root.tar.gz" "${mirrors[@]}" &
plain=$!
# shellcheck disable=SC2016 # expanded by mmdebstrap's hooks
mmdebstrap --quiet --variant=minbase --include=git,ca-certificates,sudo \
    --customize-hook='chroot "$1" useradd --create-home --shell /bin/bash --groups sudo person' \
    --customize-hook='echo "person ALL=(ALL:ALL) NOPASSWD: ALL" >"$1/etc/sudoers.d/person"' \
    "$release" "$base/person" "${mirrors[@]}"
wait "$plain"
mkdir "$base/build"
tar -C "$base/build" -xzf "$base/root.tar.gz"
echo "fresh-root: minimal Debian $number roots made in $((SECONDS - start)) s"

# The commit itself is fetched too: a detached HEAD is on no branch that a clone copies.
clone() { # folder
    git clone --quiet --no-checkout "$checkout" "$1"
    git -C "$1" fetch --quiet "$checkout" "$commit"
    git -C "$1" checkout --quiet --detach "$commit"
}
clone "$base/build/root/wendrake"
clone "$base/person/home/person/wendrake"
in_root "$base/person" chown -R person:person /home/person/wendrake

# ./dev.sh run on the untouched root: it installs what it needs, builds and starts the
# program, whose main window must then map on the X server of the session it runs in.
show_main_window() {
    echo "fresh-root: ./dev.sh run on commit $commit, display $DISPLAY"
    unshare --mount --pid --fork --kill-child -- /bin/sh -euc "$pivot" pivot "$base/build" \
        "DISPLAY=$DISPLAY" /bin/sh -c 'cd /root/wendrake && exec ./dev.sh run' \
        >"$base/run.log" 2>&1 &
    local program=$! search ended=
    # The window on the screen, or the program's end, whichever comes first, within 20 minutes
    # for installing and building. What still runs ends with this session's namespace.
    timeout 1200 xdotool search --sync --onlyvisible --limit 1 --name "^$title\$" \
        >"$base/window" &
    search=$!
    wait -n -p ended "$program" "$search" || true
    if [ "$ended" != "$search" ] || [ ! -s "$base/window" ]; then
        echo "fresh-root: ./dev.sh run showed no \"$title\" window" >&2
        tail -n 40 "$base/run.log" >&2
        return 1
    fi
    xwininfo -id "$(cat "$base/window")" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 }
        END { print "fresh-root: the main window maps, " w "x" h }'
    # The build prints no warning (the default preset does not make them errors).
    if grep -E 'warning:' "$base/run.log" >&2; then
        echo "fresh-root: ./dev.sh run built with warnings" >&2
        return 1
    fi
}
export -f show_main_window
# shellcheck disable=SC2090 # a script, run by sh -c
export base commit title pivot
step=$SECONDS
in_namespace --mount-proc -- "$checkout/tests/harness/with-session" --x11 -- \
    bash -c show_main_window
echo "fresh-root: ./dev.sh run showed the main window in $((SECONDS - step)) s"

echo "fresh-root: ./dev.sh test on commit $commit, as root"
step=$SECONDS
in_root "$base/build" /bin/sh -c 'cd /root/wendrake && ./dev.sh test'
echo "fresh-root: ./dev.sh test passed as root in $((SECONDS - step)) s"

echo "fresh-root: ./dev.sh test on commit $commit, as person (sudo installs)"
step=$SECONDS
as_person "$base/person" /bin/sh -c 'cd ~/wendrake && ./dev.sh test'
echo "fresh-root: ./dev.sh test passed as person in $((SECONDS - step)) s"

# The source package, and the binary package built from it twice with reprotest's
# variations but those of user, group, host and domain name (which need more privileges
# or tools than a plain root has) and of file order (FUSE); diff stands in for diffoscope.
# reprotest and what its variations need are debian/control's pkg.wendrake.reprotest:
# ./dev.sh test put the checks' tools into its own test root, not into this root.
step=$SECONDS
in_root "$base/build" /bin/sh -c 'cd /root/wendrake && DEBIAN_FRONTEND=noninteractive \
    apt-get build-dep --yes --no-install-recommends --build-profiles=pkg.wendrake.reprotest ./ \
    >/root/reprotest-install.log 2>&1' ||
    { tail -n 40 "$base/build/root/reprotest-install.log" >&2; exit 1; }
in_root "$base/build" /bin/sh -c \
    'cd /root/wendrake && dpkg-buildpackage -S -us -uc >/root/source-build.log 2>&1' ||
    { tail -n 40 "$base/build/root/source-build.log" >&2; exit 1; }
in_root "$base/build" /bin/sh -c 'cd /root && reprotest --no-diffoscope \
    --variations=+all,-user_group,-domain_host,-fileordering \
    --store-dir /root/reprotest wendrake_*.dsc >/root/reprotest.log 2>&1' ||
    { tail -n 60 "$base/build/root/reprotest.log" >&2; exit 1; }
grep -E '^(Reproduction|No differences|[0-9a-f]{64} )' "$base/build/root/reprotest.log" |
    sed 's/^/reprotest: /'
echo "fresh-root: two builds, bit for bit the same, in $((SECONDS - step)) s"
packages=$base/build/root/reprotest/control/source-root
dsc=$(ls "$base"/build/root/wendrake_*.dsc)

# Debian 13's debconf (dpkg-preconfigure) leaves its folder for the packages' config scripts,
# /var/cache/debconf/tmp.ci/, in place, which Debian 13's piuparts ignores and Debian 12's
# does not know of. The tarball's apt sources serve; what piuparts mounts goes with its
# namespace.
step=$SECONDS
in_namespace --mount-proc -- piuparts --basetgz="$base/root.tar.gz" --distribution="$release" \
    --keep-sources-list --ignore=/var/cache/debconf/tmp.ci/ \
    --tmpdir="$base" "$packages"/wendrake_*_amd64.deb >"$base/piuparts.log" 2>&1 ||
    { tail -n 60 "$base/piuparts.log" >&2; exit 1; }
grep -E 'INFO: PASS' "$base/piuparts.log" | sed 's/^.*INFO: /piuparts: /'
echo "fresh-root: piuparts passed in $((SECONDS - step)) s"

# autopkgtest's own unshare server, on a root from the tarball, in a user namespace that
# maps the ids of the tarball's accounts to subordinate ids of the user's (unshare
# --map-auto), which root here has none of: it gets some in its namespace's own
# /etc/subuid and /etc/subgid. Its exit status is 0 only when every test passed: a skipped
# test fails here.
step=$SECONDS
echo "root:1000000:65536" >"$base/subids"
status=0
# shellcheck disable=SC2016 # expanded by the shell in the namespace
in_namespace --mount-proc -- /bin/sh -euc 'for ids in subuid subgid; do
        mount --bind "$1" "/etc/$ids"
    done
    shift
    exec autopkgtest "$@"' subids "$base/subids" \
    --apt-upgrade --output-dir "$base/autopkgtest-output" \
    "$packages"/wendrake_*_amd64.deb "$dsc" \
    -- unshare --tarball "$base/root.tar.gz" --unpack-dir "$base/autopkgtest" \
    >"$base/autopkgtest.log" 2>&1 || status=$?
sed 's/^/autopkgtest: /' "$base/autopkgtest-output/summary" 2>/dev/null || true
if [ "$status" -ne 0 ]; then
    tail -n 80 "$base/autopkgtest.log" >&2
    echo "fresh-root: autopkgtest failed (exit status $status)" >&2
    exit 1
fi
echo "fresh-root: autopkgtest passed in $((SECONDS - step)) s"
echo "fresh-root: all passed on Debian $number in $((SECONDS - start)) s"
