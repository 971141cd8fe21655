#!/usr/bin/env bash
# What `cmake --install` puts beside the program, in a temporary prefix.
# Usage: install.sh BUILD_DIR files|desktop|appstream
# Exits 77 (skipped) when the validator a check needs is not installed.
set -uo pipefail
build=$1 check=$2
id=com.orvex.TX7QSetup
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

need() {
    command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed (scripts/install-deps installs it)"; exit 77; }
}
install_into() {
    cmake --install "$build" --prefix "$1" >"$tmp/install.log" 2>&1 || {
        cat "$tmp/install.log"; echo "FAIL: cmake --install"; exit 1; }
}
# png_size FILE: the width and height in a PNG's header.
png_size() {
    [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "not a PNG"; return; }
    echo "$(od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')"
}

case $check in
files)
    prefix=$tmp/p
    install_into "$prefix"
    libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
    expected=(
        bin/tx7q-setup
        "${libdir:-lib}/tx7q-setup/libtx7q-print.so"
        share/applications/$id.desktop
        share/metainfo/$id.metainfo.xml
        share/man/man1/tx7q-setup.1
        share/icons/hicolor/scalable/apps/$id.svg
        share/icons/hicolor/48x48/apps/$id.png
        share/icons/hicolor/128x128/apps/$id.png
    )
    for f in "${expected[@]}"; do
        [ -s "$prefix/$f" ] || fail "$f is missing or empty"
    done
    # Nothing else: no other libraries, headers, tools or tests go along.
    extra=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
    [ -z "$extra" ] || fail "unexpected files installed: $extra"

    [ -x "$prefix/bin/tx7q-setup" ] || fail "bin/tx7q-setup is not executable"
    version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/tx7q-setup" --version 2>&1)
    [[ $version =~ ^TX-7Q\ Setup\ [0-9.]+$ ]] || fail "installed tx7q-setup --version printed '$version'"

    for size in 48 128; do
        got=$(png_size "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
        [ "$got" = "${size}x${size}" ] || fail "${size}x${size} icon is $got"
    done
    grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "scalable icon is not SVG"
    grep -qx "Exec=tx7q-setup" "$prefix/share/applications/$id.desktop" || fail "desktop entry does not run tx7q-setup"
    grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "desktop entry does not name the icon"
    if command -v man >/dev/null; then
        warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/tx7q-setup.1" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "man page: $warnings"
        MANWIDTH=80 man -l "$prefix/share/man/man1/tx7q-setup.1" 2>/dev/null | grep -q -- "--version" \
            || fail "man page does not document --version"
    fi

    # DESTDIR stages the same tree below it, as packagers use it.
    DESTDIR=$tmp/stage cmake --install "$build" --prefix /usr/local >/dev/null 2>&1 || fail "install with DESTDIR"
    for f in "${expected[@]}"; do
        [ -s "$tmp/stage/usr/local/$f" ] || fail "DESTDIR: $f is missing"
    done
    ;;
desktop)
    need desktop-file-validate
    install_into "$tmp/p"
    desktop-file-validate "$tmp/p/share/applications/$id.desktop" || fail "desktop-file-validate"
    ;;
appstream)
    need appstreamcli
    install_into "$tmp/p"
    appstreamcli validate --no-net --no-color "$tmp/p/share/metainfo/$id.metainfo.xml" \
        || fail "appstreamcli validate"
    # The metadata, the desktop entry and the icons checked together, as software centres read them.
    appstreamcli validate-tree --no-net --no-color "$tmp/p" || fail "appstreamcli validate-tree"
    ;;
*)
    echo "unknown check '$check'"; exit 2 ;;
esac

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "install $check: passed"
