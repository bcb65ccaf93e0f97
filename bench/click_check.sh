#!/usr/bin/env bash
# Plays the window program through a private PulseAudio null sink (with Xvfb
# and the beat flasher shown), records the sink's monitor, and checks every
# sample of the playback against corvane-cli's render of the same rhythm: a
# missing, extra or shifted click shows as a stretch that differs. Every
# minute it logs the program's memory (RSS) and CPU.
#   bench/click_check.sh [--bpm B] [--subbeats S] [--seconds T] [--factor F]
#                        [--load N] [--build DIR]
# --factor is the options' buffer size (2 smallest .. 7, default 4); --load N
# keeps N busy processes running beside it. Needs a build with the benchmarks
# (cmake --preset bench), pulseaudio, xvfb and xdotool.
set -euo pipefail
bpm=240 subbeats=ssss seconds=600 factor=4 load=0 build=build/bench
while [ $# -gt 0 ]; do
  case $1 in
    --bpm) bpm=$2 ;; --subbeats) subbeats=$2 ;; --seconds) seconds=$2 ;;
    --factor) factor=$2 ;; --load) load=$2 ;; --build) build=$2 ;;
    *) echo "unknown option $1"; exit 2 ;;
  esac
  shift 2
done
bin=$PWD/$build/bin
. "$(dirname "$0")/private_session.sh"
# Real-time scheduling for the server's sink thread, as rtkit gives it on a
# desktop (the script runs as root, or with the rights to set it).
start_pulse --realtime=true --high-priority=true ${PULSE_LOG_LEVEL:+--log-level=$PULSE_LOG_LEVEL --log-time=1}
start_xvfb
start_load "$load"
write_settings "\"BPM\"=hex:$(bpm_hex "$bpm")" '"Meter"="Xxxx"' "\"Subbeats\"=\"$subbeats\"" \
  "$(printf '"BufferSizeFactor"=dword:%08x' "$factor")" '"MasterVol"=dword:00000000'
# The window holds the levels to whole decibels (the options' sliders): the
# reference uses the same gains.
gains=$(python3 -c "print(','.join(repr(10 ** (-db / 20)) for db in (0, 5, 15, 9)))")
"$bin/corvane-cli" render -o "$work/ref.wav" --tempo "$bpm" --meter Xxxx --subbeats "$subbeats" --gains "$gains" \
  --samples $(((seconds + 2) * 44100)) --seed 1

parec -d metro.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=100 >"$work/capture.raw" &
recorder=$!
pids+=($recorder)
CORVANE_DITHER_SEED=1 QT_QPA_PLATFORM=xcb "$bin/corvane-metronome" 2>"$work/stderr.txt" &
app=$!
pids+=($app)
wait_for_window
sleep 1
hz=$(getconf CLK_TCK)
echo "$bpm BPM, $subbeats, buffer size $factor, $load busy processes, $seconds s"
xdotool windowfocus --sync "$window" key space
start=$(date +%s)
[ -n "${INFO_HOOK:-}" ] && (sleep 3; eval "$INFO_HOOK") &
ticks0=$(awk '{print $14+$15}' "/proc/$app/stat")
last=$ticks0
for minute in $(seq 1 $(((seconds + 59) / 60))); do
  step=$(( minute * 60 <= seconds ? 60 : seconds - (minute - 1) * 60 ))
  sleep "$step"
  ticks=$(awk '{print $14+$15}' "/proc/$app/stat")
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$app/status")
  awk -v m="$minute" -v r="$rss" -v c=$((ticks - last)) -v s="$step" -v hz="$hz" \
    'BEGIN { printf "  minute %3d: RSS %6.1f MB, CPU %5.2f %%\n", m, r / 1024, 100 * c / hz / s }'
  last=$ticks
done
sleep 1
xdotool key --window "$window" space
sleep 0.5
kill -KILL $app
kill -INT $recorder
wait $recorder || true
echo "files in $work"
"$bin/click_compare" "$work/ref.wav" "$work/capture.raw" "$seconds" || status=$?
[ -z "${PULSE_LOG_LEVEL:-}" ] || echo "server underruns: $(grep -c 'Implicit underrun' "$work/pa.log") (one is the stop)"
exit ${status:-0}
