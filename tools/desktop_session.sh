# Shell functions for driving Sonatine on a private X server: start Xvfb on a free
# display (and the accessibility bus, and a reader of the disk audio driver's
# output), start the program, wait for its windows, click and type, and take
# screenshots of what it shows. Sourced by the real-window scripts and the
# benchmarks that drive the real program; it runs nothing by itself. Everything
# it starts is stopped by session_stop.

session_pids=()
program_pid=""

# end_process PID: asks it to end, and makes it end when it has not after five
# seconds. A program asked to end may first ask the user something (whether to
# save a recording), which nobody answers here.
end_process() {
  kill "$1" 2>/dev/null || return 0
  local tries
  for tries in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

session_stop() {
  local pid
  for pid in "${session_pids[@]}"; do end_process "$pid"; done
  session_pids=()
  program_pid=""
}

# free_display: prints a display number that no X server holds here: neither its
# lock file in /tmp nor its socket in the abstract namespace, which a server in
# another root (a chroot with a /tmp of its own) shares with this one.
free_display() {
  local number
  for number in $(seq $((10 + RANDOM % 400)) 999) $(seq 10 409); do
    [ -e "/tmp/.X$number-lock" ] && continue
    grep -q "@/tmp/.X11-unix/X$number\b" /proc/net/unix 2>/dev/null && continue
    echo "$number"
    return 0
  done
  return 1
}

# start_xvfb WIDTHxHEIGHT [DPI]: starts a server on a display that it picks itself
# and exports DISPLAY for everything after it.
start_xvfb() {
  local fifo number wanted
  wanted=$(free_display) || { echo "no free X display" >&2; return 1; }
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb ":$wanted" -displayfd 3 -screen 0 "${1}x24" -dpi "${2:-96}" -nolisten tcp 3>"$fifo" 2>/dev/null &
  session_pids+=($!)
  if ! read -r -t 20 number <"$fifo"; then
    rm -f "$fifo"
    echo "Xvfb did not start" >&2
    return 1
  fi
  rm -f "$fifo"
  export DISPLAY=":$number"
}

# drain_disk_audio PIPE FILE: makes PIPE a FIFO for SDL's disk audio driver
# (SDL_DISKAUDIOFILE=PIPE) and keeps all that comes through it in FILE. The
# driver truncates its file each time the device opens, so a queue of files at
# several rates would otherwise keep only the last; the reader runs until the
# session stops.
drain_disk_audio() {
  mkfifo "$1"
  /usr/bin/python3 -c '
import sys
with open(sys.argv[2], "wb") as out:
    while True:
        with open(sys.argv[1], "rb") as pipe:
            out.write(pipe.read())
            out.flush()
' "$1" "$2" &
  session_pids+=($!)
}

# start_accessibility_bus SWITCH LOG: starts the desktop's accessibility bus
# (at-spi-bus-launcher) on the session bus, switched on (1) or off (0) as a
# desktop's setting has it, its output in LOG, and waits until it is there.
start_accessibility_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y="$1" >"$2" 2>&1 &
  session_pids+=($!)
  local tries
  for tries in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && return 0
    sleep 0.1
  done
  echo "the accessibility bus did not start" >&2
  cat "$2" >&2
  return 1
}

# start_program DIRECTORY LOG COMMAND...: runs COMMAND in DIRECTORY, its output in LOG.
start_program() {
  local dir=$1 log=$2
  shift 2
  (cd "$dir" && exec "$@") >"$log" 2>&1 &
  program_pid=$!
  session_pids+=("$program_pid")
}

program_running() {
  [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null
}

# stop_program: ends the program started last, leaving the server up.
stop_program() {
  [ -n "$program_pid" ] || return 0
  end_process "$program_pid"
  local kept=() pid
  for pid in "${session_pids[@]}"; do [ "$pid" = "$program_pid" ] || kept+=("$pid"); done
  session_pids=("${kept[@]}")
  program_pid=""
}

# wait_window TITLE [SECONDS]: prints the id of the program's visible window whose
# whole title is TITLE (a regular expression), once it is there.
wait_window() {
  local id
  id=$(timeout "${2:-20}" xdotool search --all --sync --onlyvisible --pid "$program_pid" --name "^($1)\$" 2>/dev/null |
    head -n 1)
  [ -n "$id" ] && echo "$id"
}

# window_gone TITLE [SECONDS]: succeeds once no visible window of the program has TITLE.
window_gone() {
  local deadline=$((SECONDS + ${2:-10}))
  while [ $SECONDS -lt $deadline ]; do
    xdotool search --all --onlyvisible --pid "$program_pid" --name "^($1)\$" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  return 1
}

# window_origin ID: prints "X Y", the window's top-left corner on the screen.
window_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}'
}

# click_at X Y: a left click at a screen position.
click_at() {
  xdotool mousemove --sync "$1" "$2" click 1
}

# open_help_index MAIN: opens Help > Index from the main window MAIN, shown at
# scale 1, by clicking Help on its menu bar and pressing I, and prints the
# captions of the program's visible windows once the viewer has had time to come.
open_help_index() {
  local x y
  read -r x y < <(window_origin "$1")
  click_at $((x + 135)) $((y + 9))
  settle
  xdotool key i
  settle 2
  window_names
}

# window_names: the titles of the program's visible windows, one to a line.
window_names() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do xdotool getwindowname "$id"; done
}

# settle: waits until the program has drawn what the last input asked for. The
# program repaints from its own loop; a short pause covers a frame or two.
settle() {
  sleep "${1:-0.5}"
}

# shoot FILE: a PNG of every visible window of the program together, cropped to
# the rectangle that holds them all (popup menus and dropped lists included).
shoot() {
  local box
  box=$(program_box) || return 1
  import -display "$DISPLAY" -window root -crop "$box" +repage "png:$1"
}

# program_box: the WIDTHxHEIGHT+X+Y rectangle around the program's visible windows.
program_box() {
  local ids id
  ids=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null) || return 1
  for id in $ids; do
    xwininfo -id "$id"
  done | awk '
    /Absolute upper-left X/ {x = $4}
    /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2}
    /Height:/ {
      h = $2
      if (n++ == 0 || x < left) left = x
      if (n == 1 || y < top) top = y
      if (n == 1 || x + w > right) right = x + w
      if (n == 1 || y + h > bottom) bottom = y + h
    }
    END {
      if (n == 0) exit 1
      printf "%dx%d+%d+%d\n", right - left, bottom - top, left, top
    }'
}
