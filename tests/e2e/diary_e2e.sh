#!/usr/bin/env bash
# The diary in the real program under Xvfb: a week of practice notes with
# bold and italic, written into ZKUserLog.rtf by the title bar's close and
# read back at the next start. Keeps a screenshot.
# Usage: diary_e2e.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/e2e_common.sh"
write_settings

# A week already in the diary, as a word processor might have left it.
python3 - "$work/data/Corvane Metronome/ZKUserLog.rtf" <<'PY'
import os, sys
days = [("Mon 7 Dec", "Scales, ", "C and G major", " at 96 BPM; ", "steady"),
        ("Tue 8 Dec", "Paradiddles ", "2+2+3/2", " at 80 BPM, ", "left hand lagging"),
        ("Wed 9 Dec", "Rest day. ", "Listened", " to the recordings from Monday.", ""),
        ("Thu 10 Dec", "Etude no. 4 ", "bars 1-16", " at 72 BPM, then 84 BPM; ", "clean at 84"),
        ("Fri 11 Dec", "Clave study ", "son 3-2", " with gaps; ", "kept time through 4 silent bars")]
out = ["{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\uc1\\pard "]
for day, a, b, c, d in days:
    out.append("\\b %s\\b0\\par %s\\b %s\\b0 %s\\i %s\\i0\\par\\par " % (day, a, b, c, d))
out.append("}")
os.makedirs(os.path.dirname(sys.argv[1]), exist_ok=True)
open(sys.argv[1], "w").write("".join(out))
PY

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
source "$COMMON"
start_program
xdotool windowmove "$window" 500 20
xdotool key --window "$window" d
diary=$(wait_for_window '^Diary' "the diary did not open")
xdotool windowmove "$diary" 20 20
sleep 0.3
# Saturday: the date button, then a line in bold and one in italic.
xdotool mousemove --window "$diary" 85 22 click 1
sleep 0.2
xdotool key --window "$diary" Return ctrl+b
xdotool type --window "$diary" "Speed trainer"
xdotool key --window "$diary" ctrl+b
xdotool type --window "$diary" " 80 to 120 BPM, "
xdotool key --window "$diary" ctrl+i
xdotool type --window "$diary" "best day this week"
sleep 0.5
import -window root "$SHOTS/diary.png"
xdotool key --window "$diary" Escape   # Esc saves as OK does
sleep 0.3
close_program
SESSION
export SHOTS="$shots" SDL_AUDIODRIVER=dummy
run_session 900x480 || exit 1
file="$work/data/Corvane Metronome/ZKUserLog.rtf"
grep -q '\\b Speed trainer\\b0' "$file" || { echo "the bold words were not saved"; cat "$file"; exit 1; }
grep -q '\\i best day this week' "$file" || { echo "the italic words were not saved"; cat "$file"; exit 1; }
grep -q 'kept time through 4 silent bars' "$file" || { echo "the week before was lost"; exit 1; }
echo "ok"
