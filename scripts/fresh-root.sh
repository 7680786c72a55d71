#!/usr/bin/env bash
# The README's commands and the Debian package on new, minimal Debian 12 roots, as CI runs
# them. One mmdebstrap tarball (minbase with git and ca-certificates, from the archive this
# machine's apt sources name) makes every root:
#   1. a build root, into which the commit under test is cloned: `./dev.sh run` there, as
#      root with only HOME, LANG, PATH and DISPLAY set, must show the main window on an X
#      server that tests/harness/with-session starts here (the root shares this machine's
#      abstract sockets); then `./dev.sh test`;
#   2. there, the source package, and reprotest builds the binary package from it twice,
#      varying build path, time, locale and more, and fails on any difference;
#   3. piuparts installs and purges that package on a root from the tarball;
#   4. autopkgtest runs the package's tests on another root from the tarball.
# Everything is unmounted and deleted afterwards, also on failure.
#   scripts/fresh-root.sh [CHECKOUT]   (as root; CHECKOUT defaults to this one, at HEAD)
# Needs mmdebstrap, piuparts, autopkgtest, Xvfb and x11-utils here (`./dev.sh test`).
set -euo pipefail
checkout=$(cd "${1:-$(dirname "$0")/..}" && pwd)
commit=$(git -C "$checkout" rev-parse HEAD)
title="Brisklane's Wendrake"
[ "$(id -u)" -eq 0 ] || { echo "$0: needs root (mmdebstrap, mount, chroot)" >&2; exit 1; }

base=$(mktemp -d "${TMPDIR:-/var/tmp}/wendrake-fresh-root.XXXXXX")
mounts=()

# The processes still running in the roots, by process id.
processes_in_roots() {
    for proc in /proc/[0-9]*; do
        case "$(readlink "$proc/root" 2>/dev/null)" in
        "$base"/*) echo "${proc#/proc/}" ;;
        esac
    done
}

# Ends what still runs in the roots, unmounts in reverse order and deletes the roots, but
# never while anything is still mounted below them.
clean_up() {
    local status=$?
    for signal in TERM KILL; do
        local pids
        mapfile -t pids < <(processes_in_roots)
        [ ${#pids[@]} -eq 0 ] && break
        kill -s "$signal" "${pids[@]}" 2>/dev/null || true
        sleep 1
    done
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount --lazy "${mounts[i]}"
    done
    if findmnt -rn -o TARGET | grep -q "^$base/"; then
        echo "$0: left $base in place, something is still mounted there" >&2
    else
        rm -rf --one-file-system "$base"
    fi
    exit "$status"
}
trap clean_up EXIT
trap 'exit 130' INT TERM

# A root from the tarball, with this machine's /proc, /sys and /dev and a /tmp of its own.
# The root is a mount point of its own, as a machine's root is, so that a check inside can
# make a mount namespace (unshare --mount makes "/" private there first).
make_root() {
    local root=$base/$1
    mkdir "$root"
    tar -C "$root" -xzf "$base/root.tar.gz"
    mount --bind "$root" "$root"
    mounts+=("$root")
    for dir in /proc /sys /dev /dev/pts; do
        mount --bind "$dir" "$root$dir"
        mounts+=("$root$dir")
    done
    mount -t tmpfs tmpfs "$root/tmp"
    mounts+=("$root/tmp")
}

# Runs a command in the root, as on a machine of its own: with a clean environment and in a
# process namespace of its own, so that it sees none of the processes running here (such as
# a user's screen reader). Ending the runner ends everything in it.
in_root() {
    local root=$1
    shift
    unshare --pid --fork --kill-child --mount-proc="$root/proc" \
        chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# The Debian suites apt uses here: bookworm, its updates and its security archive.
mirrors=()
piuparts_mirrors=()
while read -r site suite component; do
    mirrors+=("deb $site $suite $component")
    if [ "$suite" = bookworm ]; then
        piuparts_mirrors+=("--mirror=$site $component")
    else
        piuparts_mirrors+=("--extra-repo=deb $site $suite $component")
    fi
done < <(apt-get indextargets --format '$(SITE) $(RELEASE) $(COMPONENT)' \
    'Identifier: Packages' | grep -E '^[^ ]+ bookworm(-updates|-security)? main$' | sort -u)
[ ${#mirrors[@]} -gt 0 ] || { echo "$0: no bookworm archive in the apt sources" >&2; exit 1; }

start=$SECONDS
mmdebstrap --quiet --variant=minbase --include=git,ca-certificates bookworm \
    "$base/root.tar.gz" "${mirrors[@]}"
make_root build
echo "fresh-root: minimal Debian 12 root made in $((SECONDS - start)) s"

# The commit itself is fetched too: a detached HEAD is on no branch that a clone copies.
git clone --quiet --no-checkout "$checkout" "$base/build/root/wendrake"
git -C "$base/build/root/wendrake" fetch --quiet "$checkout" "$commit"
git -C "$base/build/root/wendrake" checkout --quiet --detach "$commit"

# ./dev.sh run on the untouched root: it installs what it needs, builds and starts the
# program, whose main window must then map on the X server of the session it runs in.
show_main_window() {
    echo "fresh-root: ./dev.sh run on commit $commit, display $DISPLAY"
    in_root "$base/build" "DISPLAY=$DISPLAY" /bin/sh -c 'cd /root/wendrake && exec ./dev.sh run' \
        >"$base/run.log" 2>&1 &
    local program=$! waited=0
    until xwininfo -name "$title" 2>/dev/null | grep -q 'Map State: IsViewable'; do
        if ! kill -0 "$program" 2>/dev/null || [ "$waited" -gt 1200 ]; then
            echo "fresh-root: ./dev.sh run showed no \"$title\" window" >&2
            tail -n 40 "$base/run.log" >&2
            return 1
        fi
        sleep 1
        waited=$((waited + 1))
    done
    xwininfo -name "$title" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 }
        END { print "fresh-root: the main window maps, " w "x" h }'
    kill "$program"
    wait "$program" || true
}
export -f show_main_window in_root
export base commit title
step=$SECONDS
"$checkout/tests/harness/with-session" --x11 -- bash -c show_main_window
echo "fresh-root: ./dev.sh run showed the main window in $((SECONDS - step)) s"

echo "fresh-root: ./dev.sh test on commit $commit"
step=$SECONDS
in_root "$base/build" /bin/sh -c 'cd /root/wendrake && ./dev.sh test'
echo "fresh-root: ./dev.sh test passed in $((SECONDS - step)) s"

# The source package, and the binary package built from it twice with reprotest's
# variations but those of user, group, host and domain name (which need more privileges
# or tools than a plain root has) and of file order (FUSE); diff stands in for diffoscope.
step=$SECONDS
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

step=$SECONDS
piuparts --basetgz="$base/root.tar.gz" --distribution=bookworm "${piuparts_mirrors[@]}" \
    --tmpdir="$base" "$packages"/wendrake_*_amd64.deb >"$base/piuparts.log" 2>&1 ||
    { tail -n 60 "$base/piuparts.log" >&2; exit 1; }
grep -E 'INFO: PASS' "$base/piuparts.log" | sed 's/^.*INFO: /piuparts: /'
echo "fresh-root: piuparts passed in $((SECONDS - step)) s"

# autopkgtest's exit status is 0 only when every test passed: a skipped test fails here.
step=$SECONDS
make_root autopkgtest
status=0
autopkgtest --apt-upgrade --output-dir "$base/autopkgtest-output" \
    "$packages"/wendrake_*_amd64.deb "$dsc" -- chroot "$base/autopkgtest" \
    >"$base/autopkgtest.log" 2>&1 || status=$?
sed 's/^/autopkgtest: /' "$base/autopkgtest-output/summary" 2>/dev/null || true
if [ "$status" -ne 0 ]; then
    tail -n 80 "$base/autopkgtest.log" >&2
    echo "fresh-root: autopkgtest failed (exit status $status)" >&2
    exit 1
fi
echo "fresh-root: autopkgtest passed in $((SECONDS - step)) s"
echo "fresh-root: all passed in $((SECONDS - start)) s"
