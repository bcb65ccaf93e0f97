#!/usr/bin/env bash
# Three of our command-line players and a peer of the test's own in one
# Link session, inside a private network namespace of the test's (only
# loopback up, so no packet leaves it): newcomers take the session's tempo
# and bars, a start waits for the quantum boundary, the peer's tempo change,
# stop and start reach the players, and every bar start agrees with the
# others' and falls on the peer's quantum boundaries.
#   link_e2e.sh CORVANE_CLI LINK_PEER [SECONDS]
set -euo pipefail
cli=$1 peer=$2 seconds=${3:-64}
source "$(dirname "$0")/private_network.sh"
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "${LINK_E2E_KEEP:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy CORVANE_AUDIO_BACKEND=sdl CORVANE_TRACE_CLOCK=1 LANG=C.UTF-8

# Without --link, not one packet: loopback is the only way out here.
sent=$(cat /sys/class/net/lo/statistics/tx_packets)
"$cli" play --seconds 1 > /dev/null 2>&1
if [ "$(cat /sys/class/net/lo/statistics/tx_packets)" != "$sent" ]; then
  echo "a player without --link sent packets"
  exit 1
fi

# From the first player's start: a peer joins at 1 s; a second player that
# follows the session's start and stop joins at 2 s (Link gives a newcomer
# no started state: it waits for the next start); a third that starts and
# stops by itself starts at 3 s, which waits for the next quantum boundary.
# The peer changes the tempo at 4 s, stops the session at 6 s and starts it
# at 8 s; from then on all three play until the end.
"$cli" play --link --tempo 100 --seconds "$seconds" > "$work/a.out" 2> "$work/a.err" &
pids+=($!)
sleep 1
"$peer" $((seconds - 3)) --tempo-at 3 120 --stop-at 5 --start-at 7 > "$work/peer.out" 2> "$work/peer.err" &
pids+=($!)
sleep 1
"$cli" play --link-follow --tempo 140 --seconds $((seconds - 2)) > "$work/b.out" 2> "$work/b.err" &
pids+=($!)
sleep 1
"$cli" play --link --no-start-stop-sync --tempo 70 --seconds $((seconds - 3)) > "$work/c.out" 2> "$work/c.err" &
pids+=($!)
for p in "${pids[@]}"; do wait "$p"; done
pids=()

python3 - "$work" <<'PY'
import bisect, statistics, sys
work = sys.argv[1]

def heard(name):
    return [(int(f[2]), int(f[3])) for f in (l.split() for l in open(f"{work}/{name}.err")) if f[:2] == ["#", "heard"]]

a, b, c = heard("a"), heard("b"), heard("c")
peer = [tuple(map(float, l.split())) for l in open(f"{work}/peer.out")]
errors = []
def check(ok, what):
    if not ok:
        errors.append(what)

check(len(a) > 20 and len(b) > 20 and len(c) > 20, f"too few beats: {len(a)}, {len(b)}, {len(c)}")
# Seconds from the first player's launch: alone, it listened for half a
# second before it started.
t0 = a[0][0] - 5e8
sec = lambda t: (t - t0) / 1e9
# The second player, launched 2 s after the first, takes the session's tempo
# within a second (its report comes at most a quarter of a second late).
taken = [int(f[3]) for f in (l.split() for l in open(f"{work}/b.err"))
         if f[:3] == ["#", "session", "tempo"] and abs(float(f[4]) - 100) < 0.01]
check(taken and sec(taken[0]) < 3.0, f"the second player took the session's tempo at {sec(taken[0]) if taken else None} s")

def intervals(beats, lo, hi, when=False):
    ts = [t for t, _ in beats if lo <= sec(t) <= hi]
    gaps = [round((y - x) / 1e6, 3) for x, y in zip(ts, ts[1:])]
    return list(zip(ts[1:], gaps)) if when else gaps
# The first player: 600 ms a beat, 500 from the peer's change on; nothing
# while the peer has stopped the session.
before, after = intervals(a, 0.5, 3.8), intervals(a, 4.5, 5.8)
check(before and all(abs(i - 600) < 1 for i in before), f"a's beats before the tempo change: {before}")
check(after and all(abs(i - 500) < 1 for i in after), f"a's beats after it: {after}")
stopped = [round(sec(t), 3) for t, _ in a + b if 6.3 < sec(t) < 8]
check(not stopped, f"played while the session was stopped: {stopped}")
# The second starts only with the peer's start; the third waits for a's next bar.
check(sec(b[0][0]) > 7.9, f"b played before the session started, at {sec(b[0][0]):.3f} s")
c_first = sec(c[0][0])
bars_a = sorted(t for t, cell in a if cell == 1)
check(3.4 < c_first < 6 and c[0][1] == 1 and any(abs(t - c[0][0]) < 1e6 for t in bars_a),
      f"c's first beat at {c_first:.3f} s (cell {c[0][1]}) is not on a's bar start")
for name, beats in (("a", a), ("b", b), ("c", c)):
    late = intervals(beats, 9, sec(bars_a[-1]), when=True)
    odd = [(round(sec(t), 3), i) for t, i in late if abs(i - 500) >= 1]
    check(late and not odd, f"{name}'s beats after the start, other than 500 ms apart: {odd[:8]}")

# Bar starts: b's and c's against a's nearest, and a's against the peer's
# quantum boundaries (its beat at that moment, on a quantum of 4).
def apart(bars):
    out = []
    for t in bars:
        if not bars_a[0] <= t <= bars_a[-1]: continue
        i = bisect.bisect_left(bars_a, t)
        out.append(min(abs(t - bars_a[j]) for j in (i - 1, i) if 0 <= j < len(bars_a)) / 1e6)
    return out
diffs = apart([t for t, cell in b + c if cell == 1 and sec(t) > 9])
check(len(diffs) > 10 and max(diffs) < 1.0, f"bar starts apart by up to {max(diffs or [0]):.3f} ms")
steady = [p[0] for p in peer]
phase = []
for t in bars_a:
    i = bisect.bisect_left(steady, t)
    if i == 0 or i >= len(peer) or not peer[i - 1][3]: continue
    s, beat, bpm = peer[i - 1][:3]
    off = (beat + (t - s) * bpm / 60e9 + 2) % 4 - 2  # beats from the nearest boundary
    phase.append(abs(off) * 60e3 / bpm)
check(len(phase) > 5 and max(phase) < 1.0, f"a's bar starts up to {max(phase or [0]):.3f} ms off the peer's boundaries")
if diffs and phase:
    print(f"bar starts of the players apart: median {statistics.median(diffs):.3f} ms, worst {max(diffs):.3f} ms over {len(diffs)} bars")
    print(f"off the peer's boundaries: median {statistics.median(phase):.3f} ms, worst {max(phase):.3f} ms over {len(phase)} bars")
if errors:
    print("\n".join(errors))
    sys.exit(1)
PY
