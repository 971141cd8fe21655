# The walk through the options, the help, the support window and the File
# menu, in the words of words-LANGUAGE.sh. Sourced by walk.sh; each step waits
# for what Orca says.

# option N HEADER...: opens option N's window from the Settings menu, hears its
# title and explanation, then Tab reaches every header, the switch or the list
# by its name; an entry "=WORDS" is what the control reached last says after
# its name.
option() {
    local title=${settings[$1]} header
    menu "$settings_key" "${settings[@]:0:$(($1 + 1))}"
    heard "^$title frame"
    heard "^${explanations[$1]}"
    shift
    for header in "$@"; do
        case $header in
            =*) heard "${header#=}" ;;
            *) tab_to "$header" ;;
        esac
    done
}
# done_here: Done closes the window; the focus is back on a circle.
done_here() {
    tab_to "^$done push button"
    press space
    heard "$circle"
}

# The help window opens by itself; Escape leaves it for the main window, where
# the arrow keys go from circle to circle.
heard "^$help_frame frame"
heard "^$help_title"
press Escape
heard "^$main_frame frame"
heard "^${settings[0]}$circle"
tab_to "^${settings[0]}$circle"
tab_to "^${settings[1]}$circle"

# Space moves a three-pin header's cap, and Orca says where it went.
option 0 "^$protocol_jumper 1 push button" "=^$cap_23; $protocol_pins" \
    "^$protocol_jumper 5 push button" "^${lists[0]} editable combo box"
tab_to "^$protocol_jumper 1 push button"
press space
heard "^$open; $protocol_pins"
press space
heard "^$cap_12; $protocol_pins"
press space
heard "^$cap_23; $protocol_pins"
done_here
option 1 '^AUTO check box (not )?checked' "^${lists[1]} editable combo box"
done_here
option 2 '^ECHO check box (not )?checked' "^${lists[2]} editable combo box"
done_here
option 3 '^BIAS check box (not )?checked' "^${lists[3]} editable combo box"
done_here
option 4 '^TERM check box (not )?checked' "^${lists[4]} editable combo box"
# Space moves the cap, and the list follows.
tab_to '^TERM check box'
press space
heard '^(not )?checked'
heard "^($cap_12|$open)"
tab_to "^${lists[4]} editable combo box" shift+Tab
heard "^$terminate"
done_here

option 5 '^COM-B combo box' '^J9 IRQ15 push button' "=^$open; $irq_pins" \
    '^J9 IRQ14' '^J9 IRQ12' '^J9 IRQ11' '^J9 IRQ10' \
    '^J10 IRQ2' '^J10 IRQ3' '^J10 IRQ4' '^J10 IRQ5' '^J10 IRQ6' '^J10 IRQ7' \
    '^COM-A combo box'
# IRQ12 is the recorded machine's mouse: the header says its new cap and the
# note once, and the list that took the line says so.
tab_to '^J9 IRQ12 push button'
before=$(since)
press space
heard "^$cap_12; $irq_pins; $irq12_in_use"
tab_to '^J9 IRQ11 push button'
[ "$(times "$irq12_in_use" "$before")" -eq 1 ] ||
    fail "the note was said $(times "$irq12_in_use" "$before") times"
tab_to '^COM-B combo box' shift+Tab
heard '^IRQ12'
# A note raised by the list is said as it appears.
press Down
heard "$irq_note"
done_here

option 6 "^$switch image" "=^$switch_words" "^$base_edit text"
press ctrl+a
for key in 3 f 8; do
    press "$key"
done
heard "$in_use_by_serial"
done_here

# The help window again, and the guided tour's first steps: Start opens the
# first option's window, Next the second's, where the focus is where it was
# left, on Done.
menu "$help_key" "$help_item"
heard "^$help_frame frame"
heard "^$help_title"
tab_to "^$start push button"
press space
heard "^${settings[0]} frame"
heard "^${explanations[0]}"
tab_to "^${lists[0]} editable combo box"
tab_to "^$next push button"
press space
heard "^${settings[1]} frame"
heard "^${explanations[1]}"
heard "^$done push button"
press space
heard "$circle"

menu "$help_key" "$help_item" "$support_item"
heard "^$support_frame frame"
heard "^$support_text"
tab_to "^$close push button"
press space
heard "^$main_frame frame"

# The File menu's save dialog, then Exit.
press "$file_key"
heard "^$file_first"
down_to "^$sheet_item"
press Return
heard "^$sheet_dialog dialog"
heard '^TX-7Q-settings\.pdf'
press Escape
heard "^$main_frame frame"
press "$file_key"
heard "^$file_first"
down_to "^$exit_item"
press Return

# Nothing claimed that typing stays in a list that turns it back.
[ "$(times 'COM-[AB].* editable' 0)" -eq 0 ] || fail "an interrupt list was called editable"
