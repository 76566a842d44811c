#!/usr/bin/env bash
# Builds libharu for Windows from both kinds of source that tools/windows/build.sh meets, prepared
# and configured as build.sh does (tools/windows/libharu.sh):
#
#   bash tools/windows/libharu-test.sh [build folder]    (default: build-windows in the repository)
#
# - the Debian source package with its packaging applied (what apt-get source unpacks): its patch
#   fix-rebuild.diff adds an include/hpdf_config.h that claims libpng;
# - the upstream tarball alone (what build.sh unpacks where a mirror lacks the Debian packaging).
# Each must build libhpdf.dll with a configured header that says LIBHPDF_HAVE_NOPNGLIB. As a check of
# the check, the Debian tree is built once as it was unpacked, which must stop at png.h. The source
# package comes from the build folder's cache when build.sh fetched it there, else from apt-get
# source --download-only (deb-src entries needed). Nothing outside a temporary folder is changed.
# Needs the MinGW-w64 compiler, zlib for MinGW, cmake, ninja and dpkg-dev, as build.sh does.
set -euo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
cache=${1:-$repo/build-windows}/cache/src
jobs=${KESVANO_JOBS:-2}
toolchain=$repo/cmake/toolchain-mingw64.cmake
# shellcheck source=tools/windows/libharu.sh
source "$repo/tools/windows/libharu.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
if compgen -G "$cache/libharu_*.dsc" >/dev/null; then
  cp "$cache"/libharu_* .
else
  apt-get source --download-only libharu
fi
dsc=$(compgen -G 'libharu_*.dsc' | head -n 1)
orig=$(compgen -G 'libharu_*.orig.tar.*' | head -n 1)
dpkg-source --no-check -x "$dsc" debian >/dev/null
mkdir upstream
tar xf "$orig" -C upstream --strip-components=1
cp -a debian unprepared

# build NAME: configures and builds the tree NAME into NAME-build; its output goes to NAME.log.
build() {
  cmake -S "$work/$1" -B "$work/$1-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release "${haru_options[@]}" >"$work/$1.log" 2>&1 &&
    cmake --build "$work/$1-build" -j "$jobs" >>"$work/$1.log" 2>&1
}
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ -f debian/include/hpdf_config.h ] || fail "the Debian tree has no include/hpdf_config.h: its packaging was not applied"
[ ! -f upstream/include/hpdf_config.h ] || fail "the upstream tarball has an include/hpdf_config.h"
if build unprepared; then
  fail "the Debian tree built as it was unpacked: this test no longer shows the fault"
fi
grep -q 'png.h' unprepared.log || { tail -n 20 unprepared.log >&2; fail "the unprepared Debian tree stopped, but not at png.h"; }
echo "as unpacked, the Debian tree stops at png.h, as expected"

for tree in debian upstream; do
  haru_prepare "$work/$tree"
  build "$tree" || { tail -n 30 "$tree.log" >&2; fail "libharu from the $tree tree did not build"; }
  haru_check "$work/$tree-build"
  dll=$(find "$work/$tree-build" -name 'libhpdf*.dll' | head -n 1)
  [ -n "$dll" ] || fail "no libhpdf DLL from the $tree tree"
  # Prepared twice is prepared once.
  haru_prepare "$work/$tree"
  echo "libharu from the $tree tree: $(basename "$dll"), configured without libpng"
done
echo "libharu builds for Windows from both kinds of source"
