#!/usr/bin/env bash
# Tests the Windows build of tools/windows/build.sh under Wine (run as root, after build.sh):
#
#   bash tools/windows/test.sh [build folder]      (default: build-windows in the repository)
#
# kesvano-cli.exe must give the same JSON and CSV as the Linux kesvano-cli on the examples, on a
# generated register and on single items; its PDF report and chart are checked as the Linux
# tests check theirs; kesvano.exe must open its window under Xvfb. Both programs must carry the
# icon and the project's version. The installer is run silently in fresh Wine prefixes: per user,
# as an upgrade over an older version, and for all users into a folder of the administrator's
# choice; the installed programs are run, and the uninstaller must leave nothing of Kesvano's
# behind but keep the user's files. Exits non-zero on any failure.
set -euo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
out=$(cd "${1:-$repo/build-windows}" && pwd)

step() { printf '\n== %s (%s)\n' "$*" "$(date +%T)"; }

if [ -z "${KESVANO_UNDER_XVFB:-}" ]; then
  step "Debian packages"
  packages=(wine64 fonts-wine xvfb xauth xdotool wmctrl imagemagick poppler-utils icoutils nsis
    cmake ninja-build g++ qt6-base-dev libgl-dev libhpdf-dev fonts-material-design-icons-iconfont
    fonts-dejavu-core)
  missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get -o DPkg::Lock::Timeout=900 update
    apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}"
  fi
  # Wine and the window need a display: the rest of the script runs inside one.
  exec env KESVANO_UNDER_XVFB=1 xvfb-run -a -s '-screen 0 1400x1000x24' bash "$0" "$out"
fi

zip=$(compgen -G "$out/kesvano-*-windows-x86_64.zip" | sort | tail -n 1 || true)
[ -n "$zip" ] || { echo "No zip in $out: run tools/windows/build.sh first" >&2; exit 1; }
setup=${zip%.zip}-setup.exe
[ -f "$setup" ] || { echo "No installer $setup: run tools/windows/build.sh first" >&2; exit 1; }
work=$out/test
rm -rf "$work"
mkdir -p "$work/linux" "$work/windows"
cmake -E chdir "$work" cmake -E tar xf "$zip"
app=$work/$(basename "$zip" .zip)

step "Linux kesvano-cli for the comparison"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$repo" -B "$out/linux" -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DKESVANO_BUILD_TESTS=OFF -DKESVANO_BUILD_BENCHMARKS=OFF >/dev/null
nice -n 10 cmake --build "$out/linux" -j "${KESVANO_JOBS:-2}" --target kesvano-cli
linux_cli=$out/linux/src/kesvano-cli

step "Wine"
# winemenubuilder would copy the installer's shortcuts and file types into this machine's desktop.
export WINEPREFIX=$out/wine WINEDEBUG=-all LC_ALL=C.UTF-8
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
wineserver=$(dirname "$wine")/wineserver64
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
trap '"$wineserver" -k 2>/dev/null || true' EXIT
"$wine" wineboot --init >/dev/null 2>&1 || true

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok:   $*"; }

# Runs the same arguments through both programs in their own folders, with the input files
# copied in, so that both write to relative paths; both read $stdin. Standard output is kept as
# written.
declare -i runs=0 crlf=0
stdin=/dev/null
cli=$app/kesvano-cli.exe
both() {
  local name=$1 ; shift
  local d
  runs+=1
  for d in linux windows; do
    mkdir -p "$work/$d/$name"
    for f in "${inputs[@]}"; do cp "$f" "$work/$d/$name/"; done
  done
  (cd "$work/linux/$name" && "$linux_cli" "$@" <"$stdin" >stdout 2>stderr; echo $? >code) || true
  # A program that does not end fails the case (exit code 124) instead of stopping the test.
  (cd "$work/windows/$name" && timeout 300 "$wine" "$cli" "$@" <"$stdin" >stdout 2>stderr
    echo $? >code) || true
  # The Windows C runtime writes standard output in text mode: line ends become CRLF there.
  if grep -q $'\r' "$work/windows/$name/stdout"; then
    crlf+=1
    sed -i 's/\r$//' "$work/windows/$name/stdout"
  fi
  sed -i 's/\r$//' "$work/windows/$name/stderr"
  if diff -r "$work/linux/$name" "$work/windows/$name" >"$work/$name.diff"; then
    pass "$name (exit code $(cat "$work/linux/$name/code"))"
  else
    fail "$name differs:"
    head -n 20 "$work/$name.diff"
  fi
}

step "Registers: examples"
for f in "$repo"/examples/*.csv; do
  inputs=("$f")
  b=$(basename "$f" .csv)
  both "$b-csv" batch "$(basename "$f")" --format csv -o out.csv
  both "$b-json" batch "$(basename "$f")" --format json -o out.json
  both "$b-stdout" batch "$(basename "$f")" --format json
done

step "Registers: generated"
# A fixed pseudo-random register over every option, with decimals in both notations, texts in
# both languages, quoted ids and lines the flow refuses.
awk 'BEGIN {
  s = 20261215
  srand(s)
  print "id,lang,no-betrsichv,kind,state,group,betrsichv-group,gas-hazard,liquid-hazard,unstable,above-350,ps,volume,dn,special,sub"
  split("vessel overheating piping", kind, " ")
  split("gas liquid", state, " ")
  split("a b c d e f g h", sub_, " ")
  for (i = 1; i <= 600; i++) {
    k = kind[int(rand() * 3) + 1]
    st = state[int(rand() * 2) + 1]
    ps = sprintf("%.2f", 0.1 + rand() * rand() * 1200)
    if (rand() < 0.3) ps = int(ps)
    if (rand() < 0.3) { sub(/\./, ",", ps); ps = "\"" ps "\"" }
    vol = rand() < 0.05 ? "" : sprintf("%.1f", 0.1 + rand() * rand() * 20000)
    dn = rand() < 0.05 ? "" : int(5 + rand() * 1200)
    sp = rand() < 0.85 ? "none" : "7." int(1 + rand() * 30)
    su = sp == "none" || rand() < 0.3 ? "" : sub_[int(rand() * 8) + 1]
    id = "\"Item " i (rand() < 0.2 ? ", \"\"Süd\"\"" : "") "\""
    printf "%s,%s,%s,%s,%s,%d,%d,%d,%d,%s,%s,%s,%s,%s,%s,%s\n", id,
      rand() < 0.5 ? "de" : "en", rand() < 0.2 ? "yes" : "no", k, st,
      1 + int(rand() * 2), 1 + int(rand() * 2), int(rand() * 4), int(rand() * 3),
      rand() < 0.5 ? "yes" : "no", rand() < 0.5 ? "yes" : "no",
      (rand() < 0.02 ? "" : ps), (k == "piping" ? "" : vol), (k == "piping" ? dn : ""), sp, su
  }
}' >"$work/generated.csv"
inputs=("$work/generated.csv")
both generated-csv batch generated.csv --format csv -o out.csv
both generated-json batch generated.csv --format json -o out.json
stdin=$work/generated.csv both generated-stdin batch - --format csv
lines_ok=$(($(grep -c '' "$work/linux/generated-csv/out.csv") - 1))
lines_failed=$(grep -c 'line ' "$work/linux/generated-csv/stderr" || true)
echo "      generated register: 600 lines, $lines_ok output rows, $lines_failed refused lines"

step "Single items"
inputs=()
item=(classify --kind=vessel --state=gas --group=1 --betrsichv-group=1 --unstable=no --ps=16
  --volume=50 --special=none)
piping=(classify --kind=piping --state=gas --group=2 --gas-hazard=3 --ps=16 --dn=250
  --above-350=no)
for format in text json csv; do
  both "vessel-$format" "${item[@]}" --format "$format"
  both "piping-en-$format" "${piping[@]}" --lang=en --format "$format"
done
both "error-usage" classify --kind=vessel --ps=1e5
both "error-device-name" "${item[@]}" --pdf CON.pdf

step "PDF report and chart"
pdf_args=("${piping[@]}" --format=json --pdf "Prüfbericht.pdf" --project "Kessel Süd – Halle 3"
  --chart chart.png --width 800 --height 900)
(cd "$work/windows" && "$wine" "$app/kesvano-cli.exe" "${pdf_args[@]}" >report.json 2>report.err) \
  || fail "classify with --pdf and --chart under Wine: $(cat "$work/windows/report.err")"
(cd "$work/linux" && "$linux_cli" "${pdf_args[@]}" >report.json 2>report.err)
pdf=$work/windows/Prüfbericht.pdf
if [ -f "$pdf" ] && head -c 5 "$pdf" | grep -q '%PDF-' && tail -c 7 "$pdf" | grep -q '%%EOF'; then
  pass "the PDF report was written"
  info=$(pdfinfo "$pdf")
  grep -Eq 'Page size:\s+595 x 842 pts' <<<"$info" && pass "A4 pages" || fail "page size: $info"
  fonts=$(pdffonts "$pdf" | tail -n +3)
  [ "$(grep -c '' <<<"$fonts")" = 1 ] && grep -Eq '^Helvetica\s+Type 1\s+WinAnsi\s+no\s+no\s+no' <<<"$fonts" \
    && pass "only Helvetica, not embedded" || fail "fonts: $fonts"
  pdftotext -enc UTF-8 "$pdf" "$work/windows/report.txt"
  pdftotext -enc UTF-8 "$work/linux/Prüfbericht.pdf" "$work/linux/report.txt"
  # Every page starts with its header naming the project; the title follows.
  { head -n 1 "$work/windows/report.txt" | grep -qxF 'Projekt: Kessel Süd – Halle 3' \
    && grep -qx 'Kesvano' "$work/windows/report.txt"; } \
    && pass "report starts with the project's header and has the title Kesvano" \
    || fail "report text starts: $(head -n 1 "$work/windows/report.txt")"
  for want in "Projektname Kessel Süd – Halle 3" "Dateiname Prüfbericht.pdf"; do
    tr -s ' \n' '  ' <"$work/windows/report.txt" | grep -qF "$want" && pass "report shows '$want'" \
      || fail "report lacks '$want'"
  done
  cmp -s "$work/windows/report.txt" "$work/linux/report.txt" \
    && pass "report text equals the Linux report's ($(wc -l <"$work/linux/report.txt") lines)" \
    || { fail "report text differs from Linux"; diff "$work/linux/report.txt" "$work/windows/report.txt" | head; }
  # The files may differ in the creation date, in the version libharu names as producer (the
  # Debian source builds as "2.3.0RC2", Debian's binary package says "2.3.0") and so in the byte
  # offsets of the cross-reference table; everything else must be the same.
  same_pdf() { grep -av -e CreationDate -e '^/Producer' -e '^[0-9]\{10\} [0-9]\{5\} [nf]' -e '^startxref' -A0 "$1" | grep -av '^[0-9]*$'; }
  if cmp -s <(same_pdf "$pdf") <(same_pdf "$work/linux/Prüfbericht.pdf"); then
    pass "PDF bytes equal the Linux report's except creation date, producer version and offsets"
  else
    fail "the PDF differs from the Linux report's beyond creation date, producer version and offsets"
  fi
else
  fail "no complete PDF report"
fi
png=$work/windows/chart.png
# The chart keeps its table's proportions inside the 800 x 900 canvas, so its height follows from
# the width and the label fonts: it must match the Linux chart's within a few pixels.
linux_height=$(identify -format '%h' "$work/linux/chart.png")
height=$( [ -f "$png" ] && identify -format '%h' "$png" || echo 0)
if [ -f "$png" ] && [ "$(identify -format '%m %w' "$png")" = "PNG 800" ] \
  && [ "$height" -le 900 ] && [ $((height - linux_height)) -le 10 ] \
  && [ $((linux_height - height)) -le 10 ]; then
  pass "chart PNG 800 x $height (Linux: 800 x $linux_height)"
  colours=$(identify -format '%k' "$png")
  [ "$colours" -gt 20 ] && pass "chart has $colours colours (drawn, not blank)" \
    || fail "chart has only $colours colours"
  if [ "$height" = "$linux_height" ]; then
    diffpx=$(compare -metric AE -fuzz 10% "$png" "$work/linux/chart.png" null: 2>&1 || true)
    echo "      chart pixels differing from the Linux chart (fuzz 10%, fonts differ): $diffpx of $((800 * height))"
  fi
else
  fail "no chart PNG 800 wide and $linux_height (+-10) high: $( [ -f "$png" ] && identify "$png")"
fi
cmp -s "$work/windows/report.json" "$work/linux/report.json" || sed -i 's/\r$//' "$work/windows/report.json"
cmp -s "$work/windows/report.json" "$work/linux/report.json" && pass "JSON beside the report equals Linux" \
  || fail "JSON beside the report differs"

step "The window"
# The window's settings and documents folder live in the Wine prefix.
(cd "$work/windows" && "$wine" "$app/kesvano.exe" >window.log 2>&1 &)
window=
for _ in $(seq 1 90); do
  window=$(xdotool search --onlyvisible --name '^Kesvano$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 1
done
if [ -n "$window" ]; then
  pass "a window titled \"Kesvano\" appeared ($(wmctrl -l | grep -c 'Kesvano') in wmctrl's list)"
  sleep 5 # the first paint
  import -window root "$out/kesvano-wine.png"
  import -window "$window" "$out/kesvano-wine-window.png"
  colours=$(identify -format '%k' "$out/kesvano-wine-window.png")
  geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  [ "$colours" -gt 20 ] && pass "window $geometry painted with $colours colours: $out/kesvano-wine-window.png" \
    || fail "window looks blank ($colours colours)"
else
  fail "no window titled \"Kesvano\" within 90 s"
  import -window root "$out/kesvano-wine.png" || true
  cat "$work/windows/window.log"
fi

step "Icon, version resource and kind of program"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/linux/CMakeCache.txt")
objdump=x86_64-w64-mingw32-objdump
command -v "$objdump" >/dev/null || objdump=objdump
# The fixed part (VS_FIXEDFILEINFO, after its signature 0xFEEF04BD) holds file and product version
# as two pairs of 16-bit numbers each; the strings follow as UTF-16 name/value pairs.
version_resource() {
  wrestool -x --raw -t 16 "$1" | perl -0777 -MEncode -ne '
    my $at = index($_, "\xBD\x04\xEF\xFE");
    my @v = unpack("V5", substr($_, $at + 4, 20));
    printf "FILEVERSION %d.%d.%d.%d\n", $v[1] >> 16, $v[1] & 0xffff, $v[2] >> 16, $v[2] & 0xffff;
    printf "PRODUCTVERSION %d.%d.%d.%d\n", $v[3] >> 16, $v[3] & 0xffff, $v[4] >> 16, $v[4] & 0xffff;
    my $s = decode("UTF-16LE", $_);
    while ($s =~ /(CompanyName|FileDescription|FileVersion|InternalName|LegalCopyright|OriginalFilename|ProductName|ProductVersion)\0+([^\0]*)/g) {
      print "$1=", encode("UTF-8", $2), "\n";
    }'
}
for exe in kesvano kesvano-cli; do
  if [ "$exe" = kesvano ]; then description=Kesvano; subsystem='(Windows GUI)'
  else description='Kesvano command line'; subsystem='(Windows CUI)'; fi
  cat >"$work/$exe.version-expected" <<EOF
FILEVERSION $version.0
PRODUCTVERSION $version.0
CompanyName=Kesvano developers
FileDescription=$description
FileVersion=$version
InternalName=$exe
LegalCopyright=© 2026 Kesvano developers
OriginalFilename=$exe.exe
ProductName=Kesvano
ProductVersion=$version
EOF
  version_resource "$app/$exe.exe" >"$work/$exe.version"
  if cmp -s "$work/$exe.version" "$work/$exe.version-expected"; then
    pass "$exe.exe: version resource of $version"
  else
    fail "$exe.exe: version resource differs:"
    diff "$work/$exe.version-expected" "$work/$exe.version" || true
  fi
  # wrestool rebuilds the icon file from the resource: the same images, in the same order.
  wrestool -x -t 14 "$app/$exe.exe" >"$work/$exe.ico" 2>/dev/null || true
  if cmp -s -n "$(stat -c %s "$repo/dist/windows/kesvano.ico")" "$work/$exe.ico" "$repo/dist/windows/kesvano.ico"; then
    pass "$exe.exe: the program's icon ($(icotool -l "$work/$exe.ico" | grep -c ''): $(icotool -l "$work/$exe.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | paste -sd ' '))"
  else
    fail "$exe.exe: icon differs from dist/windows/kesvano.ico: $(icotool -l "$work/$exe.ico" 2>&1 | head -n 3)"
  fi
  got=$("$objdump" -p "$app/$exe.exe" | sed -n 's/^Subsystem\s*[0-9a-f]*\s*//p')
  [ "$got" = "$subsystem" ] && pass "$exe.exe: subsystem $got" || fail "$exe.exe: subsystem '$got', expected '$subsystem'"
done

# Helpers for the installer's tests. Values as `reg query` prints them, "  NAME  REG_TYPE  DATA",
# in the console's code page (437 for Wine's English).
regval() {
  "$wine" reg query "$1" /v "$2" 2>/dev/null | iconv -f CP437 -t UTF-8 | tr -d '\r' \
    | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
regdefault() {
  "$wine" reg query "$1" /ve 2>/dev/null | iconv -f CP437 -t UTF-8 | tr -d '\r' \
    | sed -n 's/^ *([^)]*) *REG_[A-Z_]* *//p' | grep -vx '(value not set)' || true
}
haskey() { "$wine" reg query "$1" >/dev/null 2>&1; }
hasvalue() { "$wine" reg query "$1" /v "$2" >/dev/null 2>&1; }
expect() { if [ "$2" = "$3" ]; then pass "$1: $2"; else fail "$1: '$2', expected '$3'"; fi; }
winenv() { "$wine" cmd /c "echo %$1%" 2>/dev/null | tr -d '\r'; }
unixpath() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
# Runs an installer or uninstaller and waits for every process it started (the uninstaller runs
# from a copy of itself), at most five minutes.
run_setup() {
  local code=0
  timeout 300 "$wine" "$@" >>"$work/setup.log" 2>&1 || code=$?
  timeout 300 "$wineserver" -w || true
  return "$code"
}
# The registered quiet uninstall command, run as Windows would run it.
uninstall_quietly() {
  local quiet exe args
  quiet=$(regval "$1" QuietUninstallString)
  exe=${quiet#\"}
  exe=${exe%%\"*}
  args=${quiet#\"$exe\"}
  # shellcheck disable=SC2086 # the arguments are separate words
  run_setup "$exe" $args
}
fresh_prefix() {
  "$wineserver" -k 2>/dev/null || true
  export WINEPREFIX=$1
  rm -rf "$WINEPREFIX"
  "$wine" wineboot --init >/dev/null 2>&1 || true
  timeout 120 "$wineserver" -w || true
}
# Everything under C:\ but Windows itself, and every registry line that names Kesvano.
files_snapshot() { (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -print | LC_ALL=C sort); }
kesvano_keys() {
  timeout 60 "$wineserver" -w || true # the registry files are written when the server stops
  grep -ai 'kesvano' "$WINEPREFIX"/system.reg "$WINEPREFIX"/user.reg || true
}
wait_window() {
  local id=
  for _ in $(seq 1 90); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 1
  done
  echo "$id"
}
classes='HKCU\Software\Classes'
ukey='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kesvano'

step "Installer: per user, silently, in a fresh Wine prefix"
"$wineserver" -k 2>/dev/null || true # the window of the zip's test
# Wine links the user's Desktop and Documents to the home folder's: a home of the test's own.
export HOME=$work/home
mkdir -p "$HOME"
fresh_prefix "$out/wine-setup"
: >"$work/setup.log"
# A user who already has a program for CSV files, and registers and a report of his own in a folder
# whose name has blanks and umlauts.
"$wine" reg add "$classes\\.csv" /ve /d Tabellen.csv /f >/dev/null 2>&1
"$wine" reg add "$classes\\.csv\\OpenWithProgids" /v Tabellen.csv /d '' /f >/dev/null 2>&1
docs_w='C:\users\Jürgen Weiß\Documents'
docs="$WINEPREFIX/drive_c/users/Jürgen Weiß/Documents"
mkdir -p "$docs"
cp "$repo/examples/register.xlsx" "$docs/Behälter Liste.xlsx"
cp "$repo/examples/register.csv" "$docs/Prüfliste Süd.csv"
files_snapshot >"$work/files-before"
inst_w="$(winenv LOCALAPPDATA)\\Programs\\Kesvano"
inst=$(unixpath "$inst_w")
start_menu_w="$(winenv APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
desktop_w="$(winenv USERPROFILE)\\Desktop"

if run_setup "$setup" /S; then pass "silent installation (exit code 0)"; else fail "silent installation failed: $(tail -n 5 "$work/setup.log")"; fi
if diff -r -x uninstall.exe "$app" "$inst" >"$work/installed.diff"; then
  pass "installed in $inst_w: the zip's $(cd "$app" && find . -type f | grep -c '') files, byte for byte"
else
  fail "the installed files differ from the zip's:"
  head -n 10 "$work/installed.diff"
fi
[ -f "$inst/uninstall.exe" ] && pass "uninstall.exe installed" || fail "no uninstall.exe"
link=$(unixpath "$start_menu_w\\Kesvano.lnk")
if [ -f "$link" ] && strings -el "$link" | grep -qiF "$inst_w\\kesvano.exe"; then
  pass "Start menu entry Kesvano.lnk for $inst_w\\kesvano.exe"
else
  fail "no Start menu entry $start_menu_w\\Kesvano.lnk for kesvano.exe"
fi
[ ! -e "$(unixpath "$desktop_w\\Kesvano.lnk")" ] && pass "no desktop shortcut when not asked for" \
  || fail "a desktop shortcut that was not asked for"

expect "DisplayName" "$(regval "$ukey" DisplayName)" "Kesvano"
expect "DisplayVersion" "$(regval "$ukey" DisplayVersion)" "$version"
expect "Publisher" "$(regval "$ukey" Publisher)" "Kesvano developers"
expect "DisplayIcon" "$(regval "$ukey" DisplayIcon)" "$inst_w\\kesvano.exe,0"
expect "InstallLocation" "$(regval "$ukey" InstallLocation)" "$inst_w"
expect "UninstallString" "$(regval "$ukey" UninstallString)" "\"$inst_w\\uninstall.exe\" /CurrentUser"
expect "QuietUninstallString" "$(regval "$ukey" QuietUninstallString)" "\"$inst_w\\uninstall.exe\" /CurrentUser /S"
expect "NoModify" "$(regval "$ukey" NoModify)" "0x1"
expect "NoRepair" "$(regval "$ukey" NoRepair)" "0x1"
size=$(($(regval "$ukey" EstimatedSize)))
files_kib=$(du -sk --apparent-size "$app" | cut -f1)
if [ "$size" -ge $((files_kib * 95 / 100)) ] && [ "$size" -le $((files_kib * 105 / 100)) ]; then
  pass "EstimatedSize $size KiB (the files: $files_kib KiB)"
else
  fail "EstimatedSize $size KiB, the files have $files_kib KiB"
fi
expect "ProgID Kesvano.Register" "$(regdefault "$classes\\Kesvano.Register")" "Kesvano register"
expect "ProgID's command" "$(regdefault "$classes\\Kesvano.Register\\shell\\open\\command")" \
  "\"$inst_w\\kesvano.exe\" \"%1\""
expect "ProgID's icon" "$(regdefault "$classes\\Kesvano.Register\\DefaultIcon")" "\"$inst_w\\kesvano.exe\",0"
for ext in csv xlsx; do
  hasvalue "$classes\\.$ext\\OpenWithProgids" Kesvano.Register && pass ".$ext: Kesvano.Register in OpenWithProgids" \
    || fail ".$ext: no Kesvano.Register in OpenWithProgids"
done
expect ".csv's default program (the user's, untouched)" "$(regdefault "$classes\\.csv")" "Tabellen.csv"
expect ".xlsx's default program (none, untouched)" "$(regdefault "$classes\\.xlsx")" ""

step "Installer: the installed programs"
cli=$inst/kesvano-cli.exe
for f in "$repo"/examples/*.csv; do
  inputs=("$f")
  b=$(basename "$f" .csv)
  both "installed-$b-json" batch "$(basename "$f")" --format json -o out.json
done
inputs=()
both installed-vessel-text "${item[@]}" --format text
both installed-piping-csv "${piping[@]}" --lang=en --format csv
# A report written into the user's documents, by a Windows path with blanks and umlauts.
report_w="$docs_w\\Prüfbericht Halle 3.pdf"
report="$docs/Prüfbericht Halle 3.pdf"
"$wine" "$cli" "${piping[@]}" --pdf "$report_w" >/dev/null 2>"$work/installed-report.err" \
  && [ -f "$report" ] && pass "installed kesvano-cli.exe wrote $report_w" \
  || fail "installed kesvano-cli.exe wrote no $report_w: $(cat "$work/installed-report.err")"
(cd "$docs" && sha256sum "Behälter Liste.xlsx" "Prüfliste Süd.csv" "Prüfbericht Halle 3.pdf" 2>/dev/null) \
  >"$work/user-files.sha256" || true

# Each register as "Open with" starts it: the ProgID's command with the file for %1.
command=$(regdefault "$classes\\Kesvano.Register\\shell\\open\\command")
program_w=${command#\"}
program_w=${program_w%%\"*}
for register in "Behälter Liste.xlsx" "Prüfliste Süd.csv"; do
  (cd "$docs" && "$wine" "$program_w" "$docs_w\\$register" >"$work/open-$register.log" 2>&1 &)
  window=$(wait_window "^${register//./\\.} – Kesvano\$")
  if [ -n "$window" ]; then
    sleep 5 # loading and the first paint
    shot=$out/kesvano-wine-${register%%.*}.png
    shot=${shot// /-}
    import -window "$window" "$shot"
    colours=$(identify -format '%k' "$shot")
    [ "$colours" -gt 20 ] && pass "\"$register – Kesvano\" opened from $docs_w ($colours colours: $shot)" \
      || fail "the window of $register looks blank ($colours colours)"
  else
    fail "no window \"$register – Kesvano\" within 90 s"
    import -window root "$out/kesvano-wine-open.png" || true
    cat "$work/open-$register.log"
  fi
done
# While Kesvano runs, the uninstaller must stop without removing anything it cannot remove whole.
# Run in place (_?=), so that Wine waits for it alone and not for the open windows.
# shellcheck disable=SC2086 # _?= comes unquoted, as /D= does
if timeout 120 "$wine" "$inst_w\\uninstall.exe" /CurrentUser /S _?=$inst_w >>"$work/setup.log" 2>&1; then
  fail "the uninstaller reported success while kesvano.exe ran"
else
  pass "the uninstaller stops while kesvano.exe runs (exit code non-zero)"
fi
[ -f "$inst/kesvano.exe" ] && [ -f "$inst/kesvano-cli.exe" ] && [ -f "$inst/uninstall.exe" ] \
  && [ "$(regval "$ukey" DisplayVersion)" = "$version" ] \
  && pass "the installation stays complete" || fail "the installation was damaged by the stopped uninstaller"
"$wine" taskkill /f /im kesvano.exe >/dev/null 2>&1 || true
timeout 60 "$wineserver" -w || true

step "Uninstaller: per user, silently"
if uninstall_quietly "$ukey"; then pass "silent uninstallation (exit code 0)"; else fail "silent uninstallation failed"; fi
[ ! -e "$inst" ] && pass "$inst_w removed" || fail "left in $inst_w: $(cd "$inst" && find . | head)"
[ ! -e "$link" ] && pass "Start menu entry removed" || fail "Start menu entry left"
for key in "$ukey" "$classes\\Kesvano.Register" "$classes\\.xlsx"; do
  haskey "$key" && fail "key left: $key" || pass "key removed: $key"
done
hasvalue "$classes\\.csv\\OpenWithProgids" Kesvano.Register && fail ".csv: Kesvano.Register left in OpenWithProgids" \
  || pass ".csv: Kesvano.Register removed from OpenWithProgids"
expect ".csv's default program after uninstalling" "$(regdefault "$classes\\.csv")" "Tabellen.csv"
hasvalue "$classes\\.csv\\OpenWithProgids" Tabellen.csv && pass ".csv: the user's other program still in OpenWithProgids" \
  || fail ".csv: the user's other program was removed from OpenWithProgids"
(cd "$docs" && sha256sum -c --quiet "$work/user-files.sha256") \
  && pass "the user's registers and report untouched: $(cut -d' ' -f3- "$work/user-files.sha256" | paste -sd ',')" \
  || fail "the user's files changed"
left=$(kesvano_keys)
[ -z "$left" ] && pass "no registry entry names Kesvano" || fail "registry entries name Kesvano: $left"
# Besides the report, two things may differ: the folder for per-user programs, which is Windows's
# (the installer makes it when it is missing), and the copy of the uninstaller that ran from the
# temporary folder, which Windows deletes at the next restart.
files_snapshot | diff "$work/files-before" - | grep '^[<>]' | grep -v -e "/Prüfbericht Halle 3.pdf\$" \
  -e '^> \./users/[^/]*/AppData/Local/Programs$' -e '^> \./users/[^/]*/Temp/~nsu[^/]*\.tmp' \
  >"$work/files-left" || true
[ ! -s "$work/files-left" ] && pass "no file left and none removed but the user's report" \
  || fail "files differ after uninstalling: $(head -n 10 "$work/files-left")"

step "Installer: upgrade in place"
# An older version with a file that the new one no longer has, installed with a desktop shortcut.
old_stage=$work/old/kesvano-0.9.0
mkdir -p "$old_stage"
cp -r "$app/." "$old_stage/"
echo "left from 0.9.0" >"$old_stage/kesvano-old.dll"
bash "$repo/tools/windows/installer.sh" "$old_stage" 0.9.0 "$work/old/kesvano-0.9.0-setup.exe" >>"$work/setup.log"
run_setup "$work/old/kesvano-0.9.0-setup.exe" /S /DesktopShortcut || fail "the older version did not install"
expect "older version installed" "$(regval "$ukey" DisplayVersion)" "0.9.0"
desktop_link=$(unixpath "$desktop_w\\Kesvano.lnk")
[ -f "$desktop_link" ] && pass "desktop shortcut with /DesktopShortcut" || fail "no desktop shortcut with /DesktopShortcut"
if run_setup "$setup" /S; then pass "$version installed over 0.9.0"; else fail "$version did not install over 0.9.0"; fi
expect "DisplayVersion after the upgrade" "$(regval "$ukey" DisplayVersion)" "$version"
[ ! -e "$inst/kesvano-old.dll" ] && pass "the older version's own file removed" || fail "kesvano-old.dll left by the upgrade"
diff -r -x uninstall.exe "$app" "$inst" >/dev/null && pass "the installed files are $version's" \
  || fail "the installed files after the upgrade differ from the zip's"
[ -f "$desktop_link" ] && pass "the desktop shortcut kept" || fail "the desktop shortcut lost in the upgrade"
uninstall_quietly "$ukey" || fail "uninstalling after the upgrade failed"
[ ! -e "$inst" ] && [ ! -e "$desktop_link" ] && ! haskey "$ukey" \
  && pass "uninstalled: folder, desktop shortcut and entry gone" || fail "the upgraded installation was not removed"

step "Installer: for all users, into a folder of one's own"
# As an administrator deploys it: /AllUsers, and /D= last and unquoted though it has blanks.
target_w='C:\Programme Prüfstelle\Kesvano 2'
target="$WINEPREFIX/drive_c/Programme Prüfstelle/Kesvano 2"
mkdir -p "$target"
echo "Notizen des Benutzers" >"$target/Notizen.txt"
hklm_ukey='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kesvano'
# Wine quotes an argument with blanks when it makes the command line: given as separate words, the
# folder reaches the installer as a user types it.
# shellcheck disable=SC2086
if run_setup "$setup" /S /AllUsers /D=$target_w; then
  pass "silent installation for all users"
else
  fail "silent installation for all users failed"
fi
[ -f "$target/kesvano.exe" ] && pass "installed in $target_w" || fail "nothing in $target_w"
expect "HKLM InstallLocation" "$(regval "$hklm_ukey" InstallLocation)" "$target_w"
expect "HKLM QuietUninstallString" "$(regval "$hklm_ukey" QuietUninstallString)" "\"$target_w\\uninstall.exe\" /AllUsers /S"
expect "HKLM ProgID's command" "$(regdefault 'HKLM\Software\Classes\Kesvano.Register\shell\open\command')" \
  "\"$target_w\\kesvano.exe\" \"%1\""
haskey "$ukey" && fail "a per-user entry from the installation for all users" || pass "no per-user entry"
common_link=$(unixpath "$(winenv ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs\\Kesvano.lnk")
[ -f "$common_link" ] && pass "Start menu entry for all users" || fail "no Start menu entry for all users"
"$wine" "$target/kesvano-cli.exe" --version >"$work/allusers-version" 2>&1 || true
expect "installed kesvano-cli.exe --version" "$(tr -d '\r' <"$work/allusers-version")" "kesvano $version"
uninstall_quietly "$hklm_ukey" || fail "uninstalling for all users failed"
expect "left in $target_w" "$(cd "$target" 2>/dev/null && find . -mindepth 1 | paste -sd ' ')" "./Notizen.txt"
[ ! -e "$common_link" ] && ! haskey "$hklm_ukey" && ! haskey 'HKLM\Software\Classes\Kesvano.Register' \
  && pass "Start menu entry, uninstall entry and ProgID for all users removed" \
  || fail "the installation for all users left entries"
left=$(kesvano_keys)
[ -z "$left" ] && pass "no registry entry names Kesvano" || fail "registry entries name Kesvano: $left"

step "Summary"
echo "$runs comparisons; Windows standard output had CRLF line ends in $crlf of them (compared without the CR)"
if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all passed"
