#!/usr/bin/env bash
# Drives the real program as a user meets it: on its own virtual X server
# with a window manager, by synthetic mouse clicks and key presses, reading
# the fields back through the clipboard. The lookups are answered by
# nss_wrapper from ./hosts, inside a network namespace whose only network is
# loopback, so no query can reach a real nameserver.
#
# With --wine the program is the Windows one, quorvelt.exe, run by Wine's
# loader WINE in a prefix made for the run and ended with WINESERVER after
# it; WIN32_PROBE is the console program that reads what the system knows of
# a window (tests/windows-program/win32_probe.cpp). Wine looks names up through
# glibc itself: the run has a mount namespace of its own too, where ./hosts
# is /etc/hosts and nsswitch.conf asks nothing but that file.
#
# Usage: run.sh [--wine WINE WINESERVER WIN32_PROBE] SCENARIO ...
#        run.sh lookup-window      QUORVELT OUTPUT_DIR
#        run.sh --wine ... lookup-window QUORVELT OUTPUT_DIR RECORDING_WSOCK32
#        (RECORDING_WSOCK32: a wsock32.dll that passes every call on to the
#        system's and writes down what each lookup of a name gave)
#        run.sh keyboard-and-link  QUORVELT OUTPUT_DIR
#        run.sh --wine ... keyboard-and-link QUORVELT OUTPUT_DIR PLANTED_SHELL32
#        (PLANTED_SHELL32: a shell32.dll put beside the program, which it
#        must never load)
#        run.sh failed-start-up    QUORVELT OUTPUT_DIR FAIL_RESOLVER_INIT
#        (for the Windows program FAIL_RESOLVER_INIT is a wsock32.dll whose
#        WSAStartup fails)
#        run.sh damaged-description QUORVELT OUTPUT_DIR
#        run.sh --wine ... failed-shutdown QUORVELT OUTPUT_DIR FAIL_CLEANUP
#        (FAIL_CLEANUP: a wsock32.dll whose WSACleanup fails)
#        run.sh --wine ... launch-show-state QUORVELT OUTPUT_DIR LAUNCHER
#        (LAUNCHER: a Windows program that starts the program with a given
#        show state)
#        run.sh --wine ... application-window QUORVELT OUTPUT_DIR
#        run.sh --wine ... screen-reader QUORVELT OUTPUT_DIR TABLE
#        (TABLE: the tree a screen reader reads, tests/data/accessible-tree.tsv)
#        (these four for the Windows program alone, the scenarios below not
#        for it)
#        run.sh failing-handler    QUORVELT OUTPUT_DIR FAIL_REVERSE_LOOKUP
#        run.sh session-management QUORVELT OUTPUT_DIR SESSION_MANAGER
#        run.sh density            QUORVELT OUTPUT_DIR TEXT_HEIGHT DPI
#        run.sh --wine ... density QUORVELT OUTPUT_DIR DPI
#        (the probe measures the text height in the program's prefix)
#
# OUTPUT_DIR receives a screenshot of the window the scenario shows.
set -euo pipefail

wine='' wineserver='' probe=''
wait_scale=1
if [[ ${1:-} == --wine ]]; then
    wine=$2 wineserver=$3 probe=$4
    # shellcheck source=tests/support/wine.sh
    source "$(dirname "${BASH_SOURCE[0]}")/../support/wine.sh"
    wine_choose_loader "$0" "$@"
    wait_scale=$(wine_scale)
    loopback_own_mounts=1
fi
# shellcheck source=tests/support/loopback.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/loopback.sh"
[[ -z $wine ]] || shift 4
# The scenarios say where the Windows program differs, and which of them are
# not for it at all.
on_windows() { [[ -n $wine ]]; }
scenario=$1
program=$2
output=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if on_windows; then
    case $scenario in
    lookup-window | keyboard-and-link | failed-start-up | damaged-description | failed-shutdown \
        | launch-show-state | application-window | screen-reader | density) ;;
    *)
        echo "$0: '$scenario' is no scenario for the Windows program (scenarios.sh says why)" >&2
        exit 2
        ;;
    esac
elif [[ $scenario == failed-shutdown || $scenario == launch-show-state \
    || $scenario == application-window || $scenario == screen-reader ]]; then
    echo "$0: '$scenario' is no scenario for the Linux program (scenarios.sh says why)" >&2
    exit 2
fi

# Every wait is bounded, and generous for an instrumented program on a slow
# machine: long for servers and the program to start or end, short for the
# program to answer a click or a key press, and longer again for a program
# whose processor is emulated. Running out is never a pass. The waits go by
# the clock: on a busy machine one look can take a second.
readonly long_wait=$((90 * wait_scale)) short_wait=$((30 * wait_scale))

# shellcheck source=tests/support/started.sh
source "$here/../support/started.sh"

# shellcheck source=tests/support/checks.sh
source "$here/../support/checks.sh"
# Ends the scenario at once: what follows would only fail for the same reason.
# Where the program still runs, its threads say what it waits for.
give_up() {
    fail "$1"
    [[ -z ${app:-} ]] || describe_program
    show_program_output
    echo "# $failures check(s) failed" >&2
    exit 1
}

# Nothing of the desktop the test was started from: its own home, runtime
# directory and display, and the X11 platform whatever the caller prefers.
# The session bus is one that is not there: Qt asks it about accessibility,
# and with no address at all libdbus would run dbus-launch to start a bus
# daemon for the display (and leaks the buffer it reads the answer into).
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config
export XDG_CACHE_HOME=$work/home/.cache QT_QPA_PLATFORM=xcb
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus
unset WAYLAND_DISPLAY SESSION_MANAGER
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Nor any desktop environment: a bare X session with only a window manager.
# Qt opens a web address with the first xdg-open on the PATH; a desktop's own
# opener or $BROWSER would come into it only if there were none.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
unset BROWSER DEFAULT_BROWSER
# And an English desktop, whatever the caller's language.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

# shellcheck source=tests/support/opener.sh
source "$here/../support/opener.sh"

# shellcheck source=tests/support/xserver.sh
source "$here/../support/xserver.sh"
start_x_server || { echo "$0: no X server started" >&2; exit 1; }
xdpyinfo >/dev/null || { echo "$0: no X server on $DISPLAY" >&2; cat "$work/xvfb.log" >&2; exit 1; }

start_window_manager || exit 1

hosts=$here/hosts

# The Windows program's own Wine prefix, removed with the work directory
# once its server is ended, which ends every process of the prefix.
# Winebrowser, which Wine's ShellExecute runs for a web address, looks for
# xdg-open on the PATH the program is given: the recording one comes first.
if on_windows; then
    over_etc hosts "$hosts" "$work"
    over_etc nsswitch.conf "$here/nsswitch.conf" "$work"
    trap 'wine_stop_server; stop_started' EXIT
    wine_make_prefix "$work/wine-prefix"
fi

# What the system knows of a window of the Windows program (see
# tests/windows-program/win32_probe.cpp), from the probe run in the same prefix; its
# lines end as Windows ends them, with a carriage return, which goes. Fails
# when the probe does.
win32_probe() { # window|box, title
    local said
    # Bounded: a probe that never answers fails like one that cannot.
    said=$(timeout "$short_wait" "$wine" "$probe" "$@" 2>>"$work/probe.log") || return
    printf '%s\n' "${said//$'\r'/}"
}

# The width of the program's addresses in bits, from its file's header: the
# class of an ELF file, the machine of a PE file's (0x8664 is x86-64).
program_bits() {
    local pe
    if [[ $(od -An -tx1 -N4 "$program" | tr -d ' ') == 7f454c46 ]]; then
        [[ $(od -An -tu1 -j4 -N1 "$program" | tr -d ' ') == 2 ]] && echo 64 || echo 32
    else
        pe=$(od -An -tu4 -j60 -N4 "$program" | tr -d ' ')
        [[ $(od -An -tx2 -j$((pe + 4)) -N2 "$program" | tr -d ' ') == 8664 ]] && echo 64 || echo 32
    fi
}

# shellcheck source=tests/support/program.sh
source "$here/../support/program.sh"
show_program_output() {
    [[ -s $work/program.log ]] || return 0
    echo "# the program's output:"
    sed 's/^/#   /' "$work/program.log"
}

# Of the windows given, the first larger than one pixel. The Windows
# program's application window, titled as its lookup window, has no size,
# and Wine gives it an X window of 1 x 1, which no user sees
# (scenarios.sh, application_window).
first_seen() { # window...
    local id
    for id; do
        [[ $(client_size "$id" 2>/dev/null) == 1x1 ]] || { echo "$id"; return; }
    done
}

# The first visible window whose title is exactly the given one (xdotool
# matches without regard to case; the title is checked exactly afterwards)
# and that can be seen. Polled rather than left to xdotool's --sync: a
# window destroyed while xdotool looks at it (the lookup window as the error
# box opens, say) ends that search with an X error, and so the wait.
wait_for_window() { # title
    local id=
    wait_until --program "$long_wait" "a visible window titled '$1'" window_seen "$1" || return 1
    [[ $(xprop -id "$id" _NET_WM_NAME) == "_NET_WM_NAME(UTF8_STRING) = \"$1\"" ]] || return 1
    echo "$id"
}
window_seen() { # title; sets id
    # shellcheck disable=SC2046
    id=$(first_seen $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)) || true
    [[ -n $id ]]
}

# Waits until the window manager has framed the window and given it the focus.
wait_until_active() { # window [seconds]
    wait_until --program "${2:-$long_wait}" "the window manager to frame $(printf '0x%x' "$1") and make it active" \
        window_active "$1"
}
window_active() { # window
    xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '= ' \
        && [[ $(xprop -root _NET_ACTIVE_WINDOW) == *"# $(printf '0x%x' "$1")" ]]
}

# Which window has the X focus, and which the window manager has active, for
# a check that wanted them on another: a window's id and title (openbox's
# own window, which holds the focus when no client has it, is titled
# "Openbox").
x_focus_holder() {
    local focus active
    focus=$(xdotool getwindowfocus 2>/dev/null) || focus=
    active=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p')
    [[ -n $focus ]] && focus=$(printf '0x%x %s' "$focus" \
        "$(xprop -id "$focus" _NET_WM_NAME 2>/dev/null | sed -n 's/.*= //p')")
    echo "the X focus is on ${focus:-no window}, the active window is ${active:-none}"
}

# What the clipboard holds, as its owner hands it over on request. An owner
# that never answers would hold xclip for good: each request is bounded, and
# one left unanswered is said in the output.
clipboard() {
    local status=0
    timeout 10 xclip -o -selection clipboard 2>/dev/null || status=$?
    ((status != 124)) || echo "# the clipboard's owner did not answer within 10 s" >&2
    return 0
}

# Waits until the clipboard holds the expected text, while the program runs;
# copied holds what it held last.
wait_for_clipboard() { # expected
    copied=
    wait_until --program "$short_wait" "the clipboard to hold $(printf %q "$1")" clipboard_holds "$1"
}
clipboard_holds() { # expected
    copied=$(clipboard)
    [[ $copied == "$1" ]]
}
# Empties the clipboard, so that a copy that goes nowhere shows as one and
# not as the text copied before it: an xclip of its own takes it with no
# text, and serves that until the next copy takes it.
empty_clipboard() {
    printf '' | xclip -selection clipboard
    wait_until "$short_wait" "the clipboard to be emptied" clipboard_holds ''
}
# A text the clipboard does not come to hold ends the walk: the steps after
# it start from the fields it left, and each would wait as long again, which
# a dozen of them in a walk would take past the test's time.
expect_clipboard() { # what, expected, where the text was copied from
    if wait_for_clipboard "$2"; then pass "$1"; else give_up "$1: $3 held '$copied'"; fi
}

# The outer frame: the window manager's window that holds the client,
# directly under the root.
frame_of() { # window
    local root frame parent
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    frame=$(printf '0x%x' "$1")
    while parent=$(xwininfo -id "$frame" -tree | awk '/Parent window id:/ { print $4 }') \
        && [[ -n $parent && $parent != "$root" ]]; do
        frame=$parent
    done
    echo "$frame"
}

# The text of a message box, as a user copies it: a triple click on the
# message, near the top of the box, selects all of it. On a busy machine the
# toolkit can hear the three clicks too far apart, and a double click
# selects one word: a user clicks again. So until the copied text matches
# the pattern, or the wait runs out, the message is triple-clicked again
# every two seconds, at other heights too. The clipboard is emptied first:
# the text of a box read before is no answer. Sets text to what was copied
# last; empty if nothing.
read_box_text() { # box, pattern (a glob) the whole text matches
    local width clicks=0 next_click=0
    width=$(xwininfo -id "$1" | awk '/^  Width:/ { print $2 }')
    text=
    empty_clipboard || return 0
    wait_until --program "$short_wait" "the box's text, copied, to match '$2'" box_text_copied "$@" || true
}
box_text_copied() { # box, pattern; with width, clicks and next_click
    local -r heights=(16 12 20 24 8 28)
    wait_clock
    if ((wait_now >= next_click)); then
        xdotool mousemove --window "$1" --sync $((width / 2)) "${heights[clicks++ % ${#heights[@]}]}" \
            click --repeat 3 --delay 80 1
        xdotool key ctrl+c
        wait_clock
        next_click=$((wait_now + 2000))
    fi
    text=$(clipboard)
    # shellcheck disable=SC2053 # the pattern is a glob
    [[ -n $text && $text == $2 ]]
}

# A digest of the pixels of part of a window, to tell whether it looks the
# same as before.
pixels() { # window, geometry as WxH+X+Y
    import -window "$1" -crop "$2" rgb:- | md5sum
}

# A window's size, as WxH, and the top-left corner of its outer frame, as
# X,Y, both as the X server has them.
client_size() { # window
    xwininfo -id "$1" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w "x" h }'
}
frame_corner() { # window
    xwininfo -id "$(frame_of "$1")" \
        | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x "," y }'
}

screenshot() { # window, file
    rm -f "$2"
    if import -window "$1" "$2" 2>"$work/import.log" && [[ -s $2 ]]; then
        pass "screenshot in $2"
    else
        fail "screenshot in $2: $(<"$work/import.log")"
    fi
}

# The lookup window's design layout, in client coordinates: the centre of
# each control, and a point on the link's caption.
readonly ip_field=(124 42) name_field=(124 108) name_button=(298 44) ip_button=(298 108)
readonly link=(120 186)

# The lookup window, once shown and focused.
w=
show_lookup_window() { # extra libraries to preload
    start_program "$@"
    w=$(wait_for_window Quorvelt) || give_up "a window titled 'Quorvelt' appears"
    pass "a window titled 'Quorvelt' appears"
    wait_until_active "$w" \
        || give_up "the window manager frames the window and focuses it: $(x_focus_holder)"
}

click() { # x, y in the window
    xdotool mousemove --window "$w" --sync "$1" "$2" click 1
}
# A field's whole text is selected from the keyboard with Home, then
# Shift+End, in Qt's line edit and the system's edit control alike (Wine's
# single-line edit control does not take Ctrl+A as select-all).
# What a field holds, as a user copies it: click, select all, copy.
copy_field() { # x, y
    click "$@"
    xdotool key Home shift+End ctrl+c
}
# Checks a field is empty: what is typed into it is then all it holds.
expect_field_empty() { # what, x, y, marker
    click "$2" "$3"
    xdotool key End
    xdotool type --delay 20 "$4"
    xdotool key Home shift+End ctrl+c
    if wait_for_clipboard "$4"; then pass "$1"; else give_up "$1: it held '${copied%"$4"}'"; fi
    xdotool key Home shift+End BackSpace
}
replace_field() { # x, y, text
    click "$1" "$2"
    xdotool key Home shift+End
    xdotool type --delay 20 "$3"
}

# Closing through the window manager ends the program normally.
close_with_alt_f4() {
    wait_until_active "$w" || give_up "the window has the focus before Alt+F4"
    xdotool key alt+F4
    wait_for_exit || give_up "the program ends after Alt+F4"
    expect_eq "exit code after Alt+F4" 0 "$exit_status"
}

# shellcheck source=tests/e2e/scenarios.sh
source "$here/scenarios.sh"

case $scenario in
lookup-window) lookup_window "${4:-}" ;;
keyboard-and-link) keyboard_and_link "${4:-}" ;;
failed-start-up) failed_start_up "$4" ;;
damaged-description) damaged_description ;;
failed-shutdown) failed_shutdown "$4" ;;
launch-show-state) launch_show_state "$4" ;;
application-window) application_window ;;
screen-reader) screen_reader "$4" ;;
failing-handler) failing_handler "$4" ;;
session-management) session_management "$4" ;;
density)
    if on_windows; then density '' "$4"; else density "$4" "$5"; fi
    ;;
*)
    echo "$0: no scenario '$scenario'" >&2
    exit 2
    ;;
esac

if ((failures > 0)); then
    show_program_output
    echo "# $failures check(s) failed" >&2
    exit 1
fi
