#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

# Builds the Debian source and binary packages the Debian way from a copy of the source
# tree, checks the binary's contents, dependencies and dynamic section, and runs lintian on
# the .changes (so on the .dsc and the .deb too), which must find nothing.
#   check_deb.sh SOURCE_DIR
set -euo pipefail
source=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
id=io.github.wendrake.Wendrake
# shellcheck source=tests/packaging/appstream.sh
. "$(dirname "$0")/appstream.sh"

# dpkg-buildpackage builds inside the tree and writes to its parent: copy the files of the
# checkout (uncommitted changes included), not the build folders.
mkdir "$work/wendrake"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source" ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            [ ! -e "$source/$file" ] || printf '%s\0' "$file"
        done | tar -C "$source" --null -T - -cf - | tar -C "$work/wendrake" -xf -
else
    cp -a "$source"/. "$work/wendrake"
fi
(cd "$work/wendrake" && DEB_BUILD_OPTIONS="parallel=$(nproc)" \
    dpkg-buildpackage -us -uc >"$work/build.log" 2>&1) ||
    { tail -n 40 "$work/build.log" >&2; exit 1; }
# The build ran the logic and widget suites (debian/rules' dh_auto_test): each test of
# theirs that the package's build folder registers passed in the build's log.
build_dir=$work/wendrake/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)
suites=$(ctest --test-dir "$build_dir" --show-only --label-regex 'unit|widgets' |
    sed -n 's/^ *Test *#[0-9]*: //p')
[ -n "$suites" ] || { echo "the package's build registers no logic or widget test" >&2; exit 1; }
for test in $suites; do
    grep -Eq "Test +#[0-9]+: $test \.+ +Passed" "$work/build.log" ||
        { echo "the package's build did not run $test, or it did not pass" >&2; exit 1; }
done
echo "the package's build ran and passed $(wc -w <<<"$suites") logic and widget tests"
deb=$(ls "$work"/wendrake_*.deb)
changes=$(ls "$work"/wendrake_*.changes)
echo "built $(cd "$work" && echo *.dsc *.deb)"

contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/wendrake ./usr/share/man/man1/wendrake.1.gz \
    ./usr/share/doc/wendrake/copyright ./usr/share/doc/wendrake/changelog.gz \
    ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/$id.svg \
    ./usr/share/icons/hicolor/48x48/apps/$id.png; do
    grep -q " $file\$" <<<"$contents" || { echo "the package lacks $file" >&2; exit 1; }
done
ls "$work"/wendrake-dbgsym_*.deb >/dev/null
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names() { sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$1"; }
# Debian 13 renamed the libraries whose interface has a time_t in it (libqt6core6t64).
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-liberation2; do
    names "$depends" | grep -Eqx "$package(t64)?" ||
        { echo "no dependency on $package" >&2; exit 1; }
done
# The program opens libcanberra itself when it first beeps and beeps without it.
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
for package in libcanberra0 libcanberra-pulse qt6-wayland; do
    names "$recommends" | grep -qx "$package" || { echo "$package not recommended" >&2; exit 1; }
done
if names "$depends" | grep -x 'libcanberra.*'; then
    echo "libcanberra is a hard dependency" >&2
    exit 1
fi
# Policy 10.2: no rpath; the binary links only system libraries.
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/bin/wendrake >"$work/installed-binary"
if readelf -d "$work/installed-binary" | grep -E 'RPATH|RUNPATH' >&2; then
    echo "an rpath in /usr/bin/wendrake" >&2
    exit 1
fi
# The description is plain text, as apt show prints it.
if dpkg-deb -f "$deb" Description | grep ';' >&2; then
    echo "a list separator in the description" >&2
    exit 1
fi

# The installed tree's metainfo, as lintian validates it below.
mkdir "$work/tree"
dpkg-deb -x "$deb" "$work/tree"
appstream_valid validate-tree "$work/tree" >/dev/null

# Every tag counts, pedantic and experimental ones too, but two that only an older or a newer
# lintian gives and that say nothing about the package. Debian 12's lintian knows policy up to
# 4.6.2 and calls the Standards-Version that Debian 13's lintian checks (4.7.2) too new; Debian
# 13's reports the one AppStream warning that appstream_valid lets through above (the project
# has no homepage). Each is printed when let through. (On stderr lintian warns that it runs
# as root, as CI does.)
fail_on=error,warning,info,pedantic,experimental,override
lintian=(lintian --pedantic --display-info --display-experimental --tag-display-limit 0
         --fail-on "$fail_on")
status=0
tags=$("${lintian[@]}" "$changes" 2>"$work/lintian.err") || status=$?
standards=$(sed -n 's/^Standards-Version: //p' "$source/debian/control")
let_through="^W: wendrake source: newer-standards-version ${standards//./\\.} \\(current is [0-9.]+\\)\$"
let_through+="|^W: wendrake: appstream-metadata-validation-failed( |$)"
if grep -Eq "$let_through" <<<"$tags"; then
    grep -E "$let_through" <<<"$tags" | sed 's/^/let through: /' >&2
    tags=$(grep -Ev "$let_through" <<<"$tags" || true)
    [ -n "$tags" ] || status=0
fi
if [ "$status" -ne 0 ] || [ -n "$tags" ]; then
    echo "lintian on $(basename "$changes"):" >&2
    printf '%s\n' "$tags" >&2
    grep -v 'running with root privileges' "$work/lintian.err" >&2 || true
    exit 1
fi
echo "lintian --pedantic on the .changes, .dsc and .deb: no tags"
