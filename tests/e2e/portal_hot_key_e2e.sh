#!/usr/bin/env bash
# The system-wide start key in a Wayland session: the program asks the
# desktop portal (here a stand-in on a private session bus) for a global
# shortcut, Alt+Space preferred, and starts and stops the click when the
# portal says it was pressed; it grabs nothing on X11 then. The key the
# desktop bound (the user may choose another) shows in the options and is
# kept; when the user declines the binding, the options say the key is
# unavailable.
# Usage: portal_hot_key_e2e.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/e2e_common.sh"

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
source "$COMMON"
beats() { grep -c '^beat ' "$work/stderr.txt" || true; }
after() {  # runs a command, then the beats in the next second
  local before
  before=$(beats)
  "$@"
  sleep 1.2
  echo $(( $(beats) - before ))
}
press() { /usr/bin/python3 "$PORTAL" --press; }
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1  # the options are read through the accessibility bus

start_portal() {
  /usr/bin/python3 "$PORTAL" "$work/bound.txt" "$@" &
  portal=$!
  for _ in $(seq 1 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
      string:org.freedesktop.portal.Desktop 2>/dev/null | grep -q true && break
    sleep 0.1
  done
}
start_portal
trap 'kill $portal 2>/dev/null || true' EXIT

write_settings '"GlobalHotKeyMods"=dword:00000001'
start_program
for _ in $(seq 1 50); do [ -s "$work/bound.txt" ] && break; sleep 0.1; done
[ "$(cat "$work/bound.txt" 2>/dev/null)" = "start-stop ALT+space" ] ||
  { echo "the portal was not asked for Alt+Space: $(cat "$work/bound.txt" 2>/dev/null)"; exit 1; }
xdotool mousemove 3 3  # the focus elsewhere
[ "$(after xdotool key alt+space)" -eq 0 ] || { echo "the key was grabbed on X11 too"; exit 1; }
[ "$(after press)" -ge 2 ] || { echo "the portal's press did not start the click"; exit 1; }
[ "$(after press)" -le 1 ] || { echo "the portal's press did not stop the click"; exit 1; }
xdotool key --window "$window" o
/usr/bin/python3 "$TREE" shows Options "Start key: Ctrl+Shift+M"
xdotool key Escape
close_program
grep -q '"GlobalHotKeyDesktop"="Ctrl+Shift+M"' "$settings" || { echo "the desktop's key was not kept"; exit 1; }

kill $portal
wait $portal || true
start_portal --refuse
start_program
xdotool key --window "$window" o
/usr/bin/python3 "$TREE" shows Options "Global start key (unavailable)"
xdotool key Escape
close_program
SESSION
export PORTAL="$(dirname "$(readlink -f "$0")")/fake_portal.py" TREE="$(dirname "$(readlink -f "$0")")/accessible_tree.py"
export SDL_AUDIODRIVER=dummy CORVANE_TRACE_BEATS=1 XDG_SESSION_TYPE=wayland
dbus-run-session -- bash -c 'COMMON="$0" program="$1" xvfb-run -a -s "-screen 0 800x600x24" bash "$2"' \
  "$e2e_dir/e2e_common.sh" "$program" "$work/session.sh" 2>"$work/bus.txt" ||
  { cat "$work/stderr.txt" 2>/dev/null | grep -v '^beat ' | tail -20; exit 1; }
echo "ok"
