#!/usr/bin/env bash
# Runs the hosts-file and bad-input tests with nss_wrapper answering the
# lookups from fixtures/hosts. Usage: run-under-nss-wrapper.sh RESOLVER_TESTS
set -euo pipefail
# shellcheck source=namespace.sh
source "$(dirname "$0")/namespace.sh"
binary=$1

# An ASan binary wants its runtime first in the preload list; putting it there
# (rather than switching the check off) keeps its interceptors of the lookups
# in front of nss_wrapper's, so the buffers are still checked.
preload=libnss_wrapper.so
asan=$(ldd "$binary" | awk '$1 ~ /^libasan\.so/ { print $3 }')
[[ -n $asan ]] && preload="$asan $preload"

# Not fixtures/hosts-many: nss_wrapper 1.1.12 does not end the address list
# of a name with more than 16 addresses with a null pointer (ASan's
# interceptor of gethostbyname_r, walking it, is the first to fall over).
cp "$fixtures/hosts" "$work/hosts"
run_tests env LD_PRELOAD="$preload" NSS_WRAPPER_HOSTS="$work/hosts" \
    QUORVELT_RESOLVER_ENV=nss_wrapper "$binary" --gtest_filter='HostsFile.*:BadInput.*'
