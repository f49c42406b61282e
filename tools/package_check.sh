#!/usr/bin/env bash
# Proves a Sonatine package on a Debian root with nothing installed, as root, as
# tools/package.sh runs it there: the package alone brings every dependency and
# every library of the program resolves; the tools of the checks come after
# that. Then the program shows its window under xvfb-run and Help > Index opens
# the installed help file, the desktop's MIME database takes an .rmi file for
# audio/midi, `man sonatine` shows the manual page, and purging the package
# leaves none of its files behind.
#
#   package_check.sh --in-fresh-root DIRECTORY
#
# DIRECTORY holds the package (sonatine_*.deb) and tools/desktop_session.sh;
# what the checks show and print goes to DIRECTORY/out. It installs and purges
# packages, so it runs only where it is told that the root is a fresh one.
set -uo pipefail
case "${1:-}" in
  --in-fresh-root | --window-check) [ -n "${2:-}" ] ;;
  *) false ;;
esac || {
  echo "usage: package_check.sh --in-fresh-root DIRECTORY (tools/package.sh runs it in a root of its own)" >&2
  exit 2
}
dir=$(realpath "$2")
out=$dir/out
mkdir -p "$out"
export DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 HOME=$dir/home
mkdir -p "$HOME"

# --window-check, run under xvfb-run: the installed program, started from the
# home folder as a desktop starts it, shows its main window, and Help > Index
# opens a viewer whose caption is the title of the installed help file.
if [ "$1" = --window-check ]; then
  source "$dir/desktop_session.sh"
  trap session_stop EXIT
  mkdir -p -m 700 "$HOME/runtime"
  start_program "$HOME" "$out/program.log" env XDG_RUNTIME_DIR="$HOME/runtime" SDL_AUDIODRIVER=dummy sonatine
  if ! main=$(wait_window Sonatine); then
    echo "FAIL: the installed program opens its main window"
    exit 1
  fi
  echo "ok:   the installed program opens its main window"
  settle 1
  shoot "$out/main.png"
  titles=$(open_help_index "$main")
  shoot "$out/help-index.png"
  echo "      windows after Help > Index: $(echo "$titles" | paste -sd '|')"
  help_title=$(sed -n 's/^TITLE: //p' /usr/share/sonatine/sonatine.hlp)
  if grep -qxF "$help_title" <<<"$titles"; then
    echo "ok:   Help > Index shows the installed help file, \"$help_title\""
  else
    echo "FAIL: Help > Index shows no window titled \"$help_title\""
    exit 1
  fi
  exit 0
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok:   $*"; }
check() {  # check DESCRIPTION COMMAND...: passes when COMMAND succeeds
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}
# apt_log NAME COMMAND...: COMMAND with its output in out/NAME.log, shown on failure.
apt_log() {
  local name=$1
  shift
  "$@" >"$out/$name.log" 2>&1 || { tail -n 20 "$out/$name.log"; return 1; }
}

deb=$(ls "$dir"/sonatine_*.deb)
version=$(dpkg-deb -f "$deb" Version)

echo "== the package, installed with what it depends on"
apt_log apt-update apt-get update || exit 1
check "apt-get install ./$(basename "$deb") brings every dependency" \
  apt_log install bash -c "cd '$dir' && apt-get install -y ./$(basename "$deb")"
check "sonatine $version is installed" \
  test "$(dpkg-query -W -f='${Status} ${Version}' sonatine 2>/dev/null)" = "install ok installed $version"
ldd /usr/bin/sonatine >"$out/ldd.txt" 2>&1
check "every library of /usr/bin/sonatine resolves" bash -c "! grep -q 'not found' '$out/ldd.txt'"
grep 'not found' "$out/ldd.txt" | sed 's/^/      /'
check "no compiler or development package came with it" \
  bash -c "! dpkg-query -W -f='\${Package}\n' | grep -E '^(gcc|g\+\+|cpp|cmake|.*-dev)(-[0-9]+)?$'"
check "sonatine --version prints $version" test "$(sonatine --version)" = "sonatine $version"
files=$(dpkg -L sonatine)

echo "== the tools of the checks"
apt_log tools apt-get install -y --no-install-recommends xvfb xauth xdotool x11-utils imagemagick \
  xdg-utils libfile-mimeinfo-perl shared-mime-info man-db || exit 1

echo "== the program in a window"
xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --window-check "$dir" || failures=$((failures + 1))

echo "== the desktop's MIME database"
# A RIFF RMID file wrapping a one-track standard MIDI file with an empty track.
printf 'RIFF\x26\x00\x00\x00RMIDdata\x1a\x00\x00\x00MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60MTrk\x00\x00\x00\x04\x00\xff\x2f\x00' \
  >"$out/song.rmi"
check "xdg-mime query filetype song.rmi answers audio/midi" \
  test "$(xdg-mime query filetype "$out/song.rmi")" = audio/midi

echo "== the manual page"
MANWIDTH=80 man sonatine >"$out/man.txt" 2>"$out/man-errors.txt"
check "man sonatine shows the page" grep -Eq '^ +sonatine +- +play wave and MIDI files' "$out/man.txt"
check "man sonatine shows it without warnings" test ! -s "$out/man-errors.txt"

echo "== purged"
check "apt-get purge sonatine succeeds" apt_log purge apt-get purge -y sonatine
status=$(dpkg-query -W -f='${db:Status-Status}' sonatine 2>/dev/null || echo not-installed)
check "sonatine is purged, not left with its configuration ($status)" test "$status" = not-installed
left=()
while IFS= read -r path; do
  # A folder that another package owns stays, as it should; "/." is the root.
  [ "$path" != /. ] || continue
  if [ -e "$path" ] && ! { [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; }; then left+=("$path"); fi
done <<<"$files"
check "none of the package's files is left" test ${#left[@]} -eq 0
[ ${#left[@]} -eq 0 ] || printf '      left: %s\n' "${left[@]}"
# Nor anything the package's triggers made of them (the MIME database, the
# desktop's caches), outside the home and the check's own folder. The page that
# `man sonatine` formatted above is man-db's own, in its cache of formatted pages,
# which its daily job clears of what nobody has read for a week.
stray=$(find / -xdev \( -path "$dir" -o -path /proc -o -path /sys -o -path /tmp -o -path /var/cache/man \) -prune -o \
  -iname '*sonatine*' -print 2>/dev/null)
check "no file named for sonatine is left on the system" test -z "$stray"
[ -z "$stray" ] || sed 's/^/      /' <<<"$stray"
check "song.rmi is no longer audio/midi" test "$(xdg-mime query filetype "$out/song.rmi")" != audio/midi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
