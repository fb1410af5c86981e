# shellcheck shell=bash disable=SC2154
# Sourced by the test scripts that show windows, after started.sh, with
# long_wait set: start_x_server starts a virtual X server on a free display,
# appends it to started and exports DISPLAY. Fails, with the server's log,
# when it does not come up. start_window_manager then starts openbox on it
# and waits until it names itself on the root window.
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
    local n display pid tries server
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
        for ((tries = 0; tries < long_wait * 10; tries++)); do
            [[ -n $x_server_ready ]] && break
            kill -0 "$server" 2>/dev/null || break
            sleep 0.1
        done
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

start_window_manager() {
    local -r deadline=$((SECONDS + long_wait))
    openbox >"$work/openbox.log" 2>&1 &
    started+=($!)
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        if ((SECONDS >= deadline)); then
            echo "# the window manager did not start:" >&2
            sed 's/^/#   /' "$work/openbox.log" >&2
            return 1
        fi
        sleep 0.1
    done
}
