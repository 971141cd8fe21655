#!/usr/bin/env bash
# The Debian package that `make package` makes, built from this tree and read back.
# Usage: package.sh BUILD_DIR
# Exits 77 (skipped) without dpkg-deb, or without dpkg-shlibdeps to find its dependencies.
set -uo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for tool in dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/install-deps installs it)"; exit 77; }
done

# Uncompressed: this tree's program carries its debug information.
cpack -G DEB -B "$tmp" --config "$build/CPackConfig.cmake" -D CPACK_DEBIAN_COMPRESSION_TYPE=none \
    >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; echo "FAIL: cpack"; exit 1; }
debs=("$tmp"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { ls "$tmp"; echo "FAIL: expected one .deb"; exit 1; }
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tx7q-setup ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")" ] \
    || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[[ $(field Maintainer) =~ ^.+\ \<.+@.+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
    [[ $depends =~ (^|, )$lib( |,|$) ]] || fail "Depends lacks $lib: $depends"
done
dpkg-deb -I "$deb" >/dev/null || fail "dpkg-deb -I"

dpkg-deb -c "$deb" | awk '{print $1, $6}' >"$tmp/contents"
id=com.orvex.TX7QSetup
for f in ./usr/bin/tx7q-setup ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
         ./usr/share/man/man1/tx7q-setup.1 ./usr/share/icons/hicolor/scalable/apps/$id.svg \
         ./usr/share/icons/hicolor/48x48/apps/$id.png ./usr/share/icons/hicolor/128x128/apps/$id.png; do
    grep -q " $f\$" "$tmp/contents" || fail "package lacks $f"
done
grep -q "^-rwxr-xr-x ./usr/bin/tx7q-setup\$" "$tmp/contents" || fail "tx7q-setup is not mode 755"
# The print module, loaded at the first print, in a directory of its own.
module='./usr/lib/\([a-z0-9_-]*/\)\?tx7q-setup/libtx7q-print\.so'
grep -q " $module\$" "$tmp/contents" || fail "package lacks the print module"
if grep -v "^d" "$tmp/contents" | grep -v " ./usr/\(bin\|share\)/" | grep -v " $module\$" >/dev/null; then
    fail "files outside /usr/bin and /usr/share: $(grep -v '^d' "$tmp/contents" | grep -v ' ./usr/\(bin\|share\)/')"
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "package $(basename "$deb"): passed"
