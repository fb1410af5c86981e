# shellcheck shell=bash disable=SC2154
# Sourced by the test scripts that drive the program, after started.sh and
# once short_wait is set: makes a recording xdg-open in $work/bin, to be put
# first on the program's PATH (Qt opens a web address with the first
# xdg-open there). It opens nothing: it writes the toolkit's scaling
# settings it was given, as name=value lines, to $opened-environment, then
# appends its arguments, one a line, to $opened.
#
# An instrumented program's sanitizer runtime is in its LD_PRELOAD, which
# xdg-open inherits: the commands it runs would be checked for leaks as they
# exit and abort before their output is written. It runs itself again
# without it, by exec, so that no process under the runtime exits.

opened=$work/opened
mkdir -p "$work/bin"
# shellcheck disable=SC2016 # the script's own expansions
printf '%s\n' '#!/bin/sh' \
    '[ -z "${LD_PRELOAD:-}" ] || exec env -u LD_PRELOAD "$0" "$@"' \
    "env | grep -E '^QT_(ENABLE_HIGHDPI_SCALING|SCALE_FACTOR)=' | sort >'$opened-environment'" \
    "for argument; do printf '%s\\n' \"\$argument\"; done >>'$opened'" \
    'exit 0' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

# What xdg-open has recorded, byte for byte, in recorded.
read_opened() {
    recorded=$(cat "$opened" 2>/dev/null; echo .)
    recorded=${recorded%.}
}
# Waits until the record is the expected text, for at most short_wait;
# recorded then holds what it held last.
wait_for_opened() { # expected
    wait_until "$short_wait" "xdg-open to record $(printf %q "$1")" opened_is "$1"
}
opened_is() { # expected
    read_opened
    [[ $recorded == "$1" ]]
}
