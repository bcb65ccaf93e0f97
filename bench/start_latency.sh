#!/usr/bin/env bash
# From Space to the first click heard, through a private PulseAudio started
# with its desktop modules (the sink suspends when idle) and a null sink whose
# monitor onset_clock records. Each run presses Space once the program has
# released its device (more than 3 s after a stop), and again within a second
# of a stop, while the device is still open. The key's time is the program's
# own (CORVANE_TRACE_BEATS prints it on arrival); the click's is the
# monitor's. With --load N, N busy processes run beside it.
# Note: a recording of the monitor keeps the sink itself awake; "released"
# is our device, not the server's. The null sink mixes a new stream at once
# (it rewinds what it had mixed), so a released device measures our side
# only; an open one also waits behind what the server holds of it.
#   bench/start_latency.sh [--build DIR] [--runs N] [--load N]
# Needs pulseaudio, pulseaudio-utils, xvfb, xdotool and a bench build.
set -euo pipefail
build=build/bench runs=8 load=0
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2 ;; --runs) runs=$2 ;; --load) load=$2 ;;
    *) echo "unknown option $1"; exit 2 ;;
  esac
  shift 2
done
bin=$(cd "$build/bin" && pwd)
. "$(dirname "$0")/private_session.sh"
start_pulse -L module-suspend-on-idle
start_xvfb
start_load "$load"
write_settings '"MasterVol"=dword:00000000'
CORVANE_TRACE_BEATS=1 QT_QPA_PLATFORM=xcb "$bin/corvane-metronome" 2>"$work/trace.txt" &
pids+=($!)
wait_for_window
"$bin/onset_clock" metro.monitor $((runs * 9 + 5)) >"$work/onsets.txt" &
pids+=($!)
sleep 1
press() { xdotool windowfocus --sync "$window" key space; }
for _ in $(seq 1 "$runs"); do
  sleep 4          # past the idle release
  press; sleep 1.5 # start from a released device
  press; sleep 0.8 # stop
  press; sleep 1.5 # start from an open device
  press; sleep 0.2 # stop
done
sleep 1
python3 - "$work/trace.txt" "$work/onsets.txt" <<'PY'
import sys
keys = [int(l.split()[2]) for l in open(sys.argv[1]) if l.startswith("key 32 ")]
onsets = [int(l.split()[1]) for l in open(sys.argv[2]) if l.startswith("onset ")]
starts = keys[0::2]
def first_after(t):
    later = [o for o in onsets if o > t]
    return later[0] if later else None
released, opened = [], []
for i, t in enumerate(starts):
    o = first_after(t)
    if o is None or o - t > 3e9:
        continue
    (released if i % 2 == 0 else opened).append((o - t) / 1e6)
def show(name, values):
    if not values:
        print(f"{name}: no clicks matched")
        return
    v = sorted(values)
    print(f"{name}: median {v[len(v) // 2]:.0f} ms, min {v[0]:.0f}, max {v[-1]:.0f} over {len(v)}  ["
          + " ".join(f"{x:.0f}" for x in values) + "]")
show("Space to first click, released device", released)
show("Space to first click, open device", opened)
PY
