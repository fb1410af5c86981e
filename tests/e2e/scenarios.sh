# shellcheck shell=bash disable=SC2154
# The scenarios of run.sh, which sources this file after setting up the
# session and its helpers (whose variables it uses): each is a user's walk
# through the program.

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
