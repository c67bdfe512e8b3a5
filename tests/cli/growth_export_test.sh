#!/usr/bin/env bash
# --export OUT --growth: the passes one by one, a frame each in a GIF, side by side in one SVG,
# PDF or PNG; a count beyond the pass where the vectors stop changing is said and left out;
# settings that the growth does not take exit 2 and write nothing.
# Usage: growth_export_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/cli_session.sh" "$1"
demos=$here/../../demos

run --export "$work/growth.gif" --growth "$demos/snowflake.json"
expect_code 0 "the snowflake's growth"
[ ! -s "$work/stderr" ] || fail "the snowflake's growth: a message"
[ "$(identify "$work/growth.gif" | wc -l)" = 5 ] || fail "the snowflake's growth: not 5 frames (passes 0 to 4)"
[ "$(identify -format '%T ' "$work/growth.gif")" = "100 100 100 100 100 " ] || fail "the frames are not held a second"
echo "ok: the snowflake grows in 5 frames"

run --export "$work/far.gif" --growth --passes 32767 "$demos/snowflake.json"
expect_code 0 "a count of 32767"
expect_message "the growth shows passes 0 to 7 and 32767: from pass 7 on, every pass has 15282 vectors" "a count of 32767"
[ "$(identify "$work/far.gif" | wc -l)" = 9 ] || fail "a count of 32767: not 9 frames"
echo "ok: a count of 32767 gives 9 frames and says so"

run --export "$work/two.png" --growth --passes=2 --size 640 "$demos/snowflake.json"
expect_code 0 "--passes with --growth"
[ "$(identify -format '%wx%h' "$work/two.png")" = 640x480 ] || fail "the growth picture's size"
echo "ok: --passes and --size with a growth picture"

for request in "csv --growth" "gif --growth --frames 3" "gif --growth --seed 2" "png --growth --seed 2" \
               "gif --growth --size 5000" "svg --growth --plotter" "pdf --growth --background transparent" "svg --growth=yes" "svg --growth --growth"; do
  set -- $request
  out="$work/refused.$1"
  shift
  run --export "$out" "$@" "$demos/snowflake.json"
  expect_code 2 "$request"
  [ ! -e "$out" ] || fail "$request: a file was written"
done
echo "ok: settings the growth does not take exit 2"
