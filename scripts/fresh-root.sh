#!/usr/bin/env bash
# The README's commands on a new, minimal Debian 12, as CI runs them: builds a minbase root
# with mmdebstrap from the archive this machine's apt sources name, clones the commit under
# test into it and runs `./dev.sh test` there as root with only HOME, LANG and PATH set;
# then builds the Debian package there with dpkg-buildpackage and checks it on a second
# fresh root (scripts/check-installed-package.sh). Everything is unmounted and deleted
# afterwards, also on failure.
#   scripts/fresh-root.sh [CHECKOUT]   (as root; CHECKOUT defaults to this one, at HEAD)
set -euo pipefail
checkout=$(cd "${1:-$(dirname "$0")/..}" && pwd)
commit=$(git -C "$checkout" rev-parse HEAD)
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

mount_system() {
    local root=$1
    for dir in /proc /sys /dev /dev/pts; do
        mount --bind "$dir" "$root$dir"
        mounts+=("$root$dir")
    done
    mount -t tmpfs tmpfs "$root/tmp"
    mounts+=("$root/tmp")
    # The root shares this machine's network and with it the abstract sockets of the X
    # servers running here. Mark the displays that xvfb-run -a picks here as taken, so that
    # the root's own xvfb-run -a starts above them.
    for display in $(seq 99 199); do
        printf '%10d\n' 1 >"$root/tmp/.X$display-lock"
    done
}

in_root() {
    local root=$1
    shift
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# The Debian suites apt uses here: bookworm, its updates and its security archive.
mirrors=()
while read -r site suite component; do
    mirrors+=("deb $site $suite $component")
done < <(apt-get indextargets --format '$(SITE) $(RELEASE) $(COMPONENT)' \
    'Identifier: Packages' | grep -E '^[^ ]+ bookworm(-updates|-security)? main$' | sort -u)
[ ${#mirrors[@]} -gt 0 ] || { echo "$0: no bookworm archive in the apt sources" >&2; exit 1; }

start=$SECONDS
mmdebstrap --quiet --variant=minbase --include=git,ca-certificates bookworm "$base/build" \
    "${mirrors[@]}"
# The package is installed on a root that nothing has touched yet.
cp -a "$base/build" "$base/install"
echo "fresh-root: minimal Debian 12 roots made in $((SECONDS - start)) s"

mount_system "$base/build"
# The commit itself is fetched too: a detached HEAD is on no branch that a clone copies.
git clone --quiet --no-checkout "$checkout" "$base/build/root/wendrake"
git -C "$base/build/root/wendrake" fetch --quiet "$checkout" "$commit"
git -C "$base/build/root/wendrake" checkout --quiet --detach "$commit"
echo "fresh-root: ./dev.sh test on commit $commit"
step=$SECONDS
in_root "$base/build" /bin/sh -c 'cd /root/wendrake && ./dev.sh test'
echo "fresh-root: ./dev.sh test passed in $((SECONDS - step)) s"

step=$SECONDS
in_root "$base/build" /bin/sh -c \
    'cd /root/wendrake && dpkg-buildpackage -b -us -uc >/root/package-build.log 2>&1' ||
    { tail -n 40 "$base/build/root/package-build.log" >&2; exit 1; }
echo "fresh-root: dpkg-buildpackage -b -us -uc built the package in $((SECONDS - step)) s"

mount_system "$base/install"
cp "$base"/build/root/wendrake_*.deb "$base/install/root/"
cp "$base/build/root/wendrake/scripts/check-installed-package.sh" "$base/install/root/"
in_root "$base/install" /bin/bash -c 'cd /root && ./check-installed-package.sh wendrake_*.deb'
echo "fresh-root: all passed in $((SECONDS - start)) s"
