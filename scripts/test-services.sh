#!/bin/sh
# Starts the local CUPS scheduler with the tests' queue "kwitarka-test", whose backend copies
# every job into /tmp/kwitarka-cups-capture, so tests print through a real spooler.
set -e
QUEUE=kwitarka-test
CAPTURE_DIR=/tmp/kwitarka-cups-capture
BACKEND_DIR=/usr/lib/cups/backend
HERE="$(cd "$(dirname "$0")/.." && pwd)"

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo

if ! cmp -s "$HERE/tests/support/cups/kwcapture" "$BACKEND_DIR/kwcapture" 2>/dev/null; then
    $SUDO install -o root -g root -m 0755 "$HERE/tests/support/cups/kwcapture" "$BACKEND_DIR/kwcapture"
fi
$SUDO mkdir -p "$CAPTURE_DIR"
$SUDO chmod 1777 "$CAPTURE_DIR"

if ! lpstat -r 2>/dev/null | grep -q "is running"; then
    if command -v systemctl >/dev/null 2>&1 && systemctl is-system-running >/dev/null 2>&1; then
        $SUDO systemctl start cups
    else
        $SUDO cupsd
    fi
    i=0
    until lpstat -r 2>/dev/null | grep -q "is running"; do
        i=$((i + 1))
        [ $i -gt 50 ] && { echo "CUPS nie wystartował" >&2; exit 1; }
        sleep 0.1
    done
fi

if ! lpstat -p "$QUEUE" >/dev/null 2>&1; then
    # A raw queue: jobs reach the backend unchanged (PDF from Qt, bytes of text mode).
    $SUDO lpadmin -p "$QUEUE" -E -v "kwcapture:$CAPTURE_DIR" -m raw 2>/dev/null ||
        $SUDO lpadmin -p "$QUEUE" -E -v "kwcapture:$CAPTURE_DIR"
fi
$SUDO cupsenable "$QUEUE"
$SUDO cupsaccept "$QUEUE"
