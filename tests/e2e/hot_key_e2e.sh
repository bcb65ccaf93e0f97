#!/usr/bin/env bash
# The system-wide start key in the real program under Xvfb: with the focus
# elsewhere, Alt+Space starts and stops the click; with the modifiers set to
# Ctrl, Alt+Space does nothing and Ctrl+Space works; when another program
# holds the key first, the program starts without a word and the key stays
# the other program's.
# Usage: hot_key_e2e.sh PROGRAM GRAB_HELPER
set -euo pipefail
program=$1
helper=$2
source "$(dirname "$0")/e2e_common.sh"

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
source "$COMMON"
beats() { grep -c '^beat ' "$work/stderr.txt" || true; }
press() {  # keys through XTEST with the focus elsewhere, then the beats after a second
  # No window manager: the focus follows the pointer, here the bare desktop.
  xdotool mousemove 3 3
  local before
  before=$(beats)
  xdotool key "$1"
  sleep 1.2
  echo $(( $(beats) - before ))
}

write_settings '"GlobalHotKeyMods"=dword:00000001'
start_program
started=$(press alt+space)
[ "$started" -ge 2 ] || { echo "Alt+Space did not start the click ($started beats)"; exit 1; }
stopped=$(press alt+space)
[ "$stopped" -le 1 ] || { echo "Alt+Space did not stop the click ($stopped beats)"; exit 1; }
close_program
echo "Alt: started and stopped"

write_settings '"GlobalHotKeyMods"=dword:00000002'
start_program
[ "$(press alt+space)" -eq 0 ] || { echo "Alt+Space still works after choosing Ctrl"; exit 1; }
[ "$(press ctrl+space)" -ge 2 ] || { echo "Ctrl+Space did not start the click"; exit 1; }
press ctrl+space > /dev/null
close_program
echo "Ctrl: only Ctrl+Space works"

"$HELPER" 1 > "$work/helper.txt" &
holder=$!
for _ in $(seq 1 50); do grep -q grabbed "$work/helper.txt" 2>/dev/null && break; sleep 0.1; done
write_settings '"GlobalHotKeyMods"=dword:00000001'
start_program
[ "$(press alt+space)" -eq 0 ] || { echo "the key held by another program reached the metronome"; exit 1; }
[ -z "$(xdotool search --onlyvisible --name 'Corvane Metronome$' 2>/dev/null | grep -v "^$window\$" || true)" ] ||
  { echo "a message box appeared"; exit 1; }
close_program
kill $holder
echo "held elsewhere: silent"
SESSION
export HELPER="$helper"
export SDL_AUDIODRIVER=dummy CORVANE_TRACE_BEATS=1
unset XDG_SESSION_TYPE  # an X11 session: the key is grabbed there
run_session 800x600 || exit 1
echo "ok"
