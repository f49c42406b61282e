#!/usr/bin/env bash
# What the accessibility bridge costs the real program while it sits idle, side
# by side with the same program whose bridge is off (NO_AT_BRIDGE=1): with no
# accessibility bus, with one that is off, with one that is on but no
# assistive technology listens, and with a screen reader's client listening to
# focus, state, name, children and window events. Each case starts Sonatine
# in an empty folder under Xvfb, lets it settle, then counts for SECONDS the
# processor time of the whole process (/proc/PID/stat) and the times any of
# its threads woke (context switches, /proc/PID/task/*/status).
#
#   bench/accessibility_idle.sh [PROGRAM [SECONDS]]   (default build/sonatine, 5)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath -m "${1:-$root/build/sonatine}")
seconds=${2:-5}

if [ -z "${SONATINE_BENCH_BUS:-}" ]; then
  exec env SONATINE_BENCH_BUS=1 dbus-run-session -- bash "$0" "$@" 2> >(grep -v "Failed to set fd limit\|ca.desrt.dconf" >&2)
fi
source "$root/tools/desktop_session.sh"
work=$(mktemp -d /tmp/sonatine-a11y-idle.XXXXXX)
trap 'session_stop; rm -rf "$work"' EXIT
mkdir -p "$work/runtime" "$work/home" "$work/state"
chmod 700 "$work/runtime"
export SONATINE_DRIVES="C=$work:fixed:IDLE" SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
  XDG_STATE_HOME="$work/state"
start_xvfb 1024x768 || exit 1

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
switches() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }

# measure LABEL [ENV...]: starts the program, waits for its window and a
# second more, then counts.
measure() {
  local label=$1
  shift
  start_program "$work" "$work/program.log" env "$@" "$program"
  wait_window "Sonatine" >/dev/null || { echo "$label: no window"; stop_program; return; }
  sleep 1
  local t0 s0 t1 s1 hz
  hz=$(getconf CLK_TCK)
  t0=$(ticks "$program_pid")
  s0=$(switches "$program_pid")
  sleep "$seconds"
  t1=$(ticks "$program_pid")
  s1=$(switches "$program_pid")
  awk -v l="$label" -v t=$((t1 - t0)) -v s=$((s1 - s0)) -v hz="$hz" -v n="$seconds" \
    'BEGIN {printf "%-44s %6.2f ms CPU/s %6.2f wakeups/s\n", l, 1000 * t / hz / n, s / n}'
  stop_program
}

bus_on() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:"$1" >/dev/null
}

measure "bridge off (NO_AT_BRIDGE=1), the reference" NO_AT_BRIDGE=1
measure "no accessibility bus"
start_accessibility_bus 0 "$work/launcher.log" || exit 1
measure "accessibility bus off"
bus_on true
measure "accessibility bus on, nobody listening"
/usr/bin/python3 -c "
import pyatspi
for t in ['focus:', 'object:state-changed', 'object:property-change', 'object:children-changed', 'window:']:
    pyatspi.Registry.registerEventListener(lambda e: None, t)
pyatspi.Registry.start()
" &
session_pids+=($!)
sleep 1
measure "a screen reader's client listening"
