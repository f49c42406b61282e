#!/usr/bin/env bash
# What a screen reader listening costs when the queue fills with 30,000
# entries at once: Sonatine started in a folder of 30,000 files on a private
# accessibility bus under Xvfb, Queue All pressed through AT-SPI, and the time
# until the queue holds them all, side by side: with a client that listens to
# nothing, and with one that listens to children-changed events (as a screen
# reader does) until it has heard every one of them.
#
#   bench/accessibility_queue.sh [PROGRAM]   (default build/sonatine)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath -m "${1:-$root/build/sonatine}")

if [ -z "${SONATINE_BENCH_BUS:-}" ]; then
  exec env SONATINE_BENCH_BUS=1 dbus-run-session -- bash "$0" "$@" 2> >(grep -v "Failed to set fd limit\|ca.desrt.dconf" >&2)
fi
source "$root/tools/desktop_session.sh"
work=$(mktemp -d /tmp/sonatine-a11y-queue.XXXXXX)
trap 'session_stop; rm -rf "$work"' EXIT
mkdir -p "$work/runtime" "$work/home" "$work/state" "$work/music"
chmod 700 "$work/runtime"
/usr/bin/python3 -c "
import os
for i in range(30000): open(os.path.join('$work/music', 'f%05d.wav' % i), 'w').close()"
export SONATINE_DRIVES="C=$work:fixed:QUEUE" SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
  XDG_STATE_HOME="$work/state"
start_accessibility_bus 1 "$work/launcher.log" || exit 1
start_xvfb 1024x768 || exit 1

for mode in quiet listening; do
  start_program "$work/music" "$work/program.log" "$program"
  wait_window "Sonatine" 60 >/dev/null || { echo "no window"; exit 1; }
  /usr/bin/python3 - "$mode" "$root/tests/shell" <<'EOF'
import sys, time
sys.path.insert(0, sys.argv[2])
import pyatspi
from gi.repository import GLib
from screen_reader_client import application, find, run_loop_until
pyatspi.setTimeout(5000, 10000)
listening = sys.argv[1] == "listening"
heard = [0]
if listening:
    pyatspi.Registry.registerEventListener(lambda e: heard.__setitem__(0, heard[0] + 1), "object:children-changed:add")
context = GLib.MainContext.default()
run_loop_until(lambda: application() is not None, 20)
app = application()
queue = find(app, "list", "Playlist Queue - [untitled]")
button = find(app, "push button", "Queue All")
start = time.monotonic()
button.queryAction().doAction(0)
while time.monotonic() - start < 60 and (queue.childCount < 30000 or (listening and heard[0] < 30000)):
    while context.pending():
        context.iteration(False)
    time.sleep(0.005)
spent = time.monotonic() - start
print(f"{sys.argv[1]:10} {queue.childCount} entries queued, {heard[0]} events heard, in {spent:.2f} s")
EOF
  stop_program
done
