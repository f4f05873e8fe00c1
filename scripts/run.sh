#!/usr/bin/env bash
# Builds Horalis and starts it with the data folder ~/Horalis (or $HORALIS_DATA).
# The data live outside the build folder, so rebuilding or deleting the build
# never touches them. Arguments are passed on, so
#   bash scripts/run.sh projects
# runs a command of the command line on the same data.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/release"
data="${HORALIS_DATA:-$HOME/Horalis}"

bash "$root/scripts/install-deps.sh"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHORALIS_TESTS=OFF -DHORALIS_BENCH=OFF >/dev/null
cmake --build "$build" --target horalis -j "$(nproc)"

mkdir -p "$data"

if (($# == 0)) && [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "run: no display found (DISPLAY and WAYLAND_DISPLAY are empty); the window cannot open." >&2
    echo "run: start this script from a desktop session, or give a command, e.g. 'bash scripts/run.sh projects'." >&2
    exit 1
fi

exec "$build/src/app/horalis" --data "$data" "$@"
