#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Kesvano need (run as root);
# only what is missing, so it is quick on a machine that has them.
set -euo pipefail
cd "$(dirname "$0")"
missing=()
while read -r p; do
  [ -n "$p" ] || continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done < debian-packages.txt
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
