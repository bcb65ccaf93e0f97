#!/usr/bin/env bash
# Without its display font the program says so and ends with status 3, so
# that whoever started it (a script, a session manager) sees it failed.
# Usage: missing_font_e2e.sh PROGRAM DATA_DIR
set -euo pipefail
program=$1
data=$2
source "$(dirname "$0")/e2e_common.sh"
write_settings
mkdir -p "$work/program-data"
cp "$data"/*.mwav "$data"/tips.txt "$work/program-data/"  # everything but zk3.ttf

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
source "$COMMON"
export CORVANE_DATA_DIR="$work/program-data"
"$program" > "$work/stdout.txt" 2> "$work/stderr.txt" &
app=$!
box=$(wait_for_window '^Corvane Metronome$' "no message about the font") || { kill "$app"; exit 1; }
sleep 0.5
xdotool key --window "$box" Return
status=0
wait "$app" || status=$?
echo "exit status $status"
[ "$status" = 3 ]
SESSION
export SDL_AUDIODRIVER=dummy
run_session 800x700 || exit 1
