#!/usr/bin/env bash
# Pictures of the installer's screens in English and German, taken under Wine and Xvfb, for the
# README: docs/windows-installer-en.png and docs/windows-installer-de.png. Run as root after
# build.sh:
#
#   bash tools/windows/installer-screenshots.sh [build folder]
#
# Goes through the installer with the Enter key as a user who accepts every default would (the
# choice between per user and all users shows, as Wine's user is an administrator), then starts
# the uninstaller and stops at its first screen.
set -euo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
out=$(cd "${1:-$repo/build-windows}" && pwd)

if [ -z "${KESVANO_UNDER_XVFB:-}" ]; then
  # Besides what test.sh installs: the locale sources, for Wine's German.
  packages=(wine64 fonts-wine xvfb xauth xdotool imagemagick locales)
  missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get -o DPkg::Lock::Timeout=900 update
    apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}"
  fi
  exec env KESVANO_UNDER_XVFB=1 xvfb-run -a -s '-screen 0 1280x1024x24' bash "$0" "$out"
fi

setup=$(compgen -G "$out/kesvano-*-windows-x86_64-setup.exe" | sort | tail -n 1 || true)
[ -n "$setup" ] || { echo "No installer in $out: run tools/windows/build.sh first" >&2; exit 1; }
work=$out/screenshots
rm -rf "$work"
mkdir -p "$work/home" "$work/locale"

wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
wineserver=$(dirname "$wine")/wineserver64
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
export WINEDEBUG=-all HOME=$work/home WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
# Wine takes its language from the locale; the German one is compiled here rather than installed.
localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8"
localedef -i en_US -f UTF-8 "$work/locale/en_US.UTF-8"
export LOCPATH=$work/locale # for Wine; this shell keeps its own locale

# Wine's own desktop, a little larger than the installer's window, draws the window's frame.
desktop_size=640x520
# Waits until the desktop shows something other than the picture $2, painted (many colours, not
# a blank window), and holds still for two seconds; keeps it as $3. Screens appear slowly on a
# busy machine.
shot() {
  local before=$2 now last=
  for _ in $(seq 1 90); do
    sleep 2
    import -window "$1" "$3"
    now=$(md5sum <"$3")
    if [ "$now" = "$last" ] && [ "$(identify -format '%k' "$3")" -gt 100 ] \
      && { [ -z "$before" ] || ! cmp -s "$3" "$before"; }; then
      return 0
    fi
    last=$now
  done
  echo "The installer's screen did not change: $3" >&2
  return 1
}

# The X window of Wine's desktop named Kesvano-$1, once it shows.
find_desktop() {
  local id
  for _ in $(seq 1 60); do
    id=$(xdotool search --onlyvisible --name "^Kesvano-$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 1
  done
  echo "No Wine desktop for $1" >&2
  return 1
}

for lang in en de; do
  if [ "$lang" = de ]; then export LC_ALL=de_DE.UTF-8; else export LC_ALL=en_US.UTF-8; fi
  export WINEPREFIX=$work/wine-$lang
  "$wine" wineboot --init >/dev/null 2>&1 || true
  "$wineserver" -w
  "$wine" explorer "/desktop=Kesvano-$lang,$desktop_size" "$setup" >/dev/null 2>&1 &
  window=$(find_desktop "$lang")
  # Keys go by XTEST to the focused window (Wine ignores keys sent to a window directly); a click
  # on the installer's title bar gives it the focus.
  shot "$window" "" "$work/$lang-1.png"
  xdotool mousemove --window "$window" 200 70 click 1
  # Welcome, users, folder, components; Enter takes the default button, Next. Installing
  # continues by itself to the last screen.
  for page in 2 3 4 5; do
    xdotool key Return
    shot "$window" "$work/$lang-$((page - 1)).png" "$work/$lang-$page.png"
  done
  cp "$work/$lang-5.png" "$work/$lang-5-before.png"
  xdotool key space Return # Kesvano left unstarted; the installer closes
  sleep 5
  uninstaller=$(compgen -G "$WINEPREFIX/drive_c/users/*/AppData/Local/Programs/Kesvano/uninstall.exe" | head -n 1)
  "$wine" explorer "/desktop=Kesvano-$lang,$desktop_size" "$uninstaller" >/dev/null 2>&1 &
  window=$(find_desktop "$lang")
  shot "$window" "$work/$lang-5-before.png" "$work/$lang-6.png"
  rm "$work/$lang-5-before.png"
  "$wineserver" -k || true
  # The desktop's plain background around the window is cut away.
  for f in "$work/$lang"-?.png; do
    convert "$f" -trim +repage "$f"
  done
  montage "$work/$lang"-?.png -tile 3x2 -geometry +6+6 -background white \
    "$repo/docs/windows-installer-$lang.png"
  echo "docs/windows-installer-$lang.png"
done
