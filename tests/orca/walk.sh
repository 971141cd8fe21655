#!/usr/bin/env bash
# The walk itself, run by orca.sh on a session bus of its own with the display
# set: Orca, the program, keys, and what Orca says to each.
set -uo pipefail
work=$ORCA_WORK program=$ORCA_PROGRAM language=$ORCA_LANGUAGE
here=$(dirname "$0")
speech=$work/speech.txt
: >"$speech"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done' EXIT

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# Orca's debug file is written through a terminal, so that each line reaches
# the file as it is written. Orca speaks English whatever the program speaks:
# its own words (roles, keys) stay the same in every language's walk.
LANG=C.UTF-8 LANGUAGE= script -qfec "orca --replace --debug-file /dev/stdout" "$work/orca.log" \
    >/dev/null 2>&1 &
pids+=($!)
python3 "$here/speech.py" "$work/orca.log" "$speech" &
pids+=($!)

mark=0 echo_re=
fail() {
    echo "FAIL ($language): $*"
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
        sleep 0.1
    done
    fail "Orca never said \"$1\""
}
# since: the place in what Orca said, for times.
since() { wc -l <"$speech"; }
# times REGEX PLACE: how often Orca said it since then.
times() { tail -n +$(($2 + 1)) "$speech" | grep -Ec -- "$1"; }
# press KEY: one key stroke, after which the words are awaited. Orca echoes
# most keys as it sees them, before the program acts on them; what it says
# about the key's effect comes after that echo.
press() {
    mark=$(wc -l <"$speech")
    case $1 in
        Tab) echo_re='^tab$' ;;
        shift+Tab) echo_re='^left shift$' ;;
        space) echo_re='^space$' ;;
        Return) echo_re='^return$' ;;
        Escape) echo_re='^escape$' ;;
        *) echo_re= ;;
    esac
    xdotool key --clearmodifiers "$1"
}
# after_key: what Orca said after its echo of the last key (everything since
# the key for a key it does not echo). Words still coming about an earlier
# key, before the echo, are not this key's.
after_key() {
    tail -n +$((mark + 1)) "$speech" |
        awk -v re="$echo_re" 're == "" || seen { print; next } $0 ~ re { seen = 1 }'
}
# tab_to REGEX [KEY]: Tab (or the key given) until the control that takes the
# focus speaks REGEX. After each stroke the next waits until a control has
# said its name and role.
role=' (push button|check box|combo box|text|image|frame|dialog)\b|^read only text'
tab_to() {
    local key=${2:-Tab} i words deadline
    for i in $(seq 30); do
        press "$key"
        deadline=$((SECONDS + 30))
        while :; do
            # One reading for both questions: words that land between two
            # readings would count as another control's.
            words=$(after_key)
            grep -E -- "$1" >/dev/null <<<"$words" && return 0
            grep -E -- "$role" >/dev/null <<<"$words" && break
            [ $SECONDS -lt $deadline ] || fail "no control spoke after $key, looking for \"$1\""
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

# down_to REGEX: Down through an open menu until the item Orca names matches.
# Each stroke waits for the item it reached to be named.
down_to() {
    local i words deadline
    for i in $(seq 20); do
        press Down
        deadline=$((SECONDS + 30))
        while :; do
            words=$(after_key)
            grep -E -- "$1" >/dev/null <<<"$words" && return 0
            [ -n "$words" ] && break
            [ $SECONDS -lt $deadline ] || fail "no menu item spoke after Down, looking for \"$1\""
            sleep 0.1
        done
    done
    fail "Down never reached \"$1\""
}

# The words the program says in this language.
. "$here/words-$language.sh"

# --- Orca, then the program, in its language.
app_pid=$$
heard 'Screen reader on' 90
unset QT_ACCESSIBILITY LC_ALL LC_MESSAGES
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export LSAN_OPTIONS=suppressions=$here/lsan.supp:print_suppressions=0
env "${program_locale[@]}" "$program" >"$work/program.out" 2>&1 &
app_pid=$!
pids+=($app_pid)

. "$here/steps.sh"

for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.2
done
wait "$app_pid"
code=$?
[ "$code" -eq 0 ] || fail "the program ended with $code: $(cat "$work/program.out")"
echo "PASS ($language): what Orca said followed each key"
