#!/usr/bin/env bash
# Runs a Windows program that shows windows under Wine, on a virtual X
# server of its own and in a Wine prefix made for the run, both removed
# after it. The program looks no names up, so it runs in no network
# namespace of its own. Exits with the program's exit status.
# Usage: run-on-display.sh WINE WINESERVER PROGRAM [ARGUMENT...]
set -euo pipefail
wine=$1
server=$2
shift 2

# shellcheck source=tests/support/started.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/started.sh"
export WINEPREFIX=$work/prefix HOME=$work/home WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
unset WAYLAND_DISPLAY
mkdir -p "$HOME"

stop_wine() {
    "$server" -k 2>/dev/null || true
    "$server" -w 2>/dev/null || true
}
trap 'stop_wine; stop_started' EXIT

# shellcheck source=tests/support/xserver.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/xserver.sh"
readonly long_wait=90
start_x_server || { echo "$0: no X server started" >&2; exit 1; }

if ! "$wine" wineboot --init >"$work/wineboot.log" 2>&1; then
    cat "$work/wineboot.log" >&2
    echo "$0: wineboot failed in $WINEPREFIX" >&2
    exit 1
fi
status=0
"$wine" "$@" || status=$?
exit "$status"
