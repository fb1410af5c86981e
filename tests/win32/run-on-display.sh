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

# The X server names its display on the descriptor once it accepts clients.
: >"$work/display"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 -dpi 96 \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
started+=($!)
for ((tries = 0; tries < 900; tries++)); do
    [[ $(<"$work/display") == *[0-9] ]] && break
    kill -0 "${started[-1]}" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
[[ $(<"$work/display") == *[0-9] ]] || { echo "$0: Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(<"$work/display")"

if ! "$wine" wineboot --init >"$work/wineboot.log" 2>&1; then
    cat "$work/wineboot.log" >&2
    echo "$0: wineboot failed in $WINEPREFIX" >&2
    exit 1
fi
status=0
"$wine" "$@" || status=$?
exit "$status"
