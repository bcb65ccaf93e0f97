#!/usr/bin/env bash
# The window in a Link session, inside a private network namespace of the
# test's (only loopback up): L joins, a peer of the test's own joins too and
# sets the tempo, which the window takes; the window's Right arrow sets the
# session's tempo for the peer; the choice to be in the session is saved.
# Keeps a screenshot of the window in the session.
# Usage: link_window_e2e.sh PROGRAM LINK_PEER SCREENSHOT_DIR
set -euo pipefail
source "$(dirname "$0")/private_network.sh"
program=$1
export PEER=$2 SHOTS=$3
mkdir -p "$SHOTS"
source "$(dirname "$0")/e2e_common.sh"
write_settings

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
source "$COMMON"
# Not one packet before the user joins: loopback is the only way out here
# (the X server's own start has sent some).
sent=$(cat /sys/class/net/lo/statistics/tx_packets)
start_program
sleep 1
now=$(cat /sys/class/net/lo/statistics/tx_packets)
[ "$now" = "$sent" ] || { echo "the window sent $((now - sent)) packets before Link was on"; exit 1; }
xdotool key --window "$window" l
# The peer joins, sets 133 BPM after a second and watches for ours.
"$PEER" 6 --tempo-at 1 133 > "$work/peer.out" &
peer=$!
sleep 2.5
xdotool key --window "$window" Right
sleep 1
import -window root "$SHOTS/main-window-link.png"
wait "$peer"
close_program
SESSION
export SDL_AUDIODRIVER=dummy
run_session 800x700 || exit 1

python3 - "$work/peer.out" <<'PY'
import sys
rows = [l.split() for l in open(sys.argv[1])]
peers = max(int(r[4]) for r in rows)
tempos = [float(r[2]) for r in rows]
if peers != 1:
    sys.exit(f"the peer saw {peers} others, not the window")
if abs(tempos[-1] - 134) > 1e-3:
    sys.exit(f"the window's Right arrow did not reach the session: {sorted(set(tempos))}")
print("the peer saw the window join and its tempo become 134")
PY
[ "$(saved_setting BPM)" = "134" ] || { echo "the window did not take the session's tempo: $(saved_setting BPM)"; exit 1; }
[ "$(saved_setting LinkOn)" = "1" ] || { echo "being in the session was not saved: $(saved_setting LinkOn)"; exit 1; }
echo "ok"
