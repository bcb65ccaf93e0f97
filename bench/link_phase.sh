#!/usr/bin/env bash
# Two command-line players in one Link session for a while, inside a
# private network namespace (only loopback up): how far apart their bar
# starts are heard (median and worst), and what each costs in CPU, beside
# the same two players without Link.
#   bench/link_phase.sh CORVANE_CLI [SECONDS]     (default 600; GNU time, Debian's time)
set -euo pipefail
source "$(dirname "$0")/../tests/e2e/private_network.sh"
cli=$1 seconds=${2:-600}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy CORVANE_AUDIO_BACKEND=sdl CORVANE_TRACE_CLOCK=1

# CPU seconds (user + system) of a process that has ended, by GNU time.
pair() {  # NAME [LINK OPTIONS...]
  local name=$1
  shift
  /usr/bin/time -f "%U %S" -o "$work/$name-a.time" "$cli" play "$@" --tempo 120 --seconds "$seconds" \
    > /dev/null 2> "$work/$name-a.err" &
  local a=$!
  sleep 1
  /usr/bin/time -f "%U %S" -o "$work/$name-b.time" "$cli" play "$@" --tempo 120 --seconds $((seconds - 2)) \
    > /dev/null 2> "$work/$name-b.err" &
  wait $a $!
}
pair link --link
pair plain

python3 - "$work" "$seconds" <<'PY'
import bisect, statistics, sys
work, seconds = sys.argv[1], float(sys.argv[2])
def bars(name):
    out = []
    for line in open(f"{work}/{name}.err"):
        f = line.split()
        if f[:2] == ["#", "heard"] and f[3] == "1" and f[4] != "3":
            out.append(int(f[2]))
    return out
a, b = bars("link-a"), bars("link-b")
diffs = []
for t in b[2:]:  # after the first seconds of joining
    i = bisect.bisect_left(a, t)
    near = [abs(t - a[j]) for j in (i - 1, i) if 0 <= j < len(a)]
    if near: diffs.append(min(near) / 1e6)
diffs.sort()
print(f"bar starts of two players in one session over {seconds:.0f} s ({len(diffs)} bars):")
print(f"  median {statistics.median(diffs):.3f} ms, 99th percentile {diffs[int(len(diffs) * 0.99)]:.3f} ms, worst {diffs[-1]:.3f} ms")
for name in ("link", "plain"):
    cpu = []
    for who, length in (("a", seconds), ("b", seconds - 2)):
        user, system = map(float, open(f"{work}/{name}-{who}.time").read().split()[-2:])
        cpu.append(100 * (user + system) / length)
    print(f"  CPU {'with' if name == 'link' else 'without'} Link: {cpu[0]:.2f} % and {cpu[1]:.2f} % a player")
PY
