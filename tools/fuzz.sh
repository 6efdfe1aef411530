#!/usr/bin/env bash
# Builds the libFuzzer programs (clang, ASan + UBSan) in build-fuzz and runs them, seeded from
# the project's own files, with the dictionaries of fuzz/dict.
# Usage: tools/fuzz.sh build
#        tools/fuzz.sh run TARGET [SECONDS] [more libFuzzer flags]   (SECONDS: 60 by default)
#        tools/fuzz.sh all [SECONDS]                                   (each target in turn; 20 by default)
# FUZZ_BUILD_DIR picks the build folder. Inputs that crash are written to
# build-fuzz/crashes/TARGET/; keep each one in tests/fixtures/fuzz-regressions/TARGET/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
targets=(propertyList gameTables layout zipArchive crossPromotion image bitmapFont spriteSheet adReply utf8Name)

build_all() {
  bash "$root/tools/deps.sh" fuzz
  CC=clang-16 CXX=clang++-16 cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUZZ=ON \
    -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$build" -j"${JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"
}

# The project's own files a target starts from, one path a line.
seed_files() {
  cd "$root"
  case "$1" in
    propertyList|gameTables|spriteSheet) find Resources tests/fixtures -name '*.plist' -size -256k ;;
    layout) find Resources tests/fixtures -name '*.ccbi' ;;
    image) find Resources tests/fixtures \( -name '*.png' -o -name '*.jpg' \) -size -32k ;;
    bitmapFont) find Resources tests/fixtures -name '*.fnt' -size -256k ;;
    adReply|utf8Name|zipArchive|crossPromotion) find fuzz/seeds/"$1" -type f ;;
  esac
}

# The seed folder of a target, made anew; archives of the game's own promotion list are added.
seeds() {
  local t="$1" dir="$build/seeds/$1"
  rm -rf "$dir" && mkdir -p "$dir"
  seed_files "$t" | while read -r f; do cp "$root/$f" "$dir/$(echo "$f" | tr '/' '_')"; done
  if [ "$t" = zipArchive ] || [ "$t" = crossPromotion ]; then
    local tmp
    tmp="$(mktemp -d)"
    mkdir -p "$tmp/ZedeVuv"
    cp "$root/Resources/ZedeVuv/ZedeVuvDefText.plist" "$tmp/ZedeVuv/ZedeVuvText.plist"
    cp "$root/Resources/ZedeVuv/zv_uranai.png" "$tmp/ZedeVuv/zv_uranai.png"
    (cd "$tmp" && zip -qr "$dir/list-and-picture.zip" ZedeVuv && zip -q0r "$dir/stored.zip" ZedeVuv)
    rm -rf "$tmp"
  fi
  echo "$dir"
}

dict_for() {
  case "$1" in
    propertyList|gameTables|spriteSheet|crossPromotion) echo "$root/fuzz/dict/propertyList.dict" ;;
    *) [ -f "$root/fuzz/dict/$1.dict" ] && echo "$root/fuzz/dict/$1.dict" || true ;;
  esac
}

run_one() {
  local t="$1" secs="${2:-60}"
  shift $(( $# < 2 ? $# : 2 ))
  local program="$build/fuzz/fuzz_$t"
  [ -x "$program" ] || build_all
  local corpus="$build/corpus/$t" crashes="$build/crashes/$t/" seed dict
  mkdir -p "$corpus" "$crashes"
  seed="$(seeds "$t")"
  dict="$(dict_for "$t")"
  echo "== fuzz $t for ${secs}s"
  export ASAN_SYMBOLIZER_PATH="${ASAN_SYMBOLIZER_PATH:-/usr/lib/llvm-16/bin/llvm-symbolizer}"
  "$program" "$corpus" "$seed" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="$crashes" ${dict:+-dict="$dict"} "$@" 2>&1 |
    grep -E "^(#[0-9]+[[:space:]]+(INITED|DONE)|stat::|==[0-9]+==ERROR|SUMMARY|Done|Test unit written)" || true
  return "${PIPESTATUS[0]}"
}

case "${1:-}" in
  build) build_all ;;
  run) [ $# -ge 2 ] || { echo "usage: $0 run TARGET [SECONDS] [flags]" >&2; exit 2; }; shift; run_one "$@" ;;
  all)
    build_all
    for t in "${targets[@]}"; do run_one "$t" "${2:-20}"; done ;;
  *) echo "usage: $0 build | run TARGET [SECONDS] [flags] | all [SECONDS]" >&2; exit 2 ;;
esac
