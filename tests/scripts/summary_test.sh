#!/usr/bin/env bash
# scripts/test's summary and exit status, run with stand-ins for the tools it
# calls, each made to fail in one place: the installation, a configure, a
# build, a test, cpack, a reproducibility check. Each failure must be
# reported as the failed step's, with where it failed, and make the exit
# status 1; a run where nothing fails must report every step passed and
# exit 0. The stand-ins are quick; the script under test is the real one.
#
# Usage: summary_test.sh SCRIPTS_TEST
set -euo pipefail
script=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A tree with the script under test and the stand-ins beside it: setup and
# check-reproducible in scripts/, cmake, ctest and cpack on the PATH. Each
# fails where FAIL names it ("configure default", "build asan", "test
# windows-x64", "cpack", "setup", "reproducible zip").
mkdir -p "$work/tree/scripts" "$work/bin"
cp "$script" "$work/tree/scripts/test"
cat >"$work/tree/scripts/setup" <<'STANDIN'
#!/usr/bin/env bash
[[ $FAIL != setup ]] && exit 0
echo "E: Unable to locate package libstand-in-dev" >&2
exit 100
STANDIN
cat >"$work/tree/scripts/check-reproducible" <<'STANDIN'
#!/usr/bin/env bash
[[ $FAIL != "reproducible $1" ]]
STANDIN
cat >"$work/bin/cmake" <<'STANDIN'
#!/usr/bin/env bash
# cmake --preset P, or cmake --build --preset P ...
if [[ $1 == --build ]]; then [[ $FAIL != "build $3" ]]; else [[ $FAIL != "configure $2" ]]; fi
STANDIN
cat >"$work/bin/ctest" <<'STANDIN'
#!/usr/bin/env bash
# ctest --preset P ...: one test, core.stand-in, which fails where asked.
mkdir -p "build/$2/Testing/Temporary"
# The Windows tests say how Wine's loader ran.
log=build/$2/Testing/Temporary/LastTest.log
if [[ $2 == windows-* ]]; then echo "wine loader: natively" >"$log"; else : >"$log"; fi
if [[ $FAIL == "test $2" ]]; then
    printf '%s\n' "0% tests passed, 1 tests failed out of 1" "" \
        "The following tests FAILED:" "	  1 - core.stand-in (Failed)" "Errors while running CTest"
    exit 8
fi
echo "100% tests passed, 0 tests failed out of 1"
STANDIN
cat >"$work/bin/cpack" <<'STANDIN'
#!/usr/bin/env bash
[[ $FAIL != cpack ]]
STANDIN
chmod +x "$work/tree/scripts/"* "$work/bin/"*

failures=0
# Runs the script with FAIL set, and checks its exit status and that each
# line expected is among its last lines.
expect() { # fail, status, lines...
    local -r fail=$1 status=$2
    shift 2
    local output got=0 line
    # Every step is run, whatever the caller's own run of the suite leaves
    # out (QUORVELT_WINDOWS=0 scripts/test runs this test too).
    output=$(cd "$work/tree" && FAIL=$fail PATH="$work/bin:$PATH" \
        env -u QUORVELT_WINDOWS scripts/test 2>&1) || got=$?
    local -r summary=$(sed -n '/^== summary$/,$ p' <<<"$output")
    local ok=1
    ((got == status)) || ok=0
    for line; do grep -qxF -- "$line" <<<"$summary" || ok=0; done
    if ((ok)); then
        echo "ok - ${fail:-nothing fails}: exit status $status, as reported"
    else
        echo "not ok - ${fail:-nothing fails}: exit status $got (expected $status); the summary:"
        sed 's/^/#   /' <<<"${summary:-$output}"
        printf '#   expected the line: %s\n' "$@"
        failures=$((failures + 1))
    fi
}

expect "" 0 "setup: passed" "default: passed" "asan: passed" "reproducible .deb: passed" \
    "windows-x64: passed; 1 tests where natively" "reproducible zip: passed" \
    "steps: 7 passed, 0 failed, 0 skipped"
expect setup 1 "setup: failed; E: Unable to locate package libstand-in-dev" \
    "the rest: skipped, as the set-up failed" "steps: 0 passed, 1 failed, 1 skipped"
expect "configure default" 1 "default: failed; configuring failed" "asan: passed" \
    "steps: 6 passed, 1 failed, 0 skipped"
expect "build asan" 1 "asan: failed; the build failed" "steps: 6 passed, 1 failed, 0 skipped"
expect "test windows-x64" 1 \
    "windows-x64: failed; failed tests: core.stand-in (Failed); 1 tests where natively" \
    "steps: 6 passed, 1 failed, 0 skipped"
expect cpack 1 "windows-x86: failed; cpack failed to make the zip; 1 tests where natively" \
    "steps: 6 passed, 1 failed, 0 skipped"
expect "reproducible zip" 1 "reproducible zip: failed" "steps: 6 passed, 1 failed, 0 skipped"

if ((failures > 0)); then
    echo "# $failures check(s) failed" >&2
    exit 1
fi
