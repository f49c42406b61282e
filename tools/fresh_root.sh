# Shell functions that make a Debian root with nothing installed from this
# machine's own apt sources, and run commands inside it as on a machine of its
# own. Sourced by tools/fresh_machine_check.sh and tools/package.sh; it runs
# nothing by itself. Both need root (the scripts re-run themselves through sudo).

# fresh_root_make WORK PACKAGES: builds WORK/root, a minimal root of this
# machine's release with only PACKAGES (comma-separated) added to what apt
# needs, from every enabled source entry of this release in sources.list and
# sources.list.d, in either format. Entries of other suites (a vendor's
# repository) would need keys the new root does not have. How this machine
# reaches them (a proxy, a snapshot's validity) goes too.
fresh_root_make() {
  local work=$1 packages=$2 suite file sources mirrors=()
  mkdir -p "$work"
  command -v mmdebstrap >/dev/null || {
    echo "Installing: mmdebstrap"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap
  }
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  sources=$work/sources
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    grep -E "^deb(-src)?[[:space:]].*[[:space:]]$suite([-/][a-z]+)?([[:space:]]|\$)" >"$sources.list" || true
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk -v suite="$suite" 'BEGIN { RS = ""; ORS = "\n\n" }
      $0 ~ "(^|\n)Suites:[^\n]*[[:space:]]" suite "([-/][a-z]+)?([[:space:]]|$)" &&
      $0 !~ "(^|\n)Enabled:[[:space:]]*no" { print }' "$file"
  done >"$sources.sources"
  for file in "$sources.list" "$sources.sources"; do
    [ -s "$file" ] && mirrors+=("$file")
  done
  if [ ${#mirrors[@]} -eq 0 ]; then
    echo "no apt sources for $suite on this machine" >&2
    return 1
  fi
  grep -h -E '^[[:space:]]*Acquire::(https?::Proxy|Check-Valid-Until|Check-Date)' \
    /etc/apt/apt.conf /etc/apt/apt.conf.d/* 2>/dev/null >"$work/apt.conf" || true
  echo "== a minimal $suite from this machine's apt sources"
  mmdebstrap --quiet --variant=apt --include="$packages" --aptopt="$work/apt.conf" \
    "$suite" "$work/root" "${mirrors[@]}"
}

# fresh_root_run ROOT COMMAND...: runs COMMAND inside ROOT as root, with an empty
# environment but PATH and TERM, in private mount and process namespaces: /proc,
# /dev, /sys and a tmpfs /tmp are mounted inside the root and go with the
# namespace, so nothing stays mounted when it ends, and whatever COMMAND started
# and left running ends with it.
fresh_root_run() {
  unshare --mount --propagation private --pid --fork bash -euo pipefail -c '
    root=$1
    shift
    # The root is a mount of its own, as on a machine, so that the mount table
    # seen inside it has a "/".
    mount --bind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
    mount --rbind /sys "$root/sys"
    mount --make-rslave "$root/sys"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    exec chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb "$@"
  ' fresh "$@"
}
