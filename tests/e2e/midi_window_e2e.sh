#!/usr/bin/env bash
# The window on JACK with MIDI: started with the options to follow an
# incoming clock and send the clicks as notes, it has the ports
# corvane:midi_in and corvane:midi_out; a peer of the test's own sends a
# clock at 96 BPM with Start, another records what comes back. The window's
# accented notes fall on the peer's bars, it shows MIDI CLOCK and takes the
# tempo 96. Keeps a screenshot. A private dummy JACK server (started here,
# ended by its process id).
# Usage: midi_window_e2e.sh PROGRAM JACK_MIDI_PEER SCREENSHOT_DIR
set -euo pipefail
program=$1
export PEER=$2 SHOTS=$3
mkdir -p "$SHOTS"
source "$(dirname "$0")/e2e_common.sh"
write_settings '"AudioDev"="jack"' '"MidiFollow"=dword:00000001' '"MidiNotesOut"=dword:00000001' \
  '"JackConnect"=dword:00000000'
export SDL_AUDIODRIVER=dummy
source "$(dirname "$0")/jack_server.sh"
trap 'stop_jack_server; rm -rf "$work"' EXIT
start_jack_server "corvane-midi-window-$$" 48000 512 "$work/jackd.log"

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
source "$COMMON"
start_program
jack_lsp | grep -qx 'corvane:midi_in' || { echo "no port corvane:midi_in: $(jack_lsp | tr '\n' ' ')"; exit 1; }
jack_lsp | grep -qx 'corvane:midi_out' || { echo "no port corvane:midi_out"; exit 1; }
# The clock from the start, Start after a second; 8 s in all. What comes
# back goes to a recorder of its own: a loop through one client would be
# closed a period late.
"$PEER" master 8 96 0.5 1 > "$work/master.rec" &
master=$!
"$PEER" rec 8 > "$work/notes.rec" &
rec=$!
for _ in $(seq 100); do jack_lsp | grep -qx 'rec:record' && jack_lsp | grep -qx 'master:clock_out' && break; sleep 0.05; done
jack_connect master:clock_out corvane:midi_in
jack_connect corvane:midi_out rec:record
sleep 6
import -window root "$SHOTS/main-window-midi-clock.png"
wait "$master" "$rec"
close_program
SESSION
run_session 800x700 || exit 1

python3 - "$work/master.rec" "$work/notes.rec" <<'PY'
import sys
events, start = [], None
for line in open(sys.argv[1]):
    if line.startswith("# start "):
        start = int(line.split()[2])
for line in open(sys.argv[2]):
    if not line.startswith("#"):
        f = line.split()
        events.append((int(f[0]), [int(b, 16) for b in f[1:]]))
bar = 48000 * 60 / 96 * 4
accents = [t for t, b in events if b[0] == 0x99 and b[1] == 76]
if start is None or len(accents) < 2:
    sys.exit(f"the window sent {len(accents)} accented notes back (Start at {start})")
off = [min(abs(t - start - k * bar) for k in range(20)) for t in accents]
if max(off) > 48:
    sys.exit(f"an accented note {max(off)} frames from the master's bar")
print(f"{len(accents)} bars from the window, off the master's by at most {max(off)} frames")
PY
bpm=$(saved_setting BPM)
python3 -c "import sys; sys.exit(abs(float('$bpm') - 96) > 0.05)" || { echo "the window did not take the clock's tempo: $bpm"; exit 1; }
echo "ok"
