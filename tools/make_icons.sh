#!/usr/bin/env bash
# Renders the program's icon from dist/icons/hicolor/scalable/apps/org.example.kesvano.svg into the
# PNG sizes a menu asks for (librsvg2-bin), and into dist/windows/kesvano.ico for the Windows
# programs and their installer (icotool from icoutils). Run it again after changing the SVG; the
# PNGs and the icon are committed.
set -euo pipefail
cd "$(dirname "$0")/../dist/icons/hicolor"
svg=scalable/apps/org.example.kesvano.svg
for n in 48 128 256; do
  mkdir -p "${n}x${n}/apps"
  rsvg-convert --width "$n" --height "$n" --format png "$svg" --output "${n}x${n}/apps/org.example.kesvano.png"
done
# Windows picks the size nearest to what it shows (16 in lists, 32 and 48 in Explorer, 256 for
# large tiles); 256 stays a PNG inside the icon, as Windows expects it.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for n in 16 24 32 64; do
  rsvg-convert --width "$n" --height "$n" --format png "$svg" --output "$tmp/$n.png"
done
icotool --create --output ../../windows/kesvano.ico "$tmp/16.png" "$tmp/24.png" "$tmp/32.png" \
  48x48/apps/org.example.kesvano.png "$tmp/64.png" 128x128/apps/org.example.kesvano.png \
  --raw=256x256/apps/org.example.kesvano.png
# The picture at the left of the installer's first and last screen (164 x 314, 24-bit BMP as NSIS
# wants it; ImageMagick): the icon on a pale field.
rsvg-convert --width 112 --height 112 --format png "$svg" --output "$tmp/112.png"
convert -size 164x314 gradient:'#eef3f8'-'#c9d8e6' "$tmp/112.png" -geometry +26+48 -composite \
  -type TrueColor BMP3:../../windows/installer-welcome.bmp
