#!/usr/bin/env bash
# Builds a Release tree in build-package/ and makes the Debian package kesvano_<version>-1_amd64.deb
# in the top folder (CPack's DEB generator; dependencies from dpkg-shlibdeps). Install it with
#   apt-get install ./kesvano_<version>-1_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's hardening flags (stack protector, fortified functions, read-only relocations bound now).
export DEB_BUILD_MAINT_OPTIONS=hardening=+bindnow
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESVANO_BUILD_TESTS=OFF \
  -DKESVANO_BUILD_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  "${launcher[@]}"
cmake --build build-package -j"$(nproc)" --target kesvano kesvano-cli kesvano_dist
rm -f build-package/kesvano_*.deb
(cd build-package && cpack -G DEB)
deb=$(cd build-package && ls kesvano_*_amd64.deb)
rm -f kesvano_*_amd64.deb
cp "build-package/$deb" .
echo "made $deb"
