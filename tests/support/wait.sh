# shellcheck shell=bash
# Sourced by every script that waits for something: the tests, the scripts
# and the benchmarks. The one way they wait: by the clock, never by counting
# looks (on a busy machine one look can take a second), a tenth of a second
# between looks, and saying what was waited for when the wait gives up.
#
# wait_until [--program] SECONDS WHAT COMMAND [ARGUMENT...]
#   Runs COMMAND in this shell (so it may set variables) until it succeeds,
#   for at most SECONDS. Returns 0 as soon as it succeeds. Otherwise says
#   "# gave up after SECONDS s waiting for WHAT" on standard error and
#   returns 1. With --program it gives up at once, saying so, when the
#   program under test (program.sh's, the pid in app) has ended: what it
#   waits for can no longer happen.
#
# holds_for SECONDS WHAT COMMAND [ARGUMENT...]
#   The other way round, for a check that something does not happen: runs
#   COMMAND until SECONDS are over; returns 0 when it succeeded at every
#   look, else says "# WHAT held for only N s" and returns 1 at the first
#   look it failed.

# The clock, in milliseconds, into wait_now. Not printed for a command
# substitution to read: bash 5.2 loses its place in one that a trap runs in
# the middle of ("unexpected EOF while looking for matching `)'", and the
# script ends), and xserver.sh waits for the X server's signal in here.
# EPOCHREALTIME has six decimals, after the locale's decimal point (a comma
# in the Spanish tests): the digits alone are the microseconds.
wait_clock() { wait_now=$((${EPOCHREALTIME//[!0-9]/} / 1000)); }

wait_until() {
    local watch=
    if [[ $1 == --program ]]; then
        watch=${app:?wait_until --program: no program was started}
        shift
    fi
    local -r seconds=$1 what=$2
    shift 2
    wait_clock
    local -r deadline=$((wait_now + seconds * 1000))
    while :; do
        "$@" && return 0
        if [[ -n $watch ]] && ! kill -0 "$watch" 2>/dev/null; then
            echo "# the program ended while waiting for $what" >&2
            return 1
        fi
        wait_clock
        ((wait_now < deadline)) || break
        sleep 0.1
    done
    echo "# gave up after $seconds s waiting for $what" >&2
    return 1
}

holds_for() {
    local -r seconds=$1 what=$2
    shift 2
    wait_clock
    local -r start=$wait_now
    local -r deadline=$((start + seconds * 1000))
    while :; do
        if ! "$@"; then
            wait_clock
            echo "# $what held for only $(((wait_now - start) / 1000)) s" >&2
            return 1
        fi
        wait_clock
        ((wait_now < deadline)) || return 0
        sleep 0.1
    done
}
