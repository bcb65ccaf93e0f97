#!/usr/bin/env bash
# What a screen reader finds in the real program's main window, under Xvfb
# with a private session bus and the desktop's accessibility bus (AT-SPI)
# started on it: names and roles there and in each dialog, the start key
# pressed, the sliders' values.
# Usage: accessibility_e2e.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/e2e_common.sh"
write_settings "\"BPM\"=hex:00,00,00,00,00,40,58,40" '"MasterVol"=dword:fffffc18'

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
source "$COMMON"
# Qt speaks to the accessibility bus even with no screen reader running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program
# Debian's own Python, where python3-pyatspi lives.
/usr/bin/python3 "$TREE" main 97 -10
/usr/bin/python3 "$TREE" window "Beat Flasher"
/usr/bin/python3 "$TREE" announcements "$window" 150
# Each dialog its key opens, closed again with Esc.
for dialog in "o:Options" "p:Practice" "m:Meter Constructor" "e:Export" "d:Diary" "s:Songs"; do
  xdotool key --window "$window" "${dialog%%:*}"
  /usr/bin/python3 "$TREE" window "${dialog#*:}"
  xdotool key Escape
  sleep 0.3
done
# The presets window has no key: the PRESET button.
xdotool mousemove --window "$window" 31 109 click 1
/usr/bin/python3 "$TREE" window "User Presets" "Save As..."
/usr/bin/python3 "$TREE" window "New Preset" Cancel
/usr/bin/python3 "$TREE" window "User Presets" Close
sleep 0.3
/usr/bin/python3 "$TREE" window "Corvane Metronome" Menu  # pressed as a screen reader does; then its last item
sleep 0.5
xdotool key Up Return
/usr/bin/python3 "$TREE" window "About Corvane Metronome" Close
sleep 0.3
close_program
# Once more with the tip of the day, which only a start shows.
printf '"ShowTipsOnStartup"=dword:00000001\r\n' >> "$settings"
start_program
/usr/bin/python3 "$TREE" window "Corvane Metronome - Tip Of The Day" Close
kill "$app"
wait "$app" || true
SESSION
export TREE="$(dirname "$(readlink -f "$0")")/accessible_tree.py" SDL_AUDIODRIVER=dummy
COMMON="$e2e_dir/e2e_common.sh" program="$program" \
  dbus-run-session -- xvfb-run -a -s "-screen 0 400x300x24" bash "$work/session.sh" 2>"$work/bus.txt" ||
  { cat "$work/stderr.txt" 2>/dev/null; exit 1; }
echo "ok"
