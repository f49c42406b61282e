#!/usr/bin/env bash
# The real program's sound through a desktop's sound server, started headless
# here (tools/sound_server.sh): PulseAudio, or PipeWire with its PulseAudio
# layer. SDL chooses its driver as on a desktop. What reaches a sink is taken
# from its monitor and compared with what was played.
#
# - Waves at 44.1, 48 and 22.05 kHz and a MIDI file come back from the
#   Speakers, compared by correlation from their 20th millisecond on (the
#   server smears the start of any stream). The sinks run at 44.1 kHz, so the
#   server resamples the 48 and 22.05 kHz files to that and the capture back to
#   the file's rate, and PipeWire resamples everything to its graph's 48 kHz and
#   back: the files sweep from 200 Hz up to 2 kHz, which that resampling keeps
#   whole. The MIDI file is compared with what the program gives SDL's disk driver.
# - Idle, and 2 s after the queue ends, the program holds no stream; a beep
#   while a file plays is heard over it, in the program's one stream.
# - Pause silences the play, and Resume goes on; when the default sink changes
#   while playing, the sound moves to the new one.
# - SONATINE_AUDIO_OUTPUT=headset plays on the Headset only; the Headset taken
#   away mid-play gives one Play Error! box, and once it is back the next Play
#   is heard there.
# - SONATINE_AUDIO_INPUT=microphone records the sound fed into the Microphone,
#   the default source being another;
#   the Microphone taken away mid-take keeps the sound before (PulseAudio says
#   why in one box; PipeWire may move the take to another source), and Save works.
# - After the server is stopped and started again, the next Play is heard.
#
#   tests/shell/sound_session.sh [PROGRAM [pulseaudio|pipewire]]
#
# Exits non-zero when a check fails.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
program=$(realpath -m "${1:-$root/build/sonatine}")
export SONATINE_SOUND_SERVER=${2:-${SONATINE_SOUND_SERVER:-pulseaudio}}
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }

source "$root/tools/desktop_session.sh"
source "$root/tools/sound_server.sh"
work=$(mktemp -d /tmp/sonatine-sound.XXXXXX)
trap 'sound_server_remove; session_stop; rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok:   $*"; }
check() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}
analyse() { /usr/bin/python3 "$here/sound_check.py" "$@"; }

mkdir -p "$work/c" "$work/home" "$work/state"
analyse make-chirp "$work/c/chirp44.wav" 44100 2 1.5 2000 &&
  analyse make-chirp "$work/c/chirp48.wav" 48000 2 1 2000 &&
  analyse make-chirp "$work/c/chirp22.wav" 22050 1 1 2000 &&
  analyse make-chirp "$work/voice.wav" 44100 1 2.5 2000 &&
  /usr/bin/python3 "$root/tests/support/tone_wave.py" "$work/c/long.wav" 440 8 44100 3000 ||
  { echo "could not make the sounds" >&2; exit 1; }
# One second of A3 (220 Hz) on a flute, nearly a pure tone.
/usr/bin/python3 - "$work/c/flute.mid" <<'PY'
import struct, sys
track = bytes([0x00, 0xC0, 73, 0x00, 0x90, 57, 127, 0x87, 0x40, 0x80, 57, 0, 0x00, 0xFF, 0x2F, 0x00])
with open(sys.argv[1], "wb") as f:
    f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) + b"MTrk" + struct.pack(">I", len(track)) + track)
PY

start_xvfb 1024x768 || exit 1
sound_server_start || exit 1
echo "== $SONATINE_SOUND_SERVER"
# No session bus: every start is a program of its own.
unset DBUS_SESSION_BUS_ADDRESS SDL_AUDIODRIVER
export SONATINE_DRIVES="C=$work/c:fixed:SOUND" SONATINE_SCALE=1 HOME="$work/home" XDG_STATE_HOME="$work/state"

# launch LOG [VARIABLE=VALUE...] [FILE...]: starts the program (playing the
# files, if any) and waits for its window.
launch() {
  local log=$1 vars=() files=() arg
  shift
  for arg in "$@"; do
    if [[ $arg == *=* ]]; then vars+=("$arg"); else files+=("$arg"); fi
  done
  start_program "$work/c" "$work/$log.log" env "${vars[@]}" "$program" "${files[@]}"
  main=$(wait_window 'Sonatine( - .*)?') || { fail "$log: no main window"; cat "$work/$log.log"; return 1; }
}
caption() { xdotool getwindowname "$main" 2>/dev/null; }
click_main() {
  local x y
  read -r x y < <(window_origin "$main")
  click_at $((x + $1)) $((y + $2))
}
play_button=(46 305)
pause_button=(122 308)
stop_button=(190 305)
record_button=(494 306)
# until SECONDS COMMAND...: waits until COMMAND succeeds, at most SECONDS.
until_true() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
}
caption_is() { [ "$(caption)" = "$1" ]; }
no_streams() { [ "$(sound_streams "$program_pid")" -eq 0 ]; }

# plays FILE RATE SINK [VARIABLE=VALUE...]: the program started with FILE plays
# it to its end on SINK, where it is heard as it was.
plays() {
  local file=$1 rate=$2 sink=$3 name
  name=$(basename "$file" | tr a-z A-Z)
  sound_capture_start "$sink" "$work/heard.raw" "$rate" || { fail "$file: no capture"; return; }
  launch "play-$file" "${@:4}" "$file" || return
  until_true 10 caption_is "Sonatine - $name" || fail "$file: the caption never named it"
  until_true 10 caption_is "Sonatine" || fail "$file: the play never ended"
  # A file's end is told once its last frame is mixed: up to a tenth of a second
  # and a device period before it is played, and then the server's buffer.
  sleep 0.8
  sound_capture_stop
  check "$file at $rate Hz comes back from $sink" analyse match "$work/heard.raw" "$rate" "$work/c/$file"
}

echo "-- files through the default device"
plays chirp44.wav 44100 out
sleep 1.7
check "2 s after the queue ended, no stream is held" no_streams
stop_program
plays chirp48.wav 48000 out
stop_program
plays chirp22.wav 22050 out
stop_program
launch midi-disk SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/midi-disk.raw" flute.mid &&
  until_true 10 caption_is "Sonatine" || fail "the MIDI file did not play on the disk driver"
stop_program
sound_capture_start out "$work/midi.raw" || fail "no capture"
launch midi flute.mid && until_true 10 caption_is "Sonatine" || fail "the MIDI file did not play"
sleep 0.3
sound_capture_stop
check "the MIDI file comes back as the disk driver got it" analyse match "$work/midi.raw" 44100 "$work/midi-disk.raw"
stop_program

echo "-- a beep, a pause and a new default sink while a file plays"
sound_capture_start out "$work/long.raw" || fail "no capture"
launch long long.wav && until_true 5 caption_is "Sonatine - LONG.WAV" || fail "long.wav did not play"
sleep 0.5
# Alt and a letter that no menu title has is refused with a beep.
xdotool windowfocus --sync "$main" key alt+z
most=0
for i in $(seq 8); do
  n=$(sound_streams "$program_pid")
  [ "$n" -gt "$most" ] && most=$n
  sleep 0.05
done
check "during the beep the program holds one stream ($most)" [ "$most" -eq 1 ]
sleep 0.3
click_main "${pause_button[@]}"
sleep 0.7
sound_capture_stop
check "the beep is heard over the play" analyse tone "$work/long.raw" 44100 880 0.06
sound_capture_start out "$work/paused.raw" || fail "no capture"
sleep 0.5
sound_capture_stop
check "a paused play is silent" analyse silent "$work/paused.raw"
sound_capture_start headset "$work/moved.raw" || fail "no capture"
click_main "${pause_button[@]}"
sleep 0.5
pactl set-default-sink headset
sleep 1
sound_capture_stop
pactl set-default-sink out
check "resumed, the play moves to the new default sink" analyse tone "$work/moved.raw" 44100 440 0.5
click_main "${stop_button[@]}"
stop_program

echo "-- the Headset, chosen by name"
sound_capture_start out "$work/speakers.raw" || fail "no capture"
plays chirp44.wav 44100 headset SONATINE_AUDIO_OUTPUT=headset
check "nothing of it reaches the Speakers" analyse silent "$work/speakers.raw"
stop_program
launch headset SONATINE_AUDIO_OUTPUT=headset long.wav && until_true 5 caption_is "Sonatine - LONG.WAV" ||
  fail "long.wav did not play on the Headset"
sleep 2
sound_sink_unload headset
if box=$(wait_window 'Play Error!' 5); then
  pass "the Headset taken away mid-play gives a Play Error! box"
  xdotool key Return
  check "the box closes and the queue halts" until_true 5 caption_is "Sonatine"
  check "no second box" window_gone '.*Error!' 2
else
  fail "no box when the Headset went away"
fi
sound_sink_load headset Headset
sound_capture_start headset "$work/back.raw" || fail "no capture"
click_main "${play_button[@]}"
until_true 5 caption_is "Sonatine - LONG.WAV" && sleep 1
sound_capture_stop
check "the Headset back, Play is heard there" analyse tone "$work/back.raw" 44100 440 0.6
click_main "${stop_button[@]}"
stop_program

echo "-- recording from the Microphone, chosen by name while the Line is the default"
pactl set-default-source linein
# record_take NAME [UNLOAD]: records the fed voice into C:\NAME.wav; with
# UNLOAD, the Microphone goes away 1.5 s into the take.
recorder_button() { click_at $((rx + $1)) $((ry + 127)); }
record_take() {
  local name=$1 unload=${2:-}
  launch "record-$name" SONATINE_AUDIO_INPUT=microphone || return
  settle
  check "$name: idle, the program holds no stream" no_streams
  click_main "${record_button[@]}"
  recorder=$(wait_window 'Sonatine Recorder - \(untitled\)' 10) || { fail "$name: no Recorder"; return; }
  settle
  read -r rx ry < <(window_origin "$recorder")
  recorder_button 49  # Start
  sleep 0.5
  sound_feed "$work/voice.wav"
  if [ -n "$unload" ]; then
    sleep 1.5
    sound_source_unload micin
    if box=$(wait_window 'Get Length Error!' 3); then
      pass "$name: the Microphone taken away gives one box"
      xdotool key Return
      check "$name: no second box" window_gone '.*Error!' 2
    elif [ "$SONATINE_SOUND_SERVER" = pipewire ]; then
      pass "$name: PipeWire moved the take to another source"
    else
      fail "$name: no box when the Microphone went away"
    fi
  else
    sleep 3
  fi
  recorder_button 119  # Stop
  settle
  click_at $((rx + 20)) $((ry + 9))  # File
  settle
  click_at $((rx + 53)) $((ry + 64))  # Save As...
  wait_window "Save As" >/dev/null || { fail "$name: no Save As dialog"; return; }
  settle
  xdotool type --delay 20 "$name.wav"
  xdotool key Return
  wait_window "Sonatine Recorder - $name.wav" >/dev/null || fail "$name: not saved"
  recorder_button 318  # Exit
  stop_program
}
record_take take
check "the take holds the voice fed into the Microphone" analyse same "$work/c/take.wav" "$work/voice.wav"
record_take cut unload
if [ -f "$work/c/cut.wav" ]; then
  check "the take cut short holds the voice until then" analyse same "$work/c/cut.wav" "$work/voice.wav" 1.2
else
  fail "the take cut short was not saved"
fi
sound_source_load micin mic Microphone
pactl set-default-source micin

echo "-- the server stopped and started again"
launch restart long.wav && until_true 5 caption_is "Sonatine - LONG.WAV" || fail "long.wav did not play"
sound_server_stop
sleep 0.5
sound_server_start || { fail "the server did not start again"; exit 1; }
if box=$(wait_window '.*Error!' 5); then xdotool key Return; fi
check "the play that lost its server halts" until_true 5 caption_is "Sonatine"
sound_capture_start out "$work/again.raw" || fail "no capture"
click_main "${play_button[@]}"
until_true 5 caption_is "Sonatine - LONG.WAV" && sleep 1
sound_capture_stop
check "after the restart, Play is heard" analyse tone "$work/again.raw" 44100 440 0.6
stop_program

echo "$SONATINE_SOUND_SERVER: $failures failed"
[ "$failures" -eq 0 ]
