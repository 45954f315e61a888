#!/bin/bash
# The tool's audio path against ffmpeg, what a player would otherwise use, in one run on the same
# inputs: 3 minutes of stereo 44.1 kHz (a tone sweep and pink noise) as MP3, WAV and FLAC, each
# kept stereo and mixed down to mono, each plain and brought to the discs' loudness:
#   ours:   audio_bench.exe under Wine (ConvertAudioFile, or PrepareChosenAudio with the
#           loudness pass: measuring, then converting with the gain), CPU time of the process;
#   ffmpeg: ffmpeg -i IN -c:a libvorbis -q:a 4 OUT.ogg, with -ac 1 for mono and
#           -af loudnorm=I=-19:TP=-1 -ar 44100 for loudness (loudnorm's output is 192 kHz
#           otherwise), CPU time (user + system) of the process.
# Each case keeps its best CPU time of ROUNDS (3) interleaved rounds. Then the memory of the
# loudness path (mono) for the 3-minute WAV and a 15-minute one: bounded, not growing with length.
# Inputs are made once into build/bench-data/audio (as tests/audio/audio_bench.sh makes them).
# Run inside a Wine session:  . scripts/wine-env.sh; eval "$(bash scripts/wine-session.sh start)"
#   bash tests/bench/audio_fit_bench.sh [ARCH]     (ARCH: x86_64, the default, or i686)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
. "$here/scripts/wine-env.sh"
arch=${1:-x86_64}
exe=$BUILD_ROOT/$arch/bin/audio_bench.exe
data=$BUILD_ROOT/bench-data/audio
out=$data/fit-$arch
mkdir -p "$data" "$out"
winpath() { echo "Z:${1//\//\\}"; }

if [ ! -f "$data/long.flac" ]; then
  sox -n -r 44100 -c 2 -b 16 "$data/tone.wav" synth 180 sine 200-2000 sine 1500-300 vol 0.4
  sox -n -r 44100 -c 2 -b 16 "$data/noise.wav" synth 180 pinknoise pinknoise vol 0.1
  sox -m "$data/tone.wav" "$data/noise.wav" "$data/long.wav"
  sox "$data/long.wav" "$data/longer.wav" repeat 4   # 15 minutes
  lame --quiet -V 2 "$data/long.wav" "$data/long.mp3"
  flac -s -f -o "$data/long.flac" "$data/long.wav"
  rm -f "$data/tone.wav" "$data/noise.wav"
fi
cat "$data"/long.* "$data/longer.wav" >/dev/null   # every run reads from the page cache

rounds=${ROUNDS:-3}
field() { echo "$1" | tr -d '\r' | awk -v k="$2" '$1 == k { print $2 }'; }
min() { if [ -z "$1" ] || [ "$(echo "$2 < $1" | bc -l)" = 1 ]; then echo "$2"; else echo "$1"; fi; }
ours() {  # INPUT MODE -> the process's CPU seconds
  local r; r=$("$here/scripts/wine-run.sh" "$exe" "$(winpath "$data/$1")" "$(winpath "$out")" "$2")
  field "$r" cpu_seconds
}
theirs() {  # INPUT MODE -> ffmpeg's CPU seconds
  local args=()
  [[ $2 == mono* ]] && args+=(-ac 1)
  [[ $2 == *-loud ]] && args+=(-af loudnorm=I=-19:TP=-1 -ar 44100)
  { TIMEFORMAT='%U %S'; time ffmpeg -nostdin -v error -y -i "$data/$1" "${args[@]}" -c:a libvorbis -q:a 4 "$out/ffmpeg.ogg"; } 2>&1 |
    awk '{ print $1 + $2 }'
}
declare -A mine other
inputs="long.mp3 long.wav long.flac" modes="kept mono kept-loud mono-loud"
for _ in $(seq "$rounds"); do
  for i in $inputs; do
    for m in $modes; do
      mine[$i:$m]=$(min "${mine[$i:$m]:-}" "$(ours "$i" "$m")")
      other[$i:$m]=$(min "${other[$i:$m]:-}" "$(theirs "$i" "$m")")
    done
  done
done
echo "180 s of stereo 44.1 kHz, $arch, best CPU seconds of $rounds rounds; ratio: ffmpeg's / ours (above 1: ours is faster)"
printf '%-10s %-10s %8s %8s %7s\n' input mode ours ffmpeg ratio
for i in $inputs; do
  for m in $modes; do
    printf '%-10s %-10s %8.2f %8.2f %7.2f\n' "$i" "$m" "${mine[$i:$m]}" "${other[$i:$m]}" \
      "$(echo "${other[$i:$m]} / ${mine[$i:$m]}" | bc -l)"
  done
done
echo
printf '%-26s %14s %14s\n' "memory (WAV, mono-loud)" "extra private" "extra w.set"
for input in long.wav longer.wav; do
  r=$("$here/scripts/wine-run.sh" "$exe" "$(winpath "$data/$input")" "$(winpath "$out")" mono-loud)
  printf '%-26s %14d %14d\n' "$input ($(field "$r" audio_seconds) s)" \
    $(( $(field "$r" private_peak) - $(field "$r" private_base) )) \
    $(( $(field "$r" working_set_peak) - $(field "$r" working_set_base) ))
done
