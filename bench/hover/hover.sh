#!/usr/bin/env bash
# The hover figures at scale 1 and 2: on the offscreen platform, then on a
# plain X server (Xvfb, no window manager) of 1280x1024 and of 2560x2048 when
# Xvfb is installed (scripts/install-deps bench).
# Usage: hover.sh HOVER_BENCH [RUNS]
set -u
bench=$1
runs=${2:-7}
here=$(cd "$(dirname "$0")" && pwd)

QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 "$bench" "$runs" "offscreen, scale 1" || exit 1
QT_QPA_PLATFORM="offscreen:configfile=$here/offscreen-2x.json" QT_SCALE_FACTOR=2 \
    "$bench" "$runs" "offscreen, scale 2 (2560x2048)" || exit 1

if ! command -v Xvfb >/dev/null; then
    echo "hover: no Xvfb, so no figures on X (scripts/install-deps bench installs it)"
    exit 0
fi
on_x() { # SIZE SCALE
    local n
    for n in $(seq 150 199); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break; done
    Xvfb ":$n" -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
    local xvfb=$!
    local status=0
    for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
    if [ ! -e /tmp/.X11-unix/X$n ]; then
        echo "hover: Xvfb did not start on :$n, so no figures on X at $1"
        kill "$xvfb" 2>/dev/null
        return 0
    fi
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=":$n" QT_SCALE_FACTOR="$2" \
        "$bench" "$runs" "X, scale $2 ($1)" || status=1
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null
    return $status
}
on_x 1280x1024 1 && on_x 2560x2048 2
