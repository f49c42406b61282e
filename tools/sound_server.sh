# Shell functions for a private sound server, as a desktop runs one: PulseAudio,
# or PipeWire with its PulseAudio layer and WirePlumber
# (SONATINE_SOUND_SERVER=pipewire), headless, with three null sinks: "Speakers"
# (the default), "Headset", and "Feed", whose monitor is remapped into the
# source "Microphone" (the default; SDL lists no monitors), and a second source
# "Line" remapped from the Headset's monitor. A test plays into the Microphone
# with sound_feed and hears what reached a sink with sound_capture_start.
# Sourced after tools/desktop_session.sh; session_stop stops it with the rest,
# and sound_server_remove removes its runtime directory too.
#
# A null sink that no low-latency stream plays to renders in 2 s blocks, so its
# monitor gives nothing for a second or more: each sink gets a stream of zeros at
# 10 ms latency for the whole session (unless SONATINE_SOUND_KEEPERS=0, for a
# benchmark of that worst case), and a capture waits until data flows.

sound_server=${SONATINE_SOUND_SERVER:-pulseaudio}
sound_pids=()
sound_capture_pids=()

# sound_need COMMAND...: fails, naming the package, when a command is missing.
sound_need() {
  local command
  for command in "$@"; do
    command -v "$command" >/dev/null 2>&1 && continue
    case $command in
      pactl | pacat | parec | paplay) echo "missing $command: install pulseaudio-utils (tools/setup.sh)" >&2 ;;
      dbus-daemon) echo "missing $command: install dbus (tools/setup.sh)" >&2 ;;
      *) echo "missing $command: install $command (tools/setup.sh)" >&2 ;;
    esac
    return 1
  done
}

# sound_server_start: starts the server in a private XDG_RUNTIME_DIR (exported,
# so that everything after it, the program included, reaches this server), loads
# the sinks and waits until it answers.
sound_server_start() {
  sound_need pactl pacat parec paplay || return 1
  case $sound_server in
    pulseaudio) sound_need pulseaudio || return 1 ;;
    pipewire) sound_need pipewire wireplumber pipewire-pulse dbus-daemon || return 1 ;;
    *) echo "SONATINE_SOUND_SERVER must be pulseaudio or pipewire, not $sound_server" >&2; return 1 ;;
  esac
  if [ -z "${sound_runtime:-}" ]; then
    sound_runtime=$(mktemp -d /tmp/sonatine-sound.XXXXXX)
    chmod 700 "$sound_runtime"
  fi
  export XDG_RUNTIME_DIR=$sound_runtime PULSE_RUNTIME_PATH=$sound_runtime/pulse
  if [ "$sound_server" = pulseaudio ]; then
    HOME=$sound_runtime pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=stderr \
      -L module-native-protocol-unix >"$sound_runtime/server.log" 2>&1 &
    sound_pids+=($!)
  else
    # WirePlumber looks after no hardware here: with no logind (a root with no
    # systemd) its Bluetooth monitor would end it, and the machine's own
    # devices belong to the machine's own server.
    mkdir -p "$sound_runtime/.config/wireplumber/main.lua.d" "$sound_runtime/.config/wireplumber/bluetooth.lua.d"
    printf 'alsa_monitor.enabled = false\nv4l2_monitor.enabled = false\nlibcamera_monitor.enabled = false\n' \
      >"$sound_runtime/.config/wireplumber/main.lua.d/80-no-devices.lua"
    echo 'bluez_monitor.enabled = false' >"$sound_runtime/.config/wireplumber/bluetooth.lua.d/80-no-devices.lua"
    # PipeWire and WirePlumber talk over a session bus of their own.
    local address
    address=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 | head -n 2)
    sound_pids+=("$(echo "$address" | sed -n 2p)")
    address=$(echo "$address" | head -n 1)
    local program
    for program in pipewire wireplumber pipewire-pulse; do
      DBUS_SESSION_BUS_ADDRESS=$address HOME=$sound_runtime XDG_CONFIG_HOME=$sound_runtime/.config \
        "$program" >>"$sound_runtime/server.log" 2>&1 &
      sound_pids+=($!)
      # The others connect to PipeWire's socket: it is there first.
      [ "$program" = pipewire ] && until_socket "$sound_runtime/pipewire-0"
    done
  fi
  session_pids+=("${sound_pids[@]}")
  local tries
  for tries in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  if ! pactl info >/dev/null 2>&1 || ! sound_devices_load; then
    echo "the $sound_server server did not start:" >&2
    cat "$sound_runtime/server.log" >&2
    sound_server_stop
    return 1
  fi
  # WirePlumber may move the default back while it settles: wait for it to hold.
  for tries in $(seq 50); do
    [ "$(pactl get-default-sink)" = out ] && [ "$(pactl get-default-source)" = micin ] && break
    pactl set-default-sink out
    pactl set-default-source micin
    sleep 0.1
  done
  # Until the streams of zeros play, the sinks still render in 2 s blocks, and
  # a stream played meanwhile goes at a fraction of its pace: sound flowing
  # from a monitor shows that they do.
  [ "${SONATINE_SOUND_KEEPERS:-1}" = 0 ] && return 0
  sound_capture_start out "$sound_runtime/warm.raw" || return 1
  sound_capture_stop
}

# sound_devices_load: the sinks, the sources and the defaults.
sound_devices_load() {
  sound_sink_load out Speakers && sound_sink_load headset Headset && sound_sink_load mic Feed &&
    sound_source_load micin mic Microphone && sound_source_load linein headset Line &&
    sound_retry pactl set-default-sink out && sound_retry pactl set-default-source micin
}

# sound_server_remove: stops the server and removes its runtime directory.
sound_server_remove() {
  sound_server_stop
  [ -n "${sound_runtime:-}" ] && rm -rf "$sound_runtime"
  sound_runtime=""
}

# sound_server_stop: ends the server and its helpers (session_stop does too),
# keeping its runtime directory for a start again.
sound_server_stop() {
  sound_capture_stop
  local pid
  for pid in "${sound_pids[@]}"; do end_process "$pid"; done
  local kept=() p
  for p in "${session_pids[@]}"; do
    [[ " ${sound_pids[*]} " == *" $p "* ]] || kept+=("$p")
  done
  session_pids=("${kept[@]}")
  sound_pids=()
}

# until_socket PATH: waits up to five seconds for a server's socket.
until_socket() {
  local tries
  for tries in $(seq 50); do
    [ -S "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# sound_sink_load NAME DESCRIPTION: a null sink at 44,100 Hz, with a stream of
# zeros that keeps it rendering in 10 ms blocks. PipeWire's Pulse layer answers
# before it can make nodes, and refuses them meanwhile: it is asked again.
sound_sink_load() {
  sound_retry pactl load-module module-null-sink sink_name="$1" rate=44100 \
    "sink_properties=device.description=$2" || return 1
  local tries
  for tries in $(seq 50); do
    pactl list short sinks | grep -q "^[0-9]*[[:space:]]$1[[:space:]]" && break
    sleep 0.1
  done
  [ "${SONATINE_SOUND_KEEPERS:-1}" = 0 ] && return 0
  pacat -p -d "$1" --latency-msec=10 --client-name=keeper </dev/zero >/dev/null 2>&1 &
  sound_pids+=($!)
  session_pids+=($!)
}

# sound_sink_unload NAME: takes the sink away, as a headset pulled out.
# Loaded again, it gets a stream of zeros again, which a capture waits for.
sound_sink_unload() {
  local module
  module=$(pactl list short modules | awk -v want="sink_name=$1" '$2 == "module-null-sink" && index($0, want) {print $1}')
  [ -n "$module" ] && pactl unload-module "$module"
}

# sound_source_load NAME SINK DESCRIPTION: a source that records what reaches SINK.
sound_source_load() {
  sound_retry pactl load-module module-remap-source master="$2.monitor" source_name="$1" \
    "source_properties=device.description=$3"
}

# sound_retry COMMAND...: runs COMMAND until it succeeds, for five seconds at most.
sound_retry() {
  local tries
  for tries in $(seq 49); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  "$@" >/dev/null
}

# sound_source_unload NAME: takes the source away, as a microphone pulled out.
sound_source_unload() {
  local module
  module=$(pactl list short modules | awk -v want="source_name=$1" '$2 == "module-remap-source" && index($0, want) {print $1}')
  [ -n "$module" ] && pactl unload-module "$module"
}

# sound_capture_start SINK FILE [RATE]: records what reaches SINK into FILE
# (float32, stereo, at RATE, default 44100), returning once data flows. Several
# captures may run at once.
sound_capture_start() {
  : >"$2"
  parec -d "$1.monitor" --format=float32le --rate="${3:-44100}" --channels=2 --raw --latency-msec=10 \
    --client-name=capture >"$2" 2>/dev/null &
  sound_capture_pids+=($!)
  local tries
  for tries in $(seq 100); do
    [ -s "$2" ] && return 0
    sleep 0.05
  done
  echo "no data from $1.monitor" >&2
  return 1
}

# sound_capture_stop: ends every capture; SIGINT, so that parec writes its last buffer.
sound_capture_stop() {
  local pid
  for pid in "${sound_capture_pids[@]}"; do
    kill -INT "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  sound_capture_pids=()
}

# sound_feed FILE: plays a wave file into the Microphone, in the background.
sound_feed() {
  paplay -d mic --client-name=feed "$1" &
  sound_feed_pid=$!
  session_pids+=($!)
}

# sound_streams PID: how many playback and recording streams the process holds
# on the server.
sound_streams() {
  { pactl list sink-inputs; pactl list source-outputs; } 2>/dev/null | grep -c "application.process.id = \"$1\""
}
