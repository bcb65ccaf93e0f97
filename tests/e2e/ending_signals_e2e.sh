#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the real program as its close button does:
# while it plays, after a meter, a tempo and an unsaved diary line were
# entered, each signal leaves all three saved and the program ends at once
# with status 0.
# Usage: ending_signals_e2e.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/e2e_common.sh"

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
source "$COMMON"
start_program
xdotool key --window "$window" 3 Prior space
xdotool key --window "$window" d
diary=$(wait_for_window '^Diary' "the diary did not open")
sleep 0.3
xdotool mousemove --window "$diary" 150 150 click 1
sleep 0.2
xdotool type --window "$diary" "Ended by $SIGNAL"
sleep 0.5
kill -s "$SIGNAL" "$app"
status=0
for _ in $(seq 1 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "SIG$SIGNAL did not end the program"; kill -9 "$app"; exit 1; fi
wait "$app" || status=$?
[ "$status" = 0 ] || { echo "SIG$SIGNAL: exit status $status"; exit 1; }
SESSION
export SDL_AUDIODRIVER=dummy

for signal in TERM INT HUP; do
  rm -rf "$work/data" "$work/config"
  source "$(dirname "$0")/e2e_common.sh"  # folders anew
  write_settings
  SIGNAL=$signal run_session 800x600 || exit 1
  meter=$(saved_setting Meter)
  bpm=$(saved_setting BPM)
  [ "$meter" = "Xxx" ] && [ "$bpm" != "120" ] || { echo "SIG$signal: settings not saved (Meter $meter, BPM $bpm)"; exit 1; }
  grep -q "Ended by $signal" "$work/data/Corvane Metronome/ZKUserLog.rtf" || { echo "SIG$signal: the diary was not saved"; ls -la "$work/data/Corvane Metronome"; cat "$work/data/Corvane Metronome/ZKUserLog.rtf"; exit 1; }
  echo "SIG$signal: saved (Meter $meter, BPM $bpm) and the diary line kept"
done
