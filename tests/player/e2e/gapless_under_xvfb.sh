#!/usr/bin/env bash
# Plays a queue of six 48 kHz mono recordings in the real window under Xvfb, in
# real time through SDL's disk audio driver, and checks with a locator that
# each file's frames came out whole, the first one from the start of the
# output (within 5 ms) and every other one at the frame after the one before.
#
#     tests/player/e2e/gapless_under_xvfb.sh build/sonatine
#
# The files are given on the command line, which queues and plays them. The
# disk driver truncates its file each time the device opens, so it writes into
# a pipe that a reader drains into one file. KEEP=path keeps a copy of it.
set -eu
here=$(dirname "$(realpath "$0")")
root=$(dirname "$(dirname "$(dirname "$here")")")
program=$(realpath "${1:-$root/build/sonatine}")
work=$(mktemp -d /tmp/sonatine-gapless-XXXXXX)
mkdir "$work/music"
source "$root/tools/desktop_session.sh"

# Noise-like speech stand-ins of different lengths, so that every stretch of a
# few frames is found in one place only.
/usr/bin/python3 - "$work/music" <<'PY'
import random, struct, sys, wave
folder = sys.argv[1]
for k, seconds in enumerate([0.9, 0.6, 1.1, 0.45, 0.8, 0.7]):
    rng = random.Random(k)
    n = int(48000 * seconds) + 17 * k
    w = wave.open(f"{folder}/take{k + 1}.wav", "wb")
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(48000)
    w.writeframes(b"".join(struct.pack("<h", rng.randint(-9000, 9000)) for _ in range(n)))
    w.close()
PY
files=()
for k in 1 2 3 4 5 6; do files+=("$work/music/take$k.wav"); done

drain_disk_audio "$work/sound.pipe" "$work/out.raw"
trap session_stop EXIT

start_xvfb 1024x768
# No session bus: the files must not go to a copy that already runs.
start_program "$work" "$work/program.log" env -u DBUS_SESSION_BUS_ADDRESS SONATINE_SCALE=1 SDL_AUDIODRIVER=disk \
    SDL_DISKAUDIOFILE="$work/sound.pipe" SONATINE_DRIVES="C=$work/music" "$program" "${files[@]}"
app=$program_pid
window=$(wait_window 'Sonatine.*') || { echo "no main window"; exit 1; }

# Until the queue has ended: the last file's caption, then the plain one.
seen_last=0
for i in $(seq 120); do
    name=$(xdotool getwindowname "$window")
    [ "$name" = "Sonatine - TAKE6.WAV" ] && seen_last=1
    [ "$seen_last" = 1 ] && [ "$name" = "Sonatine" ] && break
    sleep 0.1
done
# What was mixed ahead of the last notice is still being played.
sleep 0.5
xdotool mousemove --window "$window" 570 305 click 1 || true
status=0
for i in $(seq 30); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "the program did not end"; status=1; fi
sleep 0.3
session_stop
[ "$seen_last" = 1 ] || { echo "the last file never played"; status=1; }
# 5 ms at 48 kHz.
/usr/bin/python3 "$here/locate_files.py" "$work/out.raw" 2 240 "${files[@]}" || status=1
if [ -n "${KEEP:-}" ]; then cp "$work/out.raw" "$KEEP"; fi
rm -rf "$work"
exit $status
