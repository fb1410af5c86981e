#!/usr/bin/env bash
# Runs the tests of a nameserver that never answers: a UDP listener on
# 127.0.0.54 that logs each query and drops it, with a resolver configuration
# of one attempt and a one-second time-out.
# Usage: run-with-silent-server.sh RESOLVER_TESTS
set -euo pipefail
# shellcheck source=namespace.sh
source "$(dirname "$0")/namespace.sh"
binary=$1

over_etc hosts hosts
over_etc host.conf host.conf
over_etc nsswitch.conf nsswitch.conf
over_etc resolv.conf resolv-silent.conf

python3 "$(dirname "$0")/silent_listener.py" 127.0.0.54 53 "$work/queries.log" &
started+=($!)
wait_for_udp 127.0.0.54:53

run_tests env QUORVELT_RESOLVER_ENV=silent QUORVELT_QUERY_LOG="$work/queries.log" \
    "$binary" --gtest_filter='SilentServer.*'
