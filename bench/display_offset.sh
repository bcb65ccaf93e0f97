#!/usr/bin/env bash
# How far the beat shown is from the beat heard: plays through a private
# PulseAudio null sink under Xvfb, records the monitor with onset_clock, and
# compares each displayed beat's time (CORVANE_TRACE_BEATS) with its click.
# Needs: xvfb xdotool pulseaudio pulseaudio-utils libpulse-dev (for onset_clock).
# Usage: bench/display_offset.sh [BUILD_DIR] [BPM] [SECONDS]
set -euo pipefail
build=${1:-build/bench}
bpm=${2:-120}
seconds=${3:-15}
program=$PWD/$build/bin/corvane-metronome
clock=$PWD/$build/bin/onset_clock
run=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$run"; }
trap cleanup EXIT
export HOME=$run/home XDG_CONFIG_HOME=$run/home/.config XDG_DATA_HOME=$run/home/.local XDG_RUNTIME_DIR=$run/xdg
export PULSE_RUNTIME_PATH=$run/pulse PULSE_STATE_PATH=$run/pulse PULSE_SERVER=unix:$run/pulse/native
mkdir -p "$XDG_CONFIG_HOME/Corvane Software" "$XDG_RUNTIME_DIR" "$PULSE_RUNTIME_PATH"
chmod 700 "$XDG_RUNTIME_DIR" "$PULSE_RUNTIME_PATH"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$run/dpy" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$run/dpy" ] && break; sleep 0.05; done
export DISPLAY=:$(tr -d '\n' <"$run/dpy")
pulseaudio -n --daemonize=no --exit-idle-time=-1 -L "module-null-sink sink_name=bench rate=44100 channels=1" \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$run/pulse/native" >"$run/pulse.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
pactl set-default-sink bench
hex=$(python3 -c "import struct,sys; print(','.join('%02x'%b for b in struct.pack('<d', float(sys.argv[1]))))" "$bpm")
printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Corvane Software\\Metronome]\n"ShowTipsOnStartup"=dword:00000000\n"BPM"=hex:%s\n' "$hex" \
  >"$XDG_CONFIG_HOME/Corvane Software/Metronome.reg"

CORVANE_TRACE_BEATS=1 SDL_AUDIODRIVER=pulseaudio QT_QPA_PLATFORM=xcb "$program" 2>"$run/beats.txt" &
pids+=($!)
window=""
for _ in $(seq 100); do window=$(xdotool search --onlyvisible --name '^Corvane Metronome$' 2>/dev/null | head -1 || true); [ -n "$window" ] && break; sleep 0.1; done
sleep 1
"$clock" bench.monitor "$((seconds + 2))" >"$run/onsets.txt" &
pids+=($!)
sleep 0.5
xdotool windowfocus --sync "$window" key space
sleep "$seconds"
xdotool windowfocus --sync "$window" key space
sleep 1.5
[ -n "${CORVANE_DEBUG_SDL:-}" ] && grep -h "^SDL" "$run/beats.txt" >&2
python3 - "$run/beats.txt" "$run/onsets.txt" <<'PY'
import sys
shown = [int(l.split()[3]) for l in open(sys.argv[1]) if l.startswith("beat ") and len(l.split()) >= 4]
heard = [int(l.split()[1]) for l in open(sys.argv[2]) if l.startswith("onset ")]
offsets = []
for s in shown:
    h = min(heard, key=lambda h: abs(h - s)) if heard else None
    if h is not None and abs(h - s) < 2e8:
        offsets.append((s - h) / 1e6)
if not offsets:
    sys.exit(f"no beats matched ({len(shown)} shown, {len(heard)} heard)")
offsets = offsets[1:]  # the first click loses ~20 ms in the monitor; see peer-bench's notes
print(" ".join(f"{o:+.0f}" for o in offsets))
offsets.sort()
n = len(offsets)
print(f"display - sound over {n} beats: median {offsets[n // 2]:+.1f} ms, "
      f"min {offsets[0]:+.1f}, max {offsets[-1]:+.1f}  (positive: shown after it is heard)")
PY
