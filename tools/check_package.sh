#!/usr/bin/env bash
# Checks the Debian package that tools/package.sh made: the desktop entry, the AppStream data and the
# package itself (lintian), then installs it with apt, runs the installed programs and removes it.
# Run as root on Debian 12:  bash tools/check_package.sh kesvano_<version>-1_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
quelle=$(pwd)
deb=$(realpath "$1")
id=org.example.kesvano
version=$(dpkg-deb -f "$deb" Version)
version=${version%-*}

echo "== contents of $deb"
dpkg-deb -I "$deb"
dpkg-deb -c "$deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

# No warnings either: desktop-file-validate prints them but exits 0.
echo "== desktop-file-validate"
meldungen=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) || { echo "$meldungen"; exit 1; }
if [ -n "$meldungen" ]; then echo "$meldungen"; exit 1; fi

echo "== appstreamcli validate"
for befehl in "validate --no-net --explain $root/usr/share/metainfo/$id.metainfo.xml" \
              "validate-tree --no-net --explain $root"; do
  # shellcheck disable=SC2086
  meldungen=$(appstreamcli $befehl 2>&1) || { echo "$meldungen"; exit 1; }
  echo "$meldungen"
  if grep -Eq '^[EW]: ' <<< "$meldungen"; then exit 1; fi
done

echo "== lintian"
lintian --fail-on error --display-info "$deb"

# Nothing of the developers' tools in the package.
if dpkg-deb -c "$deb" | grep -Eq 'startup-probe|startup-baseline|screenshot'; then
  echo "a development tool is in the package"; exit 1
fi

echo "== install"
export DEBIAN_FRONTEND=noninteractive
apt-get install -y --no-install-recommends "$deb"
for f in /usr/bin/kesvano /usr/bin/kesvano-cli \
         "/usr/share/applications/$id.desktop" "/usr/share/metainfo/$id.metainfo.xml" \
         "/usr/share/icons/hicolor/scalable/apps/$id.svg" \
         "/usr/share/icons/hicolor/48x48/apps/$id.png" "/usr/share/icons/hicolor/128x128/apps/$id.png" \
         "/usr/share/icons/hicolor/256x256/apps/$id.png" \
         /usr/share/man/man1/kesvano.1.gz /usr/share/man/man1/kesvano-cli.1.gz /usr/share/man/de/man1/kesvano.1.gz \
         /usr/share/bash-completion/completions/kesvano-cli \
         /usr/share/doc/kesvano/copyright /usr/share/doc/kesvano/changelog.Debian.gz; do
  test -s "$f" || { echo "missing after installing: $f"; exit 1; }
done
desktop-file-validate "/usr/share/applications/$id.desktop"

# The installed programs, run outside the source tree so that nothing of it can be read.
cd /tmp
test "$(kesvano-cli --version)" = "kesvano $version"
test "$(env -u DISPLAY -u WAYLAND_DISPLAY kesvano --version)" = "kesvano $version"
test "$(QT_QPA_PLATFORM=offscreen kesvano --version)" = "kesvano $version"
grep -q 'kesvano \[' <<< "$(kesvano --help)"
for register in "$quelle"/examples/*.csv; do
  kesvano-cli batch "$register" -o /tmp/kesvano-check.csv
  kesvano-cli batch "$register" --format json > /dev/null
  # The same results as the program of the build tree, when there is one.
  if [ -x "$quelle/build/src/kesvano-cli" ]; then
    "$quelle/build/src/kesvano-cli" batch "$register" | cmp - /tmp/kesvano-check.csv
  fi
done
rm -f /tmp/kesvano-check.csv
kesvano-cli classify --kind vessel --state gas --group 1 --betrsichv-group 1 --ps 10 --volume 50 \
  --special none --pdf /tmp/kesvano-check.pdf --chart /tmp/kesvano-check.png > /dev/null
test -s /tmp/kesvano-check.pdf && test -s /tmp/kesvano-check.png
rm -f /tmp/kesvano-check.pdf /tmp/kesvano-check.png
# The window starts and keeps running until it is stopped (124: ended by timeout).
rc=0
QT_QPA_PLATFORM=offscreen timeout 5 kesvano || rc=$?
test "$rc" = 124 || { echo "the installed kesvano ended with $rc"; exit 1; }
cd "$quelle"

echo "== remove"
apt-get purge -y kesvano
test ! -e /usr/bin/kesvano && test ! -e /usr/bin/kesvano-cli
echo "package checks passed"
