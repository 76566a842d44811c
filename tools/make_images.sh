#!/usr/bin/env bash
# Draws the program's pictures with ImageMagick into src/assets/image/.
# Run it again after changing a picture here; the PNGs are committed.
set -euo pipefail
cd "$(dirname "$0")/../src/assets/image"
IM=convert

# Manometer: dial with scale, red zone and needle on a connection stub. Eight bits per channel: the
# start screen decodes it before its first paint (sixteen took twice as long, for nothing a screen
# shows).
$IM -size 256x256 xc:none \
  -fill '#9E9E9E' -stroke none -draw "rectangle 108,200 148,252" \
  -fill '#757575' -draw "rectangle 96,236 160,252" \
  -fill '#424242' -draw "circle 128,112 128,6" \
  -fill '#FAFAFA' -draw "circle 128,112 128,18" \
  -fill none -stroke '#E53935' -strokewidth 10 -draw "arc 38,22 218,202 -30,30" \
  -stroke '#212121' -strokewidth 4 \
  -draw "line 128,112 64,176" \
  -draw "line 46,112 60,112" -draw "line 210,112 196,112" -draw "line 128,30 128,44" \
  -draw "line 70,54 80,64" -draw "line 186,54 176,64" \
  -draw "line 70,170 80,160" -draw "line 186,170 176,160" \
  -stroke '#C62828' -strokewidth 5 -draw "line 128,112 188,64" \
  -stroke none -fill '#212121' -draw "circle 128,112 128,100" \
  -depth 8 -define png:exclude-chunks=date,time manometer.png

# German flag, 5:3.
$IM -size 100x60 xc:'#000000' -fill '#DD0000' -draw "rectangle 0,20 99,39" \
  -fill '#FFCE00' -draw "rectangle 0,40 99,59" flagDable.png

# Union flag, 2:1.
$IM -size 120x60 xc:'#012169' \
  -stroke '#FFFFFF' -strokewidth 12 -draw "line 0,0 120,60" -draw "line 120,0 0,60" \
  -stroke '#C8102E' -strokewidth 4 -draw "line 0,-2 120,58" -draw "line 120,-2 0,58" \
  -stroke none -fill '#FFFFFF' -draw "rectangle 50,0 70,59" -draw "rectangle 0,20 119,39" \
  -fill '#C8102E' -draw "rectangle 54,0 66,59" -draw "rectangle 0,24 119,35" \
  flagUKable.png

# The inactive flags: greyed and faded.
for f in flagD flagUK; do
  $IM "${f}able.png" -colorspace Gray -fill white -colorize 45% -type TrueColor "${f}unable.png"
done

# Clipboard with a calendar sheet: the maximum intervals.
$IM -size 200x240 xc:none \
  -fill '#8D6E63' -stroke '#5D4037' -strokewidth 4 -draw "roundrectangle 20,24 180,236 14,14" \
  -fill '#FFFFFF' -stroke '#BDBDBD' -strokewidth 2 -draw "rectangle 36,44 164,222" \
  -fill '#9E9E9E' -stroke '#616161' -strokewidth 3 -draw "roundrectangle 70,10 130,40 8,8" \
  -stroke none -fill '#E53935' -draw "rectangle 48,62 152,86" \
  -fill '#FFFFFF' -draw "circle 70,58 70,53" -draw "circle 130,58 130,53" \
  -fill '#616161' \
  -draw "rectangle 52,96 68,110" -draw "rectangle 76,96 92,110" -draw "rectangle 100,96 116,110" -draw "rectangle 124,96 140,110" \
  -draw "rectangle 52,118 68,132" -draw "rectangle 76,118 92,132" -draw "rectangle 100,118 116,132" -draw "rectangle 124,118 140,132" \
  -draw "rectangle 52,140 68,154" -draw "rectangle 76,140 92,154" -draw "rectangle 124,140 140,154" \
  -fill '#43A047' -draw "rectangle 100,140 116,154" \
  -fill none -stroke '#43A047' -strokewidth 6 -draw "polyline 60,186 78,204 140,172" \
  prueffrist.png
