#!/usr/bin/env bash
# The real window: Ctrl+E in the element editor writes the design's figure beside the design file
# as NAME.svg and NAME.png, the title says so, and a file that the run did not write is left alone
# (the next Ctrl+E of another run takes NAME-2).
# Usage: export_key_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1" rsvg-convert
start_display

cp "$here/../../demos/snowflake.json" "$work/snow.json"

run_export() {
  local base=$1
  start_program "$work/snow.json"
  xdotool mousemove --window "$window" 600 400  # the keyboard goes to the window under the pointer
  expect_title "fraktalas - snow.json - element 4/50, contour 3, 4 passes, D 1.246 - opened snow.json"
  xdotool key ctrl+e
  expect_title "fraktalas - snow.json - element 4/50, contour 3, 4 passes, D 1.246 - exported $base.svg and $base.png"
  end_with_break
  [ "$(rsvg-convert "$work/$base.svg" | identify -format '%wx%h' -)" = 854x640 ] || fail "$base.svg does not render"
  [ "$(identify -format '%wx%h' "$work/$base.png")" = 2560x1920 ] || fail "$base.png is not 2560x1920"
}

run_export snow
cp "$work/snow.svg" "$work/first.svg"
run_export snow-2
cmp -s "$work/snow.svg" "$work/first.svg" || fail "the second run overwrote the first run's snow.svg"
cmp -s "$work/snow.svg" "$work/snow-2.svg" || fail "the same design exported differently"
echo "ok: Ctrl+E wrote snow.svg and snow.png, and the next run snow-2.*"
