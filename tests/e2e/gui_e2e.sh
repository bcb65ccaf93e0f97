#!/usr/bin/env bash
# Starts the real program under Xvfb with SDL's disk audio driver, presses
# Space as a user would, and checks that clicks were written, that the
# window showed the beats in order and as many as the time played holds, and
# that the settings were saved at close. Keeps a screenshot for the record.
# Usage: gui_e2e.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/e2e_common.sh"
write_settings

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
source "$COMMON"
start_program
xdotool key --window "$window" space
sleep 2.6
import -window root "$SHOTS/main-window-running.png"
xdotool key --window "$window" space
sleep 0.3
close_program
SESSION
export SHOTS="$shots"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/out.raw" CORVANE_TRACE_BEATS=1
run_session 800x700 || exit 1

# 120 BPM in 4/4: the beats go 1 2 3 4 1 ..., one every half second of play.
beats=$(grep '^beat ' "$work/stderr.txt" | awk '{print $2}' | tr '\n' ' ')
echo "beats shown: $beats"
# The play's length by the window's own clock: when each Space reached it
# (a busy machine may deliver a key late, but the window acts on it then).
keys=$(awk '/^key 32 / {print $3}' "$work/stderr.txt" | tr '\n' ' ')
read -r started stopped _ <<<"$keys"
python3 - "$started" "$stopped" $beats <<'PY'
import sys
started, stopped = int(sys.argv[1]) / 1e9, int(sys.argv[2]) / 1e9
beats = [int(b) for b in sys.argv[3:]]
expected = [n % 4 + 1 for n in range(len(beats))]
if beats != expected:
    sys.exit(f"beats out of order: {beats}")
# Beat k sounds at k / 2 s; the last shown may be one either side of the
# ends (start of sound and display updates take a few ms).
played = stopped - started
most = int(played * 2) + 1
if not most - 1 <= len(beats) <= most + 1:
    sys.exit(f"{len(beats)} beats shown in {played:.2f} s of play; expected about {most}")
print(f"{len(beats)} beats in {played:.2f} s")
PY
# The disk driver writes stereo 16-bit frames: some must be loud clicks.
loud=$(od -An -t d2 -v "$work/out.raw" | tr -s ' ' '\n' | awk '$1 > 3000 || $1 < -3000' | wc -l)
echo "loud samples: $loud"
[ "$loud" -gt 100 ] || { echo "no clicks were written"; exit 1; }
[ "$(saved_setting BPM)" = "120" ] || { echo "settings were not saved at close"; exit 1; }
echo "ok"
