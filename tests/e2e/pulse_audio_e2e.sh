#!/usr/bin/env bash
# Runs the PulseAudio back end's tests against a private server with a
# null sink "metro", started here and ended by its process id. The tests
# restart it through PULSE_TEST_RESTART (the server's latest process id is
# kept in the work folder).
#   pulse_audio_e2e.sh TEST_BINARY [GTEST_ARGS]
set -euo pipefail
here=$(readlink -f "$0")
if [ "${1:-}" = "--serve" ]; then
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$XDG_RUNTIME_DIR/native" \
    -L "module-null-sink sink_name=metro rate=44100 channels=1" >>"$XDG_RUNTIME_DIR/../pa.log" 2>&1 &
  echo $! >"$XDG_RUNTIME_DIR/../server.pid"
  for _ in $(seq 200); do pactl info >/dev/null 2>&1 && exit 0; sleep 0.05; done
  echo "the private PulseAudio did not start:"
  tail -5 "$XDG_RUNTIME_DIR/../pa.log"
  exit 1
fi
binary=$1
shift
work=$(mktemp -d)
finish() {
  if [ -s "$work/server.pid" ]; then
    # The server writes into its folder while it ends: wait for it first.
    local pid
    pid=$(cat "$work/server.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -rf "$work" 2>/dev/null || true
}
trap finish EXIT
mkdir -p "$work/run/pulse" "$work/home"
chmod 700 "$work/run"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run PULSE_RUNTIME_PATH=$work/run/pulse PULSE_SERVER=unix:$work/run/native
export PULSE_TEST_RESTART="bash $here --serve"
unset SDL_AUDIODRIVER
bash "$here" --serve
"$binary" "$@"
