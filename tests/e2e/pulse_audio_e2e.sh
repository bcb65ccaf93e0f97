#!/usr/bin/env bash
# Runs the PulseAudio back end's tests against a private server with a
# null sink "metro", started here and ended by its process id.
#   pulse_audio_e2e.sh TEST_BINARY [GTEST_ARGS]
set -euo pipefail
binary=$1
shift
work=$(mktemp -d)
server=""
finish() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
mkdir -p "$work/run/pulse" "$work/home"
chmod 700 "$work/run"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run PULSE_RUNTIME_PATH=$work/run/pulse PULSE_SERVER=unix:$work/run/native
unset SDL_AUDIODRIVER
pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$work/run/native" \
  -L "module-null-sink sink_name=metro rate=44100 channels=1" >"$work/pa.log" 2>&1 &
server=$!
for _ in $(seq 200); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
if ! pactl info >/dev/null 2>&1; then
  echo "the private PulseAudio did not start:"
  tail -5 "$work/pa.log"
  exit 1
fi
"$binary" "$@"
