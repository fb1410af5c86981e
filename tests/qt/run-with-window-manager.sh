#!/usr/bin/env bash
# Runs a window test on the X platform, on a virtual X server of its own
# with a window manager (openbox), as a desktop runs the program; both are
# stopped after it. Exits with the test's exit status.
# Usage: run-with-window-manager.sh TEST [ARGUMENT...]
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=tests/support/started.sh
source "$here/../support/started.sh"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus
unset WAYLAND_DISPLAY SESSION_MANAGER
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

long_wait=30
# shellcheck source=tests/support/xserver.sh
source "$here/../support/xserver.sh"
start_x_server || { echo "$0: no X server started" >&2; exit 1; }
start_window_manager || exit 1

status=0
"$@" || status=$?
exit "$status"
