#!/usr/bin/env bash
# One whole session by keyboard alone, in the real windows under Xvfb with no
# window manager: Tab to Queue All and Space; Alt, the Control menu's letter and
# Play's letter; the playlist saved through Alt+F and the item's letter, a name
# typed and Enter; the Recorder opened from the Control menu, a recording
# started with Space, stopped and saved through the Recorder's own menus; then
# both windows left through File Exit. After every step the X input focus must
# be on one of the program's windows, and at the end the playlist must name the
# queued files and the recording must hold what the sound input gave, sample for
# sample.
#
#   [WINDOW_MANAGER=openbox] tests/shell/keyboard_session.sh [SONATINE [OUTPUT_DIR]]
#
# SONATINE defaults to build/sonatine; OUTPUT_DIR (screenshots, the program's
# log, the files written) to a new temporary directory.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$(dirname "$here")")
program=$(realpath -m "${1:-$root/build/sonatine}")
out=$(realpath -m "${2:-$(mktemp -d /tmp/sonatine-keyboard.XXXXXX)}")
mkdir -p "$out/c"
source "$root/tools/desktop_session.sh"
trap session_stop EXIT

fail() {
  echo "FAIL: $*"
  shoot "$out/failed.png" 2>/dev/null
  exit 1
}

# The focus must be on a window of the program; xdpyinfo says "None" when the
# keyboard reaches no window at all.
focus_kept() {
  local focus
  focus=$(xdpyinfo | sed -n 's/^focus: *//p')
  case "$focus" in
    None* | PointerRoot*) fail "after $1 the X input focus is $focus" ;;
  esac
  xdotool search --pid "$program_pid" 2>/dev/null | grep -qx "$(xdotool getwindowfocus)" ||
    fail "after $1 the X input focus is on a window that is not the program's ($focus)"
}

# keys STEP KEY...: presses the keys one after the other, then checks the focus.
keys() {
  local step=$1
  shift
  xdotool key --delay 80 "$@"
  settle 0.3
  focus_kept "$step"
}

# Two one-second tones to queue, and a longer one as the sound input.
/usr/bin/python3 "$root/tests/support/tone_wave.py" "$out/c/a.wav" 440 &&
  /usr/bin/python3 "$root/tests/support/tone_wave.py" "$out/c/b.wav" 660 || fail "could not make the tones"
tone() { /usr/bin/python3 "$root/tests/support/disk_audio_tone.py" "$@"; }
tone write "$out/in.raw"

start_xvfb 1024x768 || fail "no X server"
# WINDOW_MANAGER=openbox (or another) runs the same session under that window
# manager, once it has announced itself on the root window.
if [ -n "${WINDOW_MANAGER:-}" ]; then
  "$WINDOW_MANAGER" >/dev/null 2>&1 &
  session_pids+=($!)
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
fi
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILEIN="$out/in.raw" SDL_DISKAUDIOFILE="$out/out.raw"
export SONATINE_DRIVES="C=$out/c:fixed:KEYS" SONATINE_SCALE=1
start_program "$out/c" "$out/program.log" "$program"

wait_window "Sonatine" >/dev/null || fail "no main window"
settle 1
focus_kept "start-up"
shoot "$out/start.png"

# From Play, the tenth tab stop is Queue All.
keys "Tab to Queue All and Space" Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
keys "Alt, C and P" alt c p
wait_window "Sonatine - A.WAV" 10 >/dev/null || fail "Play from the Control menu plays nothing"
wait_window "Sonatine" 10 >/dev/null || fail "the queue does not end"
focus_kept "playing the queue"

keys "Alt+F and S" alt+f s
wait_window "Save Playlist File" >/dev/null || fail "no Save Playlist File dialog"
settle
focus_kept "the save dialog opening"
xdotool type --delay 50 "keys"
keys "typing the playlist's name and Enter" Return
window_gone "Save Playlist File" || fail "the save dialog stays open"
focus_kept "the save dialog closing"

keys "Alt+C and R" alt+c r
wait_window "Sonatine Recorder - \(untitled\)" >/dev/null || fail "no Recorder"
settle
focus_kept "the Recorder opening"
keys "Space on Start" space
sleep 1.5
keys "Alt+R and P" alt+r p
shoot "$out/recorded.png"
keys "Alt+F and A" alt+f a
wait_window "Save As" >/dev/null || fail "no Save As dialog"
settle
focus_kept "the Save As dialog opening"
xdotool type --delay 50 "take.wav"
keys "typing the recording's name and Enter" Return
wait_window "Sonatine Recorder - take.wav" >/dev/null || fail "the Recorder's caption does not name the file"
focus_kept "the Save As dialog closing"
keys "the Recorder's Alt+F and X" alt+f x
window_gone "Sonatine Recorder - take.wav" || fail "the Recorder stays open"
focus_kept "the Recorder closing"

xdotool key --delay 80 alt+f x
for _ in $(seq 50); do program_running || break; sleep 0.1; done
program_running && fail "the program does not end after File Exit"

cmp -s "$out/c/keys.pla" <(printf 'c:\\a.wav\0\r\nc:\\b.wav\0\r\n') ||
  fail "the playlist does not name the two files queued: $(od -c "$out/c/keys.pla" | head -3)"
tone check "$out/in.raw" "$out/c/take.wav" 22050 || fail "the recording does not hold the input"
echo "ok: the whole session by keyboard; screenshots in $out"
