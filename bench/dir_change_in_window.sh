#!/usr/bin/env bash
# A directory change in the real window, against `ls -f` of the same directory:
# a folder of 10,000 files and a subfolder, a file added before each change so
# that the folder must be read again, and the double-click on the Directories
# list that goes into the subfolder and back. Each change's time runs from the
# first processor time the program uses after the second click to the last,
# sampled every 0.2 ms; the medians of ROUNDS changes each way (11 unless
# told), each round with an `ls -f` of the folder after a file of its own.
#
#     bench/dir_change_in_window.sh [PROGRAM [ROUNDS]]
set -eu
root=$(dirname "$(dirname "$(realpath "$0")")")
program=$(realpath "${1:-$root/build/sonatine}")
rounds=${2:-11}
work=$(mktemp -d /tmp/sonatine-dirchange-XXXXXX)
source "$root/tools/desktop_session.sh"
trap 'session_stop; rm -rf "$work"' EXIT
mkdir -p "$work/big/sub"
/usr/bin/python3 -c '
import sys
for i in range(10000): open(f"{sys.argv[1]}/Evening concert recording {i}.wav", "w").write("x")
for i in range(50): open(f"{sys.argv[1]}/sub/Song {i}.wav", "w").write("x")
' "$work/big"
start_xvfb 1024x768
start_program "$work" "$work/program.log" env -u DBUS_SESSION_BUS_ADDRESS SONATINE_SCALE=1 \
    SONATINE_DRIVES="C=$work/big" "$program"
window=$(wait_window 'Sonatine') || { echo "no main window"; exit 1; }
sleep 1
/usr/bin/python3 - "$program_pid" "$window" "$work/big" "$rounds" <<'PY'
import subprocess, sys, time
pid, window, folder, rounds = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
def cpu():
    return int(open(f"/proc/{pid}/task/{pid}/schedstat").read().split()[0])
def change(y, k):
    open(f"{folder}/added {k}.wav", "w").write("x")
    subprocess.run(["xdotool", "mousemove", "--window", window, "490", str(y), "click", "1"])
    time.sleep(0.05)
    c0 = last_c = cpu()
    click = subprocess.Popen(["xdotool", "click", "1"])
    first = None
    last = time.monotonic()
    while time.monotonic() - last < 0.15:
        c = cpu()
        if c != last_c:
            last_c, last = c, time.monotonic()
            first = first or last
        time.sleep(0.0002)
    click.wait()
    return (last - (first or last)) * 1000, (last_c - c0) / 1e6
def ls_f(k):
    open(f"{folder}/added by ls {k}.wav", "w").write("x")
    t = time.monotonic()
    subprocess.run(["ls", "-f", folder], stdout=subprocess.DEVNULL)
    return (time.monotonic() - t) * 1000
# The Directories list's first item (the drive's root) and second (the subfolder), at scale 1.
# Each round lists the folder with ls -f as well, so that a busy moment of the
# machine slows both sides of the ratio and not one.
runs, ls = [], []
for k in range(rounds):
    runs.append((change(120, 2 * k), change(103, 2 * k + 1)))
    ls.append(ls_f(k))
median = lambda v: sorted(v)[len(v) // 2]
into_big = [r[1] for r in runs]
into_sub = [r[0] for r in runs]
big_wall, ls_wall = median([w for w, _ in into_big]), median(ls)
spread = lambda v: f"{min(v):.1f} to {max(v):.1f}"
print(f"into the 10,000-file folder: {big_wall:.1f} ms (cpu {median([c for _, c in into_big]):.1f}; "
      f"{spread([w for w, _ in into_big])}); ls -f of it {ls_wall:.1f} ms ({spread(ls)}); ratio {big_wall / ls_wall:.2f}")
print(f"into its subfolder: {median([w for w, _ in into_sub]):.1f} ms (cpu {median([c for _, c in into_sub]):.1f})")
PY
