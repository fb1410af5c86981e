# shellcheck shell=bash disable=SC2154
# Sourced by the test scripts that show windows, after started.sh, with
# long_wait set: start_x_server starts a virtual X server on a free display,
# appends it to started and exports DISPLAY. Under load an X server now and
# then fails to start ("XKB: Failed to compile keymap", "Failed to activate
# virtual core keyboard") while another one starts beside it; the server
# never came up then, so it is started again, up to three times in all.
# Fails, with the server's log, when none comes up.

start_x_server() {
    local attempt tries server
    for attempt in 1 2 3; do
        : >"$work/display"
        Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 -dpi 96 \
            3>"$work/display" >"$work/xvfb.log" 2>&1 &
        server=$!
        for ((tries = 0; tries < long_wait * 10; tries++)); do
            [[ $(<"$work/display") == *[0-9] ]] && break
            kill -0 "$server" 2>/dev/null || break
            sleep 0.1
        done
        if [[ $(<"$work/display") == *[0-9] ]] && kill -0 "$server" 2>/dev/null; then
            started+=("$server")
            export DISPLAY=":$(<"$work/display")"
            return 0
        fi
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
        echo "# the X server did not start (attempt $attempt):" >&2
        sed 's/^/#   /' "$work/xvfb.log" >&2
    done
    return 1
}
