#!/usr/bin/env bash
# Songs in the real program under Xvfb, driven through the accessibility bus
# as a screen reader would: the songs window (S) plays the first song of the
# songs file, the display names its section and bar as the song moves on,
# and N steps to the next song. Keeps a screenshot of the display.
# Usage: songs_window_e2e.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$1
export SHOTS=$2
mkdir -p "$SHOTS"
source "$(dirname "$0")/e2e_common.sh"
write_settings
mkdir -p "$work/data/Corvane Metronome"
cat > "$work/data/Corvane Metronome/zksongs.xml" <<'SONGS'
<?xml version="1.0" encoding="UTF-8"?>
<songs>
  <song><name>Blue Road</name>
    <section><label>Intro</label><bars>1</bars><tempo>150</tempo><meter>Xxx</meter></section>
    <section><label>Verse 2</label><bars>8</bars><tempo>150</tempo><meter>XxxXx</meter></section>
  </song>
  <song><name>Second</name>
    <section><label>Coda</label><bars>4</bars><tempo>90</tempo><endtempo>80</endtempo><meter>Xx</meter></section>
  </song>
</songs>
SONGS

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
source "$COMMON"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program
xdotool key --window "$window" s
/usr/bin/python3 "$TREE" window "Songs" Play
/usr/bin/python3 "$TREE" shows "Corvane Metronome" "Intro · 1/1"
xdotool key Escape  # the songs window goes; the main window takes the keys again
# A bar of three beats at 150, then the verse's bars of five.
/usr/bin/python3 "$TREE" shows "Corvane Metronome" "Verse 2 · 2/8"
import -window root "$SHOTS/main-window-song.png"
xdotool key --window "$window" n
/usr/bin/python3 "$TREE" shows "Corvane Metronome" "Coda · 1/4"
xdotool key --window "$window" space
close_program
SESSION
export TREE="$e2e_dir/accessible_tree.py" SDL_AUDIODRIVER=dummy
chmod +x "$work/session.sh"
COMMON="$e2e_dir/e2e_common.sh" program="$program" \
  dbus-run-session -- xvfb-run -a -s "-screen 0 1000x700x24" bash "$work/session.sh" 2>"$work/bus.txt" ||
  { cat "$work/stderr.txt" 2>/dev/null; exit 1; }
echo "ok"
