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
work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local XDG_RUNTIME_DIR=$work/run
export PULSE_RUNTIME_PATH=$work/run/pulse PULSE_SERVER=unix:$work/run/native SDL_AUDIODRIVER=pulseaudio
mkdir -p "$XDG_CONFIG_HOME/Corvane Software" "$PULSE_RUNTIME_PATH"
chmod 700 "$XDG_RUNTIME_DIR"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$work/run/native" \
  -L "module-null-sink sink_name=metro rate=44100 channels=1" >"$work/pa.log" 2>&1 &
pa=$!
pids+=($pa)
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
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
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/dpy" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/dpy" ] && break; sleep 0.05; done
export DISPLAY=:$(tr -d '\n' <"$work/dpy")
window_play() {  # label bpm
  local hex
  hex=$(python3 -c "import struct,sys; print(','.join('%02x'%b for b in struct.pack('<d', float(sys.argv[1]))))" "$2")
  printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Corvane Software\\Metronome]\n"ShowTipsOnStartup"=dword:00000000\n"BPM"=hex:%s\n' "$hex" \
    >"$XDG_CONFIG_HOME/Corvane Software/Metronome.reg"
  QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
  local pid=$! window=""
  pids+=($pid)
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Corvane Metronome$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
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
