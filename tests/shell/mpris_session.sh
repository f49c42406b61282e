#!/usr/bin/env bash
# The desktop's media controls against the real program: on a private session
# bus and a private X server, a first Sonatine is started with nothing queued, a
# second start with two files hands them to it (a start with none opens a window
# of its own), and playerctl then reads and drives the first (status, metadata,
# play-pause, position, loop, shuffle, next) with the window's caption
# following; the media keys act on the focused window. Then the program quits
# over the bus while playerctl follows it, and must end promptly. A first start
# with a file plays it at once; without a session bus the program starts as usual.
#
#   tests/shell/mpris_session.sh [PROGRAM]   (default build/sonatine)
#
# Exits non-zero when a check fails.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
program=$(realpath -m "${1:-$root/build/sonatine}")

# A private bus, so that no player of the desktop answers to the name.
if [ -z "${SONATINE_MPRIS_BUS:-}" ]; then
  exec env SONATINE_MPRIS_BUS=1 dbus-run-session -- bash "$0" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
fi
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }

source "$root/tools/desktop_session.sh"
work=$(mktemp -d /tmp/sonatine-mpris.XXXXXX)
follower=""
cleanup() {
  [ -n "$follower" ] && kill "$follower" 2>/dev/null
  session_stop
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok:   $*"; }
# expect DESCRIPTION WANTED COMMAND...: COMMAND's output becomes WANTED within
# five seconds (a regular expression, whole output).
expect() {
  local what=$1 wanted=$2 got=""
  shift 2
  local deadline=$((SECONDS + 5))
  while :; do
    got=$("$@" 2>/dev/null)
    [[ $got =~ ^($wanted)$ ]] && { pass "$what"; return 0; }
    [ $SECONDS -ge $deadline ] && break
    sleep 0.1
  done
  fail "$what: wanted '$wanted', got '$got'"
  return 1
}
player() { playerctl -p sonatine "$@"; }
# property INTERFACE NAME: the value as busctl prints it, without its type.
property() {
  busctl --user get-property org.mpris.MediaPlayer2.sonatine /org/mpris/MediaPlayer2 "org.mpris.MediaPlayer2$1" "$2" |
    cut -d' ' -f2-
}
caption() { xdotool getwindowname "$main"; }

mkdir -p "$work/music" "$work/runtime" "$work/state" "$work/home"
chmod 700 "$work/runtime"
/usr/bin/python3 "$root/tests/support/tone_wave.py" "$work/music/first.wav" 440 6 &&
  /usr/bin/python3 "$root/tests/support/tone_wave.py" "$work/music/second.wav" 660 6 ||
  { echo "could not make the samples" >&2; exit 1; }

start_xvfb 1024x768 || exit 1
export SONATINE_DRIVES="C=$work:fixed:MPRIS" SDL_AUDIODRIVER=dummy HOME="$work/home" \
  XDG_RUNTIME_DIR="$work/runtime" XDG_STATE_HOME="$work/state"

echo "== a first Sonatine, then a second start with files"
start_program "$work/music" "$work/first.log" "$program"
first_pid=$program_pid
main=$(wait_window "Sonatine") || { echo "the first window did not open" >&2; cat "$work/first.log"; exit 1; }
expect "the first instance is on the bus, stopped" "Stopped" player status
expect "it cannot play with nothing queued" "false" property .Player CanPlay
expect "it calls itself Sonatine" '"Sonatine"' property "" Identity
expect "its desktop entry is sonatine" '"sonatine"' property "" DesktopEntry
expect "it has no track list" "false" property "" HasTrackList
expect "it cannot go back" "false" property .Player CanGoPrevious

(cd "$work/music" && timeout 20 "$program" first.wav second.wav >"$work/second.log" 2>&1)
rc=$?
[ $rc -eq 0 ] && pass "the second start ends at once with code 0" || fail "the second start gave code $rc"
windows=$(xdotool search --onlyvisible --name '^Sonatine' 2>/dev/null | wc -l)
[ "$windows" -eq 1 ] && pass "no second window opened" || fail "$windows windows are open"

start_program "$work/music" "$work/third.log" "$program"
if wait_window "Sonatine" >/dev/null; then
  pass "a start with no files opens a second window"
  expect "which has a bus name of its own" "org.mpris.MediaPlayer2.sonatine.instance$program_pid" \
    bash -c "busctl --user list --no-legend | awk '{print \$1}' | grep -x 'org.mpris.MediaPlayer2.sonatine.instance$program_pid'"
else
  fail "a start with no files opens no second window"
fi
stop_program
program_pid=$first_pid

echo "== playerctl reads and drives the first"
expect "it plays the handed files" "Playing" player status
expect "the metadata names the first file" "first.wav" player metadata xesam:title
expect "the url is the host file" "file://$work/music/first.wav" player metadata xesam:url
expect "the length is six seconds" "6000000" player metadata mpris:length
expect "the caption follows" "Sonatine - FIRST.WAV" caption

player play-pause
expect "play-pause pauses" "Paused" player status
player play-pause
expect "play-pause plays again" "Playing" player status

player position 3
expect "the position moves to the third second" "3\.[0-9]+" player position
player position 1-
expect "a step back of a second" "2\.[0-9]+" player position

player loop Playlist
expect "loop turns Continuous Play on" "Playlist" player loop
player loop None
expect "and off" "None" player loop
player shuffle On
expect "shuffle turns Random Play on" "On" player shuffle
player shuffle Off

player next
expect "next plays the second file" "second.wav" player metadata xesam:title
expect "the caption follows next" "Sonatine - SECOND.WAV" caption

echo "== the keyboard's media keys, with the window focused"
xdotool windowfocus --sync "$main" 2>/dev/null
xdotool key --clearmodifiers XF86AudioPlay
expect "Play/Pause pauses" "Paused" player status
xdotool key --clearmodifiers XF86AudioPlay
expect "and plays again" "Playing" player status

echo "== quitting while playerctl follows"
playerctl -p sonatine --follow status >"$work/follow.log" 2>&1 &
follower=$!
expect "the follower sees the player" "Playing" bash -c "head -n 1 '$work/follow.log'"
player pause
expect "a change reaches the follower as a signal" "Paused" bash -c "tail -n 1 '$work/follow.log'"
dbus-send --session --type=method_call --dest=org.mpris.MediaPlayer2.sonatine /org/mpris/MediaPlayer2 \
  org.mpris.MediaPlayer2.Quit
ended=0
for _ in $(seq 100); do
  kill -0 "$first_pid" 2>/dev/null || { ended=1; break; }
  sleep 0.1
done
if [ $ended -eq 1 ]; then
  wait "$first_pid"
  rc=$?
  [ $rc -eq 0 ] && pass "Quit ends the program with code 0" || fail "the program ended with code $rc"
else
  fail "the program did not end within ten seconds of Quit"
fi
kill -0 "$follower" 2>/dev/null && pass "playerctl keeps following" || fail "playerctl ended with the program"

echo "== a first start with a file"
start_program "$work/music" "$work/with-file.log" "$program" second.wav
if main=$(wait_window "Sonatine.*"); then
  expect "it plays the file at once" "Playing" player status
  expect "the caption names it" "Sonatine - SECOND.WAV" caption
else
  fail "a first start with a file opens no window"
fi
stop_program

echo "== without a session bus"
start_program "$work/music" "$work/no-bus.log" env DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-such-bus" "$program"
if wait_window "Sonatine" >/dev/null; then
  pass "the program starts without a bus"
  lines=$(wc -l <"$work/no-bus.log")
  [ "$lines" -le 1 ] && pass "and says so in at most one line" || fail "it wrote $lines lines: $(cat "$work/no-bus.log")"
else
  fail "the program did not start without a bus"
fi
stop_program

echo "== $failures failed"
[ $failures -eq 0 ]
