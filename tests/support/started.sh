# shellcheck shell=bash
# Sourced by the test scripts that start servers or programs: each pid they
# append to started is stopped, newest first, when the script exits, and the
# work directory is removed.

work=$(mktemp -d)
started=()

# Every script that starts something waits for it too: the one way to wait.
# shellcheck source=tests/support/wait.sh
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

# Only a child of this script is one it started: a pid it has waited for
# already may since have been given to another process. A stopped one is let
# go on first, so that it takes the signal; a running one is never sent
# SIGCONT, which would undo the stop a tracer has just asked for (the leak
# checker of an instrumented program, stopping its threads as it exits),
# and the tracer would wait for ever.
stop_started() {
    local i stat
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        # The fields after the command name, which is in parentheses and may
        # hold anything: the state, then the parent's pid.
        read -r stat 2>/dev/null <"/proc/${started[i]}/stat" || continue
        stat=${stat##*) }
        [[ ${stat#* } == "$$ "* ]] || continue
        [[ $stat != T* ]] || kill -CONT "${started[i]}" 2>/dev/null || true
        kill "${started[i]}" 2>/dev/null || true
        wait "${started[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop_started EXIT
trap 'exit 143' TERM INT
