#!/usr/bin/env bash
# Screenshots of Sonatine at display scales 1, 2 and 3 under Xvfb: the main window,
# the Control menu open, the Drives combo box dropped down and the message box of
# Play with an empty queue, each reached by clicking the control at its scaled
# screen position. Checks that every window at scale 2 and 3 is the scale-1 picture
# with each pixel turned into an exact square (no smoothing, nothing drawn at
# another size), that a click on the Continuous Play check box toggles it, and
# that the scale is chosen from the screen's DPI when SONATINE_SCALE is not set.
#
#   tools/scale_shots.sh [PROGRAM [OUTPUT_DIR]]
#
# PROGRAM defaults to build/sonatine, OUTPUT_DIR to a new temporary directory; the
# composed pictures are OUTPUT_DIR/<stage>-<scale>.png.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../build/sonatine}")
out=${2:-$(mktemp -d /tmp/sonatine-shots.XXXXXX)}
mkdir -p "$out"
source "$here/desktop_session.sh"
trap session_stop EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok:   $*"; }

# Where the script clicks, in logical pixels of the main window: the template's
# dialog units at the 7 by 13 base units, below the 19-pixel menu band.
menu_control=(76 9)     # "Control" on the menu bar
drive_arrow=(586 215)   # the Drives combo box's arrow
continuous=(411 272)    # the Continuous Play check box's text
check_square=(352 263)  # the top-left corner of a 16-pixel square around its box
play_button=(46 305)    # Play

# An empty folder to start in: the browser shows it, and the queue is empty.
home=$(mktemp -d /tmp/sonatine-home.XXXXXX)
mkdir -m 700 "$home/runtime"
start() {
  # A private runtime directory: another copy running elsewhere is not this one's
  # previous instance.
  start_program "$home" "$out/program-$1.log" env XDG_RUNTIME_DIR="$home/runtime" SONATINE_SCALE="$1" \
    SDL_AUDIODRIVER=dummy "$program"
}

visible_windows() {
  xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null
}

# shoot_stage STAGE SCALE: the composed picture, and one per window for comparing.
shoot_stage() {
  local id k=0
  shoot "$out/$1-$2.png"
  for id in $(visible_windows); do
    import -display "$DISPLAY" -window "$id" "png:$out/.$1-$2-$k.png"
    k=$((k + 1))
  done
}

# at SCALE X Y: the screen position of a logical point of the main window.
at() {
  echo $((origin_x + $2 * $1)) $((origin_y + $3 * $1))
}

# pops_up SCALE X Y: clicks there and succeeds when a new window has appeared.
pops_up() {
  local before after
  before=$(visible_windows | wc -l)
  # shellcheck disable=SC2046
  click_at $(at "$1" "$2" "$3")
  settle
  after=$(visible_windows | wc -l)
  [ "$after" -gt "$before" ]
}

run_scale() {
  local s=$1 main
  start "$s"
  main=$(wait_window Sonatine) || { fail "scale $s: no main window"; stop_program; return; }
  read -r origin_x origin_y < <(window_origin "$main")
  [ "$s" = 1 ] && base_width=$(xwininfo -id "$main" | awk '/Width:/ {print $2}')
  settle 1
  shoot_stage main "$s"

  if pops_up "$s" "${menu_control[@]}"; then pass "scale $s: a click on Control opens its menu"
  else fail "scale $s: the Control menu did not open"; fi
  shoot_stage menu "$s"
  xdotool key Escape Escape
  settle

  if pops_up "$s" "${drive_arrow[@]}"; then pass "scale $s: a click on the arrow drops the drive list"
  else fail "scale $s: the drive list did not drop down"; fi
  shoot_stage drives "$s"
  xdotool key Escape
  settle

  local box=$((16 * s))x$((16 * s))+$((origin_x + check_square[0] * s))+$((origin_y + check_square[1] * s))
  import -display "$DISPLAY" -window root -crop "$box" +repage "png:$out/.check-before.png"
  # shellcheck disable=SC2046
  click_at $(at "$s" "${continuous[@]}")
  settle
  import -display "$DISPLAY" -window root -crop "$box" +repage "png:$out/.check-after.png"
  if compare -metric AE "$out/.check-before.png" "$out/.check-after.png" null: 2>/dev/null; then
    fail "scale $s: the Continuous Play box did not change when clicked"
  else
    pass "scale $s: a click on Continuous Play checks it"
  fi
  # shellcheck disable=SC2046
  click_at $(at "$s" "${continuous[@]}")
  settle

  # shellcheck disable=SC2046
  click_at $(at "$s" "${play_button[@]}")
  if wait_window "Play Error" 10 >/dev/null; then pass "scale $s: Play with an empty queue shows Play Error"
  else fail "scale $s: no Play Error box"; fi
  settle
  shoot_stage message "$s"
  xdotool key Return
  window_gone "Play Error" || fail "scale $s: the Play Error box did not close"
  stop_program
}

# same_as_scale_one STAGE SCALE: every window's picture at SCALE is made of
# SCALE-by-SCALE squares and shrinks to the scale-1 picture exactly.
same_as_scale_one() {
  local s=$2 one many size w h shrunk
  for one in "$out/.$1-1-"*.png; do
    many=${one/-1-/-$s-}
    [ -e "$many" ] || { fail "$1 at scale $s: a window is missing"; continue; }
    size=$(identify -format '%w %h' "$one")
    read -r w h <<<"$size"
    if [ "$(identify -format '%w %h' "$many")" != "$((w * s)) $((h * s))" ]; then
      fail "$1 at scale $s: $(identify -format '%wx%h' "$many") is not ${s} times ${w}x${h}"
      continue
    fi
    shrunk="$out/.shrunk.png"
    convert "$many" -sample "${w}x${h}!" "png:$shrunk"
    if ! compare -metric AE "$one" "$shrunk" null: 2>/dev/null; then
      fail "$1 at scale $s: $(basename "$many") differs from the scale-1 picture"
    elif ! convert "$shrunk" -sample "$((w * s))x$((h * s))!" png:- | compare -metric AE "$many" - null: 2>/dev/null; then
      fail "$1 at scale $s: $(basename "$many") has pixels that are not whole squares"
    else
      pass "$1 at scale $s: $(basename "$many" .png | sed 's/^\.//') is the scale-1 picture enlarged exactly"
    fi
  done
}

# scale_from_dpi DPI EXPECTED: with no SONATINE_SCALE, the main window's width
# says which scale the program chose on a screen of DPI.
scale_from_dpi() {
  local dpi=$1 expected=$2 main width base=$base_width
  start_xvfb 2400x1800 "$dpi" || { fail "no X server at $dpi dpi"; return; }
  # Xvfb's RandR outputs have no physical size, so SDL finds no DPI through
  # them; without RandR it reads the server's own, which -dpi sets.
  start_program "$home" "$out/program-dpi-$dpi.log" env -u SONATINE_SCALE XDG_RUNTIME_DIR="$home/runtime" \
    SDL_VIDEO_X11_XRANDR=0 SDL_AUDIODRIVER=dummy "$program"
  if main=$(wait_window Sonatine) && [ -n "$main" ]; then
    width=$(xwininfo -id "$main" | awk '/Width:/ {print $2}')
    if [ "$width" = $((base * expected)) ]; then pass "$dpi dpi: scale $expected chosen"
    else fail "$dpi dpi: main window $width pixels wide, expected $((base * expected))"; fi
  else
    fail "$dpi dpi: no main window"
  fi
  session_stop
}

start_xvfb 2400x1800 || exit 1
for s in 1 2 3; do run_scale "$s"; done
session_stop
for stage in main menu drives message; do
  for s in 2 3; do same_as_scale_one "$stage" "$s"; done
done
scale_from_dpi 96 1
scale_from_dpi 192 2
scale_from_dpi 288 3
rm -f "$out"/.*.png
rm -rf "$home"

echo "pictures in $out"
if [ "$failures" -gt 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
