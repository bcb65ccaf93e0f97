#!/usr/bin/env bash
# Runs every fuzz target for N inputs (default 10,000,000), each from its seed
# corpus in fuzz/corpus, and prints each target's inputs per second and any
# crash. Crashing inputs are kept in build/fuzz/crashes/TARGET/.
#   fuzz/run_all.sh [N] [TARGET...]
# Needs clang (builds the fuzz preset first).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10000000}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(wave settings presets rtf meter midi songs)
cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j "$(nproc)" >/dev/null
status=0
for t in "${targets[@]}"; do
  work=build/fuzz/work/$t crashes=build/fuzz/crashes/$t
  mkdir -p "$work" "$crashes"
  log=build/fuzz/$t.log
  start=$(date +%s.%N)
  if ! build/fuzz/bin/fuzz_$t "$work" "fuzz/corpus/$t" -runs="$runs" -artifact_prefix="$crashes/" \
       -print_final_stats=1 -close_fd_mask=3 >"$log" 2>&1; then
    status=1
  fi
  end=$(date +%s.%N)
  done_runs=$(grep -oP 'stat::number_of_executed_units:\s*\K\d+' "$log" || echo 0)
  found=$(find "$crashes" -type f | wc -l)
  awk -v t="$t" -v n="$done_runs" -v a="$start" -v b="$end" -v c="$found" \
    'BEGIN { s = b - a; printf "%-9s %11d inputs in %7.0f s: %8.0f inputs/s, %d crashes\n", t, n, s, n / s, c }'
done
exit $status
