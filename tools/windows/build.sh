#!/usr/bin/env bash
# Cross-builds Kesvano for Windows x86-64 on Debian 12 and packs
# kesvano-<version>-windows-x86_64.zip and the installer kesvano-<version>-windows-x86_64-setup.exe
# (NSIS, see tools/windows/installer.sh). Run as root:
#
#   bash tools/windows/build.sh [build folder]      (default: build-windows in the repository)
#
# Everything comes from Debian: the MinGW-w64 compiler, zlib for MinGW, and the sources of Qt
# libharu, libical, libzip and libxlsxwriter (apt-get source). These are built once and kept in the
# build folder, so a second run only rebuilds Kesvano. KESVANO_JOBS sets the parallel jobs (default 2).
set -euo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mkdir -p "${1:-$repo/build-windows}" && cd "${1:-$repo/build-windows}" && pwd)
jobs=${KESVANO_JOBS:-2}
triple=x86_64-w64-mingw32
toolchain=$repo/cmake/toolchain-mingw64.cmake
sources=$out/cache/src
qt_build=$out/cache/qt-build
qt_prefix=$out/cache/qt
haru_prefix=$out/cache/libharu
ical_prefix=$out/cache/libical
zip_prefix=$out/cache/libzip
xlsx_prefix=$out/cache/libxlsxwriter
kesvano_build=$out/kesvano
# Debian's host Qt (moc, rcc, uic and their CMake files) drives the cross-build; it must be the
# same Qt version as the source package, which it is when both come from the same release.
host_qt=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

step() { printf '\n== %s (%s)\n' "$*" "$(date +%T)"; }
started=$(date +%s)
# shellcheck source=tools/windows/libharu.sh
source "$repo/tools/windows/libharu.sh"

step "Debian packages"
packages=(cmake ninja-build g++ perl dpkg-dev pkg-config
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev fonts-material-design-icons-iconfont nsis
  qt6-translations-l10n)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
export DEBIAN_FRONTEND=noninteractive
apt_wait=(-o DPkg::Lock::Timeout=900)
if [ ${#missing[@]} -gt 0 ]; then
  apt-get "${apt_wait[@]}" update
  apt-get "${apt_wait[@]}" install -y --no-install-recommends "${missing[@]}"
fi

step "Source packages"
# apt-get source needs deb-src entries; add them next to the machine's own deb entries.
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
      >/etc/apt/sources.list.d/kesvano-windows-src.sources
  else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
      >/etc/apt/sources.list.d/kesvano-windows-src.list
  fi
  apt-get "${apt_wait[@]}" update
fi
mkdir -p "$sources"
cd "$sources"
if ! compgen -G 'qt6-base-*/' >/dev/null; then
  apt-get source qt6-base
fi
# fetch_source PACKAGE: unpacks the Debian source package once, into PACKAGE-<version>.
fetch_source() {
  compgen -G "$1-*/" >/dev/null && return
  apt-get source "$1" && return
  # Some mirrors lack the small Debian packaging tarball; the library source is the upstream
  # tarball alone, which then is unpacked as it stands.
  local orig
  orig=$(compgen -G "${1}_*.orig.tar.*" | head -n 1)
  [ -n "$orig" ] || { echo "the source of $1 could not be fetched" >&2; exit 1; }
  echo "Unpacking $orig without the Debian packaging"
  mkdir "$1-upstream"
  tar xf "$orig" -C "$1-upstream" --strip-components=1
}
fetch_source libharu
fetch_source libical3
fetch_source libzip
fetch_source libxlsxwriter
qt_source=$(compgen -G "$sources/qt6-base-*/" | head -n 1)
haru_source=$(compgen -G "$sources/libharu-*/" | head -n 1)
ical_source=$(compgen -G "$sources/libical3-*/" | head -n 1)
zip_source=$(compgen -G "$sources/libzip-*/" | head -n 1)
xlsx_source=$(compgen -G "$sources/libxlsxwriter-*/" | head -n 1)

# Debian's qt6-base source leaves out Wintab (src/3rdparty/wintab; its licence forbids changes), so
# the windows platform plugin is built without Wacom tablet input: its tablet code is kept only
# where wintab.h exists. Idempotent, so a rerun over the kept source changes nothing.
windows_plugin=$qt_source/src/plugins/platforms/windows
if ! grep -q 'EXISTS.*wintab' "$windows_plugin/CMakeLists.txt"; then
  sed -i 's|CONDITION QT_FEATURE_tabletevent$|CONDITION QT_FEATURE_tabletevent AND EXISTS "${QtBase_SOURCE_DIR}/src/3rdparty/wintab/wintab.h"|' \
    "$windows_plugin/CMakeLists.txt"
  sed -i 's|^#if QT_CONFIG(tabletevent)$|#if QT_CONFIG(tabletevent) \&\& __has_include(<wintab.h>)|' \
    "$windows_plugin"/*.cpp "$windows_plugin"/*.h
fi
# Qt 6.4 leaves dynamicgl on when OpenGL is off; its one use in the plugin needs OpenGL.
sed -i 's|^#if QT_CONFIG(dynamicgl)$|#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)|' "$windows_plugin/qwindowswindow.cpp"
# Gui builds its DirectWrite font database only with Direct2D, which is off; the plugin then uses
# the GDI font database.
sed -i 's|^#if QT_CONFIG(directwrite3)$|#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)|' \
  "$windows_plugin/qwindowsintegration.cpp"

if [ ! -f "$qt_prefix/.complete" ]; then
  step "Qt for Windows (long; only on the first run)"
  # Only what Kesvano links: Core, Gui, Widgets, Test (for the test tools), the windows platform
  # plugin and the windows style. PNG, the one image format used, is built into Gui.
  cmake -S "$qt_source" -B "$qt_build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${host_qt[@]}" "${launcher[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt_prefix" -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DQT_BUILD_MANUAL_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_direct2d=OFF -DFEATURE_androiddeployqt=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_freetype=OFF \
    -DFEATURE_icu=OFF -DFEATURE_zstd=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
  nice -n 10 cmake --build "$qt_build" -j "$jobs"
  cmake --install "$qt_build"
  touch "$qt_prefix/.complete"
fi

# library NAME SOURCE [CMake options]: cross-builds a C library once and installs it into
# cache/NAME.
library() {
  local name=$1 source=$2
  shift 2
  [ ! -f "$out/cache/$name/.complete" ] || return 0
  step "$name for Windows"
  cmake -S "$source" -B "$out/cache/$name-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${launcher[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$out/cache/$name" "$@"
  nice -n 10 cmake --build "$out/cache/$name-build" -j "$jobs"
  cmake --install "$out/cache/$name-build"
  touch "$out/cache/$name/.complete"
}
# Debian's packaging adds an hpdf_config.h that claims libpng and would hide the one CMake
# configures (see libharu.sh; tools/windows/libharu-test.sh builds it from both kinds of source).
haru_prepare "$haru_source"
library libharu "$haru_source" "${haru_options[@]}"
if [ -d "$out/cache/libharu-build/include" ]; then haru_check "$out/cache/libharu-build"; fi
# The C library alone; on Windows it carries its own time-zone data.
library libical "$ical_source" -DSHARED_ONLY=ON -DICAL_GLIB=OFF -DGOBJECT_INTROSPECTION=OFF \
  -DICAL_BUILD_DOCS=OFF -DLIBICAL_BUILD_TESTING=OFF -DWITH_CXX_BINDINGS=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_ICU=ON -DCMAKE_DISABLE_FIND_PACKAGE_BDB=ON
# Reading workbooks needs deflate only: no encryption, no bzip2, lzma or zstd.
library libzip "$zip_source" -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF \
  -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF \
  -DENABLE_ZSTD=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
# With its own copy of minizip, as upstream builds it.
library libxlsxwriter "$xlsx_source" -DBUILD_SHARED_LIBS=ON -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF

step "Kesvano for Windows"
# pkg-config must see the Windows libical only, never the build machine's.
PKG_CONFIG_LIBDIR=$ical_prefix/lib/pkgconfig cmake -S "$repo" -B "$kesvano_build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${host_qt[@]}" "${launcher[@]}" \
  -DKESVANO_WINDOWS_PREFIX="$qt_prefix;$haru_prefix;$ical_prefix;$zip_prefix;$xlsx_prefix" \
  -DCMAKE_BUILD_TYPE=Release -DKESVANO_BUILD_TESTS=OFF -DKESVANO_BUILD_BENCHMARKS=OFF
nice -n 10 cmake --build "$kesvano_build" -j "$jobs" --target kesvano kesvano-cli

step "Packing"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$kesvano_build/CMakeCache.txt")
name=kesvano-$version-windows-x86_64
stage=$out/$name
rm -rf "$stage" "$out/$name.zip"
mkdir -p "$stage/platforms" "$stage/styles"
cp "$kesvano_build/src/kesvano.exe" "$kesvano_build/src/kesvano-cli.exe" "$stage/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
# Qt's own German texts (file dialogs, message box buttons), found beside the program; the .qm
# files are the same on every platform, so Debian's serve.
mkdir -p "$stage/translations"
cp /usr/share/qt6/translations/qtbase_de.qm "$stage/translations/"
if compgen -G "$qt_prefix/plugins/styles/*.dll" >/dev/null; then
  cp "$qt_prefix"/plugins/styles/*.dll "$stage/styles/"
else
  rmdir "$stage/styles"
fi

# The DLLs to ship are the ones the programs and plugins import, followed recursively. A DLL
# found in Qt, libharu or the MinGW runtime is copied; one for which MinGW has an import
# library is part of Windows. Anything else stops the build rather than ship a broken zip.
gcc_runtime=$(dirname "$("$triple-gcc-posix" -print-libgcc-file-name)")
search=("$qt_prefix/bin" "$haru_prefix/bin" "$ical_prefix/bin" "$zip_prefix/bin" "$xlsx_prefix/bin"
  "$gcc_runtime"
  "/usr/$triple/bin" "/usr/$triple/lib")
declare -A seen=()
imports() { "$triple-objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p' | tr -d '\r'; }
ship() {
  local file=$1 dll lower found dir
  for dll in $(imports "$file"); do
    lower=${dll,,}
    [ -z "${seen[$lower]:-}" ] || continue
    seen[$lower]=1
    found=
    for dir in "${search[@]}"; do
      [ -f "$dir/$dll" ] && { found=$dir/$dll; break; }
    done
    if [ -n "$found" ]; then
      echo "  $dll  <- $found"
      cp "$found" "$stage/"
      ship "$stage/$dll"
    elif compgen -G "/usr/$triple/lib/lib${lower%.dll}.a" >/dev/null \
      || [[ $lower == api-ms-win-* ]]; then
      echo "  $dll  (Windows)"
    else
      echo "No source for $dll, imported by $(basename "$file")" >&2
      exit 1
    fi
  done
}
for f in "$stage"/*.exe "$stage"/platforms/*.dll "$stage"/styles/*.dll; do
  [ -f "$f" ] && ship "$f"
done
(cd "$out" && cmake -E tar cf "$name.zip" --format=zip "$name")

step "Installer"
rm -f "$out/$name-setup.exe"
bash "$repo/tools/windows/installer.sh" "$stage" "$version" "$out/$name-setup.exe"
step "Done in $(( ($(date +%s) - started) / 60 )) min: $out/$name.zip ($(du -h "$out/$name.zip" | cut -f1)), $out/$name-setup.exe ($(du -h "$out/$name-setup.exe" | cut -f1))"
