#!/usr/bin/env bash
# Export speed, measured back to back on the release build: a WAV export
# against rendering the same audio, and an MP3 export against the lame
# command-line encoder encoding that audio with the same settings (apt-get
# install lame). Also the peak memory of each, which must not grow with the
# length. Medians of three runs.
# Usage: bench/export_cost.sh [CLI] [SECONDS]
set -euo pipefail
cli=${1:-build/bench/bin/corvane-cli}
seconds=${2:-600}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rhythm=(--seconds "$seconds" --tempo 999 --subbeats ssssssss --seed 7)

measure() {  # name, command...: prints the median wall time and peak memory
  local name=$1; shift
  local times=() mem=0
  for _ in 1 2 3; do
    /usr/bin/time -f "%e %M" -o "$work/t" "$@" > /dev/null 2>&1
    read -r t m < "$work/t"
    times+=("$t")
    [ "$m" -gt "$mem" ] && mem=$m
  done
  local median
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 2p)
  printf '%-28s %8.2f s  %7d KB\n' "$name" "$median" "$mem"
  echo "$median" > "$work/$name.time"
}

measure render "$cli" render -o "$work/r.wav" "${rhythm[@]}"
measure export-wav "$cli" export -o "$work/e.wav" "${rhythm[@]}"
cmp "$work/r.wav" "$work/e.wav" && echo "export-wav equals render byte for byte"
measure export-mp3 "$cli" export -o "$work/e.mp3" "${rhythm[@]}"
measure lame lame --quiet -m m -b 128 --cbr -q 7 --strictly-enforce-ISO -t --noreplaygain "$work/r.wav" "$work/l.mp3"
ratio() { python3 -c "import sys; a, b = (float(open(f).read()) for f in sys.argv[1:]); print(f'{a / b:.2f}')" "$work/$1.time" "$work/$2.time"; }
echo "export-wav / render: $(ratio export-wav render)x    export-mp3 / lame: $(ratio export-mp3 lame)x"
