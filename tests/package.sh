#!/usr/bin/env bash
# The Debian packages that `make package` makes, built from this tree and read
# back: libsetupctrls1, libsetupctrls-dev and tx7q-setup, then lintian on them
# when it is installed (`scripts/install-deps package`).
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

cpack -G DEB -B "$tmp" --config "$build/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; echo "FAIL: cpack"; exit 1; }

config() { sed -n "s/^set($1 \"\\(.*\\)\")\$/\\1/p" "$build/CPackConfig.cmake"; }
version=$(config CPACK_PACKAGE_VERSION)-$(config CPACK_DEBIAN_PACKAGE_RELEASE)
arch=$(dpkg --print-architecture)
triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo "$(uname -m)-linux-gnu")
lib=./usr/lib/$triplet
id=com.orvex.TX7QSetup
packages=(libsetupctrls1 libsetupctrls-dev tx7q-setup)
debs=("$tmp"/*.deb)
[ ${#debs[@]} -eq 3 ] || { ls "$tmp"; echo "FAIL: expected three .deb files"; exit 1; }

for package in "${packages[@]}"; do
    deb=$tmp/${package}_${version}_$arch.deb
    [ -f "$deb" ] || { fail "no $(basename "$deb")"; continue; }
    field() { dpkg-deb -f "$deb" "$1"; }
    [ "$(field Package)" = "$package" ] || fail "$package: Package is '$(field Package)'"
    [ "$(field Version)" = "$version" ] || fail "$package: Version is '$(field Version)'"
    [ "$(field Architecture)" = "$arch" ] || fail "$package: Architecture is '$(field Architecture)'"
    [[ $(field Maintainer) =~ ^.+\ \<.+@.+\>$ ]] || fail "$package: Maintainer is '$(field Maintainer)'"
    [ "$(field Description | wc -l)" -ge 2 ] || fail "$package: no long Description"
    dpkg-deb -c "$deb" | awk '{print $1, $6}' >"$tmp/$package.contents"
    # Each package documents itself: machine-readable copyright, Debian changelog.
    dpkg-deb -x "$deb" "$tmp/x-$package"
    doc=$tmp/x-$package/usr/share/doc/$package
    head -1 "$doc/copyright" 2>/dev/null | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        || fail "$package: no machine-readable copyright"
    zcat "$doc/changelog.Debian.gz" 2>/dev/null | head -1 | grep -qF "($version)" \
        || fail "$package: changelog.Debian.gz does not start at $version"
    dpkg-deb -e "$deb" "$tmp/c-$package"
done

depends() { dpkg-deb -f "$tmp/${1}_${version}_$arch.deb" Depends; }
has_dependency() { [[ $(depends "$1") =~ (^|, )$2( |,|$) ]] || fail "$1: Depends lacks $2: $(depends "$1")"; }
exact="libsetupctrls1 (= $version)"

# The library alone, with its shlibs and the loader's trigger.
for dep in libc6 libqt6core6 libqt6gui6 libqt6widgets6; do has_dependency libsetupctrls1 "$dep"; done
[ "$(grep -v '^d' "$tmp/libsetupctrls1.contents" | grep -v ' ./usr/share/doc/' | awk '{print $2}')" = "$lib/libsetupctrls.so.1" ] \
    || fail "libsetupctrls1 holds more or less than the library: $(cat "$tmp/libsetupctrls1.contents")"
grep -qx "libsetupctrls 1 libsetupctrls1 (= $version)" "$tmp/c-libsetupctrls1/shlibs" 2>/dev/null \
    || fail "libsetupctrls1: shlibs is '$(cat "$tmp/c-libsetupctrls1/shlibs" 2>/dev/null)'"
grep -q 'ldconfig' "$tmp/c-libsetupctrls1/triggers" 2>/dev/null || fail "libsetupctrls1 does not trigger ldconfig"
file -L "$tmp/x-libsetupctrls1/$lib/libsetupctrls.so.1" | grep -q 'not stripped' && fail "the library is not stripped"

# The development files; the tests' private headers stay out.
[[ $(depends libsetupctrls-dev) == *"$exact"* ]] || fail "libsetupctrls-dev: Depends lacks $exact: $(depends libsetupctrls-dev)"
has_dependency libsetupctrls-dev qt6-base-dev
for f in ./usr/include/SetupCtrls/setupctrls/BoardHighlight.h ./usr/include/SetupCtrls/platform/Forms.h \
         ./usr/include/SetupCtrls/setupctrls/setupctrls_export.h ./usr/include/SetupCtrls/platform/platform_export.h \
         "$lib/libsetupctrls.so" \
         "$lib/cmake/SetupCtrls/SetupCtrlsConfig.cmake" "$lib/cmake/SetupCtrls/SetupCtrlsConfigVersion.cmake" \
         "$lib/pkgconfig/setupctrls.pc" "$lib/qt6/plugins/designer/libsetupctrls_designer.so"; do
    grep -q " $f\$" "$tmp/libsetupctrls-dev.contents" || fail "libsetupctrls-dev lacks $f"
done
grep -q '_p\.h$' "$tmp/libsetupctrls-dev.contents" && fail "libsetupctrls-dev carries private headers"

# The program.
[[ $(depends tx7q-setup) == *"$exact"* ]] || fail "tx7q-setup: Depends lacks $exact: $(depends tx7q-setup)"
for dep in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do has_dependency tx7q-setup "$dep"; done
for f in ./usr/bin/tx7q-setup ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
         ./usr/share/man/man1/tx7q-setup.1.gz ./usr/share/icons/hicolor/scalable/apps/$id.svg \
         ./usr/share/icons/hicolor/48x48/apps/$id.png ./usr/share/icons/hicolor/128x128/apps/$id.png \
         ./usr/share/mime/packages/$id.xml; do
    grep -q " $f\$" "$tmp/tx7q-setup.contents" || fail "tx7q-setup lacks $f"
done
grep -q "^-rwxr-xr-x ./usr/bin/tx7q-setup\$" "$tmp/tx7q-setup.contents" || fail "tx7q-setup is not mode 755"
# The print module, loaded at the first print, in a directory of its own.
module="$lib/tx7q-setup/libtx7q-print\\.so"
grep -q " $module\$" "$tmp/tx7q-setup.contents" || fail "package lacks the print module"
outside=$(grep -v "^d" "$tmp/tx7q-setup.contents" | grep -v " ./usr/\(bin\|share\)/" | grep -v " $module\$")
[ -z "$outside" ] || fail "tx7q-setup: files outside /usr/bin and /usr/share: $outside"
# The MIME database is rebuilt by shared-mime-info's own trigger on
# /usr/share/mime/packages, as for every Debian package that ships a type.
[ -e "$tmp/c-tx7q-setup/shlibs" ] || [ -e "$tmp/c-tx7q-setup/triggers" ] && fail "tx7q-setup carries shlibs or triggers"
grep -q 'update-mime-database' "$tmp/c-tx7q-setup/postinst" 2>/dev/null && fail "tx7q-setup runs update-mime-database itself"
readelf -d "$tmp/x-tx7q-setup/usr/bin/tx7q-setup" | grep -q '(RPATH\|RUNPATH)' && fail "/usr/bin/tx7q-setup carries an RPATH"
readelf -d "$tmp/x-tx7q-setup/$lib/tx7q-setup/libtx7q-print.so" | grep -q '(NEEDED).*\[libc\.so\.6\]' \
    || fail "the print module is not linked against libc"

if command -v lintian >/dev/null; then
    for package in "${packages[@]}"; do
        deb=$tmp/${package}_${version}_$arch.deb
        [ -f "$deb" ] || continue
        # Errors and warnings fail; informational tags are listed only.
        report=$(lintian --no-cfg --fail-on error,warning "$deb" 2>&1) \
            || fail "lintian $package: $(grep -v 'running with root privileges' <<<"$report")"
    done
else
    echo "lintian is not installed (scripts/install-deps package): not run"
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "packages ${packages[*]} $version: passed"
