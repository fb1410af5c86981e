# shellcheck shell=bash disable=SC2154,SC2317
# The scenarios of run.sh, which sources this file after setting up the
# session and its helpers (whose variables it uses, and which call the
# checks each wait is given, where shellcheck sees no caller): each is a
# user's walk through the program. The Windows program, under Wine
# (on_windows), takes the same walks where it has them; each place where it
# differs says how and why, and the scenarios it has not say why above them.

# The Windows program gets a wsock32.dll beside a copy of it that passes
# every call on to the system's and writes down what each lookup of a name
# gave (recorder), so that the test knows the order the system gave.
lookup_window() {
    local -r recorder=${1:-}
    local geometry frame extents hints motif flags functions decorations bound system style
    local class=quorvelt first=10.50.0.7 given

    record=$work/lookups
    on_windows && export QUORVELT_LOOKUP_RECORD="Z:${record//\//\\}"
    show_lookup_window ${recorder:+"$recorder"}

    # The window as the window manager sees it. Wine names the class of a
    # program's windows after its file, quorvelt.exe.
    on_windows && class=quorvelt.exe
    expect_eq "WM_CLASS" "WM_CLASS(STRING) = \"$class\", \"$class\"" "$(xprop -id "$w" WM_CLASS)"
    geometry=$(xwininfo -id "$w")
    expect_eq "client area size" "357x195" "$(client_size "$w")"
    frame=$(frame_of "$w")
    if on_windows; then
        # The outer frame whose corner the program sets is the system's
        # window rectangle, frame included, whose frame is of Wine's own
        # sizes; the X window is the client area alone, and openbox's frame
        # around it is not that one. So the system's rectangle is what lies
        # at 251,195, and Wine keeps its client area where the X window is.
        system=$(win32_probe window Quorvelt) || give_up "the probe finds the window 'Quorvelt'"
        expect_eq "outer window rectangle's top-left corner (Win32)" "251,195" \
            "$(sed -n 's/^window \([^ ]*\) .*/\1/p' <<<"$system")"
        expect_eq "client area size (Win32)" "357x195" \
            "$(sed -n 's/^client \([^ ]*\) .*/\1/p' <<<"$system")"
        expect_eq "the X window lies over the client area (Win32)" "$(
            awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
                END { print x "," y }' <<<"$geometry")" "$(sed -n 's/^client .* at //p' <<<"$system")"
    else
        expect_eq "outer frame's top-left corner" "251,195" "$(frame_corner "$w")"
        extents=$(xprop -id "$w" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')
        expect_eq "client position less the frame extents" "251,195" "$(
            awk -v extents="$extents" '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
                END { split(extents, e, ", "); print x - e[1] "," y - e[3] }' <<<"$geometry")"
    fi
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
    # Wine makes those hints from the window's styles, which say it the
    # system's way: a caption (0xC00000), a system menu (0x80000) and a
    # minimize box (0x20000), and neither a maximize box (0x10000) nor a
    # sizing border (0x40000).
    if on_windows; then
        style=$(sed -n 's/^style //p' <<<"$system")
        if [[ -n $style ]] && ((((style & 0xC00000) == 0xC00000) && style & 0x80000 && style & 0x20000
            && !(style & 0x50000))); then
            pass "the window's styles offer no maximize or resize ($style)"
        else
            fail "the window's styles offer no maximize or resize: got '$style'"
        fi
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

    # The answer edited by hand, typed and then pasted over: the same lookup
    # again writes the answer over the edit, the same text as it wrote
    # before. (xclip serves the pasted text until the next copy takes the
    # clipboard from it, and then ends.)
    replace_field "${name_field[@]}" typed.by.hand
    click "${name_button[@]}"
    copy_field "${name_field[@]}"
    expect_clipboard "the same lookup after a typed edit writes the answer again" \
        loopback.quorvelt.test "the name field"
    printf %s pasted.by.hand | xclip -selection clipboard
    click "${name_field[@]}"
    xdotool key Home shift+End ctrl+v
    copy_field "${name_field[@]}"
    expect_clipboard "the pasted text is in the name field" pasted.by.hand "the name field"
    click "${name_button[@]}"
    copy_field "${name_field[@]}"
    expect_clipboard "the same lookup after a pasted edit writes the answer again" \
        loopback.quorvelt.test "the name field"

    # An address nothing names empties the name field.
    replace_field "${ip_field[@]}" 10.99.0.1
    click "${name_button[@]}"
    expect_field_empty "failed reverse lookup empties the name field" "${name_field[@]}" unnamed

    # Escape does nothing: the window has no Cancel button and is no dialog
    # to close. The name field changed last, so the address button is the
    # default, and pressing it would write 0.0.0.0 over the address: Escape
    # in the name field leaves both fields as they were, and the window
    # stays. The fields are checked first: the program has taken the key by
    # the time it answers them.
    xdotool key Escape
    copy_field "${ip_field[@]}"
    expect_clipboard "Escape presses no button: the address is as it was" 10.99.0.1 \
        "the address field"
    expect_field_empty "Escape leaves the name field empty" "${name_field[@]}" still-unnamed
    program_running || give_up "the program still runs after Escape"
    expect_eq "the window is still shown after Escape" "$w" "$(wait_for_window Quorvelt || true)"

    # With the name field empty, the forward lookup gives 0.0.0.0.
    click "${ip_button[@]}"
    copy_field "${ip_field[@]}"
    expect_clipboard "forward lookup of an empty name gives 0.0.0.0" 0.0.0.0 "the address field"

    # A name with three addresses: the first in the order the system's
    # resolver gives them. glibc gives the hosts file's order, in which the
    # first is neither the smallest nor the largest. Wine 10 gives each
    # process an order of its own, the same for each of its lookups: the
    # order written down for the program's own lookup.
    replace_field "${name_field[@]}" several.quorvelt.test
    click "${ip_button[@]}"
    if on_windows; then
        wait_until "$long_wait" "the program's lookup of several.quorvelt.test to be written down" \
            recorded several.quorvelt.test || give_up "the system's answer to the program is written down"
        expect_eq "the system gave the hosts file's three addresses" "10.50.0.3 10.50.0.7 10.50.0.9" \
            "$(tr ' ' '\n' <<<"$given" | sort | xargs)"
        first=${given%% *}
    fi
    copy_field "${ip_field[@]}"
    expect_clipboard "forward lookup gives the first address in the system's order" "$first" \
        "the address field"
    screenshot "$frame" "$output/lookup-window.png"

    # A name nothing answers for empties the address field.
    replace_field "${name_field[@]}" missing.quorvelt.test
    click "${ip_button[@]}"
    expect_field_empty "failed forward lookup empties the address field" "${ip_field[@]}" unanswered

    close_with_alt_f4
}

# The addresses the system gave the program's last lookup of a name, as the
# recording wsock32.dll wrote them down, in given; 1 while there is none.
recorded() { # name
    given=$(awk -F '\t' -v name="$1" '$1 == name { line = $2; found = 1 }
        END { if (found) print line; exit !found }' "$record" 2>/dev/null)
}

# The Windows program is run from a folder that holds a shell32.dll of
# someone else's beside it (planted), which Wine is told to prefer to its
# own wherever a search finds it: the program takes the shell from the
# system directory alone, so the planted one is never loaded, and the link
# opens the address through Wine's own shell.
keyboard_and_link() {
    local -r planted=$1 address=10.60.0.5 typed=alias.quorvelt.test
    local -r official=official.quorvelt.test maker=https://quorvelt.example
    local still other opened_as=$maker

    # Wine's ShellExecute hands a web address to winebrowser, which gives
    # xdg-open the address as the URL it has parsed: with the slash of the
    # root path after the host.
    on_windows && opened_as=$maker/

    show_lookup_window ${planted:+"$planted"}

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

    # Another window takes the focus and gives it back as it closes (the
    # window manager returns it to the window that had it): the name field
    # still has it, all selected, so typing replaces the whole name. Only
    # the first activation puts the focus on the address field.
    xmessage -geometry +600+500 "otra ventana" >/dev/null 2>&1 &
    other=$!
    started+=("$other")
    focus_elsewhere() { [[ $(xprop -root _NET_ACTIVE_WINDOW) != *"# $(printf '0x%x' "$w")" ]]; }
    wait_until "$long_wait" "another window to take the focus" focus_elsewhere \
        || give_up "another window takes the focus"
    kill "$other"
    wait_until_active "$w" || give_up "the window is active again once the other has gone"
    xdotool type --delay 20 z
    copy_field "${name_field[@]}"
    expect_clipboard "back in the window, typing replaces the selected name" z "the name field"

    # The link opens the maker's address with xdg-open, and the window stays.
    if [[ -e $opened ]]; then
        read_opened
        fail "nothing is opened before the link is clicked: xdg-open recorded $(printf %q "$recorded")"
    else
        pass "nothing is opened before the link is clicked"
    fi
    click "${link[@]}"
    if wait_for_opened "$opened_as"$'\n'; then
        pass "a click on the link runs xdg-open $opened_as"
    else
        fail "a click on the link runs xdg-open $opened_as: it recorded $(printf %q "$recorded")"
    fi
    program_running || give_up "the program still runs after the link is clicked"
    still=$(wait_for_window Quorvelt) || true
    expect_eq "the window is still shown after the link is clicked" "$w" "$still"

    # A double click opens the address once more, not twice.
    xdotool mousemove --window "$w" --sync "${link[@]}" click --repeat 2 --delay 80 1
    wait_for_opened "$opened_as"$'\n'"$opened_as"$'\n' || true

    close_with_alt_f4
    read_opened
    if [[ $recorded == "$opened_as"$'\n'"$opened_as"$'\n' ]]; then
        pass "xdg-open ran once for the click and once for the double click"
    else
        fail "xdg-open ran once for the click and once for the double click: it recorded $(printf %q "$recorded")"
    fi
    # Loaded, the planted DLL leaves a file beside itself.
    if [[ -n $planted ]]; then
        if [[ -e $work/alone/${planted##*/}.loaded ]]; then
            fail "the shell32.dll planted beside the program is never loaded"
        else
            pass "the shell32.dll planted beside the program is never loaded"
        fi
    fi
}

# Not for the Windows program: its library is preloaded into glibc's lookups,
# and quorvelt.exe's go through Wine's wsock32.dll.
#
# A handler whose work fails with an error: the error box shows its message,
# the window goes on as before, the button comes back up, and the next
# lookup works. The preloaded library makes the reverse lookup of 192.0.2.1
# raise an error out of the resolver.
failing_handler() {
    # The name button's pixels with the pointer freshly over it: the
    # toolkit hears of the pointer only when it moves.
    button_pixels() {
        xdotool mousemove --window "$w" --sync 4 150 mousemove --window "$w" --sync "${name_button[@]}"
        pixels "$w" 106x25+245+32
    }

    local -r shim=$1 message="El servidor de nombres no responde."
    local box text how before after
    # A shown window titled as the lookup window that is not it.
    box_shown() {
        local id
        for id in $(xdotool search --onlyvisible --name '^Quorvelt$' 2>/dev/null); do
            [[ $id != "$w" ]] && box=$id
        done
        [[ -n $box ]]
    }
    box_gone() { ! xwininfo -id "$box" 2>/dev/null | grep -q IsViewable; }

    show_lookup_window "$shim"
    replace_field "${ip_field[@]}" 192.0.2.1
    for how in click Return; do
        if [[ $how == click ]]; then
            click "${name_button[@]}"
        else
            # Typing made the name button the default: Return in the field.
            click "${ip_field[@]}"
            xdotool key Return
        fi
        box=
        wait_until --program "$long_wait" "an error box after the $how" box_shown \
            || give_up "a $how on the failing lookup opens an error box"
        pass "a $how on the failing lookup opens an error box"
        [[ $how == click ]] && screenshot "$(frame_of "$box")" "$output/failing-handler.png"
        read_box_text "$box" "$message"
        expect_eq "the box after the $how gives the error's message" "$message" "$text"
        xdotool key Return
        # The checks that follow say what a box left up keeps from working.
        wait_until --program "$short_wait" "the error box to close on Return" box_gone || true
        program_running || give_up "the program goes on after the error box"
        wait_until_active "$w" || give_up "the window is active again after the error box"
        [[ $how == click ]] && before=$(button_pixels)
    done

    # The next lookup works, and the button looks as it did after the failed
    # click: up, focused and under the pointer. The clipboard still holds the
    # box's text: emptied, it holds the name only if the copy from the field
    # took it, and nothing if that copy went nowhere.
    replace_field "${ip_field[@]}" 127.0.0.1
    click "${name_button[@]}"
    empty_clipboard || give_up "the clipboard is emptied before the next lookup's copy"
    copy_field "${name_field[@]}"
    expect_clipboard "the next lookup works" loopback.quorvelt.test "the name field"
    click "${name_button[@]}"
    after=$(button_pixels)
    expect_eq "the name button is not left pressed by the failed click" "$before" "$after"

    close_with_alt_f4
}

# The start-up of the sockets fails: on Linux the preloaded library makes the
# resolver's initialisation fail; the Windows program gets a wsock32.dll
# whose WSAStartup fails (WSASYSNOTREADY), beside a copy of it, loaded in
# place of Wine's for that run alone (start_program).
failed_start_up() {
    local shim=$1 monitor error text

    # Any window titled Quorvelt, shown or not, at any moment while the
    # program runs, written down as it is first seen. (Qt's hidden client
    # leader is named after the program, "quorvelt": xdotool's match ignores
    # case, so the title is compared.) Watched for longer than the walk below
    # can take, each of its waits at its bound, and stopped after it.
    no_quorvelt_window() {
        local id seen=
        for id in $(xdotool search --name '^Quorvelt$' 2>/dev/null); do
            [[ $(xprop -id "$id" WM_NAME 2>/dev/null) == *'= "Quorvelt"' ]] \
                && echo "$id" >>"$work/quorvelt-windows" && seen=1
        done
        [[ -z $seen ]]
    }
    holds_for $((4 * long_wait)) "no window titled 'Quorvelt'" no_quorvelt_window &
    monitor=$!
    started+=("$monitor")

    start_program "$shim"
    error=$(wait_for_window Error) || give_up "a window titled 'Error' appears"
    pass "a window titled 'Error' appears"
    wait_until_active "$error" || give_up "the window manager frames the error box and focuses it"
    screenshot "$(frame_of "$error")" "$output/failed-start-up.png"

    # The message box of the system has its text in a static control, which
    # no click selects and which Wine's box, unlike Windows's, does not copy
    # on Ctrl+C: the probe reads it, in a box of the class of the system's
    # message boxes titled "Error". While the box is up the program has no
    # window titled Quorvelt, not even a hidden one, which the X server
    # would not see.
    if on_windows; then
        text=$(win32_probe box Error) || text=
        if win32_probe window Quorvelt >/dev/null 2>&1; then
            fail "no window titled 'Quorvelt' exists behind the error box (Win32)"
        else
            pass "no window titled 'Quorvelt' exists behind the error box (Win32)"
        fi
    else
        read_box_text "$error" 'Runtime error 217 at *'
    fi
    expect_fatal_box "$text" "the failed start-up"

    # Ended already where it saw a window.
    kill "$monitor" 2>/dev/null || true
    wait "$monitor" 2>/dev/null || true
    if [[ -s $work/quorvelt-windows ]]; then
        fail "no window titled 'Quorvelt' appears: saw $(sort -u "$work/quorvelt-windows" | xargs)"
    else
        pass "no window titled 'Quorvelt' appears"
    fi
}

# Not for the Linux program: its stand-in for Windows Sockets has nothing to
# release, and its clean-up cannot fail. The Windows program gets a
# wsock32.dll whose WSAStartup succeeds and whose WSACleanup fails, beside a
# copy of it, as for the failed start-up.
#
# The sockets cannot be released at shutdown: the window closes as always,
# and once it is destroyed the same fatal box as for a failed start-up says
# so, and the program ends with 217.
failed_shutdown() {
    local shim=$1 form error text

    show_lookup_window "$shim"
    form=$(win32_probe window Quorvelt | sed -n 's/^handle //p') || true
    [[ -n $form ]] || give_up "the probe finds the window 'Quorvelt'"
    xdotool key alt+F4
    error=$(wait_for_window Error) || give_up "a window titled 'Error' appears after Alt+F4"
    pass "a window titled 'Error' appears after Alt+F4"

    # By the time the box is up the window is destroyed, not only hidden:
    # the system has no window of its handle, and Wine has destroyed the X
    # window that showed its client area.
    if win32_probe handle "$form" >/dev/null 2>&1; then
        fail "the window $form is destroyed before the error box appears (Win32)"
    else
        pass "the window $form is destroyed before the error box appears (Win32)"
    fi
    if xwininfo -id "$w" >/dev/null 2>&1; then
        fail "the window's X window is gone before the error box appears"
    else
        pass "the window's X window is gone before the error box appears"
    fi
    wait_until_active "$error" || give_up "the window manager frames the error box and focuses it"
    screenshot "$(frame_of "$error")" "$output/failed-shutdown.png"

    # The box's text, as the failed start-up reads it (its comments say why
    # the probe reads it).
    text=$(win32_probe box Error) || text=
    expect_fatal_box "$text" "the failed shutdown"
}

# The program's stored description is damaged: a copy of the program whose
# description of the lookup window names a property that no window has
# (ClientWidtX, wherever the description is stored). The error comes out of the program's own start-up, as it
# creates the window: the program ends as when the sockets cannot be
# started, with the fatal box and 217, and its window is never shown.
damaged_description() {
    local copy=$work/damaged/${program##*/} error text
    mkdir -p "$work/damaged"
    python3 - "$program" "$copy" <<'EOF'
import sys
data = open(sys.argv[1], "rb").read()
stored = b"ClientWidth = "
assert stored in data, "the description is stored as text"
open(sys.argv[2], "wb").write(data.replace(stored, b"ClientWidtX = "))
EOF
    chmod +x "$copy"
    program=$copy start_program
    error=$(wait_for_window Error) || give_up "a window titled 'Error' appears"
    pass "a window titled 'Error' appears"
    wait_until_active "$error" || give_up "the window manager frames the error box and focuses it"
    screenshot "$(frame_of "$error")" "$output/damaged-description.png"
    # shellcheck disable=SC2046
    if [[ -n $(first_seen $(xdotool search --onlyvisible --name '^Quorvelt$' 2>/dev/null)) ]]; then
        fail "no window titled 'Quorvelt' is shown behind the error box"
    else
        pass "no window titled 'Quorvelt' is shown behind the error box"
    fi
    if on_windows; then
        text=$(win32_probe box Error) || text=
    else
        read_box_text "$error" 'Runtime error 217 at *'
    fi
    expect_fatal_box "$text" "the damaged description"
}

# The fatal box's text, then Return to dismiss it, and the exit code 217.
# The address is where the error was raised, in hex with at least eight
# digits: a 32-bit program's has exactly eight, a 64-bit one's (Linux, 64-bit
# Windows) as many as the address needs, up to sixteen.
expect_fatal_box() { # text, what failed
    local digits='{8,16}'
    [[ $(program_bits) == 32 ]] && digits='{8}'
    if [[ $1 =~ ^Runtime\ error\ 217\ at\ [0-9A-F]$digits$ ]]; then
        pass "the error box says '$1'"
    else
        fail "the error box says 'Runtime error 217 at' and an address in hex: got '$1'"
    fi
    xdotool key Return
    wait_for_exit || give_up "the program ends once the error box is dismissed with Return"
    expect_eq "exit code after $2" 217 "$exit_status"
}

# Not for the Linux program: an X program is handed no show state. The
# Windows program is started by a launcher of the test's own, which calls
# CreateProcessA with STARTF_USESHOWWINDOW and the show state (Wine's
# "start /min" would hand over 2, SW_SHOWMINIMIZED, whatever was asked).
#
# The launch show state decides how the window first shows: 7
# (SW_SHOWMINNOACTIVE) minimized to the taskbar button, that is the
# application window minimized and the lookup window not shown, 3
# (SW_SHOWMAXIMIZED) maximized, and any other, 2 (SW_SHOWMINIMIZED) and 1
# (SW_SHOWNORMAL) among them, normal. A window not shown has no visible X
# window, so the probe waits for it. Each run is closed as the taskbar
# button's Close closes it, through the application window, and ends with 0.
#
# Minimized without activation, the program takes nothing from the window
# the user is in: started while another window is active, it activates none
# of its own windows, and the X focus and the system's foreground window
# stay where they were.
launch_show_state() {
    local -r launcher=$1
    local shown state expected system owner other other_window foreground active

    # The X window the window manager has active.
    active_window() { xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p'; }
    # The other window, shown and active; sets other_window to its X window.
    other_active() {
        other_window=$(xdotool search --onlyvisible --name '^otra ventana$' 2>/dev/null \
            | head -n 1) || other_window=
        [[ -n $other_window && $(active_window) == "$(printf '0x%x' "$other_window")" ]]
    }
    # The program's window shown, or its application minimized; sets system
    # to what the probe knows of the window, owner to its owner window and
    # state to the state shown. Not watched through the program: the one
    # started is the launcher.
    launched_shown() {
        system=$(win32_probe window Quorvelt 2>/dev/null) || system=
        owner=$(sed -n 's/^owner //p' <<<"$system")
        state=$(sed -n 's/^state //p' <<<"$system")
        if [[ $state == hidden && $owner == 0x* ]]; then
            state=$(win32_probe handle "$owner" 2>/dev/null | sed -n 's/^state //p') || state=
            [[ $state == minimized ]] || state=
        fi
        [[ -n $state && $state != hidden ]]
    }
    other_still_active() {
        active=$(active_window)
        [[ $active == "$other_window" ]]
    }

    for shown in 7:minimized 3:maximized 2:normal 1:normal; do
        expected=${shown#*:} shown=${shown%%:*}
        other=
        if [[ $shown == 7 ]]; then
            xmessage -title "otra ventana" -geometry +600+500 "otra ventana" >/dev/null 2>&1 &
            other=$!
            started+=("$other")
            wait_until "$long_wait" "the other window to be active" other_active \
                || give_up "another window is active before the launch with show state 7"
            other_window=$(printf '0x%x' "$other_window")
        fi
        # shellcheck disable=SC2034 # start_program's
        launched_by=("$launcher" "$shown")
        start_program
        # A window that never shows ends the walk: each show state after it
        # would wait as long for the same reason.
        wait_until "$long_wait" "the window launched with show state $shown to show" launched_shown \
            || give_up "launched with show state $shown, the window shows $expected (Win32): expected '$expected', got '$state'"
        expect_eq "launched with show state $shown, the window shows $expected (Win32)" \
            "$expected" "$state"
        [[ $owner == 0x* ]] || give_up "the window shown with $shown has an owner window"
        if [[ $shown == 3 ]]; then
            link_follows_the_window "$system"
        fi
        if [[ -n $other ]]; then
            # Wine hands the X focus on only as the window manager offers it
            # (application_window says so), so what the program took shows
            # first in the system's own record: its thread's active window.
            expect_eq "launched with show state $shown, the program activates none of its windows (Win32)" \
                none "$(win32_probe active "$owner" || true)"
            # The foreground is the desktop's window or none: Wine has none of
            # its own while an X window of another program has the focus.
            foreground=$(win32_probe foreground | sed -n '1s/^handle //p;1s/^none$/none/p') \
                || foreground=
            if [[ -n $foreground && $foreground != "$owner" \
                && $foreground != "$(sed -n 's/^handle //p' <<<"$system")" ]]; then
                pass "launched with show state $shown, no window of the program is the foreground (Win32)"
            else
                fail "launched with show state $shown, no window of the program is the foreground (Win32): got '$foreground'"
            fi
            # The window manager hears of an activation after the program
            # made it: the other window must stay active a while, longer
            # where each step takes longer.
            holds_for $((2 * wait_scale)) "the other window's activity" other_still_active || true
            expect_eq "launched with show state $shown, the other window stays active" \
                "$other_window" "$active"
            kill "$other"
        fi
        win32_probe close "$owner" || give_up "the probe closes the application shown with $shown"
        wait_for_exit || give_up "the program launched with show state $shown ends when closed"
        expect_eq "exit code after closing the window shown with $shown" 0 "$exit_status"
    done
}

# The link, docked along the bottom of the client area, follows the window:
# maximized, it spans the bottom of the maximized client area at full
# width; restored (SC_RESTORE, as the title bar's button sends it), it is
# back where the window was designed to have it, 357 x 18 at 0,177. Whether
# a maximized window that cannot be sized grows is the window manager's
# call (openbox may keep it at its size, and may resize it after the system
# has it maximized): the link is looked for along the client area as it is
# when the link is there, which the Win32 widget set's tests, with no window
# manager, see grown to the screen.
link_follows_the_window() { # the probe's lines of the maximized window
    local -r handle=$(sed -n 's/^handle //p' <<<"$1") band=18
    local client='' controls='' state
    docked() { grep -q " ${client%x*}x$band+0+$((${client#*x} - band))\$" <<<"$controls"; }
    # The probe's reading of the client area and the controls. The program
    # was started by the launcher, so these waits do not watch it.
    maximized_docked() {
        client=$(win32_probe handle "$handle" 2>/dev/null \
            | sed -n 's/^client \([0-9]*x[0-9]*\) at .*/\1/p') || client=
        controls=$(win32_probe controls Quorvelt 2>/dev/null) || controls=
        [[ -n $client ]] && docked
    }
    restored_in_place() {
        state=$(win32_probe handle "$handle" 2>/dev/null | sed -n 's/^state //p') || state=
        controls=$(win32_probe controls Quorvelt 2>/dev/null) || controls=
        [[ $state == normal ]] && grep -q " 357x$band+0+177\$" <<<"$controls"
    }
    wait_until "$short_wait" "the link docked along the maximized client area" maximized_docked || true
    if [[ -n $client ]] && docked; then
        pass "launched maximized, the link spans the bottom of the $client client area (Win32)"
    else
        fail "launched maximized, the link spans the bottom of the client area (Win32): client ${client:-unknown}, controls $(tr '\n' ';' <<<"$controls")"
    fi
    win32_probe restore "$handle" || give_up "the probe restores the maximized window"
    wait_until "$short_wait" "the window restored, its link at 0,177" restored_in_place || true
    expect_eq "the maximized window is restored by SC_RESTORE (Win32)" normal "$state"
    if grep -q " 357x$band+0+177\$" <<<"$controls"; then
        pass "restored, the link is back at 0,177 (Win32)"
    else
        fail "restored, the link is back at 0,177 (Win32): controls $(tr '\n' ';' <<<"$controls")"
    fi
}

# Waits a little for the X focus to be on the window given: nobody gives it
# the focus meanwhile, so only what already moves it there can.
x_focus_reaches() { # window
    wait_until --program $((5 * wait_scale)) "the X focus to reach $(printf '0x%x' "$1")" x_focus_on "$1"
}
x_focus_on() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }

# Not for the Linux program: an X desktop shows each window under its own
# name, and Qt makes no window that stands for the program.
#
# The Windows program's taskbar button and task-switcher entry are its
# application window's: a visible popup of no size whose caption is the
# application title. It owns the lookup window, which therefore has no
# button of its own (nor WS_EX_APPWINDOW, which would give it one, nor
# WS_EX_TOOLWINDOW, which would keep the application's own out of the task
# switcher). The lookup window's minimize minimizes the application: the
# application window is minimized and the lookup window hidden; restoring
# the application window shows it again, the focus on the control it had.
#
# What Wine (8.0) makes of this on X, found here: the application window, of
# no size, gets an X window of 1 x 1 at the screen's corner, mapped, which
# openbox manages with no frame and lists as a client without
# _NET_WM_STATE_SKIP_TASKBAR, so an X taskbar would show it as the program's
# button. The lookup window's X window is transient for it (WM_TRANSIENT_FOR)
# and has _NET_WM_STATE_SKIP_TASKBAR, as Wine gives every owned window
# without WS_EX_APPWINDOW. Minimized, the system puts the application window
# at -32000,-32000 and Wine iconifies its X window (WM_STATE Iconic,
# _NET_WM_STATE_HIDDEN), while the lookup window's is unmapped (withdrawn).
# Iconifying the lookup window's X window reaches the program as its
# minimize; activating the application's iconified X window, as a taskbar
# button does, reaches it as the restore. Wine gives the X focus to none
# of its windows of no size: the window manager offers it to the
# application's X window, and the lookup window has it only where the window
# manager focuses that window itself as it maps it, which openbox does for a
# window that skips the taskbar only when it is a dialog
# (_NET_WM_WINDOW_TYPE_DIALOG, Wine's type for an owned popup). Each restore
# is checked without anyone activating the window: typing must reach the
# field.
application_window() {
    local system form owner application exstyle style x_owner state name_focus how
    local typed=

    # The probe's state of the lookup window and of the application window.
    states() { echo "$(win32_probe handle "$form" | sed -n 's/^state //p') $(
        win32_probe handle "$owner" | sed -n 's/^state //p')"; }
    wait_for_states() { # form's, application window's
        wait_until --program "$long_wait" "the lookup window $1 and the application window $2" \
            states_are "$1" "$2"
    }
    states_are() { # form's, application window's; sets state to both
        state=$(states 2>/dev/null) || state=
        [[ $state == "$1 $2" ]]
    }
    x_state() { # X window: WM_STATE and _NET_WM_STATE
        echo "$(xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p')" \
            "$(xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed -n 's/.*= //p')"
    }

    show_lookup_window
    system=$(win32_probe window Quorvelt) || give_up "the probe finds the window 'Quorvelt'"
    form=$(sed -n 's/^handle //p' <<<"$system")
    owner=$(sed -n 's/^owner //p' <<<"$system")
    [[ $owner == 0x* ]] || give_up "the lookup window has an owner window (Win32): got '$owner'"
    pass "the lookup window has an owner window (Win32)"
    application=$(win32_probe handle "$owner") || give_up "the probe reads the owner window"
    expect_eq "the owner window's caption is the application title (Win32)" Quorvelt \
        "$(sed -n 's/^title //p' <<<"$application")"
    expect_eq "the owner window has no owner of its own (Win32)" none \
        "$(sed -n 's/^owner //p' <<<"$application")"
    expect_eq "the owner window is of no size, and shown (Win32)" "0x0 normal" \
        "$(sed -n 's/^window [^ ]* //p' <<<"$application") $(sed -n 's/^state //p' <<<"$application")"
    # WS_EX_APPWINDOW 0x40000, WS_EX_TOOLWINDOW 0x80; WS_POPUP 0x80000000.
    exstyle=$(sed -n 's/^exstyle //p' <<<"$system")
    if [[ -n $exstyle ]] && ((!(exstyle & 0x40080))); then
        pass "the lookup window has neither WS_EX_APPWINDOW nor WS_EX_TOOLWINDOW ($exstyle)"
    else
        fail "the lookup window has neither WS_EX_APPWINDOW nor WS_EX_TOOLWINDOW: got '$exstyle'"
    fi
    exstyle=$(sed -n 's/^exstyle //p' <<<"$application")
    style=$(sed -n 's/^style //p' <<<"$application")
    if [[ -n $exstyle && -n $style ]] && ((!(exstyle & 0x80) && style & 0x80000000)); then
        pass "the owner window is a popup and no tool window ($style, $exstyle)"
    else
        fail "the owner window is a popup and no tool window: got '$style', '$exstyle'"
    fi

    # What X has: the lookup window skips the taskbar, the one it is
    # transient for does not.
    if [[ $(xprop -id "$w" _NET_WM_STATE) == *_NET_WM_STATE_SKIP_TASKBAR* ]]; then
        pass "the lookup window's X window has _NET_WM_STATE_SKIP_TASKBAR"
    else
        fail "the lookup window's X window has _NET_WM_STATE_SKIP_TASKBAR: $(xprop -id "$w" _NET_WM_STATE)"
    fi
    expect_eq "the lookup window's X window is a dialog, which the window manager focuses" \
        "_NET_WM_WINDOW_TYPE_DIALOG" "$(xprop -id "$w" _NET_WM_WINDOW_TYPE | sed -n 's/.*= //p')"
    x_owner=$(xprop -id "$w" WM_TRANSIENT_FOR | sed -n 's/.*# //p')
    [[ -n $x_owner ]] || give_up "the lookup window's X window is transient for another"
    expect_eq "the X window it is transient for is the application's" \
        '_NET_WM_NAME(UTF8_STRING) = "Quorvelt" 1x1' \
        "$(xprop -id "$x_owner" _NET_WM_NAME) $(client_size "$x_owner")"
    state=$(x_state "$x_owner")
    if [[ $state == Normal* && $state != *_NET_WM_STATE_SKIP_TASKBAR* ]]; then
        pass "the application's X window is mapped, without _NET_WM_STATE_SKIP_TASKBAR"
    else
        fail "the application's X window is mapped, without _NET_WM_STATE_SKIP_TASKBAR: got '$state'"
    fi
    if [[ $(xprop -root _NET_CLIENT_LIST) == *"$x_owner"* ]]; then
        pass "the window manager lists the application's X window as a client"
    else
        fail "the window manager lists the application's X window as a client: $(xprop -root _NET_CLIENT_LIST)"
    fi

    # The name field has the focus when the window is minimized.
    click "${name_field[@]}"
    name_focus=$(win32_probe focus Quorvelt)
    [[ $name_focus == Edit* ]] || give_up "a click puts the focus on the name field: got '$name_focus'"

    for how in X probe; do
        # Minimized as the window manager does through the X window, or as
        # its title bar's button does.
        if [[ $how == probe ]]; then
            win32_probe minimize "$form" || give_up "the probe minimizes the lookup window"
        else
            xdotool windowminimize "$w"
        fi
        if wait_for_states hidden minimized; then
            pass "minimized by $how, the application is minimized and the window hidden (Win32)"
        else
            give_up "minimized by $how, the application is minimized and the window hidden (Win32): got '$state'"
        fi
        expect_eq "minimized by $how, the application's X window is iconified" \
            "Iconic _NET_WM_STATE_HIDDEN" "$(x_state "$x_owner")"
        expect_eq "minimized by $how, the lookup window's X window is withdrawn" \
            "IsUnMapped" "$(xwininfo -id "$w" | awk '/Map State:/ { print $3 }')"

        # Restored from the taskbar button: its X window activated, or the
        # system command to the application window.
        if [[ $how == probe ]]; then
            win32_probe restore "$owner" || give_up "the probe restores the application window"
        else
            xdotool windowactivate "$x_owner" 2>/dev/null || true
        fi
        if wait_for_states normal normal; then
            pass "restored by $how, both windows are shown again (Win32)"
        else
            give_up "restored by $how, both windows are shown again (Win32): got '$state'"
        fi
        expect_eq "restored by $how, the focus is on the name field again (Win32)" "$name_focus" \
            "$(win32_probe focus Quorvelt)"
        # And the X focus, with nobody activating the window: the keys
        # typed next go to the name field.
        if wait_until_active "$w" "$short_wait" && x_focus_reaches "$w"; then
            pass "restored by $how, the lookup window has the X focus"
        else
            give_up "restored by $how, the lookup window has the X focus: $(x_focus_holder)"
        fi
        xdotool type --delay 20 "restored.by.$how;"
        typed+="restored.by.$how;"
    done
    # What was typed after each restore is all the name field holds.
    copy_field "${name_field[@]}"
    expect_clipboard "restored, typing goes into the name field" "$typed" "the name field"
    screenshot "$(frame_of "$w")" "$output/application-window.png"

    # Close in the taskbar button's menu closes the application; it goes,
    # and the application window and its X window with it.
    win32_probe close "$owner" || give_up "the probe closes the application window"
    wait_for_exit || give_up "the program ends when its application window is closed"
    expect_eq "exit code after the application window is closed" 0 "$exit_status"
    if xwininfo -id "$x_owner" >/dev/null 2>&1; then
        fail "the application's X window is gone after the program ends"
    else
        pass "the application's X window is gone after the program ends"
    fi
}

# Not for the Windows program: the session manager speaks XSMP, which Wine's
# programs do not; Windows ends a session with messages of its own.
#
# Under a session manager the program asks never to be restarted: it keeps
# nothing between runs, so there is nothing to bring back at the next login.
# The test's session manager asks each client to save itself as soon as it
# registers, and writes down the properties the client then sets. It is run
# twice, each time with a new program: asking for a checkpoint, which reaches
# the program as a request to save its state, and asking for the save of a
# logout that keeps no session, which reaches it as a request to commit its
# data. A session manager may ask either way first, so each must be answered.
session_management() {
    local manager=$1 save address properties
    # The session manager's address written, or the session manager ended
    # without writing it, which the check after the wait tells apart.
    manager_settled() { [[ -s $address ]] || ! kill -0 "${started[-1]}" 2>/dev/null; }

    for save in checkpoint logout; do
        address=$work/session-address-$save properties=$work/session-properties-$save
        "$manager" "$address" "$properties" "$save" >"$work/session-manager-$save.log" 2>&1 &
        started+=($!)
        wait_until "$long_wait" "the session manager to write its address" manager_settled || true
        if [[ ! -s $address ]]; then
            sed 's/^/#   /' "$work/session-manager-$save.log"
            give_up "the session manager writes its address"
        fi

        # Told to the program alone: run.sh keeps SESSION_MANAGER from the rest.
        SESSION_MANAGER=$(<"$address") show_lookup_window

        wait_until --program "$long_wait" "the program's properties in $properties" test -s "$properties" \
            || give_up "the program saves itself when asked for a $save save"
        pass "the program saves itself when asked for a $save save"
        expect_eq "restart style hint given on a $save save (3: never)" 3 \
            "$(awk '$1 == "RestartStyleHint" { print $2 }' "$properties")"

        close_with_alt_f4
    done
}

# Where the controls of the lookup window lie: each inside the client area,
# no two overlapping, all eight there, and the link docked along the bottom
# at the full width. The program is run with a native window for each
# control, and the X server has them as the window's children; the Windows
# program's controls are child windows of the system's that Wine gives no X
# window, and the probe lists them. Prints what is wrong, or nothing.
misplaced_controls() { # window, client width, client height, link height
    if on_windows; then
        win32_probe controls Quorvelt
    else
        xwininfo -id "$1" -children
    fi | awk -v width="$2" -v height="$3" -v link="$4" '
        { for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+[+-][0-9]+[+-][0-9]+$/) {
            split($i, size, "x"); split(size[2], at, /[+]/)
            n++; w[n] = size[1]; h[n] = at[1]; x[n] = at[2]; y[n] = at[3]; g[n] = $i
        } }
        END {
            if (n != 8) print "found " n " controls, not 8"
            for (i = 1; i <= n; i++) {
                if (x[i] < 0 || y[i] < 0 || x[i] + w[i] > width || y[i] + h[i] > height)
                    print g[i] " lies outside the client area"
                for (j = i + 1; j <= n; j++)
                    if (x[i] < x[j] + w[j] && x[j] < x[i] + w[i] && y[i] < y[j] + h[j] && y[j] < y[i] + h[i])
                        print g[i] " overlaps " g[j]
                if (x[i] == 0 && w[i] == width && h[i] == link && y[i] == height - link) docked = 1
            }
            if (!docked) print "no control is docked along the bottom, " width "x" link
        }'
}

# The window on a display of another density, set as a desktop sets it with
# Xft.dpi: the window font gets whole pixels for the density, and every
# control, its font and the client area are scaled by the height of "0" in
# that font over 13; the window's position is not. The desktop here also
# asks every program to scale itself by 1.5: the program keeps that out of
# its window, and hands it on to the browser it starts.
#
# Windows's density is not the X desktop's: Wine takes it from its registry,
# LogPixels in the prefix, set before the program starts (the prefix's
# server is ended first, so that every process of it starts again with the
# new value); and QT_SCALE_FACTOR is Qt's, which the Windows program knows
# nothing of. The probe measures the window font in the prefix, and reads
# the window's rectangles and its controls.
density() { # text-height tool (the Linux program's), pixels per inch
    local -r tool=$1 dpi=$2 maker=https://quorvelt.example
    local measured height width tall band frame misplaced system opened_as=$maker

    if on_windows; then
        "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
            >"$work/reg.log" 2>&1 || give_up "LogPixels set to $dpi: $(<"$work/reg.log")"
        "$wineserver" -w
        read -r measured height <<<"$(win32_probe text-height)" || true
    else
        xrdb -merge <<<"Xft.dpi: $dpi"
        read -r measured height <<<"$("$tool" 2>"$work/text-height.log")" || true
    fi
    expect_eq "the display's density" "$dpi" "$measured"
    [[ -n $height ]] || give_up "the window font's text height: $(cat "$work/text-height.log" "$work/probe.log" 2>/dev/null)"
    scaled() { echo $((($1 * height + 6) / 13)); }
    width=$(scaled 357) tall=$(scaled 195) band=$(scaled 18)

    if on_windows; then
        # As the lookup walk says: the system's window rectangle, not
        # openbox's frame, is what lies at 251,195.
        show_lookup_window
        system=$(win32_probe window Quorvelt) || give_up "the probe finds the window 'Quorvelt'"
        expect_eq "client area at $dpi dpi, text height $height (Win32)" "${width}x$tall" \
            "$(sed -n 's/^client \([^ ]*\) .*/\1/p' <<<"$system")"
        expect_eq "outer window rectangle's top-left corner at $dpi dpi (Win32)" "251,195" \
            "$(sed -n 's/^window \([^ ]*\) .*/\1/p' <<<"$system")"
        # Wine's ShellExecute adds the slash of the root path (keyboard_and_link).
        opened_as=$maker/
    else
        QT_USE_NATIVE_WINDOWS=1 QT_SCALE_FACTOR=1.5 QT_ENABLE_HIGHDPI_SCALING=1 show_lookup_window
        expect_eq "client area at $dpi dpi, text height $height" "${width}x$tall" "$(client_size "$w")"
        expect_eq "outer frame's top-left corner at $dpi dpi" "251,195" "$(frame_corner "$w")"
    fi
    frame=$(frame_of "$w")
    misplaced=$(misplaced_controls "$w" "$width" "$tall" "$band")
    expect_eq "the controls lie inside the client area and apart" "" "$misplaced"
    screenshot "$frame" "$output/density-$dpi.png"

    xdotool mousemove --window "$w" --sync $((width / 3)) $((tall - band / 2)) click 1
    if wait_for_opened "$opened_as"$'\n'; then
        pass "a click on the link runs xdg-open $opened_as"
    else
        fail "a click on the link runs xdg-open $opened_as: it recorded $(printf %q "$recorded")"
    fi
    on_windows || expect_eq "the browser is started with the desktop's scaling settings" \
        $'QT_ENABLE_HIGHDPI_SCALING=1\nQT_SCALE_FACTOR=1.5' "$(cat "$opened-environment" 2>/dev/null)"

    close_with_alt_f4
}

# The Windows program alone, as a screen reader reads it from another
# process (the probe) through the system's accessibility interface; the
# Linux program's tree is read through the toolkit's in tests/qt. The
# table is the one every platform's tests read, with the default action
# named as the system names it ("Press", "Jump"). The actions go through the
# program's message loop, so each is waited for.
screen_reader() { # the table of the tree
    local -r table=$1 maker=https://quorvelt.example/
    # Where the 32-bit loader is emulated, a screen reader's questions cross
    # between two processes under QEMU's user-mode emulation, which that
    # does not carry: the probe's calls into the program spin (one ran at
    # full speed for seven minutes, and others crashed), and a 32-bit Wine
    # process that exits with other threads running, as COM leaves the
    # program, is itself often killed at its exit (a console program that
    # starts three idle threads and returns 0 ended with 137, 139 or 142 in
    # most of six runs). The scenario needs the loader run natively.
    [[ ${QUORVELT_WINE_LOADER:-} != emulated ]] \
        || wine_cannot_run "a screen reader's calls between two emulated 32-bit processes do not hold up under QEMU (scenarios.sh says why)"
    local tree expected focus name_row ip_row link_row label_row
    expected=$(grep -v '^#' "$table")
    row_of() { grep -n -F -- "$1" <<<"$expected" | head -1 | cut -d: -f1; }
    name_row=$(row_of $'push button\tObtener nombre\t')
    ip_row=$(row_of $'push button\tObtener IP\t')
    link_row=$(row_of $'link\t')
    label_row=$(row_of $'static text\tQuorvelt v.')
    # The table's columns of what the probe prints, the action as a word.
    as_table() { awk -F'\t' -v OFS='\t' '{ print $1, $2, $3, tolower($4) }'; }
    # A reading that fails (the program busy with input under an emulated
    # processor, say) is tried again, as a screen reader asks again, until
    # the wait runs out.
    read_tree() {
        wait_until --program "$short_wait" "the probe to read the window's accessible objects" tree_read \
            || give_up "the probe reads the window's accessible objects: $(tail -1 "$work/probe.log")"
    }
    tree_read() { tree=$(win32_probe accessible Quorvelt); }
    # Until the row's value is the one expected, or the wait runs out.
    wait_for_value() { # row, value
        wait_until --program "$short_wait" "row $1's value to be '$2'" value_is "$1" "$2"
    }
    value_is() { # row, value
        read_tree
        [[ $(sed -n "$1p" <<<"$tree" | cut -f5) == "$2" ]]
    }
    defaults() { awk -F'\t' '$3 ~ /default/ { print $2 }' <<<"$tree"; }

    show_lookup_window
    replace_field "${ip_field[@]}" 127.0.0.1
    focus=$(win32_probe focus Quorvelt)
    wait_for_value 3 127.0.0.1 || fail "the address field's value is 127.0.0.1"
    echo "# the tree as the probe read it:"
    printf '%s\n' "$tree" | sed 's/^/#   /'
    expect_eq "the tree once the address is edited is the table's" "$expected" "$(as_table <<<"$tree")"
    expect_eq "the text fields' values" $'127.0.0.1\n-' \
        "$(awk -F'\t' '$1 == "text field" { print $5 }' <<<"$tree")"

    # The name button's press looks the address up, as a click does: the
    # name field changes, which makes the address button the default. The
    # focus stays in the address field.
    win32_probe do-default Quorvelt "$name_row" || fail "the name button's default action is performed"
    wait_for_value 6 loopback.quorvelt.test || fail "the name button's action writes the name"
    expect_eq "after the name button's action the address button is the default" "Obtener IP" "$(defaults)"
    expect_eq "the name button's action leaves the focus where it was" "$focus" \
        "$(win32_probe focus Quorvelt)"

    # The address button's: the name's address goes into the address field,
    # which leaves the name button the default.
    replace_field "${ip_field[@]}" 10.0.0.1
    wait_for_value 3 10.0.0.1 || fail "the address field's value is 10.0.0.1"
    focus=$(win32_probe focus Quorvelt)
    win32_probe do-default Quorvelt "$ip_row" || fail "the address button's default action is performed"
    wait_for_value 3 127.0.0.1 || fail "the address button's action writes the address"
    expect_eq "after the address button's action the name button is the default" "Obtener nombre" "$(defaults)"
    expect_eq "the address button's action leaves the focus where it was" "$focus" \
        "$(win32_probe focus Quorvelt)"

    # The link's jump opens the maker's address once, as a click does, and
    # leaves the focus, the default button and the window as they were.
    win32_probe do-default Quorvelt "$link_row" || fail "the link's default action is performed"
    if wait_for_opened "$maker"$'\n'; then
        pass "the link's default action opens $maker"
    else
        fail "the link's default action opens $maker: xdg-open recorded $(printf %q "$recorded")"
    fi
    read_tree
    expect_eq "after the link's action the default button is as it was" "Obtener nombre" "$(defaults)"
    expect_eq "the link's action leaves the focus where it was" "$focus" "$(win32_probe focus Quorvelt)"
    program_running || give_up "the program still runs after the link's action"

    # A plain label has no default action to perform.
    if win32_probe do-default Quorvelt "$label_row" 2>/dev/null; then
        fail "a plain label has no default action"
    else
        pass "a plain label has no default action"
    fi

    close_with_alt_f4
    read_opened
    expect_eq "the link's action opened the address once" "$maker"$'\n' "$recorded"
}
