#!/usr/bin/env bash
# The program's command line, run as a user runs it: what it prints, its exit
# codes, and that none of it needs a display.
# Usage: commandline.sh PROGRAM
set -uo pipefail
program=$1
failures=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run EXPECTED_CODE ARGS...: runs the program with no display of any kind.
run() {
    local expected=$1; shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$out" 2>"$err"
    local code=$?
    [ "$code" -eq "$expected" ] || fail "'$*' exited $code, expected $expected; stderr: $(cat "$err")"
}
stream() { if [ "$1" = "$out" ]; then echo stdout; else echo stderr; fi; }
expect_out() { grep -q -- "$2" "$1" || fail "'$3' did not print '$2' to $(stream "$1"): $(cat "$1")"; }
expect_quiet() { [ ! -s "$1" ] || fail "'$2' printed to $(stream "$1"): $(cat "$1")"; }

for help in --help -h -help; do
    run 0 "$help"
    expect_out "$out" "^Usage: .* \[options\]" "$help"
    expect_out "$out" "--version" "$help"
    expect_quiet "$err" "$help"
done
# Qt's own options are accepted, shown or not.
run 0 --help -platform offscreen
expect_out "$out" "^Usage:" "--help -platform offscreen"
if grep -q -- "-platform" "$out"; then fail "--help lists Qt's own options"; fi

for version in --version -v "-style=fusion --version" "-platform xcb -v"; do
    # shellcheck disable=SC2086 # the cases with two words are meant to split
    run 0 $version
    grep -qx "TX-7Q Setup [0-9][0-9.]*" "$out" || fail "'$version' printed '$(cat "$out")'"
    expect_quiet "$err" "$version"
done

run 2 --bogus
expect_out "$err" "Unknown option 'bogus'" "--bogus"
expect_out "$err" "--help" "--bogus"
expect_quiet "$out" "--bogus"
# An unknown option wins over help: nothing is shown that was not asked for right.
run 2 --help --bogus
run 2 -platform offscreen -x
run 2 card.txt
expect_out "$err" "unexpected argument 'card.txt'" "card.txt"
run 2 --platform
expect_out "$err" "Missing value" "--platform"

# In the desktop's language: the program's words and Qt's.
LANGUAGE=de run 0 --help
expect_out "$out" "^Aufruf: .* \[Optionen\]" "--help in German"
expect_out "$out" "Diese Hilfe anzeigen" "--help in German"
LANGUAGE=fr run 2 --bogus
expect_out "$err" "Option inconnue" "--bogus in French"
expect_out "$err" "pour plus d’informations" "--bogus in French"
LANGUAGE=C LANG=de_DE.UTF-8 run 2 card.txt
expect_out "$err" "unexpected argument 'card.txt'" "LANGUAGE=C"

run 1
[ "$(wc -l <"$err")" -eq 1 ] || fail "no display: expected one line, got: $(cat "$err")"
expect_out "$err" "no display" "(no display)"
expect_quiet "$out" "(no display)"
# A named platform is a display: the program starts and keeps running until stopped.
timeout 3 env -u DISPLAY -u WAYLAND_DISPLAY "$program" -platform offscreen >/dev/null 2>"$err"
code=$?
[ "$code" -eq 124 ] || fail "-platform offscreen ended with $code before it was stopped: $(cat "$err")"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all command-line cases passed"
