#!/usr/bin/env bash
# Runs a Windows console program under Wine, in a prefix of its own that is
# made for the run and removed after it, so that no run sees what another
# left. A console program needs no display, and none is given: nothing can
# open on the desktop. Exits with the program's exit status.
# Usage: run-under-wine.sh WINE WINESERVER PROGRAM [ARGUMENT...]
set -euo pipefail
wine=$1
server=$2
shift 2

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvelt-wine.XXXXXX")
export WINEPREFIX=$work/prefix
# Wine's own files of the run (desktop menus and the like) go to the work
# folder, not into the user's home; its menus, Mono and Gecko are not set up.
export HOME=$work
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
unset DISPLAY WAYLAND_DISPLAY

cleanup() {
    # Ends the prefix's server and every process of the prefix with it, and
    # waits for the server to be gone before the prefix is: a server is
    # found by its prefix's inode, which a prefix made next may be given
    # again, and a new prefix that meets the old server cannot boot
    # ("could not load kernel32.dll").
    "$server" -k 2>/dev/null || true
    "$server" -w 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

if ! "$wine" wineboot --init >"$work/wineboot.log" 2>&1; then
    cat "$work/wineboot.log" >&2
    echo "run-under-wine.sh: wineboot failed in $WINEPREFIX" >&2
    exit 1
fi
status=0
"$wine" "$@" || status=$?
exit "$status"
