#!/usr/bin/env bash
# The Recorder in the real window under Xvfb, with SDL's disk driver as the sound
# input: opens it from the main window, records about two seconds of a known tone,
# plays the recording back, saves it through the Save As dialog as c:\take.wav and
# checks that the file holds the tone, sample for sample. Then it records again,
# kills the program with SIGKILL, starts it anew and opens the Recorder, which
# must bring the take back and say so; saved as c:\back.wav, the take must hold
# the tone too. Screenshots of the Recorder go into the output directory.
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

# fail WHAT: says what went wrong and what the program showed and printed then.
fail() {
  echo "FAIL: $*"
  echo "windows shown:"
  window_names | sed 's/^/  /'
  shoot "$out/failed.png" 2>/dev/null
  tail -n 20 "$out"/program*.log 2>/dev/null
  exit 1
}

tone() { /usr/bin/python3 "$root/tests/support/disk_audio_tone.py" "$@"; }
tone write "$out/in.raw"

start_xvfb 1024x768 || fail "no X server"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILEIN="$out/in.raw" SDL_DISKAUDIOFILE="$out/out.raw"
export SONATINE_DRIVES="C=$out/c:fixed:RECCHECK" SONATINE_SCALE=1 XDG_STATE_HOME="$out/state"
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

# save_as NAME: File, Save As..., NAME and Enter; the caption then names the file.
save_as() {
  click_at $((rx + 20)) $((ry + 9))  # File
  settle
  click_at $((rx + 53)) $((ry + 64))  # Save As...
  wait_window "Save As" >/dev/null || fail "no Save As dialog for $1"
  settle
  xdotool type --delay 50 "$1"
  xdotool key Return
  wait_window "Sonatine Recorder - $1" >/dev/null || fail "the caption does not name $1"
  settle
}
save_as take.wav
shoot "$out/saved.png"
press $exit
window_gone "Sonatine Recorder - take.wav" || fail "the Recorder stays open"

# holds_tone FILE: the wave file holds the input's tone from its start.
holds_tone() { tone check "$out/in.raw" "$1"; }
holds_tone "$out/c/take.wav" || fail "the file does not hold the input"

# A take that the program did not live to save comes back at the next start.
open_recorder() {
  main=$(wait_window "Sonatine") || fail "no main window"
  settle 1
  read -r mx my < <(window_origin "$main")
  click_at $((mx + 497)) $((my + 306))  # Record
}
stop_program
start_program "$out/c" "$out/program-killed.log" "$program"
open_recorder
recorder=$(wait_window "Sonatine Recorder - \(untitled\)") || fail "no Recorder"
settle
read -r rx ry < <(window_origin "$recorder")
press $start
sleep 2
kill -9 "$program_pid"
wait "$program_pid" 2>/dev/null
program_pid=""
start_program "$out/c" "$out/program-recovered.log" "$program"
open_recorder
wait_window "Sonatine Recorder" >/dev/null || fail "no notice of the recovered take"
settle
shoot "$out/recovered.png"
xdotool key Return
recorder=$(wait_window "Sonatine Recorder - \(untitled\)") || fail "no Recorder after the notice"
settle
read -r rx ry < <(window_origin "$recorder")
save_as back.wav
press $exit
window_gone "Sonatine Recorder - back.wav" || fail "the Recorder stays open"
holds_tone "$out/c/back.wav" || fail "the recovered take does not hold the input"
[ -z "$(ls -A "$out/state/sonatine/takes")" ] || fail "the saved take left files behind"
echo "ok: recorded, tested, saved and recovered after a kill; screenshots in $out"
