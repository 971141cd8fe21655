#!/usr/bin/env bash
# The program in a Wayland session, under a headless weston: through XWayland,
# where its windows are X windows and its popups open where it places them,
# and natively, where it still starts, shows the card and opens a popup with
# everything in it, without a warning. A probe plugin (popupprobe) chooses the
# interrupt option from the Settings menu and reports; the X server's own view
# is read with xwininfo. Skips (77) without weston, Xwayland, xwininfo or Qt's
# Wayland platform: `scripts/install-deps wayland` installs them.
# Usage: wayland.sh PROGRAM PROBE_PLUGIN_PATH QT_PLUGIN_DIR
set -uo pipefail
program=$1 probe_path=$2 qt_plugins=$3

for tool in weston Xwayland xwininfo; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
ls "$qt_plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 ||
    { echo "SKIP: Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
weston_pid=
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Xwayland's sockets; a machine that never ran an X server lacks the folder.
[ -d /tmp/.X11-unix ] || { mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix; }
socket=tx7q-test-$$
weston --backend=headless-backend.so --socket="$socket" --xwayland --width=1280 --height=1024 \
    --idle-time=0 --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
x_display=
for _ in $(seq 100); do
    x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" 2>/dev/null)
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && [ -n "$x_display" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/$socket" ] || [ -z "$x_display" ]; then
    echo "FAIL: weston did not start: $(cat "$work/weston.log")"
    exit 1
fi

# run NAME ENV...: runs the program under the probe with the given session
# variables (nothing else of the caller's display); NAME.out gets the probe's
# report, NAME.err what the program printed.
run() {
    local name=$1; shift
    local quit=$work/$name.quit
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" \
        QT_PLUGIN_PATH="$probe_path" QT_QPA_GENERIC_PLUGINS=popupprobe POPUP_PROBE_QUIT="$quit" \
        timeout 120 "$program" >"$work/$name.out" 2>"$work/$name.err" &
    local pid=$!
    # The window system's view, read while the popup is open.
    for _ in $(seq 600); do
        grep -q "^drawn" "$work/$name.out" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ "$name" = xwayland ]; then
        DISPLAY=$x_display xwininfo -root -tree >"$work/$name.tree" 2>&1
    fi
    touch "$quit"
    wait "$pid"
    local code=$?
    [ "$code" -eq 0 ] || fail "$name: the program ended with $code: $(cat "$work/$name.err")"
}
field() { sed -n "s/^$2 //p" "$work/$1.out" | head -n1; }

# What the popup shows, wherever it runs: the eleven drawn interrupt jumpers
# and a value in each of its two lists.
check_contents() {
    [ "$(field "$1" drawn)" = 11 ] || fail "$1: the popup shows $(field "$1" drawn) drawn jumpers, expected 11"
    [[ "$(field "$1" lists)" =~ ^\"[^\"]+\"\ \"[^\"]+\"$ ]] ||
        fail "$1: the popup's lists show $(field "$1" lists), expected a value in each of two"
}

# Through XWayland: chosen by the program itself, with both displays there.
run xwayland WAYLAND_DISPLAY="$socket" DISPLAY="$x_display"
[ "$(field xwayland platform)" = xcb ] || fail "xwayland: ran on '$(field xwayland platform)', expected xcb"
grep -q '"Setup"' "$work/xwayland.tree" || fail "xwayland: no X window 'Setup': $(cat "$work/xwayland.tree")"
check_contents xwayland
# Where the program asked the popup to open: the panel's laid-out place moved
# as far as the board image moved from (166, 120), kept on the screen.
IFS=, read -r bx by <<<"$(field xwayland board)"
IFS=, read -r px py <<<"$(field xwayland panel)"
IFS=, read -r sw sh <<<"$(field xwayland screen)"
IFS=, read -r pw ph <<<"$(field xwayland popup-size)"
ex=$((px + bx - 166)) ey=$((py + by - 120))
((ex < 0)) && ex=0
((ex + pw > sw)) && ex=$((sw - pw))
((ey < 0)) && ey=0
((ey + ph > sh)) && ey=$((sh - ph))
[ "$(field xwayland popup-requested)" = "$ex,$ey" ] ||
    fail "xwayland: the popup was placed at $(field xwayland popup-requested), expected $ex,$ey"
# Weston's own X window manager places every window itself (it ignores a
# client's moves, and puts windows transient to another at its corner), so
# where the popup finally sits is weston's choice here; a window manager that
# honours a program's positions keeps it at the place asked for. It is an X
# window all the same, which the X server can place.
grep -q '"IRQ Level"' "$work/xwayland.tree" || fail "xwayland: the popup is no X window"

# Natively: no X server offered.
run native WAYLAND_DISPLAY="$socket"
[[ "$(field native platform)" == wayland* ]] || fail "native: ran on '$(field native platform)', expected wayland"
[ "$(field native main)" = shown ] || fail "native: the main window is not shown"
[ "$(field native popup-transient)" = main ] || fail "native: the popup is not a window of the main window"
check_contents native
[ ! -s "$work/native.err" ] || fail "native: the program printed: $(cat "$work/native.err")"
# A platform the user names is kept, even where XWayland is offered.
run chosen WAYLAND_DISPLAY="$socket" DISPLAY="$x_display" QT_QPA_PLATFORM=wayland
[[ "$(field chosen platform)" == wayland* ]] || fail "chosen: ran on '$(field chosen platform)', expected wayland"
[ ! -s "$work/chosen.err" ] || fail "chosen: the program printed: $(cat "$work/chosen.err")"

if [ "$failures" -ne 0 ]; then
    for f in "$work"/*.out; do echo "--- $(basename "$f")"; cat "$f"; done
    echo "$failures failure(s)"
    exit 1
fi
echo "all Wayland cases passed"
