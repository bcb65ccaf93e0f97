#!/usr/bin/env python3
"""Renders songs with corvane-cli and checks every cell's notification and
onset against the arithmetic: each section's tempo for its bar (or beat) of
a ramp, its meter and divisor; a beat of 60 x RATE / BPM samples cut to a
whole number, a cell of that divided by the divisor (halves to even), one
silent sample at a cell's start when the dither draws below the beat's
fraction; the count-in at the first section's tempo and meter; the file
ending with the song's last bar. Each song at two block sizes. Prints one
table row a case; exits 1 when a cell is off.
  bench/song_onsets.py [CLI]   (default build/release/bin/corvane-cli)
"""
import os, struct, subprocess, sys, tempfile, wave
from xml.sax.saxutils import escape

CLI = sys.argv[1] if len(sys.argv) > 1 else "build/release/bin/corvane-cli"
SEED, RATE = 23, 44100
COUNT_IN = 1 << 25


def section(label, bars, bpm, meter="Xxxx", end=None, ramp="beat", divisor=1, subbeats="", volume=1):
    return dict(label=label, bars=bars, bpm=bpm, end=bpm if end is None else end, ramp=ramp, meter=meter,
                divisor=divisor, subbeats=subbeats, volume=volume)


def tempo_at(s, bar, beat):
    """A ramp steps from the start tempo on its first bar (or beat) to the end tempo on its last."""
    if s["end"] == s["bpm"]:
        return s["bpm"]
    beats = -(-len(s["meter"]) // s["divisor"])
    steps = s["bars"] - 1 if s["ramp"] == "bar" else s["bars"] * beats - 1
    step = bar if s["ramp"] == "bar" else bar * beats + beat
    return s["end"] if steps <= 0 else round((s["bpm"] + (s["end"] - s["bpm"]) * step / steps) * 100) / 100


def expected(song):
    """Every cell: (sample, code, onset, volume); the song's length."""
    dither, cells, at = SEED, [], 0
    bars = [(song["sections"][0], 0, True)] * song["countin"]
    bars += [(s, b, False) for s in song["sections"] for b in range(s["bars"])]
    for s, bar, counting in bars:
        for c, symbol in enumerate(s["meter"], 1):
            beat = (c - 1) // s["divisor"]
            tempo = s["bpm"] if counting else tempo_at(s, bar, beat)
            x = 60 * RATE / tempo
            whole = int(x)
            length = round(whole / s["divisor"])
            silent = False
            if cells:
                dither = (dither * 134775813 + 1) % 2**32
                silent = (x - whole) >= dither / 2**32
            code = c + 65536 * ord("X" if counting else symbol) + (COUNT_IN if counting else 0)
            cells.append((at, code, at + silent, 1 if counting else s["volume"]))
            at += length + silent
    return cells, at


def song_file(song):
    fields = lambda s: "".join(f"<{k}>{escape(str(v))}</{k}>" for k, v in (
        ("label", s["label"]), ("bars", s["bars"]), ("tempo", s["bpm"]), ("endtempo", s["end"]), ("ramp", s["ramp"]),
        ("meter", s["meter"]), ("beatdiv", s["divisor"]), ("submeter", s["subbeats"]), ("volume", s["volume"])))
    sections = "".join(f"<section>{fields(s)}</section>" for s in song["sections"])
    return (f'<?xml version="1.0" encoding="UTF-8"?><songs><song><name>{escape(song["name"])}</name>'
            f'<countin>{song["countin"]}</countin>{sections}</song></songs>')


def render(song, block, d):
    path, out, notes = os.path.join(d, "songs.xml"), os.path.join(d, "r.wav"), os.path.join(d, "r.txt")
    with open(path, "w") as f:
        f.write(song_file(song))
    subprocess.run([CLI, "render", "-o", out, "--song", path, "--notifications", notes, "--seed", str(SEED),
                    "--block", str(block), "--no-bell"], check=True)
    with wave.open(out) as w:
        samples = struct.unpack("<%dh" % w.getnframes(), w.readframes(w.getnframes()))
    events = []
    for line in open(notes):
        sample, code = map(int, line.split())
        if (code >> 16) & 0xFF != ord("s"):
            events.append((sample, code))
    return samples, events


def check(song, block):
    cells, end = expected(song)
    with tempfile.TemporaryDirectory() as d:
        samples, events = render(song, block, d)
    wrong = int(len(samples) != end) + abs(len(events) - len(cells))
    for k, (at, code, onset, volume) in enumerate(cells):
        nxt = cells[k + 1][0] if k + 1 < len(cells) else end
        if k >= len(events) or events[k] != (at, code):
            wrong += 1
            continue
        if chr((code >> 16) & 0xFF) == "_" or volume == 0:
            wrong += any(samples[at:nxt])
        else:
            wrong += samples[onset] == 0 or (onset != at and samples[at] != 0)
    return len(cells), end, wrong


def main():
    songs = [
        ("meter changes", dict(name="Meters", countin=0, sections=[
            section("Intro", 2, 120, "Xxxx"), section("Verse", 3, 120, "Xxx"), section("Odd", 2, 120, "Xx_xx"),
            section("Out", 1, 120, "X")])),
        ("tempo changes", dict(name="Tempos", countin=0, sections=[
            section("A", 2, 97.3), section("B", 2, 131), section("C", 2, 60)])),
        ("ramp per bar 100→130", dict(name="Bar ramp", countin=0, sections=[
            section("Up", 7, 100, end=130, ramp="bar"), section("Hold", 1, 130)])),
        ("ramp per beat 140→90", dict(name="Beat ramp", countin=0, sections=[
            section("Down", 5, 140, "Xxx", end=90, ramp="beat")])),
        ("count-in 2, divisor 2, subbeats", dict(name="Count-in", countin=2, sections=[
            section("Six", 3, 87.5, "XxxXxx", divisor=3), section("Two", 2, 110, "XxXx", divisor=2, subbeats="ss")])),
        ("99-bar section", dict(name="Long", countin=1, sections=[section("All", 99, 123.4, "Xxxx")])),
        ("one-bar sections, a silent one", dict(name="Short", countin=0, sections=[
            section("a", 1, 150, "Xx"), section("b", 1, 75, "X_x"), section("quiet", 1, 100, "Xxxx", volume=0),
            section("c", 1, 200, "Xxxxxxx")])),
    ]
    print("| song | sections | cells | samples | cells off (block 8192) | cells off (block 300) |")
    print("|---|---|---|---|---|---|")
    off = 0
    for name, song in songs:
        runs = [check(song, block) for block in (8192, 300)]
        cells, end = runs[0][0], runs[0][1]
        off += sum(r[2] for r in runs)
        print(f"| {name} | {len(song['sections'])} | {cells} | {end} | {runs[0][2]} | {runs[1][2]} |")
    sys.exit(1 if off else 0)


main()
