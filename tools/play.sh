#!/usr/bin/env bash
# Builds the game and opens it in a desktop window. Extra arguments go to the program
# (for example --data-dir DIR, or --headless --script FILE).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/deps.sh" play
build="${BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target simgame
exec "$build/host/simgame" --resources "$root/Resources" "$@"
