#!/usr/bin/env bash
# Runs every check of the real program in a real window: each script starts its
# own X server through tools/desktop_session.sh and drives the built program as a
# person would. Exits non-zero when any of them fails.
#
#   tools/real_window_checks.sh [BUILD_DIR]
set -uo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${1:-build}")
program=$build/sonatine

checks=(
  "tests/player/e2e/queue_under_xvfb.sh $program"
  "tests/player/e2e/gapless_under_xvfb.sh $program"
  "tests/recorder/real_window_check.sh $program"
  "tests/shell/keyboard_session.sh $program"
  "tools/scale_shots.sh $program"
  "tools/appstream_screenshot.sh --check $program"
  "tests/shell/mpris_session.sh $program"
  "tests/shell/screen_reader_session.sh $program"
  "tests/shell/sound_session.sh $program pulseaudio"
  "tests/shell/sound_session.sh $program pipewire"
  "tools/install_check.sh $build"
)

failed=0
for check in "${checks[@]}"; do
  name=${check%% *}
  case $check in *" pulseaudio" | *" pipewire") name="$name (${check##* })" ;; esac
  log=$(mktemp /tmp/sonatine-check.XXXXXX)
  start=$SECONDS
  if bash $check >"$log" 2>&1; then
    echo "passed: $name ($((SECONDS - start)) s)"
  else
    echo "FAILED: $name ($((SECONDS - start)) s)"
    sed 's/^/    /' "$log"
    failed=$((failed + 1))
  fi
  rm -f "$log"
done
echo "real-window checks: ${#checks[@]} run, $failed of them failed"
[ "$failed" -eq 0 ]
