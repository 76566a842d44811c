#!/usr/bin/env bash
# Renders the program's icon from dist/icons/hicolor/scalable/apps/org.example.kesvano.svg into the
# PNG sizes a menu asks for (librsvg2-bin). Run it again after changing the SVG; the PNGs are committed.
set -euo pipefail
cd "$(dirname "$0")/../dist/icons/hicolor"
svg=scalable/apps/org.example.kesvano.svg
for n in 48 128 256; do
  mkdir -p "${n}x${n}/apps"
  rsvg-convert --width "$n" --height "$n" --format png "$svg" --output "${n}x${n}/apps/org.example.kesvano.png"
done
