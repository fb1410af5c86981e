# shellcheck shell=bash
# Sourced by the test scripts that start servers or programs: each pid they
# append to started is stopped, newest first, when the script exits, and the
# work directory is removed.

work=$(mktemp -d)
started=()

# Every script that starts something waits for it too: the one way to wait.
# shellcheck source=tests/support/wait.sh
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

stop_started() {
    local i
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null || true
        # One that a test stopped takes the signal once let go on.
        kill -CONT "${started[i]}" 2>/dev/null || true
        wait "${started[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop_started EXIT
trap 'exit 143' TERM INT
