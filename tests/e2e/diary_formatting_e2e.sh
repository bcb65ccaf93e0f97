#!/usr/bin/env bash
# A diary written in LibreOffice keeps its look when the diary saves it:
# each fixture goes through the diary's editor and back to RTF, and
# LibreOffice, converting the file to HTML before and after, shows every
# character and paragraph the same (html_looks.py compares what shows).
set -euo pipefail
roundtrip=$1
fixtures=$2
here=$(cd "$(dirname "$0")" && pwd)
command -v soffice >/dev/null || { echo "soffice is missing (apt-get install libreoffice-writer-nogui)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work"  # LibreOffice's profile, private to this run

status=0
for fixture in "$fixtures"/libreoffice-*.rtf; do
  name=$(basename "$fixture" .rtf)
  cp "$fixture" "$work/$name-before.rtf"
  "$roundtrip" "$work/$name-before.rtf" "$work/$name-after.rtf"
  soffice --headless --norestore --convert-to html --outdir "$work" "$work/$name-before.rtf" "$work/$name-after.rtf" \
    > "$work/soffice.log" 2>&1 || { cat "$work/soffice.log"; exit 1; }
  python3 "$here/html_looks.py" "$work/$name-before.html" > "$work/$name-before.txt"
  python3 "$here/html_looks.py" "$work/$name-after.html" > "$work/$name-after.txt"
  [ -s "$work/$name-before.txt" ] || { echo "$name: LibreOffice showed nothing"; exit 1; }
  if diff -u "$work/$name-before.txt" "$work/$name-after.txt"; then
    echo "$name: the same look before and after ($(grep -c '|' "$work/$name-before.txt") runs)"
  else
    echo "$name: the look changed"
    status=1
  fi
done
exit $status
