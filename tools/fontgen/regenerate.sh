#!/usr/bin/env bash
# Rebuilds Resources/fonts/myFontCommon.fnt and its pages from the system's CJK font, with
# every character of the game's texts (Resources and Classes). Run it after changing texts.
# FONT overrides the font file; BUILD_DIR the build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
font="${FONT:-}"
if [ -z "$font" ]; then
  font="$(fc-match -f '%{file}' 'WenQuanYi Micro Hei' 2>/dev/null || true)"
  case "$font" in *wqy-microhei*) ;; *) font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc ;; esac
fi
[ -f "$font" ] || { echo "regenerate.sh: no font file $font (install fonts-wqy-microhei)" >&2; exit 1; }
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target fontgen -j"$(nproc)" >/dev/null
rm -f "$root"/Resources/fonts/myFontCommon.fnt "$root"/Resources/fonts/myFontCommon_*.png
"$build/tools/fontgen/fontgen" --font "$font" --size 40 --out "$root/Resources/fonts/myFontCommon.fnt" \
  --scan "$root/Resources" --scan "$root/Classes"
