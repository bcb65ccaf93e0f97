# Shared by the end-to-end scripts: a private home for the program, the
# program started under the running X display, and the settings it saved.
# Source it; it expects $program and creates $work (removed at exit), unless
# $work is set already (a script run inside the X session of the first).

e2e_dir=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
if [ -z "${work:-}" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export work
fi
mkdir -p "$work/config/Corvane Software" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
# The checks read English texts and numbers, whatever the machine's language.
export LANG=C.UTF-8 LC_ALL= LANGUAGE=
settings="$work/config/Corvane Software/Metronome.reg"

# Settings the program starts with: no tip window (it would take the first
# key press), plus any further lines given.
write_settings() {
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Corvane Software\\Metronome]\r\n'
    printf '"ShowTipsOnStartup"=dword:00000000\r\n'
    for line in "$@"; do printf '%s\r\n' "$line"; done
  } > "$settings"
}

# Starts the program under $DISPLAY; sets $app and $window.
start_program() {
  "$program" > "$work/stdout.txt" 2> "$work/stderr.txt" &
  app=$!
  window=""
  for _ in $(seq 1 100); do
    window=$(xdotool search --onlyvisible --class corvane-metronome 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.2
  done
  if [ -z "$window" ]; then echo "the main window did not appear"; kill "$app"; return 1; fi
  sleep 1
}

# Closes the program as a user does, with the close picture at the top right.
close_program() {
  xdotool mousemove --window "$window" 320 8 click 1
  for _ in $(seq 1 50); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$app" 2>/dev/null; then echo "the program did not end after its close button"; kill "$app"; return 1; fi
  wait "$app"
}

# A saved setting as text: strings as they are, 8-byte doubles as numbers.
saved_setting() {
  python3 - "$settings" "$1" <<'PY'
import struct, sys
name = '"' + sys.argv[2] + '"='
for line in open(sys.argv[1], encoding='utf-8', errors='replace'):
    line = line.strip()
    if not line.startswith(name):
        continue
    value = line[len(name):]
    if value.startswith('hex:'):
        print('%g' % struct.unpack('<d', bytes(int(b, 16) for b in value[4:].split(',')))[0])
    elif value.startswith('dword:'):
        print(int(value[6:], 16))
    else:
        print(value.strip('"'))
PY
}

# Prints the id of the first visible window whose title matches the pattern,
# waiting up to 20 s (a sanitised build starts slowly on a busy machine);
# fails with the given message when none appears.
wait_for_window() {  # pattern message
  local id=""
  for _ in $(seq 1 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "$2" >&2
  return 1
}

# Runs $work/session.sh, written by the caller, under a private X server of
# the given size, with these functions and the program at hand. Returns the
# session's status; when it failed (77 is a skip), shows what the program
# wrote to standard error.
run_session() {  # WIDTHxHEIGHT
  chmod +x "$work/session.sh"
  local status=0
  COMMON="$e2e_dir/e2e_common.sh" program="$program" \
    xvfb-run -a -s "-screen 0 ${1}x24" "$work/session.sh" || status=$?
  [ "$status" = 0 ] || [ "$status" = 77 ] || cat "$work/stderr.txt" 2>/dev/null || true
  return "$status"
}
