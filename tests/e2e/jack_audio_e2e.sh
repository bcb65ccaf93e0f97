#!/usr/bin/env bash
# Runs the JACK output's tests against a private dummy JACK server (no
# sound card, no real-time rights needed), started here under a name of its
# own and ended by its process id. The tests restart it at another rate or
# stop it through JACK_TEST_SERVE (the server's process id is kept in the
# work folder).
#   jack_audio_e2e.sh TEST_BINARY [GTEST_ARGS]
#   jack_audio_e2e.sh --serve RATE PERIOD    (a server, replacing the last)
#   jack_audio_e2e.sh --stop
set -euo pipefail
here=$(readlink -f "$0")
stop() {
  if [ -s "$JACK_TEST_WORK/server.pid" ]; then
    local pid
    pid=$(cat "$JACK_TEST_WORK/server.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null || true
    : >"$JACK_TEST_WORK/server.pid"
  fi
}
if [ "${1:-}" = "--stop" ]; then
  stop
  exit 0
fi
if [ "${1:-}" = "--serve" ]; then
  stop
  jackd --no-realtime -n "$JACK_DEFAULT_SERVER" -d dummy -r "$2" -p "$3" >>"$JACK_TEST_WORK/jackd.log" 2>&1 &
  echo $! >"$JACK_TEST_WORK/server.pid"
  for _ in $(seq 200); do jack_lsp >/dev/null 2>&1 && exit 0; sleep 0.05; done
  echo "the private JACK server did not start:"
  tail -5 "$JACK_TEST_WORK/jackd.log"
  exit 1
fi
binary=$1
shift
JACK_TEST_WORK=$(mktemp -d)
export JACK_TEST_WORK
finish() {
  stop
  rm -rf "$JACK_TEST_WORK"
}
trap finish EXIT
# A server name of its own: a JACK server the user runs is left alone.
export JACK_DEFAULT_SERVER="corvane-test-$$" JACK_NO_START_SERVER=1
export JACK_TEST_SERVE="bash $here"
export SDL_AUDIODRIVER=dummy  # the system's output is not what is tested
bash "$here" --serve 48000 256
"$binary" "$@"
