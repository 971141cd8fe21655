#!/usr/bin/env bash
# The library's binary interface against the one it promised with its SONAME:
# abi/libsetupctrls.so.1.abi.gz, the interface of release 1.0. Fails on anything
# a program built against 1.0 could notice (a removed or changed symbol, a
# class whose size or layout changed, a virtual function added or moved);
# what is only added (a new function) passes.
# The library checked is the one that ships: TREE is configured as `make lib`,
# `make app` and `make package` configure build-app (Release, no tests, so no
# test exports, no sanitizers), with debug information added for abidw to
# read the types from; -g changes no generated code.
# Usage: abi.sh SOURCE_DIR TREE            checks
#        abi.sh SOURCE_DIR TREE --write    renews the baseline
# Exits 77 (skipped) when abigail-tools is not installed.
set -uo pipefail
src=$1 tree=$2 mode=${3:-check}
# Kept compressed: abidw's XML is several megabytes.
baseline=$src/abi/libsetupctrls.so.1.abi.gz
command -v abidw >/dev/null && command -v abidiff >/dev/null \
    || { echo "SKIP: abigail-tools is not installed (scripts/install-deps installs it)"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cmake -S "$src" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSETUP_SANITIZE=OFF \
    -DSETUP_TESTS=OFF -DSETUP_BENCH=OFF -DCMAKE_CXX_FLAGS=-g >"$tmp/build.log" 2>&1 &&
    cmake --build "$tree" --target setupctrls --parallel "${ABI_JOBS:-8}" >>"$tmp/build.log" 2>&1 ||
    { cat "$tmp/build.log"; echo "FAIL: building the library as packaged in $tree"; exit 1; }
lib=$tree/src/setupctrls/libsetupctrls.so.$(sed -n 's/^set(SETUPCTRLS_SOVERSION \([0-9]*\))$/\1/p' "$src/CMakeLists.txt")
generated=$tree/include

# The interface is what the installed headers declare: types defined only in
# the private headers (the classes' data) are left out, so they may grow.
for h in "$src"/src/platform/*.h "$src"/src/setupctrls/*.h; do
    [[ $h == *_p.h ]] && continue
    folder=$tmp/include/$(basename "$(dirname "$h")")
    mkdir -p "$folder" && cp "$h" "$folder/"
done
cp "$generated"/platform/platform_export.h "$tmp/include/platform/"
cp "$generated"/setupctrls/setupctrls_export.h "$tmp/include/setupctrls/"

# No paths of the tree that built it, so that every tree writes the same file:
# sources are named from src/, and the libraries it needs are no part of the
# interface.
abidw --no-corpus-path --no-comp-dir-path --no-show-locs --drop-private-types --drop-undefined-syms \
    --headers-dir "$tmp/include" --out-file "$tmp/raw.abi" "$lib" || { echo "FAIL: abidw"; exit 1; }
sed -E "s|path='[^']*/src/|path='src/|; /<elf-needed>/,/<\/elf-needed>/d" "$tmp/raw.abi" >"$tmp/current.abi"

if [ "$mode" = --write ]; then
    mkdir -p "$(dirname "$baseline")" && gzip -9 -n -c "$tmp/current.abi" >"$baseline"
    echo "abi: wrote $baseline"
    exit 0
fi
[ -s "$baseline" ] || { echo "FAIL: no baseline $baseline"; exit 1; }
# New functions are additions, which a program built earlier never sees.
gzip -d -c "$baseline" >"$tmp/baseline.abi" || { echo "FAIL: cannot read $baseline"; exit 1; }
# Weak copies of Qt's and the standard library's inline code come and go with
# the library's own code (which of them it happens to call out of line); a
# program built earlier has its own copies, so none of them is the interface.
# The same rule as the installed-symbols check (install.sh).
cat >"$tmp/inline.suppr" <<'EOF'
[suppress_function]
  name_regexp = ^(std|__gnu_cxx|Q[A-Z][A-Za-z0-9_]*)::
EOF
abidiff --no-added-syms --suppressions "$tmp/inline.suppr" "$tmp/baseline.abi" "$tmp/current.abi" \
    >"$tmp/report" 2>&1
status=$?
if [ $status -ne 0 ]; then
    cat "$tmp/report"
    echo "FAIL: the interface of libsetupctrls.so.1 changed incompatibly (abidiff exit $status)"
    exit 1
fi
echo "abi: compatible with $(basename "$baseline")"
