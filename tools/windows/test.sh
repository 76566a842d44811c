#!/usr/bin/env bash
# Tests the Windows build of tools/windows/build.sh under Wine (run as root, after build.sh):
#
#   bash tools/windows/test.sh [build folder]      (default: build-windows in the repository)
#
# kesvano-cli.exe must give the same JSON and CSV as the Linux kesvano-cli on the examples, on a
# generated register and on single items; its PDF report and chart are checked as the Linux
# tests check theirs; kesvano.exe must open its window under Xvfb. Exits non-zero on any failure.
set -euo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
out=$(cd "${1:-$repo/build-windows}" && pwd)

step() { printf '\n== %s (%s)\n' "$*" "$(date +%T)"; }

if [ -z "${KESVANO_UNDER_XVFB:-}" ]; then
  step "Debian packages"
  packages=(wine64 fonts-wine xvfb xauth xdotool wmctrl imagemagick poppler-utils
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
export WINEPREFIX=$out/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' LC_ALL=C.UTF-8
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
trap '"$(dirname "$wine")/wineserver64" -k 2>/dev/null || wineserver -k 2>/dev/null || true' EXIT
"$wine" wineboot --init >/dev/null 2>&1 || true

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok:   $*"; }

# Runs the same arguments through both programs in their own folders, with the input files
# copied in, so that both write to relative paths; both read $stdin. Standard output is kept as
# written.
declare -i runs=0 crlf=0
stdin=/dev/null
both() {
  local name=$1 ; shift
  local d
  runs+=1
  for d in linux windows; do
    mkdir -p "$work/$d/$name"
    for f in "${inputs[@]}"; do cp "$f" "$work/$d/$name/"; done
  done
  (cd "$work/linux/$name" && "$linux_cli" "$@" <"$stdin" >stdout 2>stderr; echo $? >code) || true
  (cd "$work/windows/$name" && "$wine" "$app/kesvano-cli.exe" "$@" <"$stdin" >stdout 2>stderr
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
  head -n 1 "$work/windows/report.txt" | grep -q '^Kesvano' && pass "report starts with Kesvano" \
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

step "Summary"
echo "$runs comparisons; Windows standard output had CRLF line ends in $crlf of them (compared without the CR)"
if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all passed"
