#!/bin/bash
# Makes the example reports shown in README.md as PNG pages in docs/: the report of a vessel with
# examination dates (kesvano-cli) and the PDF export of the example register with dates (the
# register window, driven by kesvano-screenshot under xvfb-run). Needs a build in build/ and
# poppler-utils; run from the top folder.
set -euo pipefail
build=${BUILD:-build}
aus=$(mktemp -d)
trap 'rm -rf "$aus"' EXIT

"$build/src/kesvano-cli" classify --kind vessel --state gas --group 1 --betrsichv-group 1 \
    --ps 10 --volume 50 --special none --id B-102 --commissioned 2021-03 --heated yes \
    --due-external 2025-11 --done-external 2026-01 --interval-internal 60 --as-of 2026-12 \
    --project "Kesselhaus Süd, Druckluftbehälter" --pdf "$aus/behaelter.pdf" > /dev/null
rm -f docs/bericht-behaelter-*.png
pdftoppm -r 80 -png "$aus/behaelter.pdf" docs/bericht-behaelter

KESVANO_SCREENSHOT_OPEN="$PWD/examples/register_pruefplan.csv" KESVANO_SCREENSHOT_SAVE="$aus/register.pdf" \
    xvfb-run -a "$build/src/kesvano-screenshot" 1200 800 "$aus/fenster.png" registerButton @3000 \
    exportPdfButton @3000
rm -f docs/bericht-register-*.png
pdftoppm -r 80 -png "$aus/register.pdf" docs/bericht-register
ls docs/bericht-*.png
