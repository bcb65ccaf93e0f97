#!/usr/bin/env bash
# The JACK output's cost: CPU of our client (corvane-cli play) on a private
# dummy JACK server at each period size, and the xruns it reports; the
# server's own xrun count beside it.
#   bench/jack_cost.sh [--build DIR] [--seconds S] [--periods "64 256 1024"]
#                      [--load N] [--rate HZ] [--alone] [--peer] [--realtime]
# --alone runs the server without our client, for its own xruns; --peer
# runs JACK's own example metronome (jack_metro, 120 BPM) in its place;
# --realtime runs it with real-time scheduling (as root, or with the rights),
# which its clients' process threads then share.
# The dummy server keeps time with the system clock, as a sound card would;
# it runs without real-time rights here, as our client does, so the figures
# are an upper bound of what a real-time setup costs.
set -uo pipefail
cd "$(dirname "$0")/.."
build=build/bench seconds=60 periods="64 256 1024" load=0 rate=48000 alone=0 peer=0 scheduling=--no-realtime
while [ $# -gt 0 ]; do
  case $1 in
    --realtime) scheduling="-R -P 70"; shift; continue ;;
    --peer) peer=1; shift; continue ;;
    --alone) alone=1; shift; continue ;;
    --build) build=$2 ;; --seconds) seconds=$2 ;; --periods) periods=$2 ;; --load) load=$2 ;; --rate) rate=$2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done
cli=$(readlink -f "$build/bin/corvane-cli")
. bench/private_session.sh
export JACK_DEFAULT_SERVER="corvane-bench-$$" JACK_NO_START_SERVER=1 SDL_AUDIODRIVER=dummy
start_load "$load"
ticks=$(getconf CLK_TCK)
echo "period  CPU %  our xruns  server xruns  ($seconds s at 120 BPM, ssss, $rate Hz, $load busy processes, jackd $scheduling)"
for period in $periods; do
  # shellcheck disable=SC2086
  jackd $scheduling -n "$JACK_DEFAULT_SERVER" -d dummy -r "$rate" -p "$period" >"$work/jackd-$period.log" 2>&1 &
  server=$!
  for _ in $(seq 200); do jack_lsp >/dev/null 2>&1 && break; sleep 0.05; done
  if [ "$alone" = 1 ]; then
    sleep "$seconds"
    kill "$server"; wait "$server" 2>/dev/null
    printf "%6d  server alone: %d xruns\n" "$period" "$(grep -ci xrun "$work/jackd-$period.log")"
    continue
  fi
  if [ "$peer" = 1 ]; then
    timeout -k 1 -s INT "$seconds" jack_metro -b 120 >/dev/null 2>"$work/play-$period.log" &
    player=$!
    sleep 0.2
    player=$(pgrep -n -x jack_metro)
  else
    "$cli" play --device jack --seconds "$seconds" --tempo 120 --subbeats ssss >/dev/null 2>"$work/play-$period.log" &
    player=$!
  fi
  sleep 1
  # CPU over the whole run but its first second (start-up, sound loading).
  first=$(awk '{print $14 + $15}' "/proc/$player/stat")
  start=$(date +%s.%N)
  last=$first
  while kill -0 "$player" 2>/dev/null; do
    now=$(awk '{print $14 + $15}' "/proc/$player/stat" 2>/dev/null) && last=$now && end=$(date +%s.%N)
    sleep 0.5
  done
  wait "$player" 2>/dev/null
  xruns=$(sed -n 's/.*play: \([0-9]*\) xruns.*/\1/p' "$work/play-$period.log")
  kill "$server"; wait "$server" 2>/dev/null
  serverXruns=$(grep -ci xrun "$work/jackd-$period.log")
  awk -v p="$period" -v a="$first" -v b="$last" -v s="$start" -v e="$end" -v t="$ticks" -v x="$xruns" -v sx="$serverXruns" \
    'BEGIN { printf "%6d  %5.2f  %9s  %12s\n", p, 100 * (b - a) / t / (e - s), x, sx }'
done
