#!/usr/bin/env bash
# Installs the Debian 12 packages that Sonatine needs to build, run and test.
# Quick when everything is already there; uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libfreetype-dev libfontconfig-dev libsndfile1-dev libfluidsynth-dev libpng-dev
  fonts-liberation2 timgm6mb-soundfont
  googletest libgtest-dev libgmock-dev
  xvfb x11-utils xdotool imagemagick python3-mido
  desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl
  libsystemd-dev dbus playerctl
  clang-14 libclang-rt-14-dev clang-format-14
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
