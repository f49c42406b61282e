#!/usr/bin/env bash
# Proves the README's two commands on a Debian 12 that has nothing installed:
# builds a minimal root with mmdebstrap from this machine's own apt sources,
# clones the project's committed HEAD into it, and there runs the README's test
# command, then its run command under xvfb-run, where the window must appear and
# File > Exit must end the program with status 0. It fails on any failing test
# and on any "not found" that a test's command printed.
#
#   tools/fresh_machine_check.sh [--keep] [COMMAND...]
#
# COMMAND, when given, runs in the clone inside the same root once the README's
# commands have passed (CI runs the rest of its checks there, on what the README
# installed). --keep leaves the root in place and prints where it is.
#
# Runs as root (through sudo when not), in private mount and process namespaces:
# /proc, /dev, /sys and a tmpfs /tmp are mounted inside the root and go with the
# namespace, so nothing stays mounted when it ends, and whatever a check started
# and left running ends with it. The root lives under FRESH_MACHINE_DIR (default
# /var/tmp), which needs some 8 GB.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=FRESH_MACHINE_DIR bash "$0" "$@"
fi
keep=0
if [ "${1:-}" = "--keep" ]; then
  keep=1
  shift
fi

work=$(mktemp -d "${FRESH_MACHINE_DIR:-/var/tmp}/sonatine-fresh.XXXXXX")
root=$work/root
finish() {
  local status=$?
  if [ $keep = 1 ]; then
    echo "the root is kept in $root"
  else
    rm -rf --one-file-system "$work"
  fi
  exit $status
}
trap finish EXIT

source "$top/tools/fresh_root.sh"
started=$SECONDS
fresh_root_make "$work" ca-certificates,git,sudo
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")

echo "== the project, cloned ($((SECONDS - started)) s since the start)"
git clone --quiet --no-hardlinks "$top" "$root/root/sonatine"

# What runs inside: the README's test command, the run command headless, and
# then COMMAND. "not found" in a log is a tool that the set-up did not install.
cat >"$root/root/fresh_check" <<'EOF'
set -euo pipefail
cd /root/sonatine
export HOME=/root LANG=C.UTF-8
step() {
  local name=$1 log=/root/$1.log start=$SECONDS
  shift
  echo "== $name"
  local status=0
  "$@" >"$log" 2>&1 || status=$?
  if [ $status -ne 0 ]; then
    tail -n 80 "$log"
    echo "FAILED: $name (exit status $status)"
    return 1
  fi
  if grep -n -E ': (command )?not found' "$log"; then
    echo "FAILED: $name ran a command that is not installed"
    return 1
  fi
  tail -n 3 "$log"
  echo "== $name took $((SECONDS - start)) s"
}
step readme_test tools/test.sh
step readme_run xvfb-run -a -s "-screen 0 1024x768x24" bash tools/exit_from_menu.sh tools/run.sh
if [ $# -gt 0 ]; then
  echo "== $*"
  "$@"
fi
EOF

fresh_root_run "$root" bash /root/fresh_check "$@"
echo "the README's commands passed on a fresh $suite"
