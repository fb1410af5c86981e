#!/usr/bin/env bash
# Runs a program that leaks on purpose, with every suppression file the
# sanitized test runs use, and passes when LeakSanitizer still reports the
# leak: the suppressions hide what the graphics drivers and the toolkit's
# Wayland platform keep, never a leak of the program's own.
#
# Usage: check_own_leak.sh PROGRAM SUPPRESSIONS...
set -euo pipefail
program=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat "$@" >"$work/suppressions"
status=0
QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0" \
    LSAN_OPTIONS="suppressions=$work/suppressions" \
    "$program" >"$work/output" 2>&1 || status=$?

if ((status != 0)) && grep -q 'Direct leak of 32 byte' "$work/output" \
    && grep -q 'leakOnPurpose' "$work/output"; then
    echo "ok: the leak is reported (exit status $status)"
    exit 0
fi
echo "not ok: the program's own leak is not reported (exit status $status):"
sed 's/^/#   /' "$work/output"
exit 1
