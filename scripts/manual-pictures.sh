#!/usr/bin/env bash
# Makes the manual's pictures anew from the program itself: builds the
# picture tool, shows the main window offscreen over a demo data folder and
# saves each tab into resources/manual/. Commit the changed PNG files.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
preset=${PRESET:-dev}

cmake --preset "$preset" >/dev/null
cmake --build "build/$preset" -j "$(nproc)" --target manualpictures
export LC_ALL=C.UTF-8
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen "build/$preset/tests/ui/manualpictures" resources/manual
