#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Wendrake developers
# SPDX-License-Identifier: MIT

# Installs the build into a scratch prefix and validates the launcher entry and the
# AppStream metainfo there.  Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
id=io.github.wendrake.Wendrake
# shellcheck source=tests/packaging/appstream.sh
. "$(dirname "$0")/appstream.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/wendrake share/man/man1/wendrake.1 share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg; do
    [ -f "$prefix/$file" ] || { echo "missing $file" >&2; exit 1; }
done
for size in 16 22 24 32 48 64 128 256; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" ] ||
        { echo "missing the ${size}px icon" >&2; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstream_valid validate "$prefix/share/metainfo/$id.metainfo.xml"
warnings=$(man --warnings -l "$prefix/share/man/man1/wendrake.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "the manual page: $warnings" >&2; exit 1; }
echo "installed files present and valid"
