#!/usr/bin/env bash
# Writes every expected picture of the screenshot tests anew after an intended change to what
# the screens show: builds, runs the tests with UPDATE_SCREENSHOTS=1 (each picture test then
# writes its picture under tests/fixtures and is skipped), and lists the pictures that changed.
# Look at them before committing them. BUILD_DIR picks the build folder; extra arguments go to
# ctest (for example -R Home to write only some).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" -j"${JOBS:-8}"
status=0
(cd "$build" && UPDATE_SCREENSHOTS=1 ctest -j"${JOBS:-8}" --output-on-failure --timeout 300 "$@") || status=$?
git -C "$root" status --short -- tests/fixtures
exit $status
