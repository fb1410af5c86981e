#!/usr/bin/env bash
# Runs a Windows program that shows windows under Wine, on a virtual X
# server of its own and in a Wine prefix made for the run, both removed
# after it. There is no window manager, so Wine is told to manage the
# windows itself: it would otherwise wait for one to withdraw each window
# it hides, 2 s each time. The program looks no names up, so it runs in no
# network namespace of its own. Exits with the program's exit status, or 77 where
# the loader cannot run here (tests/support/wine.sh).
# Usage: run-on-display.sh WINE WINESERVER PROGRAM [ARGUMENT...]
set -euo pipefail
wine=$1
wineserver=$2
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=tests/support/wine.sh
source "$here/../support/wine.sh"
wine_choose_loader "$0" "$@"
shift 2

# shellcheck source=tests/support/started.sh
source "$here/../support/started.sh"
export HOME=$work/home
unset WAYLAND_DISPLAY
mkdir -p "$HOME"
trap 'wine_stop_server; stop_started' EXIT

# shellcheck source=tests/support/xserver.sh
source "$here/../support/xserver.sh"
long_wait=$((90 * $(wine_scale)))
start_x_server || { echo "$0: no X server started" >&2; exit 1; }

wine_make_prefix "$work/prefix"
printf '\n[Software\\\\Wine\\\\X11 Driver]\n"Managed"="N"\n' >>"$WINEPREFIX/user.reg"
status=0
"$wine" "$@" || status=$?
exit "$status"
