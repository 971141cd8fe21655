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
run 2 one.tx7q two.tx7q
expect_out "$err" "unexpected argument 'two.tx7q'" "one.tx7q two.tx7q"
run 2 --sheet
expect_out "$err" "Missing value" "--sheet"
run 2 --sheet out.pdf --summary
expect_out "$err" "cannot be given together" "--sheet out.pdf --summary"
# A file to open is a window's work: it needs a display.
run 1 card.tx7q
expect_out "$err" "no display" "card.tx7q"
run 2 --platform
expect_out "$err" "Missing value" "--platform"

# In the desktop's language: the program's words and Qt's.
LANGUAGE=de run 0 --help
expect_out "$out" "^Aufruf: .* \[Optionen\]" "--help in German"
expect_out "$out" "Diese Hilfe anzeigen" "--help in German"
LANGUAGE=fr run 2 --bogus
expect_out "$err" "Option inconnue" "--bogus in French"
expect_out "$err" "pour plus d’informations" "--bogus in French"
LANGUAGE=C LANG=de_DE.UTF-8 run 2 a.tx7q b.tx7q
expect_out "$err" "unexpected argument 'b.tx7q'" "LANGUAGE=C"

run 1
[ "$(wc -l <"$err")" -eq 1 ] || fail "no display: expected one line, got: $(cat "$err")"
expect_out "$err" "no display" "(no display)"
expect_quiet "$out" "(no display)"
# A named platform is a display: the program starts and keeps running until stopped.
timeout 3 env -u DISPLAY -u WAYLAND_DISPLAY "$program" -platform offscreen >/dev/null 2>"$err"
code=$?
[ "$code" -eq 124 ] || fail "-platform offscreen ended with $code before it was stopped: $(cat "$err")"

# The sheet and the summary, with no display of any kind, for the first
# settings and for a file's.
dir=$(mktemp -d)
trap 'rm -f "$out" "$err"; rm -rf "$dir"' EXIT
printf '%s\n' '{' '    "format": 1,' '    "card": "TX-7Q",' '    "protocol": "RS-232",' \
    '    "autoRts": "off",' '    "baseAddress": "3F0",' '    "portA": { "irq": 15 },' \
    '    "portB": { "irq": 2 }' '}' >"$dir/bench.tx7q"
run 0 --summary
expect_out "$out" "^TX-7Q settings, " "--summary"
expect_out "$out" "^Protocol  *RS-422/485  *RS-422/485$" "--summary"
expect_out "$out" "SW1: 1 on, 2 on, 3 on, 4 on, 5 on, 6 on, 7 off" "--summary"
run 0 --summary "$dir/bench.tx7q"
expect_out "$out" "^Protocol  *RS-232  *RS-232$" "--summary FILE"
expect_out "$out" "^IRQ  *IRQ15  *IRQ2$" "--summary FILE"
expect_out "$out" "^Base address  *3F0 (3F0-3F7)" "--summary FILE"
expect_quiet "$err" "--summary FILE"
run 0 --sheet "$dir/bench.pdf" "$dir/bench.tx7q"
expect_quiet "$out" "--sheet"
head -c 5 "$dir/bench.pdf" | grep -q '%PDF-' || fail "--sheet wrote no PDF"
if command -v pdftotext >/dev/null; then
    pdftotext "$dir/bench.pdf" - | grep -q "IRQ15" || fail "the sheet does not name the file's IRQ15"
fi
# The file's settings, or none: a bad file is named with its field on stderr.
printf '{"format": 1, "card": "TX-7Q", "portA": {"irq": 9}}' >"$dir/bad.tx7q"
for mode in --summary "--sheet $dir/never.pdf"; do
    # shellcheck disable=SC2086 # the sheet's case is meant to split
    run 3 $mode "$dir/bad.tx7q"
    expect_out "$err" "bad.tx7q: Field \"portA.irq\": It holds 9" "$mode bad.tx7q"
    expect_quiet "$out" "$mode bad.tx7q"
    # shellcheck disable=SC2086
    run 3 $mode "$dir/missing.tx7q"
    expect_out "$err" "no such file" "$mode missing.tx7q"
done
[ ! -e "$dir/never.pdf" ] || fail "--sheet wrote a sheet for a bad file"
run 4 --sheet "$dir/no/such/folder/x.pdf"
expect_out "$err" "could not be written" "--sheet into no folder"
if [ -w /dev/full ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --summary >/dev/full 2>"$err"
    code=$?
    [ "$code" -eq 4 ] || fail "--summary onto a full device exited $code, expected 4"
fi


# What lies at the sheet's path decides how it is written: standard output for
# a pipe, a device or a FIFO in place, never replaced by a file.
noscreen() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
pdf_size() { head -c 5 "$1" | grep -q '%PDF-' && wc -c <"$1" || echo 0; }
noscreen "$program" --sheet - >"$out" 2>"$err"
code=$?
[ "$code" -eq 0 ] && [ "$(pdf_size "$out")" -gt 100000 ] ||
    fail "--sheet - onto a file as standard output: $code"
noscreen "$program" --sheet - 2>"$err" | cat >"$out"
code=${PIPESTATUS[0]}
[ "$code" -eq 0 ] && [ "$(pdf_size "$out")" -gt 100000 ] || fail "--sheet - into a pipe: $code"
noscreen "$program" --sheet /dev/stdout 2>"$err" | cat >"$out"
code=${PIPESTATUS[0]}
[ "$code" -eq 0 ] && [ "$(pdf_size "$out")" -gt 100000 ] || fail "--sheet /dev/stdout into a pipe: $code"
mkfifo "$dir/p.pdf"
(cat "$dir/p.pdf" >"$dir/from-fifo") &
run 0 --sheet "$dir/p.pdf"
wait
[ -p "$dir/p.pdf" ] || fail "--sheet replaced a FIFO"
[ "$(pdf_size "$dir/from-fifo")" -gt 100000 ] || fail "the FIFO's reader got no whole PDF"
if [ "$(id -u)" -eq 0 ]; then
    mknod "$dir/null" c 1 3 && mknod "$dir/full" c 1 7
    run 0 --sheet "$dir/null"
    run 4 --sheet "$dir/full"
    expect_out "$err" "could not be written to $dir/full" "--sheet onto a full device"
    [ -c "$dir/null" ] && [ -c "$dir/full" ] || fail "--sheet replaced a device node"
else
    echo "skipped: device nodes of this test's own (mknod needs root)"
fi
ls "$dir" | grep -q '\.pdf\.' && fail "a save left a temporary file: $(ls "$dir")"
# Onto a terminal, however it is named, the PDF is refused rather than sent.
if command -v script >/dev/null; then
    for target in - /dev/stdout /dev/tty; do
        script -qec "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '$program' --sheet $target" \
            /dev/null </dev/null >"$out" 2>&1
        code=$?
        [ "$code" -eq 4 ] || fail "--sheet $target on a terminal exited $code, expected 4"
        grep -q '%PDF' "$out" && fail "--sheet $target sent the PDF to a terminal"
    done
else
    echo "skipped: the sheet onto a terminal (no script(1) to make one)"
fi

# A named platform that cannot start does not stop the sheet, which needs none.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --sheet "$dir/xcb.pdf" >"$out" 2>"$err"
code=$?
[ "$code" -eq 0 ] && [ "$(pdf_size "$dir/xcb.pdf")" -gt 100000 ] ||
    fail "QT_QPA_PLATFORM=xcb --sheet without a display: $code; stderr: $(cat "$err")"
run 0 -platform nosuch --sheet "$dir/nosuch.pdf"
[ "$(pdf_size "$dir/nosuch.pdf")" -gt 100000 ] || fail "-platform nosuch --sheet wrote no PDF"

# A refusal shows a file's control characters written out, never sends them.
printf '{"format": 1, "card": "TX-7Q", "echo": "\\u001b[2J\\u0007on"}' >"$dir/esc.tx7q"
run 3 --summary "$dir/esc.tx7q"
expect_out "$err" 'It holds "\\x1b\[2J\\x07on"' "--summary esc.tx7q"
if LC_ALL=C grep -q "$(printf '\033')" "$err"; then fail "a refusal sent an escape to the terminal"; fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all command-line cases passed"
