#!/usr/bin/env bash
# Installs the Debian 12 packages that Sonatine needs to build, run and test:
# everything the build, the program, the tests, the benchmarks, the real-window
# scripts, the fuzzing, the fresh-machine check and the package's checks use,
# and nothing a test may find missing. Quick when everything is already there;
# uses sudo when not run as root.
set -euo pipefail

packages=(
  # the build
  build-essential cmake pkg-config
  libsdl2-dev libfreetype-dev libfontconfig-dev libsndfile1-dev libfluidsynth-dev libpng-dev libsystemd-dev
  libatspi2.0-dev
  # what the program loads as it runs
  fonts-liberation2 timgm6mb-soundfont
  # the tests and the scripts that drive the real program
  googletest libgtest-dev libgmock-dev python3 python3-mido
  xvfb xauth x11-utils xdotool imagemagick openbox
  desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl
  dbus systemd playerctl
  at-spi2-core python3-pyatspi
  # the sound servers the sound tests start: PulseAudio, and PipeWire with its Pulse layer
  pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber
  # the benchmarks' real MIDI song
  openttd-openmsx
  # fuzzing (clang finds OpenMP's header, which the sequencer includes, in
  # libomp-14-dev; its sanitizers name the functions of a finding, which the leak
  # suppressions go by, through llvm-14's symbolizer) and the formatter
  clang-14 libclang-rt-14-dev libomp-14-dev llvm-14 clang-format-14
  # the fresh-machine check, and the package's checks (its build's packages come
  # from apt-get build-dep)
  mmdebstrap lintian appstream
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
