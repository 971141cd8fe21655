#!/usr/bin/env bash
# The walk itself, run by orca.sh on a session bus of its own with the display
# set: Orca, the program, keys, and what Orca says to each.
set -uo pipefail
work=$ORCA_WORK program=$ORCA_PROGRAM
here=$(dirname "$0")
speech=$work/speech.txt
: >"$speech"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done' EXIT

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# Orca's debug file is written through a terminal, so that each line reaches
# the file as it is written.
script -qfec "orca --replace --debug-file /dev/stdout" "$work/orca.log" >/dev/null 2>&1 &
pids+=($!)
python3 "$here/speech.py" "$work/orca.log" "$speech" &
pids+=($!)

mark=0
fail() {
    echo "FAIL: $*"
    echo "--- heard since the step began:"
    tail -n +$((mark + 1)) "$speech" | sed 's/^/    /'
    exit 1
}
# heard REGEX [SECONDS]: waits until Orca has said a line matching REGEX since
# the last key. (grep reads to the end, never -q: under pipefail, tail cut
# short by an early match would count as no match.)
heard() {
    local deadline=$((SECONDS + ${2:-60}))
    while [ $SECONDS -lt $deadline ]; do
        tail -n +$((mark + 1)) "$speech" | grep -E -- "$1" >/dev/null && return 0
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended, waiting for \"$1\""
        sleep 0.2
    done
    fail "Orca never said \"$1\""
}
# since: the place in what Orca said, for times.
since() { wc -l <"$speech"; }
# times REGEX PLACE: how often Orca said it since then.
times() { tail -n +$(($2 + 1)) "$speech" | grep -Ec -- "$1"; }
# press KEY: one key stroke, after which the words are awaited.
press() {
    mark=$(wc -l <"$speech")
    xdotool key --clearmodifiers "$1"
}
# tab_to REGEX [KEY]: Tab (or the key given) until the control that takes the
# focus speaks REGEX. Each stroke is echoed; then the control says its name
# and role, for which each stroke waits before the next.
role=' (push button|check box|combo box|text|image|frame)\b|^read only text'
tab_to() {
    local key=${2:-Tab} i
    for i in $(seq 30); do
        press "$key"
        local deadline=$((SECONDS + 30))
        while [ $SECONDS -lt $deadline ]; do
            # One reading for both questions: words that land between two
            # readings would count as another control's.
            local words
            words=$(tail -n +$((mark + 1)) "$speech")
            grep -E -- "$1" >/dev/null <<<"$words" && return 0
            grep -E -- "$role" >/dev/null <<<"$words" && break
            sleep 0.1
        done
    done
    fail "$key never reached \"$1\""
}
# menu KEY ITEM...: opens a menu by its key (Orca must hear it open, first
# try), walks down the items given, each heard in turn, and chooses the last.
menu() {
    press "$1"
    shift
    heard "^$1"
    shift
    local item
    for item in "$@"; do
        press Down
        heard "^$item"
    done
    press Return
}

# --- Orca, then the program.
app_pid=$$
heard 'Screen reader on' 90
unset QT_ACCESSIBILITY
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$program" >"$work/program.out" 2>&1 &
app_pid=$!
pids+=($app_pid)

# The help window opens by itself; Escape leaves it for the main window.
heard '^Help frame'
heard 'TX-7Q Series Setup Program'
press Escape
heard '^Setup frame'
heard '^Communication Protocol, port A push button'
tab_to ', port B push button'
tab_to ', port [AB] push button'

. "$here/steps.sh"

press alt+f
heard '.'
tab_to '^Exit' Down
press Return
for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.2
done
wait "$app_pid"
code=$?
[ "$code" -eq 0 ] || fail "the program ended with $code: $(cat "$work/program.out")"
echo "PASS: what Orca said followed each key"
