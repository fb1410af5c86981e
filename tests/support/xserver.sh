# shellcheck shell=bash disable=SC2154
# Sourced by the test scripts and benchmarks that show windows, after
# started.sh, with long_wait set: start_x_server starts a virtual X server on
# a free display, appends it to started and exports DISPLAY. Fails, with the
# server's log, when it does not come up. start_window_manager then starts
# openbox on it and waits until it names itself on the root window; given a
# command, it runs that instead of a plain openbox (a benchmark's openbox in
# a clean session of its own: env -i ... openbox --sm-disable).
#
# The display is named, so that the server takes the display's lock file in
# /tmp, which every test shares; with -displayfd it would take none and go
# by its sockets alone, and those of a network namespace of its own (each
# test's) are all free: every server would take :0, and they would all
# compile their keymaps into one file, server-0.xkm, and read or remove each
# other's. A server whose display is locked ends at once; the next display
# is tried. Where the search starts goes by the shell's process id, as two
# servers that try one display at once wait seconds for each other's lock.
# :0 is left to the servers that choose their own number by their sockets.
# Started with SIGUSR1 ignored, the server sends it to its parent, this
# shell, once it accepts clients.

start_x_server() {
    local -r displays=500
    local n display pid server
    trap 'x_server_ready=1' USR1
    for ((n = 0; n < displays; n++)); do
        display=$((($$ * 97 + n) % displays + 1))
        pid=$(tr -dc 0-9 2>/dev/null <"/tmp/.X$display-lock") || true
        [[ -n $pid && -d /proc/$pid ]] && continue
        x_server_ready=
        (
            trap '' USR1
            exec Xvfb ":$display" -noreset -nolisten tcp -screen 0 1024x768x24 -dpi 96
        ) >"$work/xvfb.log" 2>&1 &
        server=$!
        wait_until "$long_wait" "the X server on :$display to accept clients" \
            x_server_settled "$server" || true
        if [[ -n $x_server_ready ]]; then
            trap - USR1
            started+=("$server")
            export DISPLAY=:$display
            return 0
        fi
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
        grep -q 'Server is already active for display' "$work/xvfb.log" || break
    done
    trap - USR1
    echo "# the X server did not start:" >&2
    sed 's/^/#   /' "$work/xvfb.log" >&2
    return 1
}

# Ready, or ended: a server that finds its display locked ends at once.
x_server_settled() { [[ -n $x_server_ready ]] || ! kill -0 "$1" 2>/dev/null; }

start_window_manager() { # [command that starts it]
    (($# > 0)) || set -- openbox
    "$@" >"$work/openbox.log" 2>&1 &
    started+=($!)
    wait_until "$long_wait" "the window manager to name itself on the root window" \
        window_manager_named && return 0
    echo "# the window manager did not start:" >&2
    sed 's/^/#   /' "$work/openbox.log" >&2
    return 1
}
window_manager_named() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
