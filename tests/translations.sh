#!/usr/bin/env bash
# Every catalogue is complete: lrelease finds no unfinished message, none is
# obsolete, and lupdate over the code finds no text the catalogue lacks.
# Usage: translations.sh SOURCE_DIR LUPDATE LRELEASE
set -uo pipefail
src=$1 lupdate=$2 lrelease=$3
failures=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# catalogue directory, then the source folders its texts come from
check() {
    local dir=$1; shift
    local ts found=0
    for ts in "$src/$dir"/*.ts; do
        [ -e "$ts" ] || continue
        found=1
        local name
        name=$(basename "$ts")
        out=$("$lrelease" "$ts" -qm "$tmp/$name.qm" 2>&1)
        echo "$name: $(echo "$out" | grep -E 'Generated|Ignored' | tr -s ' ' | tr '\n' ' ')"
        echo "$out" | grep -q "Generated .* (.* finished and 0 unfinished)" ||
            fail "$name has unfinished messages: $out"
        if echo "$out" | grep -q "Ignored"; then fail "$name has untranslated texts: $out"; fi
        if grep -qE 'type="(obsolete|vanished)"' "$ts"; then fail "$name has obsolete messages"; fi
        # The code's texts against the catalogue's, on a copy.
        cp "$ts" "$tmp/$name"
        local dirs=()
        for d in "$@"; do dirs+=("$src/$d"); done
        scan=$("$lupdate" -no-obsolete -locations none -I "$src/src" "${dirs[@]}" -ts "$tmp/$name" 2>&1)
        echo "$scan" | grep -q "(0 new and" ||
            fail "$name lacks texts of the code; run the update_translations target: $scan"
    done
    [ "$found" -eq 1 ] || fail "no catalogue in $dir"
}

check src/setupctrls/translations src/platform src/setupctrls
check src/app/translations src/app src/cardmodel

[ "$failures" -eq 0 ] || exit 1
echo "every catalogue complete"
