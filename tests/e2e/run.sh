#!/usr/bin/env bash
# Drives the real program as a user meets it: on its own virtual X server
# with a window manager, by synthetic mouse clicks and key presses, reading
# the fields back through the clipboard. The lookups are answered by
# nss_wrapper from ./hosts, inside a network namespace whose only network is
# loopback, so no query can reach a real nameserver.
#
# Usage: run.sh lookup-window     QUORVELT OUTPUT_DIR
#        run.sh keyboard-and-link QUORVELT OUTPUT_DIR
#        run.sh failed-start-up   QUORVELT OUTPUT_DIR FAIL_RESOLVER_INIT
#
# OUTPUT_DIR receives a screenshot of the window the scenario shows.
set -euo pipefail

# Runs this script again in a network namespace of its own; root of a new
# user namespace when not root.
if [[ -z ${QUORVELT_E2E_OUTER_NET:-} ]]; then
    QUORVELT_E2E_OUTER_NET=$(readlink /proc/self/ns/net)
    export QUORVELT_E2E_OUTER_NET
    as_root=()
    [[ $(id -u) -eq 0 ]] || as_root=(--map-root-user)
    exec unshare "${as_root[@]}" --net -- "$0" "$@"
fi
if [[ $(readlink /proc/self/ns/net) == "$QUORVELT_E2E_OUTER_NET" ]]; then
    echo "$0: not in a network namespace of its own; refusing to run" >&2
    exit 1
fi
unset QUORVELT_E2E_OUTER_NET
ip link set lo up

scenario=$1
program=$2
output=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Every wait is bounded, and generous for an instrumented program on a slow
# machine: long for servers and the program to start or end, short for the
# program to answer a click or a key press. Running out is never a pass.
readonly long_wait=90 short_wait=30

work=$(mktemp -d)
started=()
stop_started() {
    local i
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null || true
        wait "${started[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop_started EXIT
trap 'exit 143' TERM INT

failures=0
pass() { echo "ok - $1"; }
fail() {
    echo "not ok - $1"
    failures=$((failures + 1))
}
expect_eq() { # what, expected, actual
    if [[ $3 == "$2" ]]; then pass "$1"; else fail "$1: expected '$2', got '$3'"; fi
}
# Ends the scenario at once: what follows would only fail for the same reason.
give_up() {
    fail "$1"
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

# The program's xdg-open opens nothing: it appends its arguments, one a line,
# to $work/opened.
opened=$work/opened
mkdir "$work/bin"
printf '%s\n' '#!/bin/sh' "for argument; do printf '%s\\n' \"\$argument\"; done >>'$opened'" \
    'exit 0' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

# The X server names its display on the descriptor once it accepts clients.
: >"$work/display"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 -dpi 96 \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
started+=($!)
for ((tries = 0; tries < long_wait * 10; tries++)); do
    [[ $(<"$work/display") == *[0-9] ]] && break
    kill -0 "${started[-1]}" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
display=$(<"$work/display")
export DISPLAY=":$display"
xdpyinfo >/dev/null || { echo "$0: no X server on $DISPLAY" >&2; cat "$work/xvfb.log" >&2; exit 1; }

openbox >"$work/openbox.log" 2>&1 &
started+=($!)
for ((tries = 0; ; tries++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    ((tries < long_wait * 10)) || { cat "$work/openbox.log" >&2; exit 1; }
    sleep 0.1
done

# An instrumented program wants its sanitizer runtime first in the preload
# list; putting it there keeps its interceptors in front of nss_wrapper's.
asan=$(ldd "$program" | awk '$1 ~ /^libasan\.so/ { print $3 }')

app=
start_program() { # extra libraries to preload
    PATH=$work/bin:$PATH LD_PRELOAD="${asan:+$asan }$* libnss_wrapper.so" \
        NSS_WRAPPER_HOSTS="$here/hosts" "$program" >"$work/program.log" 2>&1 &
    app=$!
    started+=("$app")
}
show_program_output() {
    [[ -s $work/program.log ]] || return 0
    echo "# the program's output:"
    sed 's/^/#   /' "$work/program.log"
}
program_running() { kill -0 "$app" 2>/dev/null; }

# The first visible window whose title is exactly the given one (xdotool
# matches without regard to case; the title is checked exactly afterwards).
wait_for_window() { # title
    local id
    id=$(timeout "$long_wait" xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) || true
    [[ -n $id ]] || return 1
    [[ $(xprop -id "$id" _NET_WM_NAME) == "_NET_WM_NAME(UTF8_STRING) = \"$1\"" ]] || return 1
    echo "$id"
}

# Waits until the window manager has framed the window and given it the focus.
wait_until_active() { # window
    local tries
    for ((tries = 0; tries < long_wait * 10; tries++)); do
        if xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '= ' \
            && [[ $(xprop -root _NET_ACTIVE_WINDOW) == *"# $(printf '0x%x' "$1")" ]]; then
            return 0
        fi
        program_running || return 1
        sleep 0.1
    done
    return 1
}

# Waits for the program's exit and sets exit_status; 1 if it never ends.
wait_for_exit() {
    local tries
    for ((tries = 0; tries < long_wait * 10; tries++)); do
        if ! program_running; then
            exit_status=0
            wait "$app" || exit_status=$?
            return 0
        fi
        sleep 0.1
    done
    return 1
}

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

# Polls the clipboard until it holds the expected text, the program has
# ended, or the wait runs out; sets copied to what it held last.
wait_for_clipboard() { # expected
    local tries
    for ((tries = 0; tries < short_wait * 10; tries++)); do
        copied=$(clipboard)
        [[ $copied == "$1" ]] && return 0
        program_running || return 1
        sleep 0.1
    done
    return 1
}
expect_clipboard() { # what, expected, where the text was copied from
    if wait_for_clipboard "$2"; then pass "$1"; else fail "$1: $3 held '$copied'"; fi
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
show_lookup_window() {
    start_program
    w=$(wait_for_window Quorvelt) || give_up "a window titled 'Quorvelt' appears"
    pass "a window titled 'Quorvelt' appears"
    wait_until_active "$w" || give_up "the window manager frames the window and focuses it"
}

click() { # x, y in the window
    xdotool mousemove --window "$w" --sync "$1" "$2" click 1
}
# What a field holds, as a user copies it: click, select all, copy.
copy_field() { # x, y
    click "$@"
    xdotool key ctrl+a ctrl+c
}
# Checks a field is empty: what is typed into it is then all it holds.
expect_field_empty() { # what, x, y, marker
    click "$2" "$3"
    xdotool key End
    xdotool type --delay 20 "$4"
    xdotool key ctrl+a ctrl+c
    if wait_for_clipboard "$4"; then pass "$1"; else fail "$1: it held '${copied%"$4"}'"; fi
    xdotool key ctrl+a BackSpace
}
replace_field() { # x, y, text
    click "$1" "$2"
    xdotool key ctrl+a
    xdotool type --delay 20 "$3"
}

# Closing through the window manager ends the program normally.
close_with_alt_f4() {
    wait_until_active "$w" || give_up "the window has the focus before Alt+F4"
    xdotool key alt+F4
    wait_for_exit || give_up "the program ends after Alt+F4"
    expect_eq "exit code after Alt+F4" 0 "$exit_status"
}

lookup_window() {
    local geometry frame extents hints motif flags functions decorations bound

    show_lookup_window

    # The window as the window manager sees it.
    expect_eq "WM_CLASS" 'WM_CLASS(STRING) = "quorvelt", "quorvelt"' "$(xprop -id "$w" WM_CLASS)"
    geometry=$(xwininfo -id "$w")
    expect_eq "client area size" "357x195" \
        "$(awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w "x" h }' <<<"$geometry")"
    frame=$(frame_of "$w")
    expect_eq "outer frame's top-left corner" "251,195" \
        "$(xwininfo -id "$frame" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x "," y }')"
    extents=$(xprop -id "$w" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')
    expect_eq "client position less the frame extents" "251,195" "$(
        awk -v extents="$extents" '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
            END { split(extents, e, ", "); print x - e[1] "," y - e[3] }' <<<"$geometry")"
    hints=$(xprop -id "$w" WM_NORMAL_HINTS)
    for bound in minimum maximum; do
        expect_eq "WM_NORMAL_HINTS $bound size" "357 by 195" \
            "$(sed -n "s/.*program specified $bound size: //p" <<<"$hints")"
    done
    # _MOTIF_WM_HINTS: flags, functions, decorations, ... A maximize is
    # offered unless the hints list the functions and decorations, leave
    # out maximize (0x10 and 0x40) and do not mean "all but these" (0x1).
    motif=$(xprop -id "$w" _MOTIF_WM_HINTS | sed -n 's/.*= //p')
    read -r flags functions decorations _ <<<"${motif//,/ }"
    if [[ -n $motif ]] && ((flags & 0x1 && flags & 0x2 && !(functions & 0x11) && !(decorations & 0x41))); then
        pass "_MOTIF_WM_HINTS offer no maximize ($motif)"
    else
        fail "_MOTIF_WM_HINTS offer no maximize: got '$motif'"
    fi

    # At start the address field has the focus with all of its text selected:
    # copying before anything else takes the whole address.
    xdotool key ctrl+c
    expect_clipboard "address field focused, 127.0.0.1 selected at start" 127.0.0.1 \
        "the selection"

    # The address's official name, from the hosts file.
    click "${name_button[@]}"
    copy_field "${name_field[@]}"
    expect_clipboard "reverse lookup of 127.0.0.1" loopback.quorvelt.test "the name field"

    # An address nothing names empties the name field.
    replace_field "${ip_field[@]}" 10.99.0.1
    click "${name_button[@]}"
    expect_field_empty "failed reverse lookup empties the name field" "${name_field[@]}" unnamed

    # With the name field empty, the forward lookup gives 0.0.0.0.
    click "${ip_button[@]}"
    copy_field "${ip_field[@]}"
    expect_clipboard "forward lookup of an empty name gives 0.0.0.0" 0.0.0.0 "the address field"

    # A name with three addresses: the first in file order, neither the
    # smallest nor the largest.
    replace_field "${name_field[@]}" several.quorvelt.test
    click "${ip_button[@]}"
    copy_field "${ip_field[@]}"
    expect_clipboard "forward lookup gives the first address in file order" 10.50.0.7 \
        "the address field"
    screenshot "$frame" "$output/lookup-window.png"

    # A name nothing answers for empties the address field.
    replace_field "${name_field[@]}" missing.quorvelt.test
    click "${ip_button[@]}"
    expect_field_empty "failed forward lookup empties the address field" "${ip_field[@]}" unanswered

    close_with_alt_f4
}

# What the program's xdg-open has recorded, byte for byte, in recorded.
read_opened() {
    recorded=$(cat "$opened" 2>/dev/null; echo .)
    recorded=${recorded%.}
}
# Polls the record until it is the expected text or the wait runs out.
wait_for_opened() { # expected
    local tries
    for ((tries = 0; tries < short_wait * 10; tries++)); do
        read_opened
        [[ $recorded == "$1" ]] && return 0
        sleep 0.1
    done
    return 1
}

keyboard_and_link() {
    local -r address=10.60.0.5 typed=alias.quorvelt.test official=official.quorvelt.test
    local -r maker=https://quorvelt.example
    local still

    show_lookup_window

    # Return presses the button the last edit made the default. Typing a name
    # makes it the address button's turn: the name's address is written into
    # the address field, which makes it the name button's turn, so Return
    # again, the focus still in the name field, asks for that address's
    # name. The hosts file gives it under its official name, not the alias
    # typed: only the second lookup can have written that.
    replace_field "${name_field[@]}" "$typed"
    xdotool key Return
    xdotool key Return
    copy_field "${ip_field[@]}"
    expect_clipboard "Return in the name field looks the typed name up" "$address" \
        "the address field"
    copy_field "${name_field[@]}"
    expect_clipboard "Return again looks the address it gave up" "$official" "the name field"

    # Round the tab order from the address field: its button, the name
    # field, its button, and back, with the whole text selected. A click
    # first leaves only the caret in it, and the clipboard holds the name:
    # a Ctrl+C that found nothing selected would leave that.
    click "${ip_field[@]}"
    xdotool key Tab Tab Tab Tab ctrl+c
    expect_clipboard "four Tabs from the address field come back to it, all selected" \
        "$address" "the selection"
    xdotool key Tab Tab ctrl+c
    expect_clipboard "two Tabs from the address field reach the name field, all selected" \
        "$official" "the selection"
    screenshot "$(frame_of "$w")" "$output/keyboard-and-link.png"

    # The link opens the maker's address with xdg-open, and the window stays.
    if [[ -e $opened ]]; then
        read_opened
        fail "nothing is opened before the link is clicked: xdg-open recorded $(printf %q "$recorded")"
    else
        pass "nothing is opened before the link is clicked"
    fi
    click "${link[@]}"
    if wait_for_opened "$maker"$'\n'; then
        pass "a click on the link runs xdg-open $maker"
    else
        fail "a click on the link runs xdg-open $maker: it recorded $(printf %q "$recorded")"
    fi
    program_running || give_up "the program still runs after the link is clicked"
    still=$(wait_for_window Quorvelt) || true
    expect_eq "the window is still shown after the link is clicked" "$w" "$still"

    close_with_alt_f4
    read_opened
    if [[ $recorded == "$maker"$'\n' ]]; then
        pass "xdg-open ran once, for the one click"
    else
        fail "xdg-open ran once, for the one click: it recorded $(printf %q "$recorded")"
    fi
}

failed_start_up() {
    local shim=$1 monitor error text tries y width id

    # Any window titled Quorvelt, shown or not, at any moment while the
    # program runs. (Qt's hidden client leader is named after the program,
    # "quorvelt": xdotool's match ignores case, so the title is compared.)
    (
        while :; do
            for id in $(xdotool search --name '^Quorvelt$' 2>/dev/null); do
                [[ $(xprop -id "$id" WM_NAME 2>/dev/null) == *'= "Quorvelt"' ]] \
                    && echo "$id" >>"$work/quorvelt-windows"
            done
            sleep 0.1
        done
    ) &
    monitor=$!
    started+=("$monitor")

    start_program "$shim"
    error=$(wait_for_window Error) || give_up "a window titled 'Error' appears"
    pass "a window titled 'Error' appears"
    wait_until_active "$error" || give_up "the window manager frames the error box and focuses it"
    screenshot "$(frame_of "$error")" "$output/failed-start-up.png"

    # The box's text can be selected with the mouse: a triple click on the
    # message, near the top of the box, takes all of it.
    width=$(xwininfo -id "$error" | awk '/^  Width:/ { print $2 }')
    text=
    for y in 16 12 20 24 8 28; do
        xdotool mousemove --window "$error" --sync $((width / 2)) "$y" click --repeat 3 --delay 80 1
        xdotool key ctrl+c
        for ((tries = 0; tries < 20; tries++)); do
            text=$(clipboard)
            [[ -n $text ]] && break 2
            sleep 0.1
        done
    done
    if [[ $text =~ ^Runtime\ error\ 217\ at\ [0-9A-F]{8,16}$ ]]; then
        pass "the error box says '$text'"
    else
        fail "the error box says 'Runtime error 217 at' and an address in hex: got '$text'"
    fi

    xdotool key Return
    wait_for_exit || give_up "the program ends once the error box is dismissed with Return"
    expect_eq "exit code after the failed start-up" 217 "$exit_status"

    kill "$monitor"
    wait "$monitor" 2>/dev/null || true
    if [[ -s $work/quorvelt-windows ]]; then
        fail "no window titled 'Quorvelt' appears: saw $(sort -u "$work/quorvelt-windows" | xargs)"
    else
        pass "no window titled 'Quorvelt' appears"
    fi
}

case $scenario in
lookup-window) lookup_window ;;
keyboard-and-link) keyboard_and_link ;;
failed-start-up) failed_start_up "$4" ;;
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
