#!/usr/bin/env bash
# Plays a queue of two wave files and a MIDI file in the real window under Xvfb,
# with SDL's disk audio driver, and checks that the caption follows each file and
# that what the driver wrote is the three files' sound, one after the other.
#
#     tests/player/e2e/queue_under_xvfb.sh build/sonatine
#
# The files are at the rate the MIDI file plays at, so the sound device opens
# once at that rate and stays open from file to file. The disk driver truncates
# its file each time the device opens, so it writes into a pipe that a reader
# drains into one file all the same. KEEP=path keeps a copy of what it wrote.
set -eu
here=$(dirname "$(realpath "$0")")
root=$(dirname "$(dirname "$(dirname "$here")")")
program=$(realpath "${1:-$root/build/sonatine}")
work=$(mktemp -d /tmp/sonatine-e2e-XXXXXX)
mkdir "$work/music"
source "$root/tools/desktop_session.sh"

/usr/bin/python3 - "$work/music" <<'PY'
import math, struct, sys, wave
folder = sys.argv[1]
def tone(name, hz):
    w = wave.open(f"{folder}/{name}", "wb")
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(44100)
    w.writeframes(b"".join(struct.pack("<h", int(12000 * math.sin(2 * math.pi * hz * i / 44100)))
                           for i in range(44100)))
    w.close()
tone("a.wav", 440)
tone("b.wav", 880)
# One second of A3 (220 Hz) on a flute, nearly a pure tone: 480 ticks a beat at 120 beats a minute.
track = bytes([0x00, 0xC0, 73, 0x00, 0x90, 57, 127, 0x87, 0x40, 0x80, 57, 0, 0x00, 0xFF, 0x2F, 0x00])
with open(f"{folder}/c.mid", "wb") as f:
    f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) + b"MTrk" + struct.pack(">I", len(track)) + track)
PY

drain_disk_audio "$work/sound.pipe" "$work/out.raw"
trap session_stop EXIT

start_xvfb 1024x768
start_program "$work" "$work/program.log" env SONATINE_SCALE=1 SDL_AUDIODRIVER=disk \
    SDL_DISKAUDIOFILE="$work/sound.pipe" SONATINE_DRIVES="C=$work/music" "$program"
app=$program_pid
window=$(wait_window Sonatine) || { echo "no main window"; exit 1; }

# Queue All, then Play: the buttons' places in the window's content at scale 1.
xdotool mousemove --window "$window" 417 305 click 1
sleep 0.3
xdotool mousemove --window "$window" 40 305 click 1

# The captions as they change, until the queue has ended.
last=""
captions=""
for i in $(seq 150); do
    name=$(xdotool getwindowname "$window")
    if [ "$name" != "$last" ]; then
        echo "caption: $name"
        captions="$captions|$name"
        last=$name
    fi
    case "$captions" in *"C.MID|Sonatine") break ;; esac
    sleep 0.1
done
# Exit, as a person closes it; the program should end by itself.
xdotool mousemove --window "$window" 570 305 click 1 || true
status=0
for i in $(seq 30); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "the program did not end"; status=1; fi
sleep 0.3
session_stop
[ "$captions" = "|Sonatine - A.WAV|Sonatine - B.WAV|Sonatine - C.MID|Sonatine" ] ||
    { echo "unexpected captions: $captions"; status=1; }
/usr/bin/python3 "$here/analyse_output.py" "$work/out.raw" 44100 2 440 880 220 || status=1
if [ -n "${KEEP:-}" ]; then cp "$work/out.raw" "$KEEP"; fi
rm -rf "$work"
exit $status
