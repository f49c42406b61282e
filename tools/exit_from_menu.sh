#!/usr/bin/env bash
# Starts COMMAND (which runs Sonatine) on the X display in DISPLAY, waits for the
# main window, leaves it through File > Exit with the keyboard, and succeeds when
# the program then ends with status 0. For checking a start as a user makes it,
# for example under xvfb-run:
#
#   xvfb-run -a tools/exit_from_menu.sh tools/run.sh
#
# A first start that builds first may take minutes before the window comes;
# EXIT_FROM_MENU_WAIT (seconds, 900 unless told) bounds the wait.
set -uo pipefail
[ $# -gt 0 ] || {
  echo "usage: tools/exit_from_menu.sh COMMAND..." >&2
  exit 2
}
"$@" &
pid=$!
deadline=$((SECONDS + ${EXIT_FROM_MENU_WAIT:-900}))
window=""
while [ -z "$window" ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "the program ended (status $?) before its window appeared" >&2
    exit 1
  fi
  if [ $SECONDS -ge $deadline ]; then
    echo "no Sonatine window within ${EXIT_FROM_MENU_WAIT:-900} s" >&2
    kill "$pid"
    exit 1
  fi
  window=$(xdotool search --onlyvisible --name '^Sonatine$' 2>/dev/null | head -n 1)
  [ -n "$window" ] || sleep 0.5
done
echo "the window appeared: $window"
# The window takes the keyboard as a window manager would give it.
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.5
xdotool key --delay 100 alt+f x
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program did not end after File > Exit" >&2
  kill -9 "$pid"
  exit 1
fi
wait "$pid"
status=$?
echo "File > Exit ended the program with status $status"
[ $status -eq 0 ]
