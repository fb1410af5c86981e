# shellcheck shell=bash
# Sourced by the test scripts that drive the program: each check prints
# "ok - what" or "not ok - what", and failures counts the second kind.

failures=0
pass() { echo "ok - $1"; }
fail() {
    echo "not ok - $1"
    failures=$((failures + 1))
}
expect_eq() { # what, expected, actual
    if [[ $3 == "$2" ]]; then pass "$1"; else fail "$1: expected '$2', got '$3'"; fi
}
