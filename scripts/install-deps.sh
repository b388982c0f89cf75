#!/bin/sh
# Installs the Debian 12 packages the build and the tests need; only the missing ones.
set -e
PACKAGES="
build-essential cmake ninja-build pkg-config ccache
qt6-base-dev libqt6printsupport6
libcups2-dev libgif-dev libsodium-dev libarchive-dev libqrencode-dev
fonts-liberation
libgtest-dev libgmock-dev googletest libbenchmark-dev
clang libclang-rt-14-dev
python3 python3-dbfread python3-dbf python3-stdnum gdal-bin
poppler-utils imagemagick zbar-tools
cups cups-client cups-bsd
lintian desktop-file-utils dpkg-dev xdg-utils
"
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
echo "Instalowanie pakietów:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
