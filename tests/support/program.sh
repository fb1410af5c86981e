# shellcheck shell=bash disable=SC2154
# Sourced by the test scripts that drive the program, after started.sh and
# opener.sh, with program (the binary), hosts (the file nss_wrapper answers
# lookups from) and long_wait set: starts the program and follows it.

# An instrumented program wants its sanitizer runtime first in the preload
# list; putting it there keeps its interceptors in front of nss_wrapper's.
asan=$(ldd "$program" | awk '$1 ~ /^libasan\.so/ { print $3 }')

app=
start_program() { # extra libraries to preload
    PATH=$work/bin:$PATH LD_PRELOAD="${asan:+$asan }$* libnss_wrapper.so" \
        NSS_WRAPPER_HOSTS="$hosts" "$program" >"$work/program.log" 2>&1 &
    app=$!
    started+=("$app")
}
program_running() { kill -0 "$app" 2>/dev/null; }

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
