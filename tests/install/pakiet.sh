#!/bin/sh
# The Debian package: made by CPack, without lintian errors, with a valid launcher, installed
# and removed cleanly by dpkg in a disposable root.
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "BŁĄD: $*" >&2; exit 1; }

cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/out/kwitarka_*.deb)

lintian --fail-on error "$deb" 2>/dev/null || { lintian "$deb"; fail "lintian"; }

dpkg-deb -x "$deb" "$work/x"
desktop-file-validate "$work/x/usr/share/applications/kwitarka.desktop" || fail "launcher"
grep -q '^Name=Kwitarka$' "$work/x/usr/share/applications/kwitarka.desktop" || fail "launcher name"

root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The disposable root holds nothing else, so the dependencies are reported, not met.
d() { dpkg --root="$root" --log=/dev/null --force-depends "$@" 2>>"$work/dpkg.log"; }

d -i "$deb" >/dev/null
d -s kwitarka | grep -q '^Status: install ok installed$' || fail "not installed"
for f in usr/bin/kwitarka usr/bin/kwitarka-cli usr/bin/kwitarka-archiver; do
    [ -x "$root/$f" ] || fail "missing $f"
done
for f in usr/share/kwitarka/Okres.txt usr/share/kwitarka/kontrah \
    usr/share/applications/kwitarka.desktop usr/share/icons/hicolor/scalable/apps/kwitarka.svg \
    usr/share/icons/hicolor/48x48/apps/kwitarka.png usr/share/man/man1/kwitarka-cli.1.gz; do
    [ -f "$root/$f" ] || fail "missing $f"
done
"$root/usr/bin/kwitarka-cli" --version | grep -q '^kwitarka-cli ' || fail "kwitarka-cli"

d -r kwitarka >/dev/null
left=$(find "$root" -path "$root/var" -prune -o ! -type d -print)
[ -z "$left" ] || fail "left after removal: $left"
d -P kwitarka >/dev/null
if d -s kwitarka >/dev/null 2>&1; then fail "still known after purge"; fi
echo "pakiet kwitarka: lintian, instalacja i usunięcie bez błędów"
