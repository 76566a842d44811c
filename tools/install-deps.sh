#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Kesvano need (run as root).
set -euo pipefail
PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libhpdf-dev
  fonts-material-design-icons-iconfont fonts-dejavu-core
  libbenchmark-dev
  xvfb xauth imagemagick poppler-utils
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
