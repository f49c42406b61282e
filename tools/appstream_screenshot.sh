#!/usr/bin/env bash
# The screenshot of the main window that software centres show for Sonatine
# (desktop/screenshots/main-window.png, named by the AppStream metainfo), made
# as a person would see the program: under Xvfb at display scale 2, started in
# a music folder of a few wave and MIDI files that is its drive C:, with Queue
# All pressed and the first entry of the queue picked.
#
#   tools/appstream_screenshot.sh [--check] [PROGRAM]
#
# Writes the picture into the tree; with --check, writes nothing and fails when
# the program now shows anything else than the picture there, so that the tree
# keeps a screenshot of the program as it is. PROGRAM defaults to build/sonatine.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
shot=$(dirname "$here")/desktop/screenshots/main-window.png
check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
program=$(realpath "${1:-$here/../build/sonatine}")
source "$here/desktop_session.sh"
work=$(mktemp -d /tmp/sonatine-screenshot.XXXXXX)
finish() {
  session_stop
  rm -rf "$work"
}
trap finish EXIT

mkdir -p "$work/music/Baroque" "$work/music/Romantic" "$work/state" "$work/runtime"
chmod 700 "$work/runtime"
for tone in gavotte:392 nocturne:330 sonatina:440; do
  /usr/bin/python3 "$here/../tests/support/tone_wave.py" "$work/music/${tone%:*}.wav" "${tone#*:}"
done
# One note each, 480 ticks a beat.
/usr/bin/python3 - "$work/music" <<'EOF'
import struct, sys
for name, note in (("minuet.mid", 67), ("prelude.mid", 60), ("rondo.mid", 64)):
    track = bytes([0x00, 0x90, note, 100, 0x87, 0x40, 0x80, note, 0, 0x00, 0xFF, 0x2F, 0x00])
    with open(f"{sys.argv[1]}/{name}", "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) + b"MTrk" + struct.pack(">I", len(track)) + track)
EOF

# In logical pixels of the main window at scale 1.
scale=2
queue_all=(429 308)
first_queued=(60 143)
type_both=(566 239)

start_xvfb 1600x1000 || exit 1
start_program "$work/music" "$work/program.log" env SONATINE_SCALE=$scale SDL_AUDIODRIVER=dummy \
  SONATINE_DRIVES="C=$work/music:fixed:MUSIC" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
  "$program"
main=$(wait_window Sonatine) || {
  echo "no main window"
  exit 1
}
read -r x y < <(window_origin "$main")
click() { click_at $((x + $1 * scale)) $((y + $2 * scale)); }
settle 1
click "${type_both[@]}"
settle
click "${queue_all[@]}"
settle
click "${first_queued[@]}"
settle
# The window as the display shows it, with the pointer moved off it.
xdotool mousemove 1599 999
settle
import -display "$DISPLAY" -window "$main" "png:$work/shot.png" || exit 1

if [ $check = 0 ]; then
  mkdir -p "$(dirname "$shot")"
  # Written without the time of writing, so that a picture made again unchanged
  # is the same file.
  convert "$work/shot.png" -strip "png:$shot"
  echo "wrote $shot ($(identify -format '%wx%h' "$shot"))"
  exit 0
fi
if differing=$(compare -metric AE "$shot" "$work/shot.png" null: 2>&1); then
  echo "the program shows the screenshot in the tree, $shot"
else
  cp "$work/shot.png" "/tmp/main-window-now.png"
  echo "the program now shows something else than $shot ($differing pixels differ; it shows" \
    "/tmp/main-window-now.png): look at both, and run tools/appstream_screenshot.sh to take it again"
  exit 1
fi
