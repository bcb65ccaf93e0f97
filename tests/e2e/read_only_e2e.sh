#!/usr/bin/env bash
# Folders that cannot be written (here under /proc, which refuses even root):
# the program starts, tells once that its settings cannot be saved, plays,
# and still answers commands without saying it again.
# Usage: read_only_e2e.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/e2e_common.sh"

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
source "$COMMON"
export XDG_CONFIG_HOME=/proc/corvane-config XDG_DATA_HOME=/proc/corvane-data
start_program
# Titled as the program is: the message box makes a second such window.
boxes() { xdotool search --onlyvisible --name '^Corvane Metronome$' 2>/dev/null | grep -vx "$window" | wc -l; }
[ "$(boxes)" = 1 ] || { echo "no message about the settings"; exit 1; }
import -window root "$SHOTS/read-only-settings.png"
xdotool key --window "$(xdotool search --onlyvisible --name '^Corvane Metronome$' | grep -vx "$window" | head -1)" Return
sleep 0.3
xdotool key --window "$window" 3 Prior space
sleep 1.5
xdotool key --window "$window" space
sleep 0.3
[ "$(boxes)" = 0 ] || { echo "the message came again"; exit 1; }
close_program
SESSION
export SHOTS="$shots"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/out.raw"
run_session 800x600 || exit 1
python3 - "$work/out.raw" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
peak = max(abs(v) for v in struct.unpack('<%dh' % (len(data) // 2), data)) if data else 0
assert peak > 3000, "it did not play (peak %d)" % peak
PY
echo "ok"
