#!/usr/bin/env bash
# Runs the JACK output's follow test through PipeWire's JACK layer: a
# private PipeWire and its session manager on a private D-Bus and runtime
# folder, started here and ended by their process ids; the clients load
# PipeWire's libjack through pw-jack. PipeWire keeps its own rate (48,000
# Hz) and period, which the test takes as they are.
#   pipewire_jack_e2e.sh TEST_BINARY [GTEST_ARGS]
set -euo pipefail
binary=$1
shift
for tool in pipewire wireplumber pw-jack dbus-daemon; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed (scripts/install-deps installs it)"
    exit 1
  fi
done
work=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap finish EXIT
mkdir -p "$work/run" "$work/home"
chmod 700 "$work/run"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config XDG_STATE_HOME=$work/home/.state
unset PIPEWIRE_REMOTE JACK_DEFAULT_SERVER JACK_TEST_SERVE
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/dbus.addr" 4>"$work/dbus.pid"
pids+=("$(cat "$work/dbus.pid")")
DBUS_SESSION_BUS_ADDRESS=$(cat "$work/dbus.addr")
export DBUS_SESSION_BUS_ADDRESS
pipewire >"$work/pw.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -S "$work/run/pipewire-0" ] && break; sleep 0.05; done
wireplumber >"$work/wp.log" 2>&1 &
pids+=($!)
# Ready when a JACK client can open.
for _ in $(seq 200); do pw-jack jack_lsp >/dev/null 2>&1 && break; sleep 0.05; done
if ! pw-jack jack_lsp >/dev/null 2>&1; then
  echo "the private PipeWire did not start:"
  tail -5 "$work/pw.log" "$work/wp.log"
  exit 1
fi
export SDL_AUDIODRIVER=dummy JACK_TEST_OTHER_SERVER=pipewire
pw-jack "$binary" --gtest_filter='JackOutput.FollowingPlacesEverySampleAtItsTransportFrame' "$@"
