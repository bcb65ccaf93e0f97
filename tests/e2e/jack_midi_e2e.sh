#!/usr/bin/env bash
# MIDI out through JACK: two players on a private dummy JACK server (48 kHz,
# started here and ended by its process id), at 120 and 137.3 BPM, each
# sending the clock and its clicks as notes to a jack_midi_dump of its own
# for a while. Every clock must lie within a frame of its exact time counted
# from Start (no drift), Song Position and Start come first, Stop after the
# last clock (only the last note's end may follow it), and a note starts
# each beat with its 24th clock: at the click's own frame, which the
# renderer's dither lets wander a few frames either side of the exact time
# (a millisecond is far more than it ever goes). A period the server ran
# without us (an xrun, which a busy machine may cause) moves everything after
# it by that period, sound and MIDI alike: only as many such moves as the
# player counted xruns are allowed.
#   jack_midi_e2e.sh CORVANE_CLI [SECONDS]     (default 60)
set -euo pipefail
cli=$1 seconds=${2:-60}
work=$(mktemp -d)
pids=()
finish() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -s "$work/server.pid" ] && kill "$(cat "$work/server.pid")" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
export JACK_DEFAULT_SERVER="corvane-midi-$$" SDL_AUDIODRIVER=dummy LANG=C.UTF-8
jackd --no-realtime -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 -p 1024 > "$work/jackd.log" 2>&1 &
echo $! > "$work/server.pid"
for _ in $(seq 200); do jack_lsp > /dev/null 2>&1 && break; sleep 0.05; done
for name in slow fast; do
  jack_midi_dump -a "dump_$name" > "$work/$name.dump" 2>&1 &
  pids+=($!)
done
for _ in $(seq 200); do [ "$(jack_lsp | grep -c '^dump_.*:input$')" = 2 ] && break; sleep 0.05; done
"$cli" play --device jack --no-connect --jack-name slow --midi-clock --midi-notes --midi-out dump_slow:input \
  --tempo 120 --seconds "$seconds" > /dev/null 2> "$work/slow.err" &
players=($!)
"$cli" play --device jack --no-connect --jack-name fast --midi-clock --midi-notes --midi-out dump_fast:input \
  --tempo 137.3 --seconds "$seconds" > /dev/null 2> "$work/fast.err" &
players+=($!)
for p in "${players[@]}"; do wait "$p" || { cat "$work"/*.err; exit 1; }; done
sleep 0.5

python3 - "$work" "$seconds" <<'PY'
import statistics, sys
work, seconds = sys.argv[1], float(sys.argv[2])
errors = []
for name, bpm in (("slow", 120.0), ("fast", 137.3)):
    events = []
    for line in open(f"{work}/{name}.dump"):
        head, _, rest = line.partition(":")
        if head.strip().isdigit() and rest.split():
            events.append((int(head), int(rest.split()[0], 16)))
    kinds = [k for _, k in events]
    after_stop = kinds[kinds.index(0xFC) + 1:] if 0xFC in kinds else None
    if kinds[:2] != [0xF2, 0xFA] or after_stop is None or any(k & 0xF0 != 0x80 for k in after_stop):
        errors.append(f"{name}: the messages begin {kinds[:3]} and end {kinds[-3:]}")
        continue
    start = events[1][0]
    clocks = [t for t, k in events if k == 0xF8]
    clock = 48000 * 60 / bpm / 24
    residual = [t - (start + k * clock) for k, t in enumerate(clocks)]
    slips = [round(r / 1024) * 1024 for r in residual]
    off = [abs(r - s) for r, s in zip(residual, slips)]
    xruns = int(next(l.split()[2] for l in open(f"{work}/{name}.err") if " xruns at " in l))
    if len(set(slips)) - 1 > xruns:
        errors.append(f"{name}: the clock moved by whole periods {len(set(slips)) - 1} times, with {xruns} xruns")
    if len(clocks) < 24 * bpm / 60 * (seconds - 2):
        errors.append(f"{name}: {len(clocks)} clocks in {seconds:.0f} s")
    if max(off) > 1:
        errors.append(f"{name}: a clock {max(off):.2f} frames off its exact time")
    notes = [t for t, k in events if k == 0x99]
    apart = [min(abs(n - b) for n in notes) for b in clocks[::24]]
    if max(apart) > 48:
        errors.append(f"{name}: a beat's clock {max(apart)} frames from the nearest note")
    print(f"{name} ({bpm} BPM): {len(clocks)} clocks; off their exact frames by a median of "
          f"{statistics.median(off):.3f} and at most {max(off):.3f} frames; {len(notes)} notes, "
          f"each beat's note from its clock by a median of {statistics.median(apart)} and at most {max(apart)} frames")
if errors:
    print("\n".join(errors))
    sys.exit(1)
PY
