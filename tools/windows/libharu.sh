# shellcheck shell=bash
# Sourced by build.sh and libharu-test.sh: the libharu source made fit for the cross-build.
#
# Debian's packaging of libharu (patch fix-rebuild.diff) adds include/hpdf_config.h as its autotools
# build generated it on Debian: it does not define LIBHPDF_HAVE_NOPNGLIB. The source's include folder
# stands before the build folder on libharu's include path, so that header would hide the one CMake
# configures, and hpdf_image_png.c would include png.h, which the MinGW build has not ("fatal
# error: png.h: No such file or directory"). The upstream tarball has no such header.
#
# haru_prepare SOURCE: removes every hpdf_config.h from the source tree (the configured one is
# generated from include/hpdf_config.h.cmake into the build folder), quilt's own copies under .pc
# aside, and stops when one remains. Idempotent.
haru_prepare() {
  local source=${1%/}
  [ -f "$source/include/hpdf_config.h.cmake" ] || {
    echo "$source is no libharu source (include/hpdf_config.h.cmake is missing)" >&2
    return 1
  }
  local stale
  while IFS= read -r stale; do
    echo "removed $stale (it would hide the configured hpdf_config.h)"
    rm -f "$stale"
  done < <(find "$source" -path "$source/.pc" -prune -o -name hpdf_config.h -type f -print)
  local left
  left=$(find "$source" -path "$source/.pc" -prune -o -name hpdf_config.h -print | head -n 1)
  [ -z "$left" ] || { echo "$left would hide the configured hpdf_config.h" >&2; return 1; }
}

# haru_check BUILD: the header CMake configured says that there is no libpng.
haru_check() {
  grep -q '^#define LIBHPDF_HAVE_NOPNGLIB' "$1/include/hpdf_config.h" || {
    echo "$1/include/hpdf_config.h does not say LIBHPDF_HAVE_NOPNGLIB" >&2
    return 1
  }
}

# The CMake options of the Windows build: shared, against MinGW's zlib; the report embeds no images,
# so no libpng.
# shellcheck disable=SC2034 # used by the scripts that source this one
haru_options=(-DCMAKE_DISABLE_FIND_PACKAGE_PNG=ON -DLIBHPDF_SHARED=ON -DLIBHPDF_STATIC=OFF
  -DLIBHPDF_EXAMPLES=OFF)
