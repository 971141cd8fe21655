#!/usr/bin/env bash
# Qt Designer itself, on a virtual display, with this tree's plugin: it opens
# each form given, from a copy; a form given with its card picture must show it
# with its circles drawn on it. Designer must report no error, and saving the
# form unchanged (Ctrl+S) must write it back byte for byte: the descriptions
# are kept in Designer's own form, so a save is lossless and a no-op.
# Usage: designer.sh BUILD_DIR FORM.ui[:PICTURE]...
# Exits 77 (skipped), saying why, without Designer, Xvfb or xdotool.
set -uo pipefail
build=$(cd "$1" && pwd)
shift
tmp=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

designer=$(command -v designer || true)
[ -n "$designer" ] || designer=/usr/lib/qt6/bin/designer
[ -x "$designer" ] || { echo "SKIP: Qt Designer is not installed (designer-qt6; scripts/install-deps installs it)"; exit 77; }
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed (xvfb; scripts/install-deps installs it)"; exit 77; }
command -v xdotool >/dev/null || { echo "SKIP: xdotool is not installed (xdotool; scripts/install-deps installs it)"; exit 77; }
plugin=$build/plugins/designer/libsetupctrls_designer.so
[ -f "$plugin" ] || { echo "FAIL: no plugin at $plugin"; exit 1; }

# Designer is not built with the sanitizers the plugin may be built with:
# their runtimes must load first, and Designer's own leaks are not ours.
preload=()
if [[ $(ldd "$plugin") == *libasan* ]]; then
    preload=(LD_PRELOAD="$(gcc -print-file-name=libasan.so):$(gcc -print-file-name=libubsan.so)"
             ASAN_OPTIONS=detect_leaks=0:halt_on_error=1)
fi

Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
pids+=($!)
for _ in $(seq 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { cat "$tmp/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
display=:$(head -1 "$tmp/display")

# The form's folder, and what its resource includes name, copied with their
# places kept: Designer saves into the copy, and finds the pictures as it
# would in the tree.
copy_form() {
    local form=$1 root=$2 from
    from=$(dirname "$form")
    mkdir -p "$root/form"
    cp -r "$from/." "$root/form/"
    grep -o '<include location="[^"]*"' "$form" | sed 's/.*location="//; s/"$//' | while read -r qrc; do
        mkdir -p "$root/form/$(dirname "$qrc")"
        cp -r "$from/$(dirname "$qrc")/." "$root/form/$(dirname "$qrc")/"
    done
}

for entry in "$@"; do
    form=${entry%%:*} picture=""
    [[ $entry == *:* ]] && picture=${entry#*:}
    name=$(basename "$form" .ui)
    copy_form "$form" "$tmp/copy-$name"
    copy=$tmp/copy-$name/form/$(basename "$form")
    # A home of its own: no settings of a person's Designer, no first-run state.
    mkdir -p -m 700 "$tmp/home-$name"
    (cd "$(dirname "$copy")" && exec env -u QT_QPA_PLATFORM HOME="$tmp/home-$name" \
        XDG_CONFIG_HOME="$tmp/home-$name/.config" XDG_RUNTIME_DIR="$tmp/home-$name" \
        DISPLAY="$display" QT_PLUGIN_PATH="$build/plugins" QT_DEBUG_PLUGINS=1 "${preload[@]}" \
        "$designer" -geometry 1920x1200+0+0 "$(basename "$copy")" >"$tmp/$name.log" 2>&1) &
    pids+=($!)
    if [ -n "$picture" ]; then
        seen="" looked=""
        for _ in $(seq 60); do
            sleep 0.5
            if seen=$(env -u QT_QPA_PLATFORM DISPLAY="$display" XDG_RUNTIME_DIR="$tmp/home-$name" \
                          "$build/tests/designer_look" "$picture" "$build/tests/designer-$name.png"); then
                looked=yes
                break
            fi
        done
        echo "$name: $seen (screenshot: $build/tests/designer-$name.png)"
        # What a failed look printed proves nothing, whatever it says.
        [ -n "$looked" ] && grep -q 'picture at .* tinted' <<<"$seen" && [[ $seen != *" 0 pixels"* ]] \
            || fail "$name: the circles are not drawn on the card picture: $seen"
    fi
    # Saved unchanged once the form has been read and its pictures loaded.
    window=""
    for _ in $(seq 60); do
        window=$(DISPLAY="$display" xdotool search --pid "${pids[-1]}" --name "^Qt Designer$" 2>/dev/null |
                     head -1)
        [ -n "$window" ] && grep -q 'libsetupctrls_designer.so" loaded library' "$tmp/$name.log" && break
        sleep 0.5
    done
    sleep 2
    before=$(stat -c %y "$copy")
    DISPLAY="$display" xdotool windowfocus --sync "$window" key --window "$window" ctrl+s 2>/dev/null
    for _ in $(seq 40); do
        [ "$(stat -c %y "$copy")" != "$before" ] && break
        sleep 0.25
    done
    if [ "$(stat -c %y "$copy")" = "$before" ]; then
        fail "$name: Designer did not save the form (Ctrl+S)"
    elif ! cmp -s "$form" "$copy"; then
        fail "$name: the form saved unchanged differs from the stored one:"
        diff -u "$form" "$copy" | head -40
    else
        echo "$name: saved unchanged, byte for byte the stored form"
    fi
    grep -q 'libsetupctrls_designer.so" loaded library' "$tmp/$name.log" \
        || fail "$name: Designer did not load the plugin"
    # What Designer reports: its own warnings, widgets it could not make or
    # properties it could not take, and anything the sanitizers found; and any
    # window besides its main one (a warning dialog).
    errors=$(grep -E '^Designer:|could not|cannot|Cannot|not supported|Unable|unknown|ERROR|runtime error' \
             "$tmp/$name.log" | grep -v -E 'QFactoryLoader|QLibraryPrivate|XDG_RUNTIME_DIR|Got keys|checking directory')
    [ -z "$errors" ] || fail "$name: Designer reported: $errors"
    others=$(DISPLAY="$display" xdotool search --onlyvisible --name . 2>/dev/null | while read -r w; do
                 DISPLAY="$display" xdotool getwindowname "$w"; done | grep -v -x 'Qt Designer')
    [ -z "$others" ] || fail "$name: Designer showed a window besides its own: $others"
    [ $failures -eq 0 ] || grep -v -E '^qt\.core|^ |^$' "$tmp/$name.log" | tail -20
    cp "$tmp/$name.log" "$build/tests/designer-$name.log"
    kill "${pids[-1]}" 2>/dev/null
    wait "${pids[-1]}" 2>/dev/null
    unset 'pids[-1]'
done

[ $failures -eq 0 ] && echo "designer: every form opened with its circles drawn and saved unchanged"
[ $failures -eq 0 ]
