#!/usr/bin/env bash
# Runs Windows programs under Wine for the tests, the same way for every
# runner (tests/windows-program/run-under-wine.sh, tests/win32/run-on-display.sh,
# tests/e2e/run.sh --wine): which way the build's loader runs, the prefix a
# test runs in, and the end of the prefix's server.
#
# Sourced, with wine and wineserver set to the build's loader and Wine's
# server:
#   wine_choose_loader COMMAND...  first of all: decides how the loader runs
#       here, natively or emulated, and says so in a line that starts with
#       "wine loader: ". A 32-bit loader runs emulated where the machine runs
#       no 32-bit code: COMMAND, the script's own command line, is then run
#       again in a user and mount namespace of its own whose binfmt_misc
#       hands every 32-bit program to QEMU, so that nothing outside the test
#       is emulated. Where neither way works it says why in a line that
#       starts with "skipped: " and exits 77, which ctest counts as skipped.
#   wine_scale  how many times longer than native a wait must be: 1, or 4
#       under emulation.
#   wine_make_prefix DIR  makes the prefix DIR and exports WINEPREFIX: a copy
#       of the build's prefix, made once per run of the suite (the fixture
#       of tests/CMakeLists.txt, found through QUORVELT_WINE_PREFIX), or,
#       where there is none, a new one. Tests never share a live prefix.
#   wine_stop_server  ends the prefix's server, and with it every process of
#       the prefix, and waits until it is gone.
#
# Run as a command, `wine.sh make-prefix LOADER SERVER DIR` makes the build's
# prefix that the tests copy.

readonly wine_overrides="winemenubuilder.exe=d;mscoree=d;mshtml=d"
readonly wine_emulator=/usr/bin/qemu-i386-static
readonly wine_preloader=/usr/lib/wine/wine-preloader

# The binfmt_misc entry for i386 executables and position-independent
# executables, handed to QEMU. F: the emulator is opened now, so that it is
# found from any namespace; P: the program keeps its argv[0], which Wine's
# loader needs to run itself again through its preloader.
readonly wine_i386_binfmt=':quorvelt-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:'$wine_emulator':FP'

wine_choose_loader() { # command...
    local said missing=
    # Chosen already, in this script or the one that ran it again.
    case ${QUORVELT_WINE_LOADER:-} in
    natively | emulated) return 0 ;;
    emulating)
        said=$("$wine" --version 2>&1) \
            || wine_cannot_run "$wine runs neither natively nor emulated here (${said##*: })"
        export QUORVELT_WINE_LOADER=emulated
        echo "wine loader: $wine runs emulated ($wine_emulator)"
        return 0
        ;;
    unemulated)
        wine_cannot_run "$wine does not run on this machine, and no namespace of its own could hand it to $wine_emulator"
        ;;
    esac
    if said=$("$wine" --version 2>&1); then
        export QUORVELT_WINE_LOADER=natively
        echo "wine loader: $wine runs natively"
        return 0
    fi
    said=${said##*$'\n'}
    said=${said##*: }
    # Only Wine's 32-bit loader is emulated, and only with the preloader,
    # without which Wine cannot map its shared memory under QEMU.
    [[ $(od -An -tu1 -j4 -N1 "$wine" 2>/dev/null | tr -d ' ') == 1 ]] || missing="a 32-bit loader"
    [[ -x $wine_emulator ]] || missing+="${missing:+, }$wine_emulator (qemu-user-static)"
    [[ -x $wine_preloader ]] || missing+="${missing:+, }$wine_preloader (wine32-preloader:i386)"
    unshare --user --map-root-user --mount true 2>/dev/null || missing+="${missing:+, }user namespaces"
    [[ -z $missing ]] \
        || wine_cannot_run "$wine does not run on this machine ($said), and emulating it needs $missing"
    # The command runs again in the namespace, and finds there how the
    # loader runs.
    # shellcheck disable=SC2016
    QUORVELT_WINE_LOADER=emulating exec unshare --user --map-root-user --mount -- bash -c '
        mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc 2>/dev/null \
            && echo "$0" >/proc/sys/fs/binfmt_misc/register || export QUORVELT_WINE_LOADER=unemulated
        exec "$@"' "$wine_i386_binfmt" "$@"
}

# Says why the loader cannot run here, and ends the script as skipped.
wine_cannot_run() { # why
    echo "skipped: $1"
    exit 77
}

wine_scale() { [[ ${QUORVELT_WINE_LOADER:-} == emulated ]] && echo 4 || echo 1; }

wine_make_prefix() { # dir
    local file
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES=$wine_overrides
    local template=${QUORVELT_WINE_PREFIX:-}
    if [[ -n $template && -f $template/system.reg ]]; then
        # Over a gigabyte of system files, hard-linked: every test's prefix
        # shares them with the template and with the tests running beside
        # it, so a test must never write one in place. What Wine writes as
        # it runs, the registry and the prefix's stamp, is copied.
        cp -al "$template" "$WINEPREFIX"
        for file in "$template"/*.reg "$template"/.update-timestamp; do
            cp --remove-destination "$file" "$WINEPREFIX/"
        done
        return
    fi
    local log=${WINEPREFIX%/}.wineboot.log
    if ! timeout $((90 * $(wine_scale))) "$wine" wineboot --init >"$log" 2>&1; then
        cat "$log" >&2
        echo "wine.sh: wineboot failed in $WINEPREFIX" >&2
        return 1
    fi
    # The prefix is written once its server has saved the registry.
    wine_stop_server
}

# A server is found by its prefix's inode, which a prefix made next may be
# given again: a new prefix that meets the old server cannot boot ("could not
# load kernel32.dll"). So the server is waited for, not only told to end.
wine_stop_server() {
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -euo pipefail
    [[ ${1:-} == make-prefix && $# -eq 4 ]] || {
        echo "usage: wine.sh make-prefix LOADER SERVER DIR" >&2
        exit 2
    }
    wine=$2 wineserver=$3
    # Where the loader cannot run, neither can the tests: each says so.
    wine_cannot_run() {
        echo "no prefix made: $1"
        exit 0
    }
    wine_choose_loader "$0" "$@"
    unset DISPLAY WAYLAND_DISPLAY QUORVELT_WINE_PREFIX
    rm -rf "$4" "$4.new"
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    HOME=$home wine_make_prefix "$4.new"
    rm -f "$4.new.wineboot.log"
    mv "$4.new" "$4"
fi
