#!/usr/bin/env bash
# What MIDI costs: three of our players side by side on a private dummy JACK
# server (48 kHz, 256 frames a period), 137.3 BPM: one without MIDI, one
# sending the clock and the clicks as notes, one following a clock at
# 137.3 BPM that a peer of the tests' own sends (with 0.5 ms of jitter).
# CPU of each over the run, from /proc.
#   bench/midi_cost.sh [BUILD] [SECONDS] [PEER]
#   (defaults: build/bench, 60, build/test/bin/jack_midi_peer)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench} seconds=${2:-60} peer=${3:-build/test/bin/jack_midi_peer}
cli=$(readlink -f "$build/bin/corvane-cli")
work=$(mktemp -d)
pids=()
source tests/e2e/jack_server.sh
finish() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  stop_jack_server  # after its clients
  rm -rf "$work"
}
trap finish EXIT
export JACK_NO_START_SERVER=1 SDL_AUDIODRIVER=dummy
start_jack_server "corvane-midi-bench-$$" 48000 256 "$work/jackd.log" || exit 1
"$peer" master $((seconds + 10)) 137.3 0.5 1 > /dev/null &
pids+=($!)
"$peer" rec $((seconds + 10)) > /dev/null &
pids+=($!)
sleep 1
ticks=$(getconf CLK_TCK)
declare -A player
common=(play --device jack --no-connect --tempo 137.3 --meter Xxxx --seconds "$seconds")
"$cli" "${common[@]}" --jack-name plain > /dev/null 2>&1 &
player[plain]=$!
"$cli" "${common[@]}" --jack-name out --midi-clock --midi-notes --midi-out rec:record > /dev/null 2>&1 &
player[out]=$!
"$cli" "${common[@]}" --jack-name follow --midi-follow --midi-in master:clock_out > /dev/null 2>&1 &
player[follow]=$!
pids+=("${player[@]}")
sleep 2
declare -A before
for name in plain out follow; do
  before[$name]=$(awk '{print $14 + $15}' "/proc/${player[$name]}/stat")
done
sleep $((seconds - 4))
echo "player                       CPU %   ($((seconds - 4)) s measured, 137.3 BPM, JACK dummy 48 kHz / 256)"
for name in plain out follow; do
  after=$(awk '{print $14 + $15}' "/proc/${player[$name]}/stat")
  case $name in
    plain) what="no MIDI" ;; out) what="clock and notes out" ;; follow) what="following a clock" ;;
  esac
  awk -v w="$what" -v a="${before[$name]}" -v b="$after" -v t="$ticks" -v s="$((seconds - 4))" \
    'BEGIN { printf "%-28s %5.2f\n", w, 100 * (b - a) / t / s }'
done
