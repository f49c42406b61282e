#!/usr/bin/env bash
# Runs the sound benchmarks against each server a desktop has, started headless
# by tools/sound_server.sh (PulseAudio, then PipeWire with its PulseAudio
# layer), and the main-loop stall also on a PulseAudio whose null sinks render
# in 2 s blocks (where closing a device waits longest) and on SDL's disk driver:
#
#   bench/sound_servers.sh [BUILD_DIR [PAIRS [TRIALS]]]
#
# bench_pause_stall: the worst wait of the loop over PAIRS (default 100)
# Pause/Resume pairs, against plain SDL players; bench_bus_pause_stall: the same
# pairs sent to the real program over a private session bus as MPRIS PlayPause,
# each followed by a Ping; bench_play_latency: from the Play click to the first
# sample at the monitor, against paplay, TRIALS times (default 10).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
pairs=${2:-100}
trials=${3:-10}
if [ -z "${SONATINE_BENCH_BUS:-}" ]; then
  exec env SONATINE_BENCH_BUS=1 dbus-run-session -- bash "$0" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
fi
source "$root/tools/desktop_session.sh"
source "$root/tools/sound_server.sh"
work=$(mktemp -d /tmp/sonatine-bench-sound.XXXXXX)
trap 'sound_server_remove; session_stop; rm -rf "$work"' EXIT
unset SDL_AUDIODRIVER
/usr/bin/python3 "$root/tests/support/tone_wave.py" "$work/long.wav" 440 $((pairs / 5 + 30)) 44100 3000 || exit 1
start_xvfb 1024x768 || exit 1

# over_the_bus: the real program plays a long file and gets the pairs over the bus.
over_the_bus() {
  start_program "$work" "$work/program.log" env SONATINE_DRIVES="C=$work" HOME="$work" XDG_STATE_HOME="$work" \
    "$build/sonatine" long.wav
  wait_window 'Sonatine - LONG.WAV' >/dev/null || { echo "the program did not play"; cat "$work/program.log"; }
  "$build/bench/bench_bus_pause_stall" "$1"
  stop_program
}

for server in pulseaudio pipewire; do
  echo "== $server"
  sound_server=$server
  sound_server_start || exit 1
  "$build/bench/bench_pause_stall" "$pairs"
  over_the_bus "$pairs"
  "$build/bench/bench_play_latency" "$trials" out.monitor
  sound_server_stop
done
echo "== pulseaudio, its null sinks rendering in 2 s blocks (no stream keeps them going)"
sound_server=pulseaudio
SONATINE_SOUND_KEEPERS=0 sound_server_start || exit 1
# Ten pairs: the plain player's every close takes about two seconds here.
"$build/bench/bench_pause_stall" 10
over_the_bus "$pairs"
sound_server_stop
echo "== SDL's disk driver"
# The disk driver warns on stderr at every open.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
"$build/bench/bench_pause_stall" "$pairs" 2>/dev/null
over_the_bus "$pairs" 2>/dev/null
