#!/usr/bin/env bash
# Runs a Windows console program under Wine, in a prefix of its own that is
# made for the run and removed after it, so that no run sees what another
# left. A console program needs no display, and none is given: nothing can
# open on the desktop. Exits with the program's exit status, or 77 where the
# loader cannot run here (tests/support/wine.sh).
# Usage: run-under-wine.sh WINE WINESERVER PROGRAM [ARGUMENT...]
set -euo pipefail
wine=$1
wineserver=$2
# shellcheck source=tests/support/wine.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/wine.sh"
wine_choose_loader "$0" "$@"
shift 2

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvelt-wine.XXXXXX")
# Wine's own files of the run go to the work folder, not into the user's home.
export HOME=$work
unset DISPLAY WAYLAND_DISPLAY
trap 'wine_stop_server; rm -rf "$work"' EXIT

wine_make_prefix "$work/prefix"
status=0
"$wine" "$@" || status=$?
exit "$status"
