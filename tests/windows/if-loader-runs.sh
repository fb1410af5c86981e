#!/usr/bin/env bash
# Runs a Windows test's command where WINE, the loader for the build's
# programs, runs on this machine. Where it does not, as the 32-bit loader
# does not on a machine whose processor or kernel runs no 32-bit code
# ("Exec format error"), the test says why and exits 77, which ctest counts
# as skipped: it never passes without having run.
# Usage: if-loader-runs.sh WINE COMMAND [ARGUMENT...]
set -euo pipefail
wine=$1
shift
if ! said=$("$wine" --version 2>&1); then
    said=${said##*$'\n'}
    echo "skipped: $wine does not run on this machine (${said##*: })"
    exit 77
fi
exec "$@"
