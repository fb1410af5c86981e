#!/usr/bin/env bash
# Runs the real program on Wayland: on a headless weston with the test shell
# (test_shell.c), which lists the toplevels it shows, gives them its
# keyboard's focus, types and clicks into them on the script's commands,
# reads the clipboard back, and closes them as a compositor does when a user
# clicks a window's close button. Checks the window's title and app id, a
# walk through the lookups by keyboard, the link, and that closing the
# window ends the program normally. The lookups are answered by nss_wrapper
# from the end-to-end test's hosts file, inside a network namespace whose
# only network is loopback, so nothing the program looks up reaches a real
# nameserver.
#
# Usage: run.sh QUORVELT TEST_SHELL OUTPUT_DIR [CLOSES | stop-at-close]
#
# OUTPUT_DIR receives a screenshot of the output with the window on it.
#
# With stop-at-close, the script does nothing but start the program and have
# weston ask its window to close and then stop answering (weston stops
# itself, SIGSTOP, just after it sent the close): the program still ends,
# normally, while weston is stopped.
#
# With CLOSES, the script does nothing but start the program and close its
# window, that many times, each close under load: from just before the
# close, the program runs on one CPU that a busy loop shares for three
# seconds, and its first Wayland reading thread, the one that reads the
# connection's main queue, runs only when that CPU has nothing else to run
# (SCHED_IDLE) until the loop ends. That thread then runs late, as it may on
# a busy machine, where the toolkit's teardown once waited for ever for it:
# a close under load hung one time in three to five, so fifteen closes show
# such a fault in nearly every run.
set -euo pipefail

# shellcheck source=tests/support/loopback.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/loopback.sh"

program=$1
test_shell=$(realpath "$2") # weston takes a relative path for one of its own
output=$3
closes=0 stop_at_close=0
case ${4:-} in
'') ;;
stop-at-close) stop_at_close=1 ;;
*) closes=$4 ;;
esac
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# What the desktop is told: the window's title, and the desktop entry's id
# as the app id, by which it finds the program's name and icon.
readonly title=Quorvelt app_id=example.quorvelt.Quorvelt

# Every wait is bounded, and generous for an instrumented program on a slow
# machine. Running out is never a pass.
readonly long_wait=90 short_wait=30

# shellcheck source=tests/support/started.sh
source "$here/../support/started.sh"

# shellcheck source=tests/support/checks.sh
source "$here/../support/checks.sh"
show_log() { # what, file
    [[ -s $2 ]] || return 0
    echo "# $1:"
    sed 's/^/#   /' "$2"
}
# Ends the test at once: what follows would only fail for the same reason.
give_up() {
    fail "$1"
    show_log "the program's output" "$work/program.log"
    show_log "weston's log" "$work/weston.log"
    echo "# $failures check(s) failed" >&2
    exit 1
}

# Nothing of the desktop the test was started from: its own home and
# runtime directory, no X display, and the Wayland platform whatever the
# caller prefers. The session bus is one that is not there: Qt asks it about
# accessibility, and with no address at all libdbus would try to start one.
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config
export XDG_CACHE_HOME=$work/home/.cache QT_QPA_PLATFORM=wayland
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET SESSION_MANAGER QT_WAYLAND_SHELL_INTEGRATION
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
# weston builds its keymap, with no configuration, for a US keyboard, for
# which the keys the test presses are named; the caller's defaults for
# xkbcommon would add their options to it.
unset XKB_DEFAULT_RULES XKB_DEFAULT_MODEL XKB_DEFAULT_LAYOUT XKB_DEFAULT_VARIANT XKB_DEFAULT_OPTIONS
# Qt opens a web address with the first xdg-open on the PATH; a desktop's own
# opener or $BROWSER would come into it only if there were none.
unset BROWSER DEFAULT_BROWSER
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# shellcheck source=tests/support/opener.sh
source "$here/../support/opener.sh"

# weston listens on its socket before it loads the shell; the shell writes
# an empty list once it reads its commands. The pixman renderer draws the
# output for the screenshot (the headless
# backend draws nothing by default), --debug lets weston-screenshooter take
# it, and weston never goes idle while an instrumented program starts. The
# shell reads its commands from a FIFO, which it holds open for reading and
# writing. weston 10 takes the shell's file for --shell, later versions the
# name before its "-shell.so".
list=$work/toplevels commands=$work/commands
mkfifo "$commands"
shell_option=$test_shell
if [[ $(weston --version) =~ ^weston\ ([0-9]+) ]] && ((BASH_REMATCH[1] >= 12)); then
    shell_option=${test_shell%-shell.so}
fi
QUORVELT_TEST_SHELL_LIST=$list QUORVELT_TEST_SHELL_COMMANDS=$commands \
    weston --backend=headless-backend.so --use-pixman --width=800 --height=600 \
    --shell="$shell_option" --no-config --idle-time=0 --socket=quorvelt-test --debug \
    >"$work/weston.log" 2>&1 &
weston=$!
started+=("$weston")
# Answering, or ended.
weston_settled() { [[ -e $list ]] || ! kill -0 "$weston" 2>/dev/null; }
if ! wait_until "$long_wait" "weston's shell to answer" weston_settled || [[ ! -e $list ]]; then
    give_up "weston starts"
fi
export WAYLAND_DISPLAY=quorvelt-test

hosts=$here/../e2e/hosts
# shellcheck source=tests/support/program.sh
source "$here/../support/program.sh"

# An instrumented program is checked for leaks at its end, all but those of
# Qt's Wayland plugin in ./lsan.supp and of the graphics drivers it starts.
# They are told apart by the functions that allocated them, which only the
# slow unwinder finds: libwayland-client keeps no frame pointers. (Nothing
# else is preloaded.)
cat "$here/../sanitizers/libraries.supp" "$here/lsan.supp" >"$work/lsan.supp"
# Under load, at times, two libraries leave something unfreed that the
# walk never sees: Qt's Wayland plugin the proxy of a window's surface,
# destroyed (80 bytes from QWaylandWindow::initializeWlSurface, about once
# in seventy closes), and fontconfig a configuration it read as the
# toolkit's font database was filled (288 bytes from
# FcInitLoadConfigAndFonts, seen once in a clean root's run). The closes
# under load suppress those two, and every other leak still fails the run.
if ((closes > 0)); then
    printf '%s\n' "leak:QtWaylandClient::QWaylandWindow::initializeWlSurface" \
        "leak:FcInitLoadConfigAndFonts" >>"$work/lsan.supp"
fi
start() {
    # shellcheck disable=SC2119
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" \
        LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp:print_suppressions=0" \
        start_program
}
start

# The shell's commands, one a line: the shell runs them in the order written.
# The FIFO is opened for reading and writing, which never waits, and only for
# the write: nothing the program starts holds it.
to_shell() { printf '%s\n' "$*" 1<>"$commands"; }

# The toplevels weston shows now, one "title<TAB>app id" a line.
list_toplevels() {
    rm -f "$list"
    kill -0 "$weston" 2>/dev/null || return 1
    to_shell list
    wait_until "$short_wait" "weston to list its toplevels" test -e "$list" && cat "$list"
}

# Waits until the window is shown, while the program runs; shown holds what
# weston showed last.
shown=
wait_for_window() {
    wait_until --program "$long_wait" "weston to show the window" window_shown
}
window_shown() {
    shown=$(list_toplevels) || return 1
    grep -qFx "$title"$'\t'"$app_id" <<<"$shown"
}

# Presses and releases keys of <linux/input-event-codes.h>, without KEY_:
# TAB, or LEFTCTRL+C to hold Ctrl for the C.
key() { # key[+key...] ...
    local keys
    for keys; do to_shell "key $keys"; done
}
# Types lower-case letters, digits and dots, as a US keyboard gives them.
type_text() { # text
    local i c
    for ((i = 0; i < ${#1}; i++)); do
        c=${1:i:1}
        case $c in
        [a-z0-9]) key "${c^^}" ;;
        .) key DOT ;;
        *) give_up "the test types '$c'" ;;
        esac
    done
}

# The text on the clipboard, in clipboard; 1 if the shell never wrote it.
# Each read has a file of its own, so that one that answers late writes no
# other's.
reads=0
read_clipboard() {
    local -r file=$work/clipboard.$((++reads))
    to_shell "clipboard $file"
    wait_until "$short_wait" "the shell to read the clipboard" test -e "$file" || return 1
    clipboard=$(cat "$file"; echo .)
    clipboard=${clipboard%.}
}
# Waits until the clipboard holds the expected text, while the program runs;
# clipboard holds what it held last. A command given after the text runs
# before each look.
wait_for_clipboard() { # expected [command...]
    clipboard=
    wait_until --program "$short_wait" "the clipboard to hold $(printf %q "$1")" clipboard_holds "$@"
}
clipboard_holds() { # expected [command...]
    local -r expected=$1
    shift
    if (($#)); then "$@"; fi
    read_clipboard && [[ $clipboard == "$expected" ]]
}
expect_clipboard() { # what, expected, where the text was copied from
    if wait_for_clipboard "$2"; then
        pass "$1"
    else
        fail "$1: $3 held $(printf %q "$clipboard")"
    fi
}

# The window geometry of the toplevel on the output, as x y width height.
geometry=
read_geometry() {
    local -r file=$work/geometry
    rm -f "$file"
    to_shell "geometry $file"
    wait_until "$short_wait" "the shell to give the window's geometry" test -e "$file" || return 1
    geometry=$(<"$file")
}


# Puts the program under load, as described at the top; busy holds the busy
# loop's pid.
busy=
load_program() {
    local cpu task idle=
    cpu=$(awk '/^Cpus_allowed_list:/ { split($2, first, /[-,]/); print first[1] }' /proc/self/status)
    taskset -a -p -c "$cpu" "$app" >/dev/null || return 1
    # The threads' ids in the order they were made; comm holds 15 bytes of
    # the name.
    for task in $(printf '%s\n' /proc/"$app"/task/* | sed 's|.*/||' | sort -n); do
        if [[ $(cat "/proc/$app/task/$task/comm" 2>/dev/null) == WaylandEventTh* ]]; then
            idle=$task
            break
        fi
    done
    [[ -n $idle ]] || return 1
    chrt --idle -p 0 "$idle" >/dev/null || return 1
    # For three seconds only, and then the thread runs as any other again:
    # a thread that runs only when the CPU is idle may wait as long as the
    # loop runs, and on a machine that is busy anyway, for ever; the close
    # is over well before.
    # One process, so that ending it by its pid ends the loop too.
    taskset -c "$cpu" bash -c 'end=$((${EPOCHREALTIME//[!0-9]/} + 3000000))
        while ((${EPOCHREALTIME//[!0-9]/} < end)); do :; done
        chrt --other -p 0 "$1" 2>/dev/null' busy "$idle" &
    busy=$!
    started+=("$busy")
}
# The program prints nothing from its start to its end: a warning of the
# toolkit's or of libwayland's (a queue destroyed while proxies are still
# attached to it, say) is a fault of its own, even where it ends normally.
expect_quiet() { # what
    if [[ -s $work/program.log ]]; then
        fail "$1: it printed"
        show_log "the program's output" "$work/program.log"
    else
        pass "$1"
    fi
}

# As a user's click on the close button: the compositor asks the window to
# close, and the program, its last window closed, ends normally.
close_window() { # under load: 1 or 0
    if (($1)) && ! load_program; then
        give_up "the program runs, on one CPU, a thread named WaylandEventThread"
    fi
    to_shell close
    if ! wait_for_exit; then
        describe_program
        kill -0 "$weston" 2>/dev/null || echo "# weston has ended"
        give_up "the program ends when weston closes its window"
    fi
    if [[ -n $busy ]]; then
        kill "$busy" 2>/dev/null || true
        wait "$busy" 2>/dev/null || true
        busy=
    fi
    expect_eq "exit code after weston closes the window" 0 "$exit_status"
    # Each start writes the log anew.
    expect_quiet "the program prints nothing from its start to its end"
}

what="a toplevel titled '$title' with app id '$app_id' appears"
if ! wait_for_window; then
    echo "# weston shows, as title|app id:"
    tr '\t' '|' <<<"$shown" | sed 's/^/#   /'
    give_up "$what"
fi
pass "$what"
expect_eq "the program shows one toplevel" 1 "$(grep -c '' <<<"$shown")"

for ((close = 1; close <= closes; close++)); do
    if ((close > 1)); then
        start
        wait_for_window || give_up "the window appears again, for close $close of $closes"
    fi
    close_window 1
done
if ((closes > 0)); then
    ((failures == 0)) || { echo "# $failures check(s) failed" >&2; exit 1; }
    exit 0
fi

# weston in state T: stopped.
weston_stopped() { [[ $(awk '{ print $3 }' "/proc/$weston/stat" 2>/dev/null) == T ]]; }
if ((stop_at_close)); then
    to_shell "close stop"
    wait_until "$short_wait" "weston to stop itself" weston_stopped \
        || give_up "weston stops itself after it asks the window to close"
    # The program's own wait for the compositor lasts seconds; this one is
    # only the test's bound for a program that never ends.
    if ! wait_for_exit; then
        describe_program
        kill -CONT "$weston"
        give_up "the program ends while weston, which asked its window to close, is stopped"
    fi
    stopped_then=$(weston_stopped && echo yes || echo no)
    kill -CONT "$weston"
    expect_eq "weston was still stopped when the program ended" yes "$stopped_then"
    expect_eq "exit code after weston closes the window and stops" 0 "$exit_status"
    expect_quiet "the program prints nothing from its start to its end"
    ((failures == 0)) || { echo "# $failures check(s) failed" >&2; exit 1; }
    exit 0
fi

mkdir "$work/shot"
if (cd "$work/shot" && timeout "$short_wait" weston-screenshooter) >"$work/shot.log" 2>&1 \
    && mv "$work/shot"/*.png "$output/wayland-window.png" 2>>"$work/shot.log"; then
    pass "screenshot in $output/wayland-window.png"
else
    fail "screenshot in $output/wayland-window.png: $(<"$work/shot.log")"
fi

# A user's walk through the lookups with the keyboard alone. At start the
# address field has the focus with all of its text selected: copying before
# anything else takes the whole address.
#
# The keys reach a field only once the toolkit has made the window active,
# a round trip after weston activated it; a key sent before then goes to no
# field. The script, quicker than any user, may get there first, so it
# copies again until the clipboard holds the address or the wait runs out.
copy_until() { # expected
    wait_for_clipboard "$1" key LEFTCTRL+C
}
what="address field focused, 127.0.0.1 selected at start"
if copy_until 127.0.0.1; then
    pass "$what"
else
    fail "$what: the selection held $(printf %q "$clipboard")"
fi

# Tab order: the address field, its button, the name field. Typing a name
# makes the address button the default, and Return presses it: the name's
# address goes into the address field. Back there with Shift+Tab, which
# selects all of it, as Tab does.
readonly address=10.60.0.5 typed=alias.quorvelt.test official=official.quorvelt.test
key TAB TAB
type_text "$typed"
key ENTER
key LEFTSHIFT+TAB LEFTSHIFT+TAB LEFTCTRL+C
expect_clipboard "Return in the name field looks the typed name up" "$address" \
    "the address field"

# Writing the address made the name button the default: Return, now in the
# address field, asks for its name, which the hosts file gives under its
# official name, not the alias typed.
key ENTER
key TAB TAB LEFTCTRL+C
expect_clipboard "Return again looks the address it gave up" "$official" "the name field"

# The link along the bottom opens the maker's address with xdg-open, and the
# window stays. The link fills the client area's width and its bottom 18
# pixels; below it there is only the border the client draws, a few pixels.
readonly maker=https://quorvelt.example
if [[ -e $opened ]]; then
    read_opened
    fail "nothing is opened before the link is clicked: xdg-open recorded $(printf %q "$recorded")"
else
    pass "nothing is opened before the link is clicked"
fi
if ! read_geometry || ! [[ $geometry =~ ^-?[0-9]+\ -?[0-9]+\ [0-9]+\ [0-9]+$ ]]; then
    give_up "the shell gives the window's geometry: got '$geometry'"
fi
read -r x y width height <<<"$geometry"
to_shell "click $((x + width / 3)) $((y + height - 12))"
if wait_for_opened "$maker"$'\n'; then
    pass "a click on the link runs xdg-open $maker"
else
    fail "a click on the link runs xdg-open $maker: it recorded $(printf %q "$recorded")"
fi
program_running || give_up "the program still runs after the link is clicked"
wait_for_window || give_up "the window is still shown after the link is clicked"
pass "the window is still shown after the link is clicked"

# The window's frame, drawn by the program itself where weston draws none,
# offers what the window allows: the lookup window keeps its size, so it has
# close and minimize buttons and no maximize button. From the right the
# frame's 18-pixel buttons are close, maximize and minimize, each in a place
# of its own, 8 pixels from the edge and 5 apart, in the middle of the 30
# pixels of the title bar; where a button is not, its place is one colour.
readonly button=18
button_left() { # place: 0 close, 1 maximize, 2 minimize
    echo $((x + width - 8 - button - $1 * (button + 5)))
}
readonly button_top=$((y + (30 - button) / 2))
colours_at() { # place
    convert "$output/wayland-window.png" -crop "${button}x${button}+$(button_left "$1")+$button_top" \
        +repage -format %k info:
}
what="the frame as drawn: close and minimize buttons, no maximize button"
close=$(colours_at 0) maximize=$(colours_at 1) minimize=$(colours_at 2)
drawn="colours in the places of close $close, maximize $maximize, minimize $minimize"
if ((close > 1 && maximize == 1 && minimize > 1)); then
    pass "$what"
else
    fail "$what: $drawn"
fi

# The window's state as weston has it, maximized or normal, in state.
state=
read_state() {
    local -r file=$work/state
    rm -f "$file"
    to_shell "state $file"
    wait_until "$short_wait" "the shell to give the window's state" test -e "$file" || return 1
    state=$(<"$file")
}
state_normal() { read_state && [[ $state == normal ]]; }
# weston grants a maximize as GNOME's mutter does, at once; the program
# would have asked well within two seconds. The window is as it was:
# normal, at its size and place.
expect_as_it_was() { # what
    holds_for 2 "the window's normal state" state_normal || true
    read_geometry || geometry=
    expect_eq "$1: state" normal "$state"
    expect_eq "$1: window geometry" "$x $y $width $height" "$geometry"
}
readonly maximize_x=$(($(button_left 1) + button / 2)) maximize_y=$((button_top + button / 2))
to_shell "click $maximize_x $maximize_y"
expect_as_it_was "a click where a maximize button would be"
# Two clicks at once on the title, away from the buttons, are a double click.
readonly title_x=$((x + width / 2)) title_y=$((y + 15))
to_shell "click $title_x $title_y"
to_shell "click $title_x $title_y"
expect_as_it_was "a double click on the title"

close_window 0

if ((failures > 0)); then
    echo "# $failures check(s) failed" >&2
    exit 1
fi
