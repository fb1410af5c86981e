#!/usr/bin/env bash
# Runs the hosts-file, bad-input and DNS tests through glibc's own resolver:
# "hosts: files dns" with fixtures/hosts and hosts-many as /etc/hosts and
# dnsmasq, configured
# by fixtures/dnsmasq.conf, as the only nameserver, on 127.0.0.53.
# Usage: run-with-dns-server.sh RESOLVER_TESTS
set -euo pipefail
# shellcheck source=namespace.sh
source "$(dirname "$0")/namespace.sh"
binary=$1

over_etc hosts hosts hosts-many
over_etc host.conf host.conf
over_etc nsswitch.conf nsswitch.conf
over_etc resolv.conf resolv.conf

# --no-daemon keeps dnsmasq a child of this script, so its id is known, and
# keeps it from changing user, which a user namespace would not allow.
dnsmasq --no-daemon --conf-file="$fixtures/dnsmasq.conf" --listen-address=127.0.0.53 \
    --log-queries --log-facility=- 2>"$work/dnsmasq.log" &
started+=($!)
wait_for_udp 127.0.0.53:53

run_tests env QUORVELT_RESOLVER_ENV=dns \
    "$binary" --gtest_filter='HostsFile.*:GlibcHostsFile.*:BadInput.*:DnsServer.*'
