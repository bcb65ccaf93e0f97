#!/usr/bin/env bash
# One hour at 999 BPM with eight subbeats, the window open and the beat
# flasher shown: every sample of the playback is checked against the
# renderer, and the memory and CPU are logged every minute.
#   bench/soak.sh [SECONDS]
set -uo pipefail
cd "$(dirname "$0")/.."
PULSE_LOG_LEVEL=debug exec bench/click_check.sh --bpm 999 --subbeats ssssssss --seconds "${1:-3600}"
