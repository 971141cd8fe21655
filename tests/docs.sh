#!/usr/bin/env bash
# Builds the API reference as `make docs` does: any Doxygen warning fails it.
# Then checks that every component has its page, with what the program supplies.
# Skipped (77) where Doxygen is not installed (`scripts/install-deps docs`).
set -euo pipefail
src=$1
out=$2
if ! command -v doxygen >/dev/null; then
    echo "doxygen is not installed; skipped"
    exit 77
fi
rm -rf "$out"
mkdir -p "$out"
cd "$src"
SETUPCTRLS_DOCS_DIR="$out" doxygen docs/api/Doxyfile
for component in TBoardImage TBoardHighlight TPopupForm TRadioPanel TTwoJumper TThreeJumper \
    TBaseAddress TSetupSupporter; do
    page="$out/html/class$component.html"
    if ! grep -q 'The program supplies' "$page" 2>/dev/null; then
        echo "no reference page for $component, or it does not say what the program supplies"
        exit 1
    fi
done
for page in index first_program component_model calibration_run designer_program; do
    [ -s "$out/html/$page.html" ] || { echo "missing page $page"; exit 1; }
done
grep -q 'AddCalibControls' "$out/html/calibration_run.html" || { echo "calibration page is empty"; exit 1; }
# The platform classes a program touches are described, not only listed.
for class in TApplication TForm TMainMenu TMenuItem TComboBox TLabel; do
    grep -q "$class" "$out/html/component_model.html" || { echo "the component model page does not describe $class"; exit 1; }
done
echo "docs: $out/html/index.html"
