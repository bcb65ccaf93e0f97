# Sourced by the measuring scripts: a private home and the services a run
# needs, each started here and ended by its process id when the script ends.
#   start_pulse [ARGS]     PulseAudio with the null sink "metro" (its monitor
#                          is metro.monitor); ARGS go to pulseaudio. With
#                          SOUND_SERVER=pipewire, PipeWire and its PulseAudio
#                          service instead (pipewire, pipewire-pulse, wireplumber)
#   start_xvfb             an X server of its own; sets DISPLAY
#   start_load N           N busy processes
#   write_settings LINES   the window's settings file, without the tips
#   bpm_hex BPM            a tempo as the settings file stores it
#   wait_for_window        sets window to the main window's id
# The work folder is $work (kept when KEEP is set); pids lists what to end.
work=$(mktemp -d)
pids=()
end_session() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "${KEEP:-}" ] || rm -rf "$work"
}
trap end_session EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local XDG_RUNTIME_DIR=$work/run
export PULSE_RUNTIME_PATH=$work/run/pulse PULSE_SERVER=unix:$work/run/native SDL_AUDIODRIVER=pulseaudio
mkdir -p "$XDG_CONFIG_HOME/Corvane Software" "$PULSE_RUNTIME_PATH"
chmod 700 "$XDG_RUNTIME_DIR"

start_pulse() {
  if [ "${SOUND_SERVER:-pulseaudio}" = pipewire ]; then
    start_pipewire
    return
  fi
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$work/run/native" \
    -L "module-null-sink sink_name=metro rate=44100 channels=1" "$@" >"$work/pa.log" 2>&1 &
  pa=$!
  pids+=($pa)
  for _ in $(seq 200); do pactl info >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "the private PulseAudio did not start:"
  tail -3 "$work/pa.log"
  exit 1
}

# PipeWire with its PulseAudio service, as desktops run it now, on a private
# D-Bus; the same null sink "metro". The PulseAudio options do not apply.
start_pipewire() {
  dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/dbus.addr" 4>"$work/dbus.pid"
  DBUS_SESSION_BUS_ADDRESS=$(cat "$work/dbus.addr")
  export DBUS_SESSION_BUS_ADDRESS
  pids+=("$(cat "$work/dbus.pid")")
  pipewire >"$work/pw.log" 2>&1 &
  pids+=($!)
  wireplumber >"$work/wp.log" 2>&1 &
  pids+=($!)
  pipewire-pulse >"$work/pa.log" 2>&1 &
  pids+=($!)
  export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
  for _ in $(seq 200); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
  pactl load-module module-null-sink sink_name=metro >/dev/null
  pactl set-default-sink metro
}

start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/dpy" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/dpy" ] && break; sleep 0.05; done
  DISPLAY=:$(tr -d '\n' <"$work/dpy")
  export DISPLAY
}

start_load() {
  for _ in $(seq 1 "$1"); do
    yes >/dev/null &
    pids+=($!)
  done
}

write_settings() {
  {
    printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Corvane Software\\Metronome]\n'
    printf '"ShowTipsOnStartup"=dword:00000000\n'
    printf '%s\n' "$@"
  } >"$XDG_CONFIG_HOME/Corvane Software/Metronome.reg"
}

bpm_hex() {
  python3 -c "import struct,sys; print(','.join('%02x'%b for b in struct.pack('<d', float(sys.argv[1]))))" "$1"
}

wait_for_window() {
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Corvane Metronome$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && return 0
    sleep 0.1
  done
  echo "the window did not appear"
  exit 1
}
