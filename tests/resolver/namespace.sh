# shellcheck shell=bash disable=SC2034
# Sourced by the run-*.sh scripts of the resolver tests. Runs the calling
# script again inside its own network, mount and host-name namespaces, so that
# the only network is a loopback one (no query can reach a real nameserver) and
# whatever it mounts over /etc is seen by nothing outside. Then gives it a work
# directory and stops what it started, by process id, when it exits.

if [[ -z ${QUORVELT_OUTER_NAMESPACES:-} ]]; then
    QUORVELT_OUTER_NAMESPACES="$(readlink /proc/self/ns/net) $(readlink /proc/self/ns/mnt)"
    export QUORVELT_OUTER_NAMESPACES
    # CI runs as root; anyone else becomes root of a new user namespace.
    as_root=()
    [[ $(id -u) -eq 0 ]] || as_root=(--map-root-user)
    exec unshare "${as_root[@]}" --net --mount --uts --propagation private -- "$0" "$@"
fi

read -r outer_net outer_mnt <<<"$QUORVELT_OUTER_NAMESPACES"
if [[ $(readlink /proc/self/ns/net) == "$outer_net" || $(readlink /proc/self/ns/mnt) == "$outer_mnt" ]]; then
    echo "$0: not in a namespace of its own; refusing to touch /etc" >&2
    exit 1
fi
unset QUORVELT_OUTER_NAMESPACES

mount --make-rprivate /
ip link set lo up
# A host name without a dot, so the resolver has no default search domain.
hostname resolver-test
# A running nscd would answer from outside the namespace; hide its socket.
if [[ -d /var/run/nscd ]]; then
    mount -t tmpfs none /var/run/nscd
fi

fixtures="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/fixtures"
# shellcheck source=tests/support/started.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/started.sh"

# Puts the fixtures, one after the other, over a file of /etc, in this mount
# namespace only. The copy keeps them safe from anything that writes /etc.
over_etc() { # name in /etc, fixtures
    local name=$1
    shift
    cat "${@/#/$fixtures/}" >"$work/$name"
    mount --bind "$work/$name" "/etc/$name"
}

# Waits until the process started last is listening on the UDP address.
wait_for_udp() { # address:port
    local -r pid=${started[-1]}
    wait_until 30 "a listener on UDP $1" udp_settled "$pid" "$1" || exit 1
    kill -0 "$pid" 2>/dev/null || { echo "$0: process $pid ended early" >&2; exit 1; }
}
# Listening, or ended.
udp_settled() { # pid, address:port
    [[ -n $(ss -Hlun src "$2") ]] || ! kill -0 "$1" 2>/dev/null
}

# Runs the test binary with the given arguments and ends the script with its
# status, after showing the logs of the servers if it failed.
run_tests() {
    local status=0 log
    "$@" || status=$?
    if [[ $status -ne 0 ]]; then
        for log in "$work"/*.log; do
            [[ -f $log ]] && { echo "== $log"; cat "$log"; } >&2
        done
    fi
    exit "$status"
}
