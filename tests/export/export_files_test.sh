#!/usr/bin/env bash
# The program's exports of every demo design, read by tools that did not write them: rsvg-convert
# for the SVG (the growth's too), pdfinfo and pdftoppm for the PDF, ImageMagick for the PNG and the GIF. A target that
# cannot be written leaves nothing behind and exits 1; a bad request exits 2.
# Usage: export_files_test.sh PATH_TO_fraktalas DEMO_DIR
set -euo pipefail
program=$1
demos=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for design in "$demos"/*.json; do
  name=$(basename "$design" .json)
  for format in svg pdf png gif; do
    "$program" --export "$work/$name.$format" "$design" || fail "$name.$format: exit code $?"
  done
  [ "$(rsvg-convert "$work/$name.svg" | identify -format '%wx%h' -)" = "854x640" ] ||
    fail "$name.svg does not render as a 640x480 pt page"
  pdfinfo "$work/$name.pdf" | grep -q "Page size: *640 x 480 pts" || fail "$name.pdf page size"
  pdftoppm -png -r 72 "$work/$name.pdf" "$work/$name-pdf"
  [ "$(identify -format '%wx%h' "$work/$name.png")" = "2560x1920" ] || fail "$name.png size"
  [ "$(identify "$work/$name.gif" | wc -l)" = 182 ] || fail "$name.gif frame count"
  # Rendered by others, the page and the image show the figure: something lit on black.
  for picture in "$work/$name-pdf-1.png" "$work/$name.png"; do
    lit=$(convert "$picture" -colorspace Gray -threshold 10% -format '%[fx:mean]' info:)
    awk -v lit="$lit" 'BEGIN { exit !(lit > 0.001 && lit < 0.5) }' || fail "$picture: lit share $lit"
  done
  echo "ok: $name as svg, pdf, png and gif"

  # The growth side by side, read back: a page of the same size with figures and labels lit.
  "$program" --export "$work/$name-growth.svg" --growth "$design" || fail "$name-growth.svg: exit code $?"
  "$program" --export "$work/$name-growth.pdf" --growth "$design" || fail "$name-growth.pdf: exit code $?"
  rsvg-convert "$work/$name-growth.svg" -o "$work/$name-growth-svg.png"
  [ "$(identify -format '%wx%h' "$work/$name-growth-svg.png")" = "854x640" ] || fail "$name-growth.svg page size"
  pdftoppm -png -r 72 "$work/$name-growth.pdf" "$work/$name-growth-pdf"
  for picture in "$work/$name-growth-svg.png" "$work/$name-growth-pdf-1.png"; do
    lit=$(convert "$picture" -colorspace Gray -threshold 10% -format '%[fx:mean]' info:)
    awk -v lit="$lit" 'BEGIN { exit !(lit > 0.001 && lit < 0.5) }' || fail "$picture: lit share $lit"
  done
  echo "ok: $name's growth as svg and pdf"
done

# On paper: the tree on white as an A4 PDF in the gradient palette with 1.5 pt lines, and as an
# A4 SVG in millimetres on its side; the dragon for a plotter, which rsvg-convert reads.
tree=$demos/tree.json
"$program" --export "$work/a4.pdf" --paper A4 --background white --palette gradient \
  --line-width 1.5 "$tree" || fail "a4.pdf: exit code $?"
pdfinfo "$work/a4.pdf" | grep -q "Page size: *595 x 842 pts (A4)" || fail "a4.pdf is not an A4 page"
pdftoppm -png -r 36 "$work/a4.pdf" "$work/a4"
lit=$(convert "$work/a4-1.png" -colorspace Gray -negate -threshold 10% -format '%[fx:mean]' info:)
awk -v lit="$lit" 'BEGIN { exit !(lit > 0.005 && lit < 0.5) }' || fail "a4.pdf: lit share $lit"
"$program" --export "$work/a4.svg" --paper a4 --landscape --margin 15 "$tree" || fail "a4.svg: exit code $?"
grep -q 'width="297mm" height="210mm"' "$work/a4.svg" || fail "a4.svg is not a landscape A4 in mm"
[ "$(rsvg-convert --dpi-x 25.4 --dpi-y 25.4 "$work/a4.svg" | identify -format '%wx%h' -)" = "297x210" ] ||
  fail "a4.svg does not render as 297x210 mm"
"$program" --export "$work/plot.svg" --plotter "$demos/dragon.json" || fail "plot.svg: exit code $?"
[ "$(grep -c '<path' "$work/plot.svg")" = 1 ] || fail "the dragon's plot is not one polyline"
rsvg-convert "$work/plot.svg" -o "$work/plot.png" || fail "plot.svg does not render"
echo "ok: paper and plotter"

set +e
"$program" --export "$work/missing/x.png" "$demos/snowflake.json" 2>/dev/null
[ $? = 1 ] || fail "an unwritable target does not exit 1"
# Root writes anywhere, so as root the program runs as nobody.
mkdir "$work/ro"
cp "$demos/snowflake.json" "$work/ro/snow.json"
chmod 755 "$work" && chmod 555 "$work/ro"
as_user=()
[ "$(id -u)" = 0 ] && as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
"${as_user[@]}" "$program" --export "$work/ro/x.svg" "$work/ro/snow.json" 2>"$work/ro.err"
[ $? = 1 ] || fail "a read-only folder does not exit 1"
grep -q "^fraktalas: cannot write $work/ro/x.svg: Permission denied" "$work/ro.err" || fail "$(cat "$work/ro.err")"
[ "$(ls -A "$work/ro")" = snow.json ] || fail "a failed export left $(ls -A "$work/ro")"
chmod 755 "$work/ro"
"$program" --export "$work/x.jpg" "$demos/snowflake.json" 2>/dev/null
[ $? = 2 ] || fail "an unknown extension does not exit 2"
"$program" --export "$work/x.png" --plotter "$demos/snowflake.json" 2>"$work/plot.err"
[ $? = 2 ] || fail "--plotter with a PNG does not exit 2"
grep -q "is for .svg" "$work/plot.err" || fail "$(cat "$work/plot.err")"
"$program" --export "$work/x.svg" "$work/none.json" 2>/dev/null
[ $? = 2 ] || fail "a missing design does not exit 2"
echo "ok: failures exit 1 and 2 and leave nothing"
