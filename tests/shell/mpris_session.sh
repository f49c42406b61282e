#!/usr/bin/env bash
# The desktop's media controls against the real program: on a private session
# bus and a private X server, a first Sonatine is started with nothing queued, a
# second start with two files hands them to it (a start with none opens a window
# of its own), and playerctl then reads and drives the first (status, metadata,
# play-pause, position, loop, shuffle, next) with the window's caption
# following; the media keys act on the focused window. Then the program quits
# over the bus while playerctl follows it, and must end promptly. Hostile calls
# are refused or bounded (a LoopStatus that is no mode, seeks of 64-bit offsets,
# a file outside every drive, a burst of opens of a damaged file), a file handed
# to an idle copy plays, one outside every drive makes the second start fail,
# and a stopped (SIGSTOP) first copy or a bus name held by another program
# makes the second start open a window of its own. A first start with a file
# plays it at once; without a session bus the program starts as usual.
#
#   tests/shell/mpris_session.sh [PROGRAM]   (default build/sonatine)
#
# Exits non-zero when a check fails.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
program=$(realpath -m "${1:-$root/build/sonatine}")
holder=$(dirname "$program")/tests/bus_name_holder

# A private bus, so that no player of the desktop answers to the name.
if [ -z "${SONATINE_MPRIS_BUS:-}" ]; then
  exec env SONATINE_MPRIS_BUS=1 dbus-run-session -- bash "$0" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
fi
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
[ -x "$holder" ] || { echo "no bus_name_holder at $holder (built with the tests)" >&2; exit 1; }

source "$root/tools/desktop_session.sh"
work=$(mktemp -d /tmp/sonatine-mpris.XXXXXX)
follower=""
impostor=""
cleanup() {
  [ -n "$follower" ] && kill "$follower" 2>/dev/null
  [ -n "$impostor" ] && kill "$impostor" 2>/dev/null
  session_stop
  rm -rf "$work" "$outside"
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
# call METHOD SIGNATURE ARGS...: a method of the player, as busctl calls it.
call() { busctl --user call -- org.mpris.MediaPlayer2.sonatine /org/mpris/MediaPlayer2 org.mpris.MediaPlayer2.Player "$@"; }
set_loop() {
  busctl --user set-property org.mpris.MediaPlayer2.sonatine /org/mpris/MediaPlayer2 \
    org.mpris.MediaPlayer2.Player LoopStatus s "$1"
}
# boxes TITLE: how many visible windows of the first copy have TITLE.
boxes() { xdotool search --all --onlyvisible --pid "$first_pid" --name "^$1\$" 2>/dev/null | wc -l; }
# second_start LOG FILE...: Sonatine started again with files, in the music folder; its exit code.
second_start() {
  local log=$1
  shift
  (cd "$work/music" && timeout 20 "$program" "$@" >"$log" 2>&1)
}

mkdir -p "$work/music" "$work/runtime" "$work/state" "$work/home"
chmod 700 "$work/runtime"
/usr/bin/python3 "$root/tests/support/tone_wave.py" "$work/music/first.wav" 440 6 &&
  /usr/bin/python3 "$root/tests/support/tone_wave.py" "$work/music/second.wav" 660 6 &&
  /usr/bin/python3 "$root/tests/support/tone_wave.py" "$work/music/third.wav" 550 6 ||
  { echo "could not make the samples" >&2; exit 1; }
head -c 300 /dev/zero | tr '\0' 'x' >"$work/music/damaged.wav"
outside=$(mktemp /tmp/sonatine-outside.XXXXXX.wav)
cp "$work/music/first.wav" "$outside"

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

echo "== hostile calls on the bus"
if said=$(set_loop Banana 2>&1); then
  fail "LoopStatus Banana was taken"
else
  [[ $said == *"None, Track or Playlist"* ]] && pass "LoopStatus Banana is refused as an invalid argument" ||
    fail "LoopStatus Banana: $said"
fi
expect "and changes nothing" "None" player loop
set_loop Track
expect "Track turns Continuous Play on, which then reads Playlist" "Playlist" player loop
set_loop None
player position 3
call Seek x -9223372036854775808 >/dev/null
expect "a seek 2^63 microseconds back lands on the start" "0\.[0-9]+" player position
call Seek x 9223372036854775807 >/dev/null
expect "one 2^63 - 1 forward ends the file, not rewinds it" "Stopped" player status
kill -0 "$first_pid" 2>/dev/null && pass "the program lives on" || fail "the program ended"
if said=$(call OpenUri s "file://$outside" 2>&1); then
  fail "OpenUri of a file outside every drive answered success"
else
  [[ $said == *"outside every drive"* ]] && pass "OpenUri of a file outside every drive is an error" ||
    fail "OpenUri outside every drive: $said"
fi
for _ in $(seq 30); do call OpenUri s "file://$work/music/damaged.wav" >/dev/null; done
if box=$(timeout 5 xdotool search --all --sync --onlyvisible --pid "$first_pid" --name '^Open Error!$' 2>/dev/null | head -n 1) &&
  [ -n "$box" ]; then
  [ "$(boxes 'Open Error!')" -eq 1 ] && pass "thirty opens of a damaged file show one Open Error! box" ||
    fail "$(boxes 'Open Error!') Open Error! boxes"
  xdotool windowfocus --sync "$box" key Return 2>/dev/null
  # Every later request only queued its file: no second box comes.
  for _ in $(seq 10); do
    [ "$(boxes 'Open Error!')" -eq 0 ] || break
    sleep 0.1
  done
  [ "$(boxes 'Open Error!')" -eq 0 ] && pass "and no box follows it" || fail "another box followed"
else
  fail "thirty opens of a damaged file show no Open Error! box"
fi

echo "== hand-offs to the first copy"
second_start "$work/third.log" third.wav
rc=$?
[ $rc -eq 0 ] && pass "a hand-off to an idle copy ends with code 0" || fail "the hand-off gave code $rc"
expect "and the handed file plays, not the queue's first" "third.wav" player metadata xesam:title
second_start "$work/refused.log" "$outside"
rc=$?
[ $rc -ne 0 ] && grep -q "did not take" "$work/refused.log" && pass "a file the first copy refuses ends the start with code $rc" ||
  fail "a refused file gave code $rc: $(cat "$work/refused.log")"
player stop

kill -STOP "$first_pid"
started=$SECONDS
start_program "$work/music" "$work/frozen.log" "$program" first.wav
if wait_window "Sonatine.*" 10 >/dev/null; then
  pass "a start facing a stopped first copy opens its own window after $((SECONDS - started)) s"
  grep -q "did not answer within 2 seconds" "$work/frozen.log" && pass "and says why on stderr" ||
    fail "it did not say why: $(cat "$work/frozen.log")"
  expect "and plays the file itself" "Playing" playerctl -p "sonatine.instance$program_pid" status
else
  fail "a start facing a stopped first copy opens no window: $(cat "$work/frozen.log")"
fi
stop_program
kill -CONT "$first_pid"
program_pid=$first_pid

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

echo "== a bus name held by another program"
"$holder" org.mpris.MediaPlayer2.sonatine >"$work/impostor.log" &
impostor=$!
for _ in $(seq 50); do grep -q ready "$work/impostor.log" 2>/dev/null && break; sleep 0.1; done
start_program "$work/music" "$work/impostor-start.log" "$program" first.wav
if wait_window "Sonatine.*" >/dev/null; then
  pass "a start facing another program on the name opens its own window"
  grep -q "which is not Sonatine" "$work/impostor-start.log" && pass "and says why on stderr" ||
    fail "it did not say why: $(cat "$work/impostor-start.log")"
  [ "$(grep -c file:// "$work/impostor.log")" -eq 0 ] && pass "the other program was handed nothing" ||
    fail "the other program was handed $(grep file:// "$work/impostor.log")"
  expect "and it plays the file itself" "Playing" playerctl -p "sonatine.instance$program_pid" status
else
  fail "a start facing another program on the name opens no window: $(cat "$work/impostor-start.log")"
fi
stop_program
kill "$impostor" 2>/dev/null
wait "$impostor" 2>/dev/null
impostor=""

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
