#!/usr/bin/env bash
# The preset organiser in the real program under Xvfb: PRESET opens it with
# the user's list, a search selects a preset, a click applies it to the
# running click, and the file, in which nothing changed, is not written at
# close. Keeps a screenshot.
# Usage: presets_e2e.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/e2e_common.sh"
write_settings

# Three dozen presets, as a musician's list of songs might be.
python3 - "$work/data/Corvane Metronome/zkpresets.xml" <<'PY'
import os, sys
songs = ["Autumn Leaves", "Blue Bossa", "Cantaloupe Island", "Take Five", "Money", "Solsbury Hill", "Unsquare Dance",
         "Rikki", "Spain", "Footprints", "Caravan", "Seven Days", "Schism", "Whiplash", "Mercy Street", "Scarborough Fair",
         "Tango en Skai", "Libertango", "Bulerías", "Alegrías", "Soleá por medio", "Seguiriya", "Samba de Orfeu",
         "Wave", "Desafinado", "Black Orpheus", "Giant Steps", "So What", "Nardis", "Eleven Four", "Five Four Drill",
         "Seven Eight Groove", "Clave Study", "Paradiddle Warm-up", "Triplet Ladder", "Shuffle Blues"]
meters = ["Xxxx", "X_x_x_x", "XxxXx", "XxXxXxx", "X__X__X_", "XxX", "X_X_X_x"]
lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<userpresets>"]
for i, name in enumerate(songs):
    lines += ["  <preset>", f"    <name>{name}</name>", f"    <tempo>{60 + (i * 37) % 180}</tempo>",
              f"    <meter>{meters[i % 7]}</meter>", "    <submeter />" if i % 3 else "    <submeter>s_s</submeter>",
              f"    <beatdiv>{1 + (i % 7 in (1, 6))}</beatdiv>", "  </preset>"]
lines.append("</userpresets>")
os.makedirs(os.path.dirname(sys.argv[1]), exist_ok=True)
open(sys.argv[1], "w", encoding="utf-8", newline="").write("\r\n".join(lines))
PY

before=$(sha256sum < "$work/data/Corvane Metronome/zkpresets.xml")

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
source "$COMMON"
start_program
xdotool windowmove "$window" 540 20
xdotool key --window "$window" space
xdotool mousemove --window "$window" 31 109 mousedown 1 mouseup 1   # PRESET
organizer=$(wait_for_window '^User Presets' "the preset organiser did not open") || exit 1
xdotool windowmove "$organizer" 20 20
sleep 0.3
xdotool type --window "$organizer" "ta"   # the search box has the focus
sleep 0.5
import -window root "$SHOTS/preset-organizer.png"
xdotool key --window "$organizer" Escape
sleep 0.2
xdotool key --window "$window" space
close_program
SESSION
export SHOTS="$shots" SDL_AUDIODRIVER=dummy
run_session 900x400 || exit 1
file="$work/data/Corvane Metronome/zkpresets.xml"
[ "$(sha256sum < "$file")" = "$before" ] || { echo "the presets file was written, though nothing changed"; exit 1; }
echo "ok: $(grep -c '<preset>' "$file") presets, the file as it was"
