#!/bin/bash
# Bakes assets/audio from its text sources, or measures the baked files. See docs/audio.md.
#
#   tools/bake-audio.sh                    everything
#   tools/bake-audio.sh 57 58 room18       only these
#   tools/bake-audio.sh effects | music    all of one kind
#   tools/bake-audio.sh --check            measure the baked files; fails if one is out of bounds
set -euo pipefail
shopt -s nullglob
export LC_ALL=C SOX_OPTS="-R -V1" # -R: the same noise on every run

self=$(realpath "$0")
audio=$(realpath "$(dirname "$self")/../assets/audio")
sources=$audio/sources
font=/usr/share/sounds/sf2/FluidR3_GM.sf2

readonly rate=44100 last_effect=163
readonly effect_db=-19 # the loudest tenth of a second
readonly music_db=-27  # the mean of the whole piece
readonly ceiling_db=-4

die() { echo "bake-audio: $*" >&2; exit 1; }
calc() { awk "BEGIN { printf \"%.10g\", ($1) }"; }
holds() { awk "BEGIN { exit !($1) }"; }

install_tools() {
    local missing=() sudo=()
    command -v sox >/dev/null || missing+=(sox)
    command -v abc2midi >/dev/null || missing+=(abcmidi)
    command -v fluidsynth >/dev/null || missing+=(fluidsynth)
    command -v oggenc >/dev/null || missing+=(vorbis-tools)
    [[ -f $font ]] || missing+=(fluid-soundfont-gm)
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# figure LABEL FILE EFFECT...: one figure of SoX's statistics, after those effects.
figure() {
    sox "$2" -n "${@:3}" stats -w 0.1 2>&1 |
        awk -v label="$1" 'index($0, label) == 1 { print $4 == "-inf" ? -200 : $4 }'
}

# Loudness is RMS through a filter that roughly follows the ear.
weighting=(gain -6 highpass 80 treble 4 1500)
peak() { figure "Pk lev dB" "$@"; }
mean_loudness() { calc "$(figure "RMS lev dB" "$@" "${weighting[@]}") + 6"; }
top_loudness() { calc "$(figure "RMS Pk dB" "$@" "${weighting[@]}" pad 0.6 0.6) + 6"; }

# encode WAV GAIN QUALITY OGG: the gain is cut short where the peak would pass the ceiling.
encode() {
    local headroom
    headroom=$(calc "$ceiling_db - ($(peak "$1"))")
    sox "$1" -e signed -b 16 "$tmp/level.wav" gain "$(calc "$2 < $headroom ? $2 : $headroom")"
    oggenc -Q -q "$3" --serial 1 -o "$tmp/out.ogg" "$tmp/level.wav"
    mv "$tmp/out.ogg" "$4"
}

# perform ABC WAV: plays a score on the sound font, dry. Any complaint about the score is fatal.
perform() {
    abc2midi "$1" -o "$tmp/score.mid" >"$tmp/score.log" || die "$job: $(cat "$tmp/score.log")"
    if grep -E 'Error|Warning' "$tmp/score.log" >&2; then die "$job: the score has faults"; fi
    fluidsynth -niq -R 0 -C 0 -g 0.4 -r $rate -O float -o synth.dynamic-sample-loading=1 \
        -F "$2" "$font" "$tmp/score.mid" >"$tmp/synth.log" 2>&1 || die "$job: $(cat "$tmp/synth.log")"
}

# follow RECIPE: mixes the recipe's layers into $tmp/mix.wav.
follow() {
    source "$sources/voices.sh"
    source "$1"
    ((${#layers[@]})) || die "$job: the recipe has no layer"
    local layer inputs=()
    for layer in "${layers[@]}"; do inputs+=(-v 0.1 "$layer"); done
    ((${#layers[@]} == 1)) || inputs=(-m "${inputs[@]}")
    sox "${inputs[@]}" "$tmp/mix.wav" highpass 35 "${finish[@]}"
}

bake_effect() {
    local number recipes clip old
    number=$(printf %03d $((10#$1)))
    recipes=("$sources/effects/$number"-*.sh)
    ((${#recipes[@]} == 1)) || die "sound $1 needs one recipe, and has ${#recipes[@]}"
    follow "${recipes[0]}"
    sox "$tmp/mix.wav" "$tmp/cut.wav" norm -6 reverse silence 1 1s -60d fade t 0.015 reverse fade t 0.0005
    clip=$audio/effects/$(basename "${recipes[0]}" .sh).ogg
    encode "$tmp/cut.wav" "$(calc "$effect_db + ($offset_db) - ($(top_loudness "$tmp/cut.wav"))")" 3 "$clip"
    for old in "$audio/effects/$number"-*.ogg; do [[ $old == "$clip" ]] || rm "$old"; done
    printf '%s  %.2f s\n' "${clip##*/}" "$(soxi -D "$clip")"
}

# The score's own length, from the bars of its first voice, its metre and its tempo.
score_seconds() {
    awk -F'[:/= ]+' '/^M:/ { bar = $2 / $3 } /^Q:/ { beat = $2 / $3; tempo = $4 } /^V:/ { voice = $2 }
        voice == 1 && !/^%/ { bars += gsub(/\|/, "") }
        END { printf "%.6f", bars * bar / beat * 60 / tempo }' "$1"
}

bake_music() {
    local score=$sources/music/$1.abc seconds samples
    if [[ -f $score ]]; then
        seconds=$(score_seconds "$score")
        perform "$score" "$tmp/dry.wav"
        sox "$tmp/dry.wav" "$tmp/mix.wav" highpass 40 pad 0 5 \
            reverb "$(awk '/^% reverb:/ { print $3 }' "$score")" 55 90 100 15 -3
    elif [[ -f $sources/music/$1.sh ]]; then
        follow "$sources/music/$1.sh"
        seconds=$loop_seconds
    else
        die "no source for $1"
    fi
    # Whatever still rings after the end is laid over the start, so the loop has no seam.
    samples=$(calc "int($seconds * $rate + 0.5)")
    sox "$tmp/mix.wav" "$tmp/body.wav" trim 0 "${samples}s"
    sox "$tmp/mix.wav" "$tmp/tail.wav" trim "${samples}s"
    sox -m -v 1 "$tmp/body.wav" -v 1 "$tmp/tail.wav" "$tmp/loop.wav"
    encode "$tmp/loop.wav" "$(calc "$music_db - ($(mean_loudness "$tmp/loop.wav"))")" 2 "$audio/music/$1.ogg"
    printf '%s  %.2f s\n' "$1.ogg" "$seconds"
}

# The step from the last sample to the first, over the largest step within 10 ms of it.
seam() {
    { sox "$1" -t dat - remix 1 trim -441s; sox "$1" -t dat - remix 1 trim 0 441s; } |
        awk '/^;/ { next } { step = $2 > last ? $2 - last : last - $2; last = $2 }
             ++n == 442 { jump = step; next } n > 1 && step > most { most = step }
             END { printf "%.2f", most ? jump / most : 99 }'
}

check() {
    local faults=0 number name clips clip recipe top loudness seconds jump
    fault() { echo "FAULT: $*"; faults=$((faults + 1)); }
    for number in $(seq -w 0 $last_effect); do
        clips=("$audio/effects/$number"-*.ogg)
        ((${#clips[@]} == 1)) || { fault "sound $number has ${#clips[@]} clips"; continue; }
        clip=${clips[0]} name=$(basename "$clip" .ogg)
        top=$(peak "$clip") loudness=$(top_loudness "$clip")
        printf '%-36s %6.2f s  loudness %5.1f  peak %5.1f\n' "$name" "$(soxi -D "$clip")" "$loudness" "$top"
        [[ -f $sources/effects/$name.sh ]] || fault "$name has no recipe"
        holds "$top < -2" || fault "$name is near clipping"
        holds "$loudness > $effect_db - 12 && $loudness < $effect_db + 3" || fault "$name: uneven loudness"
    done
    for name in room{16..30} ending water; do
        clip=$audio/music/$name.ogg
        [[ -f $clip ]] || { fault "$name is missing"; continue; }
        top=$(peak "$clip") loudness=$(mean_loudness "$clip") seconds=$(soxi -D "$clip") jump=$(seam "$clip")
        printf '%-36s %6.2f s  loudness %5.1f  peak %5.1f  seam %s\n' "$name" "$seconds" "$loudness" "$top" "$jump"
        holds "$top < -2" || fault "$name is near clipping"
        holds "($loudness - ($music_db)) ^ 2 < 1" || fault "$name: uneven loudness"
        holds "$jump < 1.5" || fault "$name clicks where it loops"
        [[ $name != room* ]] || holds "$seconds >= 45" || fault "$name is too short"
    done
    ((faults == 0))
}

if [[ ${1-} == --one ]]; then
    job=$2 tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    if [[ $job =~ ^[0-9]+$ ]]; then bake_effect "$job"; else bake_music "$job"; fi
    exit
fi

install_tools
if [[ ${1-} == --check ]]; then check; exit; fi
(($#)) || set -- effects music
for what; do
    case $what in
        effects) seq 0 $last_effect ;;
        music) printf '%s\n' room{16..30} ending water ;;
        *) echo "$what" ;;
    esac
done | xargs -n 1 -P "$(nproc)" "$self" --one
