#!/usr/bin/env bash
# The practice tools in the real program under Xvfb: the dialog opened with
# P beside the main window, its indicator, and a speed trainer that climbs
# while it plays, its last tempo shown and kept. Keeps screenshots.
# Usage: practice_e2e.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/e2e_common.sh"
# A trainer from 160 to 200 BPM, +20 every bar of two beats, after a count-in
# bar; the gap plays 2 bars and mutes 1.
write_settings '"Meter"="Xx"' '"TrainerOn"=dword:00000001' \
  '"TrainerStart"=hex:00,00,00,00,00,00,64,40' '"TrainerTarget"=hex:00,00,00,00,00,00,69,40' \
  '"TrainerStep"=hex:00,00,00,00,00,00,34,40' '"TrainerEvery"=dword:00000001' \
  '"GapOn"=dword:00000001' '"GapPlay"=dword:00000002' '"GapMute"=dword:00000001' '"CountInBars"=dword:00000001'

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
source "$COMMON"
start_program
xdotool windowmove "$window" 20 20
xdotool key --window "$window" p
practice=$(wait_for_window '^Practice' "the practice dialog did not open")
xdotool windowmove "$practice" 380 20
sleep 0.5
import -window root "$SHOTS/practice.png"
# Esc cancels; typed through the server, as the dialog's window goes away before the release.
xdotool windowfocus "$practice"
xdotool key Escape
sleep 0.3
xdotool key --window "$window" space
sleep 4   # the count-in bar and three bars reach the target
import -window root "$SHOTS/practice-playing.png"
xdotool key --window "$window" space
sleep 0.3
close_program
SESSION
export SHOTS="$shots" SDL_AUDIODRIVER=dummy
run_session 800x400 || exit 1
bpm=$(saved_setting BPM)
[ "$bpm" = 200 ] || { echo "the trainer's last tempo did not reach the window: BPM $bpm"; exit 1; }
[ "$(saved_setting TrainerOn)" = 1 ] || { echo "the practice settings were not kept"; exit 1; }
echo "ok"
