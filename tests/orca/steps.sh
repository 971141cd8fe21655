# The walk through the options, the help, the support window and the File menu.
# Sourced by walk.sh, in English; each step waits for what Orca says.

settings=('Communication Protocol' 'Auto RTS' 'Echo' 'Bias' 'Port Termination' 'IRQ Level'
    'Base Address')
# option N EXPLANATION HEADER...: opens option N's window from the Settings
# menu, hears its title and explanation, then Tab reaches every header, the
# switch or the list by its name; an entry "=WORDS" is what the control
# reached last says after its name.
option() {
    local title=${settings[$1]} explanation=$2 header
    menu alt+s "${settings[@]:0:$(($1 + 1))}"
    shift 2
    heard "^$title frame"
    heard "^$explanation"
    for header in "$@"; do
        case $header in
            =*) heard "${header#=}" ;;
            *) tab_to "$header" ;;
        esac
    done
}
# done_here: Done closes the window; the focus is back on a circle.
done_here() {
    tab_to '^Done push button'
    press space
    heard ', port [AB] push button'
}

option 0 'Set these jumpers to select RS-232' \
    '^Protocol jumper 1 push button' '=^cap on pins 2-3; pins 1-2 select RS-232' \
    '^Protocol jumper 5 push button' '^Communication protocol editable combo box'
done_here
option 1 'Auto ON--RTS is hardware controlled' \
    '^AUTO check box (not )?checked' '^Automatic RTS editable combo box'
done_here
option 2 'Set this jumper to enable local echoing' \
    '^ECHO check box (not )?checked' '^Local echo editable combo box'
done_here
option 3 'Set the BIAS jumpers' '^BIAS check box (not )?checked' \
    '^Receive-line bias editable combo box'
done_here
option 4 'Installing the TERM jumper' '^TERM check box (not )?checked' \
    '^Line termination editable combo box'
# Space moves the cap, and the list follows.
tab_to '^TERM check box'
press space
tab_to '^Line termination editable combo box' shift+Tab
heard '^Terminate (on|off)'
done_here

option 5 'Set these jumpers to specify what IRQ' \
    '^COM-B combo box' '^J9 IRQ15 push button' \
    '=^open; pins 1-2 give the line to COM-B, pins 2-3 to COM-A' \
    '^J9 IRQ14' '^J9 IRQ12' '^J9 IRQ11' '^J9 IRQ10' \
    '^J10 IRQ2' '^J10 IRQ3' '^J10 IRQ4' '^J10 IRQ5' '^J10 IRQ6' '^J10 IRQ7' \
    '^COM-A combo box'
# IRQ12 is the recorded machine's mouse: the note is said once, and the list
# that took the line says so.
tab_to '^J9 IRQ12 push button'
press space
start=$(since)
heard '^IRQ12 is in use on this machine by i8042'
tab_to '^J9 IRQ11 push button'
[ "$(times 'IRQ12 is in use' "$start")" -eq 1 ] ||
    fail "the note was said $(times 'IRQ12 is in use' "$start") times"
tab_to '^COM-B combo box' shift+Tab
heard '^IRQ12'
# A note raised by the list is said on the list.
press Down
heard 'is (in use on this machine|the classic)'
done_here

option 6 'Enter the base address' '^Address switch image' \
    '=^Address switch: 1 on, 2 on, 3 on, 4 on, 5 on, 6 on, 7 off = 200' \
    '^Base address \(hexadecimal\) text'
press ctrl+a
for key in 3 f 8; do
    press "$key"
done
heard 'is in use on this machine by serial'
done_here

# The help window again, and the guided tour's first steps.
menu alt+h 'How to use this program'
heard '^Help frame'
tab_to '^Start push button'
press space
tab_to '^Communication protocol editable combo box'
tab_to '^Next push button'
press space
heard '^Auto RTS frame'
heard '^Auto ON--RTS is hardware controlled'
done_here

menu alt+h 'How to use this program' 'Technical Support'
heard '^Technical Support frame'
heard '^There are several ways to get technical support'
tab_to '^Close push button'
press space
heard '^Setup frame'

press alt+f
heard '.'
tab_to '^Save Settings Sheet' Down
press Return
heard '^Save Settings Sheet dialog'
heard '^TX-7Q-settings\.pdf'
press Escape
heard '^Setup frame'

# Nothing claimed that typing stays in a list that turns it back.
[ "$(times 'COM-[AB].* editable' 0)" -eq 0 ] || fail "an interrupt list was called editable"
