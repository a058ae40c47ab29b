# The words that a recipe is written in; tools/bake-audio.sh reads this before each recipe.
# Times are in seconds, pitches in hertz and gains in decibels.

layers=() finish=() offset_db=0 seed=$(cksum <<<"${job#"${job%%[!0]*}"}" | cut -c1-6)
voice=$tmp/voice.wav

# ---- Arranging

# at TIME[,TIME...] GAIN VOICE ARGS... [+ SOX-EFFECTS...]: a layer. Gain 0 is the voice at full peak.
at() {
    local times=$1 gain=$2 call=() time
    shift 2
    while (($#)) && [[ $1 != + ]]; do call+=("$1"); shift; done
    seed=$((seed + 1))
    "${call[@]}"
    sox "$voice" "$tmp/shaped.wav" norm -18 "${@:2}" norm -1
    for time in ${times//,/ }; do
        layers+=("$tmp/layer${#layers[@]}.wav")
        sox "$tmp/shaped.wav" "${layers[-1]}" gain "$gain" pad "$time"
    done
}
# every START STEP COUNT GAIN VOICE ARGS...: the same layer at even intervals.
every() { at "$(awk "BEGIN { for (i = 0; i < $3; i++) printf \"%g,\", $1 + i * $2 }")" "${@:4}"; }
# echoing PERCENT: reverberation over the whole sound; 20 is a cupboard and 80 a cave.
echoing() { finish+=(pad 0 3 reverb "$1" 50 "$1" 0 8 -4); }
# level DB: louder or softer than the common level.
level() { offset_db=$1; }
# loop SECONDS: for music only; what sounds after this time is laid over the start.
loop() { loop_seconds=$1; }

# ---- Plumbing

synth() { sox -r $rate -c 1 -n -e float -b 32 "$voice" synth "$@"; }
swell() { echo fade h "$(calc "$1 * $2")" "$1" "$(calc "$1 * $3")"; }
# compute LENGTH AWK [SOX-EFFECTS...]: the program fills s[0..n), with ping() or by hand.
compute() {
    awk -v rate=$rate -v seconds="$1" -v seed="$seed" '
        function random() { seed = seed * 16807 % 2147483647; return seed / 2147483647 }
        function ping(start, hz, size, life, rise,    i, from, count, phase) {
            from = int(start * rate); count = int(life * rate)
            for (i = 0; i < count && from + i < n && hz < 18000; i++) {
                phase += 6.2831853 * hz * (1 + rise * i / count) / rate
                s[from + i] += size * sin(phase) * exp(-7 * i / count) * (i < 12 ? i / 12 : 1)
            }
        }
        BEGIN { n = int(seconds * rate); random(); random(); '"$2"'
            print "; Sample Rate " rate
            for (i = 0; i < n; i++) printf "0 %.7f\n", s[i] * 0.02 }' |
        sox -t dat - -e float -b 32 "$voice" "${@:3}"
}
# modes PITCH LENGTH RATIOS: a struck body whose partials lie at those ratios.
modes() {
    compute "$2" "count = split(\"$3\", ratio, \" \")
        for (k = 1; k <= count; k++) ping(0, $1 * ratio[k], (0.6 + 0.4 * random()) / k ^ 0.6, $2 / k ^ 0.5, 0)
        for (k = 0; k < 30; k++) ping(0.004 * random(), $1 * (1 + 9 * random()), 0.12, 0.012, 0)"
}

# ---- Struck things: PITCH LENGTH

wood() { modes "$1" "$2" "1 1.58 2.31 3.17 4.4 5.9"; }
metal() { modes "$1" "$2" "1 1.47 2.09 2.56 3.39 4.18 5.43 6.8 8.2"; }
glass() { modes "$1" "$2" "1 2.32 4.25 6.63"; }
bell() { modes "$1" "$2" "1 2 0.5 1.19 3.01 1.5 4.1"; }
thud() {
    compute "$2" "ping(0, $1, 1, $2, -0.4)
        for (k = 0; k < 24; k++) ping(0.01 * random(), $1 * (1.5 + 6 * random()), 0.16, $2 * 0.4, 0)"
}
drip() { compute "$2" "ping(0, $1, 1, $2, 1.4)"; }
# click PITCH
click() { compute 0.04 "for (k = 0; k < 14; k++) ping(0.002 * random(), $1 * (0.5 + 1.5 * random()), 1, 0.025, 0)"; }

# ---- Air: LENGTH LOW HIGH

air() { synth "$(calc "$1 + $seed % 97 / 50")" pinknoise trim "$(calc "$seed % 97 / 50")" gain -6 highpass "$2" lowpass "$3" "${@:4}"; }
hiss() { air "$@" $(swell "$1" 0.06 0.25); }  # steady
swish() { air "$@" $(swell "$1" 0.35 0.65); } # swells and dies
puff() { air "$@" fade t 0.003 "$1" "$(calc "$1 - 0.004")" fade t 0 "$1" "$(calc "$1 - 0.004")"; } # bursts and dies

# ---- Many small events: LENGTH PER-SECOND PITCH

scatter() {
    compute "$1" "for (k = 0; k < $1 * $2; k++)
        ping(k ? random() * $1 : 0.01, $3 * 2 ^ (2 * random() - 1), 0.15 + random() ^ 3, $4 * (0.5 + random()), $5)" \
        $(swell "$1" 0.03 0.3)
}
crackle() { scatter "$@" 0.004 0; } # paper, fire, grit
clatter() { scatter "$@" 0.035 0; } # pebbles, gears, stone on stone
jingle() { scatter "$@" 0.2 0; }    # keys, chains, coins
bubbles() { scatter "$@" 0.06 0.7; }

# ---- Moving things

# creak LENGTH FROM TO BODY: sticks and slips FROM then TO times a second, in a body of that pitch.
creak() {
    compute "$1" "for (t = 0; t < $1; t += (0.96 + 0.08 * random()) / ($2 + ($3 - $2) * t / $1) * (1 + 0.1 * sin(t * 17))) {
        size = 0.6 + 0.4 * random()
        ping(t, $4, size, 0.02, 0); ping(t, $4 * 1.83, size * 0.6, 0.014, 0); ping(t, $4 * 3.1, size * 0.3, 0.008, 0) }" \
        $(swell "$1" 0.15 0.35)
}
# slide LENGTH PITCH: one surface dragged over another.
slide() { scatter "$1" 1800 "$2" 0.012 0; }
# motor LENGTH PITCH THROBS-PER-SECOND: spins up, runs and spins down.
motor() {
    compute "$1" "for (i = 0; i < n; i++) {
        t = i / rate; phase += $2 * (1 - 0.5 * exp(-5 * t) - 0.4 * exp(4 * (t - $1))) / rate
        s[i] = (phase % 1 - 0.5 + 0.15 * sin(phase * 44) + 0.4 * (random() - 0.5)) * (1 + 0.35 * sin(6.2831853 * $3 * t)) }" \
        lowpass "$(calc "$2 * 12")" $(swell "$1" 0.04 0.15)
}
# tone LENGTH WAVE PITCH[-PITCH]: sine, triangle, square or sawtooth.
tone() { synth "$1" "$2" "$3" gain -6 lowpass 3000 fade h 0.008 "$1" "$(calc "$1 * 0.4")"; }

# ---- The sound font: LENGTH PROGRAM STEP 'ABC'
# PROGRAM is a General MIDI instrument counted from 0, and STEP the time that a plain note takes.

phrase() {
    printf '%s\n' X:1 M:none L:1/16 "Q:1/4=$(calc "int(15 / $3 + 0.5)")" K:C "%%MIDI program $2" \
        "%%MIDI beat 96 96 96 1" "%%MIDI chordattack 0" "%%MIDI control 64 $5" "$4 z$(calc "int($1 / $3) + 1")" >"$tmp/phrase.abc"
    perform "$tmp/phrase.abc" "$tmp/phrase.wav"
    sox "$tmp/phrase.wav" "$voice" remix - norm -6 silence 1 1s -55d pad 0 "$1" fade h 0 "$1" "$(calc "$1 * 0.35")"
}
notes() { phrase "$@" 0; }  # each note stops when its time is up
ring() { phrase "$@" 127; } # every note rings on
