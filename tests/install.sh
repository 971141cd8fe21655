#!/usr/bin/env bash
# What `cmake --install` puts beside the program, in a temporary prefix.
# Usage: install.sh BUILD_DIR files|library|examples|desktop|appstream
#   files     every installed file, nothing else, the program run from the prefix
#   library   the shared library: its name, what it exports, its CMake and
#             pkg-config descriptions
#   examples  examples/ built out of this tree against the installed library,
#             with find_package(SetupCtrls) and with pkg-config, and run
# Exits 77 (skipped) when the validator a check needs is not installed.
set -uo pipefail
build=$1 check=$2
src=$(cd "$(dirname "$0")/.." && pwd)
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
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
build_type() { sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt"; }
cache_on() { grep -qi "^$1:BOOL=\(ON\|TRUE\|1\)$" "$build/CMakeCache.txt"; }
# png_size FILE: the width and height in a PNG's header.
png_size() {
    [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "not a PNG"; return; }
    echo "$(od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')"
}

case $check in
files)
    prefix=$tmp/p
    install_into "$prefix"
    # The public headers of both layers and the generated export header; the
    # tests' *_p.h stay behind.
    headers=()
    for h in "$src"/src/platform/*.h "$src"/src/setupctrls/*.h; do
        [[ $h == *_p.h ]] || headers+=("include/SetupCtrls/$(basename "$(dirname "$h")")/$(basename "$h")")
    done
    expected=(
        bin/tx7q-setup
        "$libdir/tx7q-setup/libtx7q-print.so"
        "$libdir/libsetupctrls.so.1"
        "${headers[@]}"
        include/SetupCtrls/setupctrls/setupctrls_export.h
        include/SetupCtrls/platform/platform_export.h
        "$libdir/cmake/SetupCtrls/SetupCtrlsConfig.cmake"
        "$libdir/cmake/SetupCtrls/SetupCtrlsConfigVersion.cmake"
        "$libdir/cmake/SetupCtrls/SetupCtrlsTargets.cmake"
        "$libdir/cmake/SetupCtrls/SetupCtrlsTargets-$(build_type | tr A-Z a-z).cmake"
        "$libdir/pkgconfig/setupctrls.pc"
        "$libdir/qt6/plugins/designer/libsetupctrls_designer.so"
        share/applications/$id.desktop
        share/metainfo/$id.metainfo.xml
        share/mime/packages/$id.xml
        share/man/man1/tx7q-setup.1.gz
        share/icons/hicolor/scalable/apps/$id.svg
        share/icons/hicolor/48x48/apps/$id.png
        share/icons/hicolor/128x128/apps/$id.png
    )
    for f in "${expected[@]}"; do
        [ -s "$prefix/$f" ] || fail "$f is missing or empty"
    done
    # Nothing else: no tools, tests, private headers or package documents go along.
    extra=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
    [ -z "$extra" ] || fail "unexpected files installed: $extra"
    [ "$(readlink "$prefix/$libdir/libsetupctrls.so")" = libsetupctrls.so.1 ] \
        || fail "$libdir/libsetupctrls.so is not a link to libsetupctrls.so.1"

    [ -x "$prefix/bin/tx7q-setup" ] || fail "bin/tx7q-setup is not executable"
    version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/tx7q-setup" --version 2>&1)
    [[ $version =~ ^TX-7Q\ Setup\ [0-9.]+$ ]] || fail "installed tx7q-setup --version printed '$version'"
    # It finds the library from where it lies, not from the build tree: moved
    # elsewhere with its library, it still runs.
    runpath=$(readelf -d "$prefix/bin/tx7q-setup" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]/\2/p')
    [ "$runpath" = "\$ORIGIN/../$libdir" ] || fail "tx7q-setup's RUNPATH is '$runpath'"
    mv "$prefix" "$tmp/moved"
    version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LD_LIBRARY_PATH "$tmp/moved/bin/tx7q-setup" --version 2>&1)
    [[ $version =~ ^TX-7Q\ Setup ]] || fail "moved tx7q-setup --version printed '$version'"
    mv "$tmp/moved" "$prefix"

    for size in 48 128; do
        got=$(png_size "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
        [ "$got" = "${size}x${size}" ] || fail "${size}x${size} icon is $got"
    done
    grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "scalable icon is not SVG"
    grep -qx "Exec=tx7q-setup %f" "$prefix/share/applications/$id.desktop" || fail "desktop entry does not run tx7q-setup on a file"
    grep -qx "MimeType=application/x-tx7q-settings;" "$prefix/share/applications/$id.desktop" \
        || fail "desktop entry does not name the settings file's type"
    grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "desktop entry does not name the icon"
    if command -v man >/dev/null; then
        warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/tx7q-setup.1.gz" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "man page: $warnings"
        MANWIDTH=80 man -l "$prefix/share/man/man1/tx7q-setup.1.gz" 2>/dev/null | grep -q -- "--version" \
            || fail "man page does not document --version"
    fi

    # DESTDIR stages the same tree below it, as packagers use it.
    DESTDIR=$tmp/stage cmake --install "$build" --prefix /usr/local >/dev/null 2>&1 || fail "install with DESTDIR"
    for f in "${expected[@]}"; do
        [ -s "$tmp/stage/usr/local/$f" ] || fail "DESTDIR: $f is missing"
    done
    ;;
library)
    prefix=$tmp/p
    install_into "$prefix"
    lib=$prefix/$libdir/libsetupctrls.so.1
    soname=$(readelf -d "$lib" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
    [ "$soname" = libsetupctrls.so.1 ] || fail "SONAME is '$soname'"
    readelf -d "$lib" | grep -q '(NEEDED).*\[libc\.so\.6\]' || fail "the library is not linked against libc"
    # Hidden visibility: every exported symbol belongs to a class or function
    # that an installed header marks for export (members, vtables and type
    # information included); helpers and the private headers' classes stay
    # inside. Weak copies of Qt's and the standard library's inline code keep
    # the visibility their own headers give them.
    headers=("$prefix"/include/SetupCtrls/platform/*.h "$prefix"/include/SetupCtrls/setupctrls/*.h)
    # Test seams may sit in private headers; they export only in trees with tests.
    seams=("$src"/src/platform/*_p.h "$src"/src/setupctrls/*_p.h)
    allowed=$({
        grep -hoE '(class|struct) (SETUPCTRLS|PLATFORM)_(TEST_)?EXPORT [A-Za-z_0-9]+' "${headers[@]}"
        grep -hE '^(extern )?(SETUPCTRLS|PLATFORM)_(TEST_)?EXPORT .*[(;]' "${headers[@]}" | sed -E 's/[(;].*//'
        grep -hoE '(class|struct) (SETUPCTRLS|PLATFORM)_TEST_EXPORT [A-Za-z_0-9]+' "${seams[@]}"
        grep -hE '^(SETUPCTRLS|PLATFORM)_TEST_EXPORT .*[(;]' "${seams[@]}" | sed -E 's/[(;].*//'
        # A namespace that Qt's meta-object system knows exports its meta-object.
        awk '/^namespace [A-Za-z_0-9]+ \{/ { ns = $2 } /Q_NAMESPACE_EXPORT\(SETUPCTRLS_EXPORT\)/ { print ns }' "${headers[@]}"
    } | awk '{print $NF}' | tr -d '*&' | sort -u)
    nm -D --defined-only -C "$lib" | cut -d' ' -f3- | grep -v '^_' \
        | sed -E 's/^(vtable|VTT|typeinfo|typeinfo name|construction vtable|guard variable) for //; s/^((non-)?virtual thunk to )//' \
        | sed -E 's/\(.*//; s/ \[.*//' | grep -vE '(^|[ ])(std|__gnu_cxx)::|^Q[A-Z]' | sort -u >"$tmp/exported"
    [ -s "$tmp/exported" ] || fail "the library exports nothing"
    outside=$(while read -r name; do
        found=0
        IFS=: read -ra parts <<<"${name//::/:}"
        for part in "${parts[@]}"; do grep -qxF "$part" <<<"$allowed" && found=1 && break; done
        [ $found = 1 ] || echo "$name"
    done <"$tmp/exported")
    [ -z "$outside" ] || fail "exported but not marked for export: $(head -20 <<<"$outside")"
    for name in TBoardHighlight::staticMetaObject TForm::TForm IsExactly Screen::Width; do
        grep -qx "$name" "$tmp/exported" || fail "$name is not exported"
    done
    # The circles' own helpers are the library's alone.
    for name in CircleKeyboard::EnableKeyboardReach PaintedSoFar::Of; do
        grep -qx "$name" "$tmp/exported" && fail "$name is exported"
    done

    # The CMake package's version: 1.x is accepted, 2 is not.
    mkdir -p "$tmp/probe"
    cat >"$tmp/probe/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(Probe LANGUAGES CXX)
find_package(SetupCtrls ${WANT} REQUIRED)
get_target_property(dirs SetupCtrls::SetupCtrls INTERFACE_INCLUDE_DIRECTORIES)
message(STATUS "include: ${dirs}")
CMAKE
    out=$(cmake -S "$tmp/probe" -B "$tmp/probe/b1" -DCMAKE_PREFIX_PATH="$prefix" -DWANT=1.0 2>&1) \
        || fail "find_package(SetupCtrls 1.0): $out"
    grep -qF "include: $prefix/include/SetupCtrls" <<<"$out" || fail "include directory: $out"
    cmake -S "$tmp/probe" -B "$tmp/probe/b2" -DCMAKE_PREFIX_PATH="$prefix" -DWANT=2.0 >/dev/null 2>&1 \
        && fail "find_package(SetupCtrls 2.0) accepted version 1"

    # The library alone, as `make install-lib` installs it: no program, no
    # desktop files, and everything a program built on it needs.
    for component in lib dev; do
        cmake --install "$build" --prefix "$tmp/lib-only" --component $component >/dev/null 2>&1 \
            || fail "install of component $component"
    done
    only=$(cd "$tmp/lib-only" && find . -type f | sed 's|^\./||' | sort)
    grep -qx "$libdir/libsetupctrls.so.1" <<<"$only" || fail "the library alone lacks libsetupctrls.so.1"
    grep -qx "$libdir/pkgconfig/setupctrls.pc" <<<"$only" || fail "the library alone lacks its pkg-config file"
    grep -qx "include/SetupCtrls/setupctrls/SetupCtrls.h" <<<"$only" || fail "the library alone lacks its headers"
    grep -qx "$libdir/cmake/SetupCtrls/SetupCtrlsConfig.cmake" <<<"$only" || fail "the library alone lacks its CMake package"
    grep -qx "$libdir/qt6/plugins/designer/libsetupctrls_designer.so" <<<"$only" \
        || fail "the library alone lacks its Designer plugin"
    strays=$(grep -E '^bin/|^share/(applications|icons|metainfo|man)/|tx7q' <<<"$only")
    [ -z "$strays" ] || fail "the library alone installs the program's files: $strays"
    [ -L "$tmp/lib-only/$libdir/libsetupctrls.so" ] || fail "the library alone lacks the link libsetupctrls.so"
    # The program's own line names the file as it lands.
    grep -q "Installing: .*/bin/tx7q-setup$" "$tmp/install.log" || fail "install does not name bin/tx7q-setup"

    if command -v pkg-config >/dev/null; then
        export PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig
        # The headers are C++20: a compiler told only what pkg-config says must know.
        grep -qw -- -std=c++20 <<<"$(pkg-config --cflags setupctrls)" \
            || fail "pkg-config --cflags lacks -std=c++20: $(pkg-config --cflags setupctrls)"
        [ "$(pkg-config --modversion setupctrls)" = "$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")" ] \
            || fail "pkg-config version is '$(pkg-config --modversion setupctrls)'"
        for flag in $(pkg-config --cflags-only-I setupctrls); do
            [ -d "${flag#-I}" ] || fail "pkg-config include directory ${flag#-I} does not exist"
        done
        [ "$(realpath "$(pkg-config --variable=includedir setupctrls)")" = "$prefix/include" ] \
            || fail "pkg-config includedir is $(pkg-config --variable=includedir setupctrls)"
        [ "$(realpath "$(pkg-config --variable=libdir setupctrls)")" = "$prefix/$libdir" ] \
            || fail "pkg-config libdir is $(pkg-config --variable=libdir setupctrls)"
    fi
    ;;
examples)
    prefix=$tmp/p
    install_into "$prefix"
    # A sanitized library needs its users built the same way.
    flags=()
    if cache_on SETUP_SANITIZE; then
        flags=(-DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer"
               -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined")
    fi
    generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    if ! cmake -S "$src/examples" -B "$tmp/ex" "${generator[@]}" -DCMAKE_PREFIX_PATH="$prefix" \
            -DCMAKE_BUILD_TYPE="$(build_type)" "${flags[@]}" >"$tmp/ex.log" 2>&1 \
        || ! cmake --build "$tmp/ex" >>"$tmp/ex.log" 2>&1; then
        cat "$tmp/ex.log"; echo "FAIL: examples out of the tree"; exit 1
    fi
    found=$(sed -n 's/^SetupCtrls_DIR:[A-Z]*=//p' "$tmp/ex/CMakeCache.txt")
    [ "$found" = "$prefix/$libdir/cmake/SetupCtrls" ] || fail "find_package found SetupCtrls in '$found'"
    # Every example builds; those that can quit by themselves run, offscreen.
    for dir in "$src"/examples/*/; do
        name=$(basename "$dir")
        [ -f "$dir/CMakeLists.txt" ] || continue
        programs=$(find "$tmp/ex/$name" -path '*/CMakeFiles' -prune -o -type f -executable -print)
        [ -n "$programs" ] || { fail "example $name built no program"; continue; }
        grep -rqF -- --quit-after-start "$dir" || continue
        for program in $programs; do
            if ! QT_QPA_PLATFORM=offscreen timeout 120 "$program" --quit-after-start >"$tmp/run.log" 2>&1; then
                cat "$tmp/run.log"; fail "example $(basename "$program") did not run to its end"
            fi
        done
    done
    grep -q . "$tmp/run.log" 2>/dev/null || fail "pcilist printed no listing"

    # The same program built with pkg-config alone.
    if command -v pkg-config >/dev/null; then
        export PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig
        sanitize=()
        cache_on SETUP_SANITIZE && sanitize=(-fsanitize=address,undefined)
        # Only what pkg-config says, as the README tells; the rpath lets the
        # program find the library in its private prefix.
        # shellcheck disable=SC2046
        if ! c++ "${sanitize[@]}" -o "$tmp/pcilist" "$src/examples/pcilist/main.cpp" \
                $(pkg-config --cflags --libs setupctrls) -Wl,-rpath,"$prefix/$libdir" >"$tmp/pc.log" 2>&1; then
            cat "$tmp/pc.log"; fail "pcilist does not build with pkg-config"
        elif ! QT_QPA_PLATFORM=offscreen timeout 120 "$tmp/pcilist" --quit-after-start >"$tmp/run.log" 2>&1; then
            cat "$tmp/run.log"; fail "pcilist built with pkg-config did not run to its end"
        fi
        # The first program of the API reference, as it stands on its page.
        awk '/^```cpp$/ {on = 1; next} /^```$/ {if (on) exit} on' "$src/docs/api/first-program.md" \
            >"$tmp/first-program.cpp"
        # shellcheck disable=SC2046
        if ! c++ -c -Wall -Wextra -Werror -o "$tmp/first-program.o" "$tmp/first-program.cpp" \
                $(pkg-config --cflags setupctrls) >"$tmp/pc.log" 2>&1; then
            cat "$tmp/pc.log"; fail "the first program of the API reference does not compile"
        fi
        # The DIO-4 example the same way, with the warnings a careful program
        # builds with: the headers raise none. Its window description, its
        # resources and its class go through Qt's own tools first, found where
        # Qt's pkg-config file says.
        qt_tools=$(pkg-config --variable=libexecdir Qt6Core)
        dio4=$src/examples/dio4
        mkdir -p "$tmp/dio4"
        # shellcheck disable=SC2046
        if ! { "$qt_tools/uic" -o "$tmp/dio4/ui_Dio4Form.h" "$dio4/Dio4Form.ui" \
                && "$qt_tools/rcc" --name dio4 -o "$tmp/dio4/qrc_dio4.cpp" "$dio4/dio4.qrc" \
                && "$qt_tools/moc" -o "$tmp/dio4/moc_Dio4Form.cpp" "$dio4/Dio4Form.h" \
                && c++ "${sanitize[@]}" -Wall -Wextra -Wpedantic -Wshadow -Werror -o "$tmp/dio4-setup" \
                "$dio4/main.cpp" "$dio4/Dio4Form.cpp" "$tmp/dio4/qrc_dio4.cpp" \
                "$tmp/dio4/moc_Dio4Form.cpp" -I"$dio4" -I"$tmp/dio4" \
                $(pkg-config --cflags --libs setupctrls) -Wl,-rpath,"$prefix/$libdir"; } >"$tmp/pc.log" 2>&1; then
            cat "$tmp/pc.log"; fail "dio4-setup does not build with pkg-config"
        elif ! QT_QPA_PLATFORM=offscreen timeout 120 "$tmp/dio4-setup" --quit-after-start >"$tmp/run.log" 2>&1; then
            cat "$tmp/run.log"; fail "dio4-setup built with pkg-config did not run to its end"
        fi
    fi
    ;;
desktop)
    need desktop-file-validate
    install_into "$tmp/p"
    desktop-file-validate "$tmp/p/share/applications/$id.desktop" || fail "desktop-file-validate"
    # The settings file as a file manager sees it, with the installed MIME
    # package as the only addition to the system's database.
    need update-mime-database
    need xdg-mime
    need gio
    update-mime-database "$tmp/p/share/mime" 2>/dev/null || fail "update-mime-database"
    printf '{\n    "format": 1,\n    "card": "TX-7Q",\n    "echo": "off"\n}\n' >"$tmp/bench.tx7q"
    cp "$tmp/bench.tx7q" "$tmp/bench-no-suffix"
    echo '{"card": "TX-7Q"}' >"$tmp/misnamed.json"
    query() { XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME=$tmp/p/share XDG_DATA_DIRS=/usr/share xdg-mime query filetype "$1"; }
    for f in bench.tx7q bench-no-suffix; do
        got=$(query "$tmp/$f")
        [ "$got" = application/x-tx7q-settings ] || fail "$f is seen as '$got'"
    done
    got=$(query "$tmp/misnamed.json")
    [ "$got" = application/json ] || fail "a .json file is seen as '$got'"
    got=$(XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME=$tmp/p/share XDG_DATA_DIRS=/usr/share:$tmp/p/share \
          xdg-mime query default application/x-tx7q-settings)
    [ "$got" = "$id.desktop" ] || fail "the default program for settings files is '$got'"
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
