#!/usr/bin/env bash
# Makes every sound of Resources/Sounds with sox: short, quiet tones and noises.
# Repeatable (sox -R): running it again gives the same files.
# Usage: tools/content/make_sounds.sh   (needs sox with its mp3 handler)
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/Resources/Sounds"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
rm -rf "$out"
mkdir -p "$out/voice"

SOX=(sox -R -V1)
FMT=(-r 22050 -c 1)
MP3=(-C 32)

# tune NAME LENGTH FREQ...: soft sine notes of one length in a row (music and jingles).
tune() {
    local name="$1" len="$2"; shift 2
    local parts=() i=0
    for f in "$@"; do
        i=$((i + 1))
        "${SOX[@]}" -n "${FMT[@]}" "$tmp/$i.wav" synth "$len" sine "$f" vol 0.2 fade q 0.01 "$len" 0.05
        parts+=("$tmp/$i.wav")
    done
    "${SOX[@]}" "${parts[@]}" "${MP3[@]}" "$out/$name"
    rm -f "${parts[@]}"
}

# tone NAME LENGTH SYNTH-ARGS...: one synth effect, faded in and out.
tone() {
    local name="$1" len="$2"; shift 2
    "${SOX[@]}" -n "${FMT[@]}" "${MP3[@]}" "$out/$name" synth "$len" "$@" fade q 0.01 "$len" 0.05
}

# voice NAME RELATION N: a murmur whose pitch belongs to the character.
voice() {
    local name="$1" rel=$((10#$2)) n=$((10#$3))
    local base=$((110 + rel * 15)) len
    len="0.$((4 + n % 5))"
    "${SOX[@]}" -n "${FMT[@]}" "${MP3[@]}" "$out/$name" \
        synth "$len" sine "$base" sine "$((base * 2))" remix - tremolo 7 60 vol 0.2 fade q 0.03 "$len" 0.1
}

# The game's own sounds.
tune game.mp3 0.3 523 659 784 659 587 698 880 698 523 659 784 1046 784 659 587 523
tune login.mp3 0.1 784 988 1175 1568
tune login_item.mp3 0.12 1046 1318 1568 2093
tune lime.mp3 0.08 1046 1318
tune lime_ex.mp3 0.09 784 988 1175 1568
tune lime_good.mp3 0.1 784 1046
tune lime_bad.mp3 0.15 392 311
tune badend.mp3 0.3 392 349 311 262
tune bgm_cinema.mp3 0.4 262 330 392 330 294 349 440 349
tone button00.mp3 0.08 sine 880 vol 0.25
tone cancell.mp3 0.12 sine 660-440 vol 0.25
tone tap.mp3 0.05 sine 1200 vol 0.2
tone ng.mp3 0.2 square 200 vol 0.1
tone se_buzzer.mp3 0.8 square 110 vol 0.08
tone se_glass.mp3 0.5 sine 3000-2400 vol 0.15

# Story music and effects.
tune bgm_date.mp3 0.35 440 554 659 554 494 587 740 587 440 554 659 880
tune bgm_after.mp3 0.4 392 494 587 494 440 523 659 523
tune bgm_night.mp3 0.5 330 392 494 392 370 440 554 440
tune bgm_dance.mp3 0.25 523 523 659 784 698 659 587 523
tune bgm_song.mp3 0.45 294 370 440 370 330 392 494 392
tone se_crowd.mp3 1.0 pinknoise vol 0.05
tone se_run.mp3 0.6 brownnoise tremolo 8 90 vol 0.1
tone se_firework.mp3 0.7 pinknoise vol 0.12
tone se_heart.mp3 0.5 sine 60 tremolo 4 100 vol 0.3
tone se_wave.mp3 1.5 pinknoise tremolo 0.7 80 vol 0.08
tone se_fire.mp3 1.0 brownnoise tremolo 13 70 vol 0.1
tone se_door.mp3 0.5 sine 1318 vol 0.15
tone se_cup.mp3 0.15 sine 2637 vol 0.12
tone se_wind.mp3 1.2 pinknoise lowpass 600 vol 0.1
tone se_guitar.mp3 1.0 pluck 220 vol 0.25
tone se_bell.mp3 1.2 sine 880 vol 0.15

# Any further name the stories ask for: voices by character, music and effects by kind.
grep -ho 'Sounds/[A-Za-z0-9_/]*\.mp3' "$root"/Resources/GameText/*.plist | sort -u |
while read -r path; do
    name="${path#Sounds/}"
    [ -f "$out/$name" ] && continue
    case "$name" in
        voice/v??_??.mp3) rel="${name:7:2}"; n="${name:10:2}"; voice "$name" "$rel" "$n" ;;
        bgm_*) tune "$name" 0.4 392 440 494 523 ;;
        *) tone "$name" 0.3 sine 990 vol 0.15 ;;
    esac
done

ls "$out" | wc -l
