#!/usr/bin/env bash
# Builds the Debian package and checks its contents and dependencies. As root on CI it also
# installs the package with apt-get and removes it again.  Usage: check_deb.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
id=io.github.wendrake.Wendrake

(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null)
deb=$(ls "$out"/wendrake_*.deb)
echo "built $(basename "$deb")"

contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/wendrake ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
    ./usr/share/icons/hicolor/48x48/apps/$id.png; do
    grep -q " $file\$" <<<"$contents" || { echo "the package lacks $file" >&2; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Package)" = wendrake ]
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ]
[ -n "$(dpkg-deb -f "$deb" Description)" ]
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2; do
    grep -q "$library" <<<"$depends" || { echo "no dependency on $library" >&2; exit 1; }
done

if [ "$(id -u)" -eq 0 ] && [ "${CI:-}" = true ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
    [ -x /usr/bin/wendrake ] && dpkg -s wendrake >/dev/null
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq wendrake >/dev/null
    ! dpkg -s wendrake 2>/dev/null | grep -q "Status: install ok installed"
    [ ! -e /usr/bin/wendrake ] && [ ! -e /usr/share/applications/$id.desktop ]
    echo "installed with apt-get and removed cleanly"
fi
