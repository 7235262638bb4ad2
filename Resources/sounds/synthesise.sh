#!/usr/bin/env bash
# Synthesises every sound effect into the folder given. A sound is some layers and a `save`.
# Times are in seconds, a pitch is a note (C5), a frequency or a sweep (300/900).
set -euo pipefail

folder=${1:?the folder to fill}
layers=$(mktemp -d)
trap 'rm -r "$layers"' EXIT
mkdir -p "$folder"
count=0

# layer START VOLUME EFFECT...
layer() {
    local start=$1 volume=$2
    shift 2
    sox -R -V1 -r 44100 -c 1 -n "$layers/$((count++)).wav" "$@" norm -6 vol "$volume" pad "$start" 0.02
}

# tone START LENGTH PITCH [VOLUME]: struck, then dying away (two straight fades make a curve).
tone() { layer "$1" "${4-1}" synth "$2" sine "$3" fade t 0 "$2" "$2" fade t 0 "$2" "$2" fade q 0.004; }

# bell START LENGTH PITCH: a tone with a brief octave above it.
bell() {
    tone "$1" "$2" "$3"
    layer "$1" 0.25 synth "$2" sine "$3" speed 2 fade t 0.003 -0 0.1
}

# snap START LENGTH BAND [VOLUME]: a burst of noise, as of a card.
snap() { layer "$1" "${4-1}" synth "$2" pinknoise sinc "$3" fade q 0.002 fade l 0 "$2" "$2"; }

# swish START LENGTH BAND [VOLUME]: noise that swells and fades.
swish() { layer "$1" "${4-1}" synth "$2" pinknoise sinc "$3" fade t "$2" fade t 0 "$2" "$2"; }

# save NAME PEAK_DB: the more often a sound is heard, the lower its peak.
save() {
    local parts=("$layers"/*.wav) mix=()
    ((${#parts[@]} == 1)) || mix=(-m)
    sox -R -V1 "${mix[@]}" "${parts[@]}" -C 96 "$folder/$1.mp3" norm "$2"
    rm "${parts[@]}"
}

# Buttons
tone 0 0.06 880/660; snap 0 0.03 2000-5000 0.3
save button_click -15

tone 0 0.09 520/480; tone 0.08 0.14 390/350
save pass_button -13

tone 0 0.13 350/1300
save bubble -14

# Cards
swish 0 0.04 1500-5000 0.3; snap 0.02 0.16 1500-6500
save shuffle -13

snap 0 0.05 2500-7000 0.6; tone 0 0.05 1250
save select_card -17

swish 0 0.08 1200-5000 0.35; snap 0.06 0.16 500-4500; tone 0.06 0.09 190/110 0.7
save playing_cards -9

swish 0 0.11 900-3000; swish 0.09 0.11 2000-6000 0.8
save sfx-swapcard -16

for start in 0 0.06 0.115 0.165 0.21 0.25 0.285 0.32 0.35 0.38 0.41 0.44; do
    snap $start 0.08 1000-5500
done
swish 0.42 0.2 700-3500 0.6
save bridging_cards -13

# The course of a hand
bell 0 0.3 G5; bell 0.11 0.5 C6
save sfx-newhand -12

bell 0 0.25 C5; bell 0.09 0.25 E5; bell 0.18 0.25 G5; bell 0.27 0.7 C6; tone 0.27 0.7 E5 0.5
save score -9

bell 0 0.3 G4; bell 0.18 0.3 Eb4; bell 0.36 0.6 C4
save sfx-lose -12

bell 0 0.2 G5; bell 0.07 0.2 A5; bell 0.14 0.2 C6; bell 0.21 0.2 D6; bell 0.28 0.2 E6; bell 0.35 0.7 G6
tone 0.35 0.8 C6 0.6; tone 0.5 0.12 C7 0.3; tone 0.6 0.12 E7 0.25; tone 0.7 0.25 G7 0.2
save daily_bonus -10

# Between players
tone 0 0.08 700/1000; tone 0.07 0.14 E6 0.7
save sfx-chat -15

for start in 0 0.24; do
    layer $start 1 synth 0.19 square 165 lowpass 900 tremolo 32 60 fade q 0.01 0.19 0.04
done
save buzz -14

swish 0 0.34 500-2200; layer 0 0.2 synth 0.34 sine 500/1100 fade t 0.17 0.34 0.17
save throw -15

snap 0 0.35 250-2800; tone 0 0.14 240/70; tone 0.07 0.06 500/900 0.25; tone 0.13 0.05 700/1100 0.15
save crash -9
