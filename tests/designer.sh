#!/usr/bin/env bash
# Qt Designer itself, on a virtual display, with this tree's plugin: it opens
# each form given, and the form's card picture must show with its circles drawn
# on it, and Designer must report no error.
# Usage: designer.sh BUILD_DIR FORM.ui:PICTURE...
# Exits 77 (skipped), saying why, without Designer or Xvfb.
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

for spec in "$@"; do
    form=${spec%%:*} picture=${spec#*:}
    name=$(basename "$form" .ui)
    # A home of its own: no settings of a person's Designer, no first-run state.
    mkdir -p -m 700 "$tmp/home-$name"
    (cd "$(dirname "$form")" && env -u QT_QPA_PLATFORM HOME="$tmp/home-$name" \
        XDG_CONFIG_HOME="$tmp/home-$name/.config" XDG_RUNTIME_DIR="$tmp/home-$name" \
        DISPLAY="$display" QT_PLUGIN_PATH="$build/plugins" QT_DEBUG_PLUGINS=1 "${preload[@]}" \
        "$designer" -geometry 1920x1200+0+0 "$(basename "$form")" >"$tmp/$name.log" 2>&1) &
    pids+=($!)
    seen=""
    for _ in $(seq 60); do
        sleep 0.5
        if seen=$(env -u QT_QPA_PLATFORM DISPLAY="$display" XDG_RUNTIME_DIR="$tmp/home-$name" \
                      "$build/tests/designer_look" "$picture" "$build/tests/designer-$name.png"); then
            break
        fi
    done
    echo "$name: $seen (screenshot: $build/tests/designer-$name.png)"
    grep -q 'picture at .* tinted' <<<"$seen" && [[ $seen != *" 0 pixels"* ]] \
        || fail "$name: the circles are not drawn on the card picture: $seen"
    grep -q 'libsetupctrls_designer.so" loaded library' "$tmp/$name.log" \
        || fail "$name: Designer did not load the plugin"
    # What Designer reports: its own warnings, widgets it could not make or
    # properties it could not take, and anything the sanitizers found.
    errors=$(grep -E '^Designer:|could not|cannot|Cannot|not supported|Unable|unknown|ERROR|runtime error' \
             "$tmp/$name.log" | grep -v -E 'QFactoryLoader|QLibraryPrivate|XDG_RUNTIME_DIR|Got keys|checking directory')
    [ -z "$errors" ] || fail "$name: Designer reported: $errors"
    [ $failures -eq 0 ] || grep -v -E '^qt\.core|^ |^$' "$tmp/$name.log" | tail -20
    cp "$tmp/$name.log" "$build/tests/designer-$name.log"
    kill "${pids[-1]}" 2>/dev/null
    wait "${pids[-1]}" 2>/dev/null
    unset 'pids[-1]'
done

[ $failures -eq 0 ] && echo "designer: every form opened with its circles drawn"
[ $failures -eq 0 ]
