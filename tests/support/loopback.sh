# shellcheck shell=bash
# Sourced first by a test script: runs the script again in a network
# namespace of its own, whose only network is loopback, so that nothing the
# program under test looks up can reach a real nameserver; root of a new user
# namespace when not root. Refuses to go on outside such a namespace.

if [[ -z ${QUORVELT_LOOPBACK_OUTER_NET:-} ]]; then
    QUORVELT_LOOPBACK_OUTER_NET=$(readlink /proc/self/ns/net)
    export QUORVELT_LOOPBACK_OUTER_NET
    as_root=()
    [[ $(id -u) -eq 0 ]] || as_root=(--map-root-user)
    exec unshare "${as_root[@]}" --net -- "$0" "$@"
fi
if [[ $(readlink /proc/self/ns/net) == "$QUORVELT_LOOPBACK_OUTER_NET" ]]; then
    echo "$0: not in a network namespace of its own; refusing to run" >&2
    exit 1
fi
unset QUORVELT_LOOPBACK_OUTER_NET
ip link set lo up
