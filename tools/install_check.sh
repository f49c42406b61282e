#!/usr/bin/env bash
# Installs Sonatine into a fresh temporary prefix and checks it as a desktop user
# would meet it: the files where the filesystem conventions put them, the desktop
# entry, the icons, the MIME package claiming .rmi files, the AppStream metainfo,
# the manual page, and the installed program
# started from another directory under Xvfb, as its desktop entry starts it: it
# opens its window, Help > Index finds its help file, a second copy opens its own
# window, and a wave file is played with the machine's default sound driver, with
# SDL's dummy driver and with its disk driver (whose output is read back), and
# recorded with the default and the dummy driver; and that it ends with a message
# when the display goes away or there is none.
#
#   tools/install_check.sh [BUILD_DIR [OUTPUT_DIR]]
#
# BUILD_DIR (default build-install-check/) is built and installed; one that has not
# been configured yet is configured as a Release build first. OUTPUT_DIR (default a new temporary directory) receives the prefix, the
# screenshots and the program's output.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=$(realpath -m "${1:-$root/build-install-check}")
out=$(realpath -m "${2:-$(mktemp -d /tmp/sonatine-install.XXXXXX)}")
mkdir -p "$out"
source "$here/desktop_session.sh"
trap session_stop EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok:   $*"; }
quietly() { "$@" >/dev/null; }
check() {  # check DESCRIPTION COMMAND...: passes when COMMAND succeeds
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

echo "== build and install"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSONATINE_TESTS=OFF >"$out/configure.log" 2>&1 ||
    { echo "configure failed, see $out/configure.log"; exit 1; }
fi
cmake --build "$build" -j"$(nproc)" >"$out/build.log" 2>&1 || { echo "build failed, see $out/build.log"; exit 1; }
prefix="$out/prefix"
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >"$out/install.log" 2>&1 || { echo "install failed, see $out/install.log"; exit 1; }
(cd "$prefix" && find . -type f | sort) >"$out/installed-files.txt"
sed 's/^/      /' "$out/installed-files.txt"

echo "== files"
check "bin/sonatine is an executable" test -x "$prefix/bin/sonatine"
check "share/sonatine/sonatine.hlp is there" test -s "$prefix/share/sonatine/sonatine.hlp"
check "nothing is installed outside bin/ and share/" \
  bash -c "! grep -vE '^\./(bin|share)/' '$out/installed-files.txt'"
for size in 16 32 48 64 96 128; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/sonatine.png"
  check "the ${size}x${size} icon is a ${size}x${size} PNG" \
    bash -c "[ \"\$(identify -format '%m %wx%h' '$png' 2>/dev/null)\" = 'PNG ${size}x${size}' ]"
done

echo "== desktop entry"
entry="$prefix/share/applications/sonatine.desktop"
check "desktop-file-validate passes" desktop-file-validate "$entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
check "the entry passes the files opened with it" bash -c "[[ '$exec_line' == *' %F' ]]"
# The command itself, as a menu starts it with no files.
exec_line=${exec_line% %F}
check "the entry starts the installed program" \
  test "$(PATH="$prefix/bin:/usr/bin:/bin" command -v "$exec_line")" = "$prefix/bin/sonatine"
for type in audio/x-wav audio/midi audio/flac audio/ogg audio/x-opus+ogg audio/mpeg; do
  check "the entry offers to open $type" grep -q "^MimeType=.*$type;" "$entry"
done
check "update-desktop-database lists Sonatine for audio/midi" bash -c \
  "update-desktop-database '$prefix/share/applications' && grep -q '^audio/midi=.*sonatine.desktop' '$prefix/share/applications/mimeinfo.cache'"
# A user who picks Sonatine for MIDI files, in a configuration of their own.
mime_config="$out/mime-config"
mkdir -p "$mime_config"
chosen_default() {
  XDG_CONFIG_HOME="$mime_config" XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$mime_config" \
    xdg-mime default sonatine.desktop audio/midi &&
    XDG_CONFIG_HOME="$mime_config" XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$mime_config" \
      xdg-mime query default audio/midi
}
check "xdg-mime can make Sonatine the default for audio/midi" test "$(chosen_default)" = sonatine.desktop
check "the entry's icon is in the hicolor theme" \
  test -e "$prefix/share/icons/hicolor/48x48/apps/$(sed -n 's/^Icon=//p' "$entry").png"
check "the entry is in the Audio, Player and Recorder menus" \
  grep -qx 'Categories=AudioVideo;Audio;Player;Recorder;' "$entry"

echo "== AppStream metainfo"
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml 2>/dev/null | head -n 1)
check "share/metainfo/ holds the metainfo" test -n "$metainfo"
check "appstreamcli validate --no-net passes" \
  bash -c "appstreamcli validate --no-net '${metainfo:-/nonexistent}' >'$out/appstream.log' 2>&1"
check "it launches the installed desktop entry" \
  grep -q "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "${metainfo:-/nonexistent}"
check "the manual page is in share/man/man1/" test -s "$prefix/share/man/man1/sonatine.1"

echo "== MIME package"
check "update-mime-database accepts the package" quietly update-mime-database "$prefix/share/mime" 2>"$out/update-mime-database.log"
samples="$out/samples"
mkdir -p "$samples"
# A RIFF RMID file wrapping a one-track standard MIDI file with an empty track.
python3 - "$samples" <<'EOF'
import os, struct, sys
midi = b"MThd" + struct.pack(">IHHH", 6, 0, 1, 96) + b"MTrk" + struct.pack(">I", 4) + b"\x00\xff\x2f\x00"
body = b"RMID" + b"data" + struct.pack("<I", len(midi)) + midi
for name in ("song.rmi", "song-without-extension"):
    with open(os.path.join(sys.argv[1], name), "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)
EOF
filetype() { XDG_DATA_DIRS="$prefix/share:/usr/share" xdg-mime query filetype "$1"; }
echo "      without the package: song.rmi is $(XDG_DATA_DIRS=/usr/share xdg-mime query filetype "$samples/song.rmi")"
check "xdg-mime reports song.rmi as audio/midi" test "$(filetype "$samples/song.rmi")" = audio/midi
check "xdg-mime reports an RMID file without extension as audio/midi" \
  test "$(filetype "$samples/song-without-extension")" = audio/midi

echo "== the installed program, started elsewhere"
# A user's home with nothing of the source tree in it, and a one-second wave file
# in the folder the program starts in.
home="$out/home"
rm -rf "$home"
mkdir -p "$home/music" "$home/runtime"
chmod 700 "$home/runtime"
python3 "$root/tests/support/tone_wave.py" "$home/music/tone.wav" 440
start_xvfb 1024x768 || exit 1

# launch NAME [VARIABLE=VALUE...]: the entry's command, in a clean environment,
# from the music folder.
launch() {
  local name=$1
  shift
  start_program "$home/music" "$out/program-$name.log" env -i DISPLAY="$DISPLAY" HOME="$home" \
    PATH="$prefix/bin:/usr/bin:/bin" XDG_RUNTIME_DIR="$home/runtime" \
    XDG_DATA_DIRS="$prefix/share:/usr/share" "$@" "$exec_line"
}

# In logical pixels of the main window at scale 1.
queue_button=(360 308)
play_button=(46 305)
first_audio_file=(380 101)

click_main() {
  local x y
  read -r x y < <(window_origin "$main")
  click_at $((x + $1)) $((y + $2))
}

# queue_and_play: queues the first audio file and presses Play.
queue_and_play() {
  click_main "${first_audio_file[@]}"
  settle
  click_main "${queue_button[@]}"
  settle
  click_main "${play_button[@]}"
}

# exits_by_itself: Alt+F4 on the main window ends the program, with code 0.
exits_by_itself() {
  local rc
  xdotool windowfocus --sync "$main" key alt+F4 2>/dev/null
  for _ in $(seq 50); do
    program_running || break
    sleep 0.1
  done
  if program_running; then
    fail "$1: the program did not end on Alt+F4"
    stop_program
    return
  fi
  wait "$program_pid"
  rc=$?
  check "$1: the program ends with code 0" test "$rc" = 0
  [ "$rc" = 0 ] || grep -v '^ALSA lib' "$out/program-$1.log" | tail -n 5 | sed 's/^/      /'
  program_pid=""
}

launch help SDL_AUDIODRIVER=dummy
main=$(wait_window Sonatine)
if [ -z "$main" ]; then
  fail "the installed program opens its main window"
else
  pass "the installed program opens its main window"
  wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
  check "the window's class is the entry's StartupWMClass ($wm_class)" \
    grep -q "= \"$wm_class\", \"$wm_class\"" <<<"$(xprop -id "$main" WM_CLASS)"
  check "the window carries the program's icon" grep -q "_NET_WM_ICON(CARDINAL) = " <<<"$(xprop -id "$main" _NET_WM_ICON)"
  settle 1
  shoot "$out/main.png"
  before=$(xdotool search --onlyvisible --pid "$program_pid" | wc -l)
  titles=$(open_help_index "$main")
  shoot "$out/help-index.png"
  echo "      windows after Help > Index: $(echo "$titles" | paste -sd '|')"
  check "Help > Index opens a window" test "$(echo "$titles" | wc -l)" -gt "$before"
  # The viewer takes its caption from the help file it has read.
  help_title=$(sed -n 's/^TITLE: //p' "$root/resources/sonatine.hlp")
  check "the help viewer shows the help file's title, \"$help_title\"" grep -qxF "$help_title" <<<"$titles"
  xdotool key Escape
  exits_by_itself "help"
fi

# Started again from the menu while it runs, it opens a second main window.
launch first SDL_AUDIODRIVER=dummy
first_pid=$program_pid
if quietly wait_window Sonatine; then
  launch second SDL_AUDIODRIVER=dummy
  check "a second copy opens its own main window" quietly wait_window Sonatine
  check "a second copy shows no System Error" bash -c "! xdotool search --all --pid $program_pid --name '^System Error\$' >/dev/null"
  stop_program
else
  fail "the first copy opens its main window"
fi
program_pid=$first_pid
stop_program

# sound NAME EXPECT [VARIABLE=VALUE...]: plays tone.wav with a sound driver. EXPECT
# is "error" (a message box must say why) or "plays" (the caption names the file
# while it plays, then the queue ends by itself).
sound() {
  local name=$1 expect=$2 box
  shift 2
  launch "$name" "$@"
  main=$(wait_window Sonatine)
  [ -n "$main" ] || { fail "$name: the program starts"; stop_program; return; }
  pass "$name: the program starts"
  settle 1
  queue_and_play
  if [ "$expect" = error ]; then
    if box=$(wait_window '.*Error.*' 10) && [ -n "$box" ]; then
      pass "$name: playing shows \"$(xdotool getwindowname "$box")\""
      shoot "$out/sound-$name.png"
      xdotool key Return
      check "$name: the message box closes" window_gone '.*Error.*'
      check "$name: the program keeps running" program_running
    else
      fail "$name: no message box when playing"
      shoot "$out/sound-$name.png"
    fi
  else
    if wait_window 'Sonatine - TONE\.WAV' 10 >/dev/null; then
      pass "$name: the caption shows TONE.WAV while it plays"
      settle 0.6
      shoot "$out/sound-$name.png"
      check "$name: the file plays to its end" quietly wait_window Sonatine 10
    else
      fail "$name: the file does not play"
      shoot "$out/sound-$name.png"
    fi
  fi
  exits_by_itself "$name"
}

sound default-driver error
sound dummy-driver plays SDL_AUDIODRIVER=dummy
sound unknown-device error SDL_AUDIODRIVER=dummy SONATINE_AUDIO_OUTPUT="No such card"
sound disk-driver plays SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/disk-audio.raw"
check "disk-driver: the sound reached the device (non-silent samples written)" python3 - "$out/disk-audio.raw" <<'EOF'
import sys
data = open(sys.argv[1], "rb").read()
sys.exit(0 if len(data) > 4096 and data.count(0) < len(data) * 0.9 else 1)
EOF

# record NAME EXPECT [VARIABLE=VALUE...]: opens the Recorder and presses Start.
# EXPECT is "error" (a message box must say why: the sound input opens in the
# background, so a device that cannot open is told by the first tick's box) or
# "records" (the position the Recorder shows moves on).
record_button=(494 306)     # the main window's Record
recorder_start=(40 122)     # the Recorder's Start
recorder_position=140x18+20+66
record() {
  local name=$1 expect=$2 recorder box rx ry
  shift 2
  launch "$name" "$@"
  main=$(wait_window Sonatine) || { fail "$name: the program starts"; stop_program; return; }
  settle 1
  click_main "${record_button[@]}"
  recorder=$(wait_window 'Sonatine Recorder.*' 10) || { fail "$name: the Recorder opens"; stop_program; return; }
  settle
  read -r rx ry < <(window_origin "$recorder")
  click_at $((rx + recorder_start[0])) $((ry + recorder_start[1]))
  if [ "$expect" = error ]; then
    if box=$(wait_window '(Record|Get Length) Error!' 10); then
      pass "$name: Start shows \"$(xdotool getwindowname "$box")\""
      shoot "$out/record-$name.png"
      xdotool key Return
      check "$name: the message box closes" window_gone '(Record|Get Length) Error!'
      check "$name: the program keeps running" program_running
    else
      fail "$name: no message box on Start"
      shoot "$out/record-$name.png"
    fi
  else
    settle
    import -display "$DISPLAY" -window "$recorder" -crop "$recorder_position" +repage "png:$out/.position-1.png"
    settle
    import -display "$DISPLAY" -window "$recorder" -crop "$recorder_position" +repage "png:$out/.position-2.png"
    shoot "$out/record-$name.png"
    if compare -metric AE "$out/.position-1.png" "$out/.position-2.png" null: 2>/dev/null; then
      fail "$name: the recording position does not move"
    else
      pass "$name: the recording position moves on"
    fi
    rm -f "$out"/.position-*.png
  fi
  # Ending now would ask whether to save the recording: the check ends the program.
  stop_program
}

record record-default-driver error
record record-dummy-driver records SDL_AUDIODRIVER=dummy

# The display going away (the X server ends) ends the program at once, not in a crash.
launch display-lost SDL_AUDIODRIVER=dummy
if quietly wait_window Sonatine; then
  xvfb_pid=${session_pids[0]}
  end_process "$xvfb_pid"
  for _ in $(seq 50); do
    program_running || break
    sleep 0.1
  done
  if program_running; then
    fail "display-lost: the program is still running"
    end_process "$program_pid"
  else
    wait "$program_pid"
    rc=$?
    check "display-lost: the program ends with code 1 (it gave $rc)" test "$rc" = 1
  fi
  session_pids=()
  program_pid=""
else
  fail "display-lost: the program starts"
fi

session_stop

# Started where there is no display at all (a terminal without one), it says so
# and ends with code 1, rather than running with windows nobody can see.
start_program "$home/music" "$out/program-no-display.log" env -i HOME="$home" PATH="$prefix/bin:/usr/bin:/bin" \
  XDG_RUNTIME_DIR="$home/runtime" SDL_AUDIODRIVER=dummy "$exec_line"
for _ in $(seq 100); do
  program_running || break
  sleep 0.1
done
if program_running; then
  fail "no-display: the program is still running"
  stop_program
else
  wait "$program_pid"
  rc=$?
  program_pid=""
  check "no-display: the program ends with code 1 (it gave $rc)" test "$rc" = 1
  check "no-display: it says that it cannot open the display" \
    grep -q '^sonatine: cannot open the display' "$out/program-no-display.log"
fi

echo "output in $out"
if [ "$failures" -gt 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
