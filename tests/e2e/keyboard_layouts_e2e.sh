#!/usr/bin/env bash
# Types on French and German keyboard layouts under Xvfb, as xdotool maps
# key symbols to that layout's keys, and checks what the program saved: the
# digit row sets meters by place, and the keys carrying '+' and '-' double
# and halve the tempo.
# Usage: keyboard_layouts_e2e.sh PROGRAM
# Exits with 77 (skipped) when the X server refuses keymap changes, as some
# Xvfb builds do.
set -euo pipefail
program=$1
source "$(dirname "$0")/e2e_common.sh"
export SDL_AUDIODRIVER=dummy

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
source "$COMMON"
use_layout() {
  setxkbmap "$1"
  # The server's own keymap, read back: did the layout take?
  local one
  one=$(xkbcomp -w 0 -xkb "$DISPLAY" - 2>/dev/null | grep 'key <AE01>' || true)
  case "$1:$one" in
    fr:*ampersand*|de:*exclam*) ;;
    *) echo "SKIP: this X server does not take the $1 keymap"; exit 77 ;;
  esac
}
check() {  # layout, keys..., then the expected meter and tempo
  local layout=$1; shift
  local keys=("${@:1:$#-2}") meter=${*: -2:1} bpm=${*: -1}
  write_settings
  use_layout "$layout"
  start_program
  for k in "${keys[@]}"; do xdotool key --window "$window" "$k"; sleep 0.1; done
  close_program
  local got_meter got_bpm
  got_meter=$(saved_setting Meter)
  got_bpm=$(saved_setting BPM)
  echo "$layout: ${keys[*]} -> meter $got_meter, $got_bpm BPM"
  [ "$got_meter" = "$meter" ] && [ "$got_bpm" = "$bpm" ] || { echo "expected meter $meter at $bpm BPM"; exit 1; }
}
# French: the unshifted digit row types & é " ...; = + is the plus key.
check fr ampersand x 120
check fr ampersand eacute Xx 120
check fr eacute shift+equal Xx 240
check fr shift+equal shift+parenright Xxxx 240
# German: + * and - _ are the sign keys; ß ? is not one.
check de shift+plus Xxxx 240
check de shift+plus shift+minus 3 Xxx 120
check de shift+ssharp 2 Xx 120
SESSION
status=0
run_session 800x700 || status=$?
[ "$status" -eq 77 ] && exit 77
[ "$status" -eq 0 ] || exit 1
echo "ok"
