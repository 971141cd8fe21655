#!/usr/bin/env bash
# The program heard through Orca, driven from the keyboard alone: a private X
# display with a window manager, a private session bus with the accessibility
# bus, and Orca with its settings in a temporary home. What Orca spoke is read
# from its debug log ("SPEECH OUTPUT" lines); every step waits for the words it
# expects, never for a fixed time. The machine's /proc/interrupts and
# /proc/ioports are a recorded machine's (tests/data/proc), bound over the real
# ones in a private mount namespace, so the conflict notes are known.
# Skips (77) where Orca or the display tools are missing: `scripts/install-deps
# a11y` installs them.
# The program speaks LANGUAGE (en, de: words-LANGUAGE.sh holds its words);
# Orca itself speaks English in every walk.
# Usage: orca.sh PROGRAM PROC_FIXTURE_DIR [LANGUAGE]
set -uo pipefail
program=$1 fixtures=$2 language=${3:-en}

# It runs when asked (SETUP_ORCA_TEST=1): each walk takes two to three
# minutes, and it leans on another program's timing (README, "Accessibility").
if [ "${SETUP_ORCA_TEST:-}" != 1 ]; then
    echo "SKIP: the Orca walk runs with SETUP_ORCA_TEST=1"
    exit 77
fi
for tool in orca Xvfb openbox xdotool xdpyinfo dbus-run-session script; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

# Into a private mount namespace first (as root, or as the namespace's root
# where the kernel lets users have one), with the recorded /proc files bound in.
if [ -z "${ORCA_TEST_IN_NAMESPACE:-}" ]; then
    export ORCA_TEST_IN_NAMESPACE=1
    for ns in "unshare -m --propagation private" "unshare -r -m --propagation private"; do
        if $ns true 2>/dev/null; then
            exec $ns "$0" "$@"
        fi
    done
    echo "SKIP: no private mount namespace here to give the program a recorded /proc"
    exit 77
fi
mount --bind "$fixtures/qemu_interrupts" /proc/interrupts &&
    mount --bind "$fixtures/qemu_ioports" /proc/ioports ||
    { echo "FAIL: could not bind the recorded /proc files"; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
    # ORCA_TEST_SPEECH=FILE keeps everything Orca said.
    [ -n "${ORCA_TEST_SPEECH:-}" ] && [ -f "$work/speech.txt" ] && cp "$work/speech.txt" "$ORCA_TEST_SPEECH"
    [ -n "${ORCA_TEST_LOG:-}" ] && [ -f "$work/orca.log" ] && cp "$work/orca.log" "$ORCA_TEST_LOG"
    if [ "${failures:-1}" -ne 0 ] && [ -f "$work/orca.log" ]; then
        echo "--- what Orca said:"
        grep -a 'SPEECH OUTPUT' "$work/orca.log" | sed "s/^.*SPEECH OUTPUT: //; s/ *{'established.*//" | tail -n 80
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# A home, settings and runtime folder of the test's own.
export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export GSETTINGS_BACKEND=memory
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
[ -d /tmp/.X11-unix ] || { mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix; }
for n in $(seq 180 260); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break
done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }

# The rest runs on a session bus of its own, which starts the accessibility bus.
ORCA_WORK=$work ORCA_PROGRAM=$program ORCA_LANGUAGE=$language \
    dbus-run-session -- bash "$(dirname "$0")/walk.sh" >"$work/walk.out" 2>&1
failures=$?
cat "$work/walk.out"
exit "$failures"
