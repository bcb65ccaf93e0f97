#!/usr/bin/env python3
"""Renders the practice tools with corvane-cli and checks every cell's
notification and onset against the arithmetic: a beat of 2,646,000 / BPM
samples cut to a whole number, one silent sample at a cell's start when the
dither draws below the fraction, the trainer's tempo for each bar, the gap's
bars and the seeded random mute. Prints one table row a case.
  bench/practice_onsets.py [CLI]   (default build/release/bin/corvane-cli)
"""
import math, os, struct, subprocess, sys, tempfile, wave

CLI = sys.argv[1] if len(sys.argv) > 1 else "build/release/bin/corvane-cli"
SEED = 31
MUTED, COUNT_IN = 1 << 24, 1 << 25


def lcg(state, a, c):
    state = (state * a + c) % 2**32
    return state, state / 2**32


def trainer_tempo(start, target, step, restart, steps):
    span = target - start
    if span == 0 or step <= 0:
        return start
    to_target = math.ceil(abs(span) / step - 1e-9)
    if steps > to_target:
        steps = steps % (to_target + 1) if restart else to_target
    return target if steps == to_target else start + math.copysign(step, span) * steps


def expected(meter, bpm, bars, ramp=None, gap=None, chance=0.0, count_in=0):
    """Cells of `bars` pattern bars after the count-in: (sample, code, onset)."""
    dither, mute = SEED, SEED ^ 0x6D2B79F5
    cells, at, tempos = [], 0, []
    steps = bars_since = since = 0
    for b in range(count_in + bars):
        counting = b < count_in
        pattern_bar = b - count_in
        if ramp and not counting and pattern_bar > 0:
            bars_since += 1
            every, seconds = ramp["every"], ramp["seconds"]
            if (since >= every * 44100) if seconds else (bars_since >= every):
                steps, bars_since, since = steps + 1, 0, 0
        tempo = trainer_tempo(ramp["start"], ramp["target"], ramp["step"], ramp["restart"], steps) if ramp else bpm
        tempos.append(("c" if counting else "") + ("%g" % tempo))
        x = 2646000 / tempo
        whole = int(x)
        for c, symbol in enumerate(meter, 1):
            silent = False
            if cells:
                dither, r = lcg(dither, 134775813, 1)
                silent = (x - whole) >= r
            muted = False
            if not counting:
                if gap:
                    muted = pattern_bar % (gap[0] + gap[1]) >= gap[0]
                if chance > 0:
                    mute, r = lcg(mute, 1664525, 1013904223)
                    muted = muted or r < chance
            shown = "X" if counting else symbol
            code = c + 65536 * ord(shown) + (COUNT_IN if counting else MUTED if muted else 0)
            cells.append((at, code, at + silent))
            length = whole + silent
            at += length
            if ramp and not counting:
                since += length
    return cells, at, tempos


def runs(tempos):
    out = []
    for t in tempos:
        if out and out[-1][0] == t:
            out[-1][1] += 1
        else:
            out.append([t, 1])
    return ", ".join(f"{t}×{n}" if n > 1 else t for t, n in out)


def run(name, meter, bpm, bars, flags, **arith):
    cells, end, tempos = expected(meter, bpm, bars, **arith)
    with tempfile.TemporaryDirectory() as d:
        out, notes = os.path.join(d, "r.wav"), os.path.join(d, "r.txt")
        subprocess.run([CLI, "render", "-o", out, "--samples", str(end), "--notifications", notes, "--seed", str(SEED),
                        "--tempo", str(bpm), "--meter", meter, "--no-bell"] + flags.split(), check=True)
        with wave.open(out) as w:
            samples = struct.unpack("<%dh" % w.getnframes(), w.readframes(w.getnframes()))
        events = []
        for line in open(notes):
            sample, code = map(int, line.split())
            if (code >> 16) & 0xFF != ord("s"):
                events.append((sample, code))
    wrong = 0
    for k, (at, code, onset) in enumerate(cells):
        nxt = cells[k + 1][0] if k + 1 < len(cells) else end
        if k >= len(events) or events[k] != (at, code):
            wrong += 1
            continue
        sym = chr((code >> 16) & 0xFF)
        if code & MUTED or sym == "_":
            wrong += any(samples[at:nxt])
        else:
            wrong += samples[onset] == 0 or (onset != at and samples[at] != 0)
    muted = sum(1 for c in cells if c[1] & MUTED)
    print(f"| {name} | `{flags}` | {runs(tempos)} | {len(cells)} | {muted} | {wrong} |")
    return wrong


def main():
    print("| case | options | bar tempos (c: count-in) | cells | muted | cells off the arithmetic |")
    print("|---|---|---|---|---|---|")
    r = lambda s, t, st, e, sec=False, rs=False: dict(start=s, target=t, step=st, every=e, seconds=sec, restart=rs)
    cases = [
        ("trainer 80→92 +4 / 4 bars, 12 bars", "Xxxx", 80, 12, "--ramp 80:92:4/4", dict(ramp=r(80, 92, 4, 4))),
        ("trainer past the target, held", "Xxxx", 80, 20, "--ramp 80:92:4/4", dict(ramp=r(80, 92, 4, 4))),
        ("trainer down, starting over", "Xxx", 120, 12, "--ramp 120:110:4/1 --ramp-restart",
         dict(ramp=r(120, 110, 4, 1, rs=True))),
        ("trainer every 3 s", "Xxxx", 120, 10, "--ramp 120:140:4/3s", dict(ramp=r(120, 140, 4, 3, sec=True))),
        ("gap 2:1", "Xxx_x", 131, 12, "--gap 2:1", dict(gap=(2, 1))),
        ("random mute 30 %", "Xxxx", 97.5, 12, "--mute-chance 0.3", dict(chance=0.3)),
        ("count-in 2 bars", "X_x", 97, 6, "--count-in 2", dict(count_in=2)),
        ("count-in + trainer + gap", "Xxxx", 80, 12, "--count-in 1 --ramp 80:92:4/4 --gap 3:1",
         dict(count_in=1, ramp=r(80, 92, 4, 4), gap=(3, 1))),
        ("all four", "XxXxx", 100, 16, "--count-in 2 --ramp 100:130:7.5/2 --gap 3:2 --mute-chance 0.25",
         dict(count_in=2, ramp=r(100, 130, 7.5, 2), gap=(3, 2), chance=0.25)),
    ]
    wrong = sum(run(name, meter, bpm, bars, flags, **arith) for name, meter, bpm, bars, flags, arith in cases)
    sys.exit(1 if wrong else 0)


main()
