#!/usr/bin/env bash
# The Recorder in the real window under Xvfb, with SDL's disk driver as the sound
# input: opens it from the main window, records about two seconds of a known tone,
# plays the recording back, saves it through the Save As dialog as c:\take.wav and
# checks that the file holds the tone, sample for sample. Screenshots of the
# Recorder go into the output directory.
#
#   tests/recorder/real_window_check.sh [SONATINE [OUTPUT_DIR]]
#
# SONATINE defaults to build/sonatine; OUTPUT_DIR to a new temporary directory.
# The clicks are at the controls' places at scale 1 (SONATINE_SCALE=1).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$(dirname "$here")")
program=$(realpath -m "${1:-$root/build/sonatine}")
out=$(realpath -m "${2:-$(mktemp -d /tmp/sonatine-recorder.XXXXXX)}")
mkdir -p "$out/c"
source "$root/tools/desktop_session.sh"
trap session_stop EXIT

fail() { echo "FAIL: $*"; exit 1; }

tone() { /usr/bin/python3 "$root/tests/support/disk_audio_tone.py" "$@"; }
tone write "$out/in.raw"

start_xvfb 1024x768 || fail "no X server"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILEIN="$out/in.raw" SDL_DISKAUDIOFILE="$out/out.raw"
export SONATINE_DRIVES="C=$out/c:fixed:RECCHECK" SONATINE_SCALE=1
start_program "$out/c" "$out/program.log" "$program"

main=$(wait_window "Sonatine") || fail "no main window"
settle 1
read -r mx my < <(window_origin "$main")
click_at $((mx + 497)) $((my + 306))  # Record
recorder=$(wait_window "Sonatine Recorder - \(untitled\)") || fail "no Recorder"
settle
read -r rx ry < <(window_origin "$recorder")
press() { click_at $((rx + $1)) $((ry + 127)); }  # the buttons' row
start=49 stop=119 test=251 exit=318

press $start
sleep 2
press $stop
settle
shoot "$out/recorded.png"
press $test
sleep 1
shoot "$out/testing.png"
sleep 2

click_at $((rx + 20)) $((ry + 9))  # File
settle
click_at $((rx + 53)) $((ry + 64))  # Save As...
wait_window "Save As" >/dev/null || fail "no Save As dialog"
settle
xdotool type --delay 50 "take.wav"
xdotool key Return
wait_window "Sonatine Recorder - take.wav" >/dev/null || fail "the caption does not name the file"
settle
shoot "$out/saved.png"
press $exit
window_gone "Sonatine Recorder - take.wav" || fail "the Recorder stays open"

tone check "$out/in.raw" "$out/c/take.wav" || fail "the file does not hold the input"
echo "ok: recorded, tested and saved; screenshots in $out"
