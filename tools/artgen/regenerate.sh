#!/usr/bin/env bash
# Redraws the pictures and sprite sheets under Resources/ from
# tools/artgen/manifest.txt (screens and widgets) and tools/content/pictures.txt (the
# content's pictures). Run it after changing either list, then commit Resources/.
# FONT overrides the text font; BUILD_DIR the build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
font="${FONT:-}"
if [ -z "$font" ]; then
  font="$(fc-match -f '%{file}' 'WenQuanYi Micro Hei' 2>/dev/null || true)"
  case "$font" in *wqy-microhei*) ;; *) font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc ;; esac
fi
[ -f "$font" ] || { echo "regenerate.sh: no font file $font (install fonts-wqy-microhei)" >&2; exit 1; }
manifests=("$root/tools/artgen/manifest.txt")
[ -f "$root/tools/content/pictures.txt" ] && manifests+=("$root/tools/content/pictures.txt")
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target artgen -j8 >/dev/null
"$build/tools/artgen/artgen" --out "$root/Resources" --font "$font" \
  --characters "$root/Resources/GameText/CharacterList.plist" "${manifests[@]}"
