#!/usr/bin/env bash
# MIDI through JACK, on a private dummy JACK server (48 kHz, started here and
# ended by its process id), recorded by peers of the test's own
# (jack_midi_peer: every message with its frame, kept in memory, so a busy
# machine neither drops nor misdates them).
#  - Out: two players at 120 and 137.3 BPM send the clock and their clicks as
#    notes. Every clock lies within a frame of its exact time counted from
#    Start (no drift); Song Position and Start come first, Stop after the
#    last clock (only the last note's end may follow it); a note starts each
#    beat with its 24th clock, at the click's own frame, which the renderer's
#    dither lets wander a few frames either side of the exact time.
#  - In: a peer sends a clock at 96 BPM, each clock up to half a millisecond
#    off its time, and Start; a player follows it (--midi-follow) and sends
#    its clicks as notes to another (a loop through one client would be
#    closed a period late): every bar's accented note lies within a
#    millisecond of the master's bar, counted from its first clock after
#    Start, and the player reports the tempo 96.00 (within 0.05).
# A period the server ran without a client (an xrun, which a busy machine may
# cause) moves what follows by that period: only as many such moves as the
# clients counted xruns are allowed.
#   jack_midi_e2e.sh CORVANE_CLI JACK_MIDI_PEER [SECONDS]     (default 60)
set -euo pipefail
cli=$1 peer=$2 seconds=${3:-60}
work=$(mktemp -d)
pids=()
source "$(dirname "$0")/jack_server.sh"
finish() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  stop_jack_server  # after its clients
  rm -rf "$work"
}
trap finish EXIT
export SDL_AUDIODRIVER=dummy LANG=C.UTF-8
start_jack_server "corvane-midi-$$" 48000 1024 "$work/jackd.log"
peers=()
for name in slow fast; do
  "$peer" "rec_$name" $((seconds + 4)) > "$work/$name.rec" &
  peers+=($!)
done
"$peer" master $((seconds + 4)) 96 0.5 2 > "$work/master.rec" &
peers+=($!)
"$peer" rec_follow $((seconds + 4)) > "$work/follow.rec" &
peers+=($!)
pids+=("${peers[@]}")
for _ in $(seq 200); do [ "$(grep -c '^# ready' "$work"/*.rec | awk -F: '{s += $2} END {print s}')" = 4 ] && break; sleep 0.05; done
"$cli" play --device jack --no-connect --jack-name slow --midi-clock --midi-notes --midi-out rec_slow:record \
  --tempo 120 --seconds "$seconds" > /dev/null 2> "$work/slow.err" &
players=($!)
"$cli" play --device jack --no-connect --jack-name fast --midi-clock --midi-notes --midi-out rec_fast:record \
  --tempo 137.3 --seconds "$seconds" > /dev/null 2> "$work/fast.err" &
players+=($!)
"$cli" play --device jack --no-connect --jack-name follow --midi-follow --midi-in master:clock_out --midi-notes \
  --midi-out rec_follow:record --tempo 120 --seconds "$seconds" > /dev/null 2> "$work/follow.err" &
players+=($!)
pids+=("${players[@]}")
for p in "${players[@]}"; do wait "$p" || { cat "$work"/*.err; exit 1; }; done
for p in "${peers[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" || true; done

python3 - "$work" "$seconds" <<'PY'
import re, statistics, sys
work, seconds = sys.argv[1], float(sys.argv[2])
PERIOD = 1024
errors = []

def read(name):
    events, meta = [], {}
    for line in open(f"{work}/{name}.rec"):
        if line.startswith("# "):
            key, _, value = line[2:].partition(" ")
            meta[key] = value.strip()
        else:
            f = line.split()
            events.append((int(f[0]), [int(b, 16) for b in f[1:]]))
    return events, meta

def xruns(name, meta):
    ours = int(next(l.split()[2] for l in open(f"{work}/{name}.err") if " xruns at " in l))
    return ours + int(meta.get("xruns", 0))

def off_grid(times, origin, spacing):
    """Each time against its exact one; whole periods apart count as slips."""
    residual = [t - (origin + k * spacing) for k, t in enumerate(times)]
    slips = [round(r / PERIOD) * PERIOD for r in residual]
    return [abs(r - s) for r, s in zip(residual, slips)], len(set(slips)) - 1

for name, bpm in (("slow", 120.0), ("fast", 137.3)):
    events, meta = read(name)
    kinds = [b[0] for _, b in events]
    after_stop = kinds[kinds.index(0xFC) + 1:] if 0xFC in kinds else None
    if kinds[:2] != [0xF2, 0xFA] or after_stop is None or any(k & 0xF0 != 0x80 for k in after_stop):
        errors.append(f"{name}: the messages begin {kinds[:3]} and end {kinds[-3:]}")
        continue
    start = events[1][0]
    clocks = [t for t, b in events if b[0] == 0xF8]
    off, slips = off_grid(clocks, start, 48000 * 60 / bpm / 24)
    if slips > xruns(name, meta):
        errors.append(f"{name}: the clock moved by whole periods {slips} times, with {xruns(name, meta)} xruns")
    if len(clocks) < 24 * bpm / 60 * (seconds - 2):
        errors.append(f"{name}: {len(clocks)} clocks in {seconds:.0f} s")
    if max(off) > 1:
        errors.append(f"{name}: a clock {max(off):.2f} frames off its exact time")
    notes = [t for t, b in events if b[0] == 0x99]
    apart = [min(abs(n - c) for n in notes) for c in clocks[::24]]
    if max(apart) > 48:
        errors.append(f"{name}: a beat's clock {max(apart)} frames from the nearest note")
    print(f"out, {bpm} BPM: {len(clocks)} clocks; off their exact frames by a median of "
          f"{statistics.median(off):.3f} and at most {max(off):.3f} frames; {len(notes)} notes, "
          f"each beat's note from its clock by a median of {statistics.median(apart)} and at most {max(apart)} frames")

events, meta = read("follow")
start = int(read("master")[1]["start"])
bars = [t for t, b in events if b[0] == 0x99 and b[1] == 76]
bar = 48000 * 60 / 96 * 4
if len(bars) < (seconds - 4) * 96 / 60 / 4:
    errors.append(f"follow: {len(bars)} bars in {seconds:.0f} s")
else:
    # The first bar on the master's first clock after Start, then every four beats.
    first = round((bars[0] - start) / bar)
    off, slips = off_grid(bars, start + first * bar, bar)
    if first != 0 and abs(bars[0] - start) > 48:
        errors.append(f"follow: the first bar {bars[0] - start} frames from the master's Start")
    if slips > xruns("follow", meta):
        errors.append(f"follow: the bars moved by whole periods {slips} times, with {xruns('follow', meta)} xruns")
    if max(off) > 48:
        errors.append(f"follow: a bar {max(off)} frames from the master's")
    tempos = re.findall(r"MIDI clock: tempo ([\d.]+)", open(f"{work}/follow.err").read())
    if not tempos or abs(float(tempos[-1]) - 96) > 0.05:
        errors.append(f"follow: the tempos reported were {tempos}")
    print(f"in, 96 BPM with 0.5 ms jitter: {len(bars)} bars, off the master's by a median of "
          f"{statistics.median(off) / 48:.3f} ms and at most {max(off) / 48:.3f} ms; tempo reported {tempos[-1:]}")
if errors:
    print("\n".join(errors))
    sys.exit(1)
PY
