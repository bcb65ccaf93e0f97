#!/usr/bin/env bash
# The Debian package as a user gets it: its desktop entry and metadata
# validate, lintian finds no error, and both programs run from the files it
# unpacks into a temporary root and find their data there (sounds, icon).
# Usage: package_e2e.sh PACKAGE_DIR VERSION SCREENSHOT_DIR
# A missing package skips the test (exit 77), unless CORVANE_REQUIRE_PACKAGE=1.
set -euo pipefail
deb="$1/corvane-metronome_$2_$(dpkg --print-architecture).deb"
shots=$3
if [ ! -f "$deb" ]; then
  echo "no package at $deb: build it with scripts/package"
  [ "${CORVANE_REQUIRE_PACKAGE:-0}" = 1 ] && exit 1
  exit 77
fi
mkdir -p "$shots"
program=/nonexistent  # set below, once unpacked
source "$(dirname "$0")/e2e_common.sh"
root="$work/root"
dpkg-deb -x "$deb" "$root"

desktop_file="$root/usr/share/applications/com.corvane.Metronome.desktop"
desktop-file-validate "$desktop_file"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.corvane.Metronome.metainfo.xml"

# Lintian: no errors. Warnings are shown for the record.
lintian_out=$(lintian --allow-root "$deb" 2>&1 || true)
echo "$lintian_out"
if echo "$lintian_out" | grep -q '^E: '; then echo "lintian reports errors"; exit 1; fi

for size in 48 128 256; do
  identify "$root/usr/share/icons/hicolor/${size}x${size}/apps/com.corvane.Metronome.png" | grep -q " ${size}x${size} "
done
man -l "$root/usr/share/man/man1/corvane-cli.1.gz" 2>/dev/null | grep -q "corvane-cli render"

# The command-line tool renders the shipped sounds from the unpacked root.
"$root/usr/bin/corvane-cli" --version
"$root/usr/bin/corvane-cli" render -o "$work/cli.wav" --seconds 1
python3 - "$work/cli.wav" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()[44:]
peak = max(abs(v) for v in struct.unpack('<%dh' % (len(data) // 2), data))
assert len(data) == 2 * 44100 and peak > 3000, (len(data), peak)
PY

# The program under Xvfb: its window carries the icon from its data folder
# and the class its menu entry names, and it plays the shipped sounds.
program="$root/usr/bin/corvane-metronome"
write_settings
cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
source "$COMMON"
start_program
xprop -id "$window" WM_CLASS _NET_WM_ICON > "$work/xprop.txt"
xdotool key --window "$window" space
sleep 1.2
import -window root "$SHOTS/installed-program.png"
xdotool key --window "$window" space
sleep 0.3
close_program
SESSION
export SHOTS="$shots"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/out.raw"
run_session 800x700 || exit 1

head -c 300 "$work/xprop.txt"; echo
wm_class=$(grep -oP '^StartupWMClass=\K.*' "$desktop_file")
grep -q "^WM_CLASS(STRING) = .*\"$wm_class\"$" "$work/xprop.txt" || { echo "WM_CLASS does not match StartupWMClass=$wm_class"; exit 1; }
grep -q '^_NET_WM_ICON(CARDINAL) = ' "$work/xprop.txt" || { echo "the window has no icon"; exit 1; }
python3 - "$work/out.raw" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
peak = max(abs(v) for v in struct.unpack('<%dh' % (len(data) // 2), data)) if data else 0
assert peak > 3000, "no clicks: the shipped sounds were not found (peak %d)" % peak
PY
echo "package checks passed"
