# shellcheck shell=bash
# Sourced first by a test script: runs the script again in a network
# namespace of its own, whose only network is loopback, so that nothing the
# program under test looks up can reach a real nameserver; root of a new user
# namespace when not root. Refuses to go on outside such a namespace.
#
# A script that sets loopback_own_mounts=1 before sourcing this also gets a
# mount namespace of its own, private, in which over_etc puts a file over one
# of /etc for the script and what it starts alone.

if [[ -z ${QUORVELT_LOOPBACK_OUTER_NET:-} ]]; then
    QUORVELT_LOOPBACK_OUTER_NET=$(readlink /proc/self/ns/net)
    QUORVELT_LOOPBACK_OUTER_MNT=$(readlink /proc/self/ns/mnt)
    export QUORVELT_LOOPBACK_OUTER_NET QUORVELT_LOOPBACK_OUTER_MNT
    as_root=()
    [[ $(id -u) -eq 0 ]] || as_root=(--map-root-user)
    namespaces=(--net)
    [[ -n ${loopback_own_mounts:-} ]] && namespaces+=(--mount --propagation private)
    exec unshare "${as_root[@]}" "${namespaces[@]}" -- "$0" "$@"
fi
if [[ $(readlink /proc/self/ns/net) == "$QUORVELT_LOOPBACK_OUTER_NET" ]]; then
    echo "$0: not in a network namespace of its own; refusing to run" >&2
    exit 1
fi
if [[ -n ${loopback_own_mounts:-} && $(readlink /proc/self/ns/mnt) == "$QUORVELT_LOOPBACK_OUTER_MNT" ]]; then
    echo "$0: not in a mount namespace of its own; refusing to touch /etc" >&2
    exit 1
fi
unset QUORVELT_LOOPBACK_OUTER_NET QUORVELT_LOOPBACK_OUTER_MNT
ip link set lo up

if [[ -n ${loopback_own_mounts:-} ]]; then
    # A running nscd would answer lookups from outside the namespace, ahead
    # of whatever nsswitch.conf says; hide its socket.
    if [[ -d /var/run/nscd ]]; then
        mount -t tmpfs none /var/run/nscd
    fi
    # Puts a copy of the file over /etc/NAME, in this mount namespace only:
    # nothing that writes /etc reaches the original.
    over_etc() { # name in /etc, file, folder for the copy
        cp "$2" "$3/$1"
        mount --bind "$3/$1" "/etc/$1"
    }
fi
