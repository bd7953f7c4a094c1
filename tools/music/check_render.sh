#!/bin/sh
# Renders every piece in ASSET_DIR once with FluidSynth and prints its numbers
# (length, where the sound ends, peak, clipping, loudness per 5 s, longest
# quiet stretch), then the same numbers for the shrine bell.
#   tools/music/check_render.sh ASSET_DIR [SOUNDFONT] [GAIN]
# GAIN defaults to 1.2, the FluidSynth gain SDL_mixer 2.6 sets at full music
# volume (the fluidsynth command's own default, 0.2, is 15.6 dB quieter): the
# pieces are levelled to about -19 LUFS with peaks under -3 dBFS there.
# Set KEEP=DIR to keep the rendered .wav files. Needs the fluidsynth command.
set -eu
ASSETS=${1:?usage: check_render.sh ASSET_DIR [SOUNDFONT] [GAIN]}
SF2=${2:-/usr/share/sounds/sf2/TimGM6mb.sf2}
GAIN=${3:-1.2}
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
c++ -std=c++20 -O2 -o "$WORK/wav_stats" "$HERE/check/wav_stats.cpp"
status=0
for mid in "$ASSETS"/*.mid; do
    name=$(basename "$mid")
    out="$WORK/${name%.mid}.wav"
    fluidsynth -ni -q -g "$GAIN" -F "$out" -r 44100 "$SF2" "$mid" >/dev/null 2>&1
    "$WORK/wav_stats" --name "$name" "$out" || status=1
    if [ -n "${KEEP:-}" ]; then mkdir -p "$KEEP" && cp "$out" "$KEEP/"; fi
done
"$WORK/wav_stats" "$ASSETS/TSUGEMI1.WAV" || status=1
exit $status
