#!/usr/bin/env bash
# Runs the real program on Wayland: on a headless weston with the test shell
# (test_shell.c), which lists the toplevels it shows and closes them as a
# compositor does when a user clicks a window's close button. Checks the
# window's title and app id, and that closing it ends the program normally.
# Inside a network namespace whose only network is loopback, so nothing the
# program looks up reaches a real nameserver.
#
# Usage: run.sh QUORVELT TEST_SHELL OUTPUT_DIR
#
# OUTPUT_DIR receives a screenshot of the output with the window on it.
set -euo pipefail

# Runs this script again in a network namespace of its own; root of a new
# user namespace when not root.
if [[ -z ${QUORVELT_WAYLAND_OUTER_NET:-} ]]; then
    QUORVELT_WAYLAND_OUTER_NET=$(readlink /proc/self/ns/net)
    export QUORVELT_WAYLAND_OUTER_NET
    as_root=()
    [[ $(id -u) -eq 0 ]] || as_root=(--map-root-user)
    exec unshare "${as_root[@]}" --net -- "$0" "$@"
fi
if [[ $(readlink /proc/self/ns/net) == "$QUORVELT_WAYLAND_OUTER_NET" ]]; then
    echo "$0: not in a network namespace of its own; refusing to run" >&2
    exit 1
fi
unset QUORVELT_WAYLAND_OUTER_NET
ip link set lo up

program=$1
test_shell=$(realpath "$2") # weston takes a relative path for one of its own
output=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# What the desktop is told: the window's title, and the desktop entry's id
# as the app id, by which it finds the program's name and icon.
readonly title=Quorvelt app_id=example.quorvelt.Quorvelt

# Every wait is bounded, and generous for an instrumented program on a slow
# machine. Running out is never a pass.
readonly long_wait=90 short_wait=30

# shellcheck source=tests/support/started.sh
source "$here/../support/started.sh"

failures=0
pass() { echo "ok - $1"; }
fail() {
    echo "not ok - $1"
    failures=$((failures + 1))
}
expect_eq() { # what, expected, actual
    if [[ $3 == "$2" ]]; then pass "$1"; else fail "$1: expected '$2', got '$3'"; fi
}
show_log() { # what, file
    [[ -s $2 ]] || return 0
    echo "# $1:"
    sed 's/^/#   /' "$2"
}
# Ends the test at once: what follows would only fail for the same reason.
give_up() {
    fail "$1"
    show_log "the program's output" "$work/program.log"
    show_log "weston's log" "$work/weston.log"
    echo "# $failures check(s) failed" >&2
    exit 1
}

# Nothing of the desktop the test was started from: its own home and
# runtime directory, no X display, and the Wayland platform whatever the
# caller prefers. The session bus is one that is not there: Qt asks it about
# accessibility, and with no address at all libdbus would try to start one.
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config
export XDG_CACHE_HOME=$work/home/.cache QT_QPA_PLATFORM=wayland
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET SESSION_MANAGER QT_WAYLAND_SHELL_INTEGRATION
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# weston listens on its socket before it loads the shell, and a signal sent
# before then would end it; the shell writes an empty list once it answers
# them. The pixman renderer draws the output for the screenshot (the headless
# backend draws nothing by default), --debug lets weston-screenshooter take
# it, and weston never goes idle while an instrumented program starts.
list=$work/toplevels
QUORVELT_TEST_SHELL_LIST=$list weston --backend=headless-backend.so --use-pixman \
    --width=800 --height=600 --shell="$test_shell" --no-config --idle-time=0 \
    --socket=quorvelt-test --debug >"$work/weston.log" 2>&1 &
weston=$!
started+=("$weston")
for ((tries = 0; ; tries++)); do
    [[ -e $list ]] && break
    kill -0 "$weston" 2>/dev/null || give_up "weston starts"
    ((tries < long_wait * 10)) || give_up "weston starts within ${long_wait}s"
    sleep 0.1
done
export WAYLAND_DISPLAY=quorvelt-test

# An instrumented program is checked for leaks at its end, all but those of
# Qt's Wayland plugin in ./lsan.supp. They are told apart by the functions
# that allocated them, which only the slow unwinder finds: libwayland-client
# keeps no frame pointers.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" \
    LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp" \
    "$program" >"$work/program.log" 2>&1 &
app=$!
started+=("$app")
program_running() { kill -0 "$app" 2>/dev/null; }

# The toplevels weston shows now, one "title<TAB>app id" a line.
list_toplevels() {
    local tries
    rm -f "$list"
    kill -USR1 "$weston" 2>/dev/null || return 1
    for ((tries = 0; tries < short_wait * 10; tries++)); do
        [[ -e $list ]] && { cat "$list"; return 0; }
        sleep 0.1
    done
    return 1
}

# Waits until the window is shown; shown holds what weston showed last. Each
# look takes a while, so the wait is counted in seconds, not in looks.
shown=
wait_for_window() {
    local -r deadline=$((SECONDS + long_wait))
    while ((SECONDS < deadline)); do
        shown=$(list_toplevels) || return 1
        grep -qFx "$title"$'\t'"$app_id" <<<"$shown" && return 0
        program_running || return 1
        sleep 0.1
    done
    return 1
}

# Waits for the program's exit and sets exit_status; 1 if it never ends.
wait_for_exit() {
    local tries
    for ((tries = 0; tries < long_wait * 10; tries++)); do
        if ! program_running; then
            exit_status=0
            wait "$app" || exit_status=$?
            return 0
        fi
        sleep 0.1
    done
    return 1
}

what="a toplevel titled '$title' with app id '$app_id' appears"
if ! wait_for_window; then
    echo "# weston shows, as title|app id:"
    tr '\t' '|' <<<"$shown" | sed 's/^/#   /'
    give_up "$what"
fi
pass "$what"
expect_eq "the program shows one toplevel" 1 "$(grep -c '' <<<"$shown")"

mkdir "$work/shot"
if (cd "$work/shot" && timeout "$short_wait" weston-screenshooter) >"$work/shot.log" 2>&1 \
    && mv "$work/shot"/*.png "$output/wayland-window.png" 2>>"$work/shot.log"; then
    pass "screenshot in $output/wayland-window.png"
else
    fail "screenshot in $output/wayland-window.png: $(<"$work/shot.log")"
fi

# As a user's click on the close button: the compositor asks the window to
# close, and the program, its last window closed, ends normally.
kill -USR2 "$weston"
wait_for_exit || give_up "the program ends when weston closes its window"
expect_eq "exit code after weston closes the window" 0 "$exit_status"

if ((failures > 0)); then
    show_log "the program's output" "$work/program.log"
    echo "# $failures check(s) failed" >&2
    exit 1
fi
