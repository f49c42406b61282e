#!/usr/bin/env bash
# A screen reader's view of the real program, over AT-SPI: on a private
# session bus, the accessibility bus (at-spi-bus-launcher, at-spi2-core) and an
# X server, a Python client using pyatspi (screen_reader_client.py) reads and
# drives Sonatine at display scale 2. While the accessibility bus is off the
# program is not on it; switched on, the program joins it without a restart,
# and the client walks the main window, follows the focus through each Tab,
# presses Queue All and Play by their actions alone, reads the caption, the
# status text and the queue, and reads and dismisses an error box. A second
# start in a folder of 30,000 files lets it read the last of them at once.
#
#   tests/shell/screen_reader_session.sh [PROGRAM]   (default build/sonatine)
#
# Exits non-zero when a check fails.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
program=$(realpath -m "${1:-$root/build/sonatine}")

for tool in /usr/libexec/at-spi-bus-launcher:at-spi2-core dbus-run-session:dbus Xvfb:xvfb xdotool:xdotool \
  xwininfo:x11-utils; do
  command -v "${tool%%:*}" >/dev/null || { echo "missing ${tool%%:*}: install the Debian package ${tool#*:}" >&2; exit 1; }
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null ||
  { echo "missing pyatspi: install the Debian package python3-pyatspi" >&2; exit 1; }

# A private bus, so that no accessibility bus of the desktop answers.
if [ -z "${SONATINE_A11Y_BUS:-}" ]; then
  exec env SONATINE_A11Y_BUS=1 dbus-run-session -- bash "$0" "$@" 2> >(grep -v "Failed to set fd limit\|ca.desrt.dconf" >&2)
fi
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }

source "$root/tools/desktop_session.sh"
work=$(mktemp -d /tmp/sonatine-reader.XXXXXX)
cleanup() {
  session_stop
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok:   $*"; }

mkdir -p "$work/music" "$work/large" "$work/runtime" "$work/state" "$work/home"
chmod 700 "$work/runtime"
/usr/bin/python3 "$root/tests/support/tone_wave.py" "$work/music/first.wav" 440 2 ||
  { echo "could not make the sample" >&2; exit 1; }
head -c 4000 /dev/urandom >"$work/music/zbad.wav"
/usr/bin/python3 -c "
import os
for i in range(30000): open(os.path.join('$work/large', 'f%05d.wav' % i), 'w').close()
" || { echo "could not make the large folder" >&2; exit 1; }

export SONATINE_DRIVES="C=$work:fixed:READER" SDL_AUDIODRIVER=dummy HOME="$work/home" \
  XDG_RUNTIME_DIR="$work/runtime" XDG_STATE_HOME="$work/state" SONATINE_SCALE=2

# The accessibility bus, switched off as on a desktop that no one needs it on.
start_accessibility_bus 0 "$work/launcher.log" || exit 1
address=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
  sed -n 's/^ *string "\(.*\)"$/\1/p')
client() { timeout 120 /usr/bin/python3 "$here/screen_reader_client.py" "$@"; }

start_xvfb 1280x1024 || exit 1

echo "== the accessibility bus off: the program stays off it"
start_program "$work/music" "$work/first.log" "$program"
main=$(wait_window "Sonatine") || { echo "the window did not open" >&2; cat "$work/first.log" >&2; exit 1; }
client "$main" absent || failures=$((failures + 1))

echo "== switched on: it joins, and a screen reader uses it"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null || fail "the bus could not be switched on"
client "$main" session || failures=$((failures + 1))
program_running && pass "the program still runs" || fail "the program ended: $(cat "$work/first.log")"
stop_program

echo "== a folder of 30,000 files"
start_program "$work/large" "$work/large.log" "$program"
if wait_window "Sonatine" 60 >/dev/null; then
  client "$main" large "$address" || failures=$((failures + 1))
else
  fail "the window did not open in the large folder: $(cat "$work/large.log")"
fi
stop_program

echo "== $failures failed"
[ $failures -eq 0 ]
