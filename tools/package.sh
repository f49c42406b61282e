#!/usr/bin/env bash
# Builds Sonatine's Debian package from a clean checkout of the project's
# committed HEAD, as a Debian user builds it (apt-get build-dep ./, then
# dpkg-buildpackage -us -uc -b, whose dh_auto_test runs the headless suite),
# checks it with lintian (no error and no warning that is not overridden),
# appstreamcli and desktop-file-validate, and then proves it on a Debian 12 that
# has nothing installed, a root made as tools/fresh_machine_check.sh makes its
# own (tools/fresh_root.sh), where tools/package_check.sh installs it with
# apt-get and tries it as a user would.
#
#   tools/package.sh [--keep] [--clean-build] [OUTPUT_DIR]
#
# The package is built where the script runs, with what apt-get build-dep ./
# adds to it; --clean-build builds it in a fresh root of its own instead, where
# nothing but what build-dep installs is there, so that a Build-Depends missing
# from debian/control fails the build. OUTPUT_DIR (default a new temporary
# directory) receives the packages, the logs, lintian's report and what the
# checks in the fresh root showed (their screenshots among them). --keep leaves
# the build and the roots in place. DEB_BUILD_OPTIONS and DEB_BUILD_PROFILES
# are passed on (parallel=N sets the build's jobs, all cores unless told; the
# option nocheck leaves the tests out, and the profile nocheck their
# Build-Depends). Runs as root (through sudo when not); the work lives under
# FRESH_MACHINE_DIR (default /var/tmp), which needs some 4 GB.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=FRESH_MACHINE_DIR,DEB_BUILD_OPTIONS,DEB_BUILD_PROFILES bash "$0" "$@"
fi
keep=0
clean_build=0
while [ $# -gt 0 ]; do
  case "$1" in
    --keep) keep=1 ;;
    --clean-build) clean_build=1 ;;
    -*)
      echo "usage: tools/package.sh [--keep] [--clean-build] [OUTPUT_DIR]" >&2
      exit 2
      ;;
    *) break ;;
  esac
  shift
done
out=$(realpath -m "${1:-$(mktemp -d /tmp/sonatine-package.XXXXXX)}")
mkdir -p "$out"

work=$(mktemp -d "${FRESH_MACHINE_DIR:-/var/tmp}/sonatine-package.XXXXXX")
finish() {
  local status=$?
  if [ $keep = 1 ]; then
    echo "the build and the root are kept in $work"
  else
    rm -rf --one-file-system "$work"
  fi
  echo "output in $out"
  exit $status
}
trap finish EXIT

# step NAME COMMAND...: runs COMMAND with its output in OUTPUT_DIR/NAME.log,
# shown in part when it fails, and says how long it took.
step() {
  local name=$1 start=$SECONDS status=0
  shift
  echo "== $name"
  "$@" >"$out/$name.log" 2>&1 || status=$?
  if [ $status -ne 0 ]; then
    tail -n 60 "$out/$name.log"
    echo "FAILED: $name (exit status $status, see $out/$name.log)"
    exit 1
  fi
  echo "   ($((SECONDS - start)) s)"
}

# pkg_config_modules_in_build_depends: prints the package that each module of
# CMakeLists.txt's pkg_check_modules comes from, and fails when Build-Depends in
# debian/control does not name one of them.
pkg_config_modules_in_build_depends() {
  local names module owner status=0
  names=$(awk '/^Build-Depends:/ { f = 1; sub(/^Build-Depends:/, ""); print; next } /^[^ ]/ { f = 0 } f' \
    "$src/debian/control" | tr ',' '\n' | sed -E 's/[(<[].*//; s/[[:space:]]//g')
  for module in $(sed -nE 's/.*pkg_check_modules\([A-Z0-9_]+ REQUIRED IMPORTED_TARGET ([^)]+)\).*/\1/p' \
    "$src/CMakeLists.txt"); do
    owner=$(dpkg-query -S "$(pkg-config --path "$module")" | cut -d: -f1)
    if grep -qxF "$owner" <<<"$names"; then
      echo "$module: $owner"
    else
      echo "$module comes from $owner, which Build-Depends does not name"
      status=1
    fi
  done
  return $status
}

# The checks' own tools, and mount for the fresh roots; what the build needs
# comes from the package's Build-Depends, through apt-get build-dep.
tools=(dpkg-dev lintian appstream desktop-file-utils mount)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

src=$work/src/sonatine
mkdir -p "$work/src"
git clone --quiet --no-hardlinks "$top" "$src"
version=$(cd "$src" && dpkg-parsechangelog -S Version)
echo "sonatine $version from a clean checkout of $(git -C "$src" rev-parse --short HEAD)"

source "$src/tools/fresh_root.sh"
jobs=()
[[ "${DEB_BUILD_OPTIONS:-}" == *parallel=* ]] || jobs=(-jauto)
profiles=()
[ -z "${DEB_BUILD_PROFILES:-}" ] || profiles=(-P "${DEB_BUILD_PROFILES// /,}")
step source bash -c "cd '$work/src' && dpkg-source --build sonatine"
# in_build_root COMMAND: runs the shell command COMMAND in the checkout, where
# the package is built.
if [ $clean_build = 1 ]; then
  echo "== a fresh root to build in"
  root_start=$SECONDS
  fresh_root_make "$work/build" ca-certificates >"$out/build-root.log" 2>&1 ||
    { tail -n 40 "$out/build-root.log"; exit 1; }
  echo "   ($((SECONDS - root_start)) s)"
  built=$work/build/root/root/build
  mkdir -p "$built"
  cp -a "$src" "$built/"
  in_build_root() {
    fresh_root_run "$work/build/root" env DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-}" \
      DEB_BUILD_PROFILES="${DEB_BUILD_PROFILES:-}" DEBIAN_FRONTEND=noninteractive bash -c "cd /root/build/sonatine && $1"
  }
  step build-dep in_build_root "apt-get update -qq && apt-get build-dep -y ${profiles[*]} ./"
else
  built=$work/src
  in_build_root() { bash -c "cd '$src' && $1"; }
  # Here the build's packages may be installed already, so that a Build-Depends
  # missing from debian/control would go unseen (--clean-build sees it). The
  # usual slip is a library added to CMakeLists.txt and tools/setup.sh alone:
  # each that the build finds through pkg-config must come from a package that
  # Build-Depends names.
  step build-depends pkg_config_modules_in_build_depends
  step build-dep in_build_root "DEBIAN_FRONTEND=noninteractive apt-get build-dep -y ${profiles[*]} ./"
fi
step dpkg-buildpackage in_build_root "dpkg-buildpackage -us -uc -b ${jobs[*]}"
grep -h -E '^[0-9]+% tests passed' "$out/dpkg-buildpackage.log" | sed 's/^/   dh_auto_test: /' || true
cp "$work/src/sonatine_$version".* "$built"/sonatine_"$version"_* "$built"/sonatine-dbgsym_"$version"_* "$out"/
deb=$(ls "$out"/sonatine_"$version"_*.deb)

step lintian lintian --fail-on error,warning --display-info --pedantic \
  "$out/sonatine_$version.dsc" "$out"/sonatine_"$version"_*.changes
sed 's/^/   /' "$out/lintian.log" | grep -v 'running with root privileges' || true
staged=$built/sonatine/debian/sonatine/usr/share
step appstream appstreamcli validate --no-net "$staged"/metainfo/*.metainfo.xml
step desktop-entry desktop-file-validate "$staged/applications/sonatine.desktop"

echo "== a fresh root for the package"
fresh_start=$SECONDS
fresh_root_make "$work/proof" ca-certificates >"$out/fresh-root.log" 2>&1 ||
  { tail -n 40 "$out/fresh-root.log"; exit 1; }
root=$work/proof/root
mkdir -p "$root/root/proof"
cp "$deb" "$src/tools/package_check.sh" "$src/tools/desktop_session.sh" "$root/root/proof/"
echo "   ($((SECONDS - fresh_start)) s)"
check_start=$SECONDS
status=0
fresh_root_run "$root" bash /root/proof/package_check.sh --in-fresh-root /root/proof || status=$?
rm -rf "$out/fresh-root"
cp -r "$root/root/proof/out" "$out/fresh-root"
echo "   ($((SECONDS - check_start)) s)"
[ $status -eq 0 ] || exit 1
echo "sonatine $version is packaged, and proven on a fresh Debian"
