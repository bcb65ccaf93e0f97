#!/usr/bin/env bash
# Ten minutes at 240 BPM with four subbeats while two busy processes keep
# both cores loaded, with the default buffer size and the smallest; every
# sample of the playback is checked against the renderer.
#   bench/load.sh [SECONDS]
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
status=0
for factor in 4 2; do
  PULSE_LOG_LEVEL=debug bench/click_check.sh --bpm 240 --subbeats ssss --seconds "$seconds" --factor "$factor" --load 2 || status=1
done
exit $status
