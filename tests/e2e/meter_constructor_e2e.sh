#!/usr/bin/env bash
# The meter constructor in the real program under Xvfb: M opens it, a typed
# formula changes the meter while the click plays, and the meter is saved at
# close. Keeps a screenshot of the dialog beside the main window.
# Usage: meter_constructor_e2e.sh PROGRAM SCREENSHOT_DIR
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
xdotool windowmove "$window" 20 40
xdotool key --window "$window" space
xdotool key --window "$window" m
dialog=$(wait_for_window '^Meter Constructor' "the meter constructor did not open")
xdotool windowmove "$dialog" 365 20
sleep 0.3
xdotool type --window "$dialog" "2+2+3/2"
sleep 0.3
# A turn of the wheel over the grid scrolls it sideways.
xdotool mousemove --window "$dialog" 250 110 click 5
sleep 1.2
import -window root "$SHOTS/meter-constructor.png"
xdotool key --window "$dialog" Escape
sleep 0.2
xdotool key --window "$window" space
close_program
SESSION
export SHOTS="$shots" SDL_AUDIODRIVER=dummy
run_session 1000x560 || exit 1
meter=$(saved_setting Meter)
divisor=$(saved_setting BeatDivisor)
echo "saved meter $meter, divisor $divisor"
[ "$meter" = "X_X_X_x" ] && [ "$divisor" = "2" ] || { echo "expected X_X_X_x with divisor 2"; exit 1; }
echo "ok"
