#!/usr/bin/env bash
# What live playback costs through a real sound server: starts a private
# PulseAudio with a null sink (and Xvfb for the window program), plays, and
# reads from /proc the CPU time and the context switches (wake-ups) of our
# process and of the server.
#   bench/live_cost.sh [BUILD_DIR] [SECONDS]
# Needs pulseaudio, xvfb and xdotool, and a build (cmake --preset release).
set -euo pipefail
build=${1:-build/release}
secs=${2:-30}
cli=$PWD/$build/bin/corvane-cli
program=$PWD/$build/bin/corvane-metronome
. "$(dirname "$0")/private_session.sh"
start_pulse
hz=$(getconf CLK_TCK)

# CPU ticks and context switches of every thread of a process.
snapshot() {
  local ticks switches=0
  ticks=$(awk '{print $14+$15}' "/proc/$1/stat")
  for t in /proc/"$1"/task/*; do
    switches=$((switches + $(awk '/ctxt_switches/ {s+=$2} END {print s}' "$t/status")))
  done
  echo "$ticks $switches"
}

# Reports the window between now and `seconds` later for pid and the server.
report() {  # label pid seconds
  local a b c d
  read -r a b <<<"$(snapshot "$2")"
  read -r c d <<<"$(snapshot $pa)"
  sleep "$3"
  local a1 b1 c1 d1
  read -r a1 b1 <<<"$(snapshot "$2")"
  read -r c1 d1 <<<"$(snapshot $pa)"
  awk -v l="$1" -v s="$3" -v hz="$hz" -v c=$((a1 - a)) -v w=$((b1 - b)) -v pc=$((c1 - c)) -v pw=$((d1 - d)) \
    'BEGIN { printf "%-36s ours %5.2f %% %6.1f wake-ups/s   server %5.2f %% %6.1f wake-ups/s\n", l, 100*c/hz/s, w/s, 100*pc/hz/s, pw/s }'
}

cli_play() {  # label, cli args...
  local label=$1
  shift
  "$cli" play --seconds $((secs + 4)) "$@" >/dev/null &
  local pid=$!
  sleep 3
  report "cli, $label" $pid "$secs"
  wait $pid
}

cli_play "120 BPM" --tempo 120
cli_play "999 BPM, ssssssss" --tempo 999 --subbeats ssssssss
# Ready but stopped: the device is released a few seconds after the sound.
"$cli" play --seconds 1 --idle-after 20 >/dev/null &
pid=$!
sleep 8
report "cli, stopped (7-17 s after)" $pid 10
wait $pid

# The window program with the beat flasher shown, as a musician leaves it.
start_xvfb
window_play() {  # label bpm
  write_settings "\"BPM\"=hex:$(bpm_hex "$2")"
  QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
  local pid=$!
  pids+=($pid)
  wait_for_window
  sleep 1
  report "window, idle (1-6 s after start)" $pid 5
  xdotool windowfocus --sync "$window" key space
  sleep 2
  report "window, $1" $pid "$secs"
  kill -KILL $pid  # its settings do not matter here
  wait $pid 2>/dev/null || true
}
window_play "120 BPM" 120
window_play "240 BPM" 240
