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
. "$(dirname "$0")/private_session.sh"
start_xvfb
start_pulse
write_settings "\"BPM\"=hex:$(bpm_hex "$bpm")"

CORVANE_TRACE_BEATS=1 SDL_AUDIODRIVER=pulseaudio QT_QPA_PLATFORM=xcb "$program" 2>"$work/beats.txt" &
pids+=($!)
wait_for_window
sleep 1
"$clock" metro.monitor "$((seconds + 2))" >"$work/onsets.txt" &
pids+=($!)
sleep 0.5
xdotool windowfocus --sync "$window" key space
sleep "$seconds"
xdotool windowfocus --sync "$window" key space
sleep 1.5
[ -n "${CORVANE_DEBUG_SDL:-}" ] && grep -h "^SDL" "$work/beats.txt" >&2
python3 - "$work/beats.txt" "$work/onsets.txt" <<'PY'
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
# The window's own part: when it showed each beat against when the device
# said the beat is heard (its clock's estimate).
lags = sorted((int(l.split()[3]) - int(l.split()[4])) / 1e6 for l in open(sys.argv[1])
              if l.startswith("beat ") and len(l.split()) >= 5)
if lags:
    print(f"shown - its heard time: median {lags[len(lags) // 2]:+.1f} ms, max {lags[-1]:+.1f} over {len(lags)} beats")
PY
