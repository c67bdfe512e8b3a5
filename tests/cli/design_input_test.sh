#!/usr/bin/env bash
# The design and the script as the command line meets them: a loop of links given as the design
# is refused, not taken as a new file and replaced; --screenshot onto the design, the script or
# what --recover opened, and --export onto the design, by any name, are refused before the run and
# leave the file as it was.
# Usage: design_input_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/cli_session.sh" "$1"

printf 'key Ctrl+S\nwait 2\n' >"$work/save.txt"
ln -s loop.json "$work/loop.json"
run --headless --script "$work/save.txt" "$work/loop.json"
expect_code 2 "a loop of links as the design"
expect_message "loop.json: cannot read: Too many levels of symbolic links" "a loop of links as the design"
[ -L "$work/loop.json" ] || fail "a loop of links as the design: the link was replaced"
echo "ok: a loop of links as the design is refused"

cp "$here/../../demos/snowflake.json" "$work/snow.json"
ln -s snow.json "$work/other-name.json"
cp "$work/save.txt" "$work/keep.txt"
# CASE TARGET EXPECTED_MESSAGE ARGUMENTS...
refused() {
  local name=$1 target=$2 message=$3
  shift 3
  run --headless "$@" --screenshot "$target"
  expect_code 2 "$name"
  expect_message "--screenshot '$target' is $message" "$name"
  cmp -s "$here/../../demos/snowflake.json" "$work/snow.json" || fail "$name: the design was changed"
  cmp -s "$work/save.txt" "$work/keep.txt" || fail "$name: the script was changed"
  echo "ok: --screenshot onto $name is refused"
}
refused "the design" "$work/snow.json" "the design file" --script "$work/save.txt" "$work/snow.json"
refused "the design by a link" "$work/other-name.json" "the design file" --script "$work/save.txt" "$work/snow.json"
refused "the design by another path" "$work/../$(basename "$work")/snow.json" "the design file" \
  --script "$work/save.txt" "$work/snow.json"
refused "a new design" "$work/new.json" "the design file" --script "$work/save.txt" "$work/new.json"
refused "the script" "$work/save.txt" "the script" --script "$work/save.txt"
code=0
timeout 20 "$program" --headless --script - --screenshot "$work/save.txt" <"$work/save.txt" 2>"$work/stderr" || code=$?
expect_code 2 "the script on standard input"
expect_message "is the script" "the script on standard input"
echo "ok: --screenshot onto the script on standard input is refused"
[ ! -e "$work/new.json" ] || fail "a refused run made the new design"

# --export onto its design: a design file of any name is read, and the picture would replace it.
cp "$here/../../demos/snowflake.json" "$work/design.svg"
ln -s design.svg "$work/picture.svg"
for target in "$work/design.svg" "$work/picture.svg" "$work/../$(basename "$work")/design.svg"; do
  run --export "$target" "$work/design.svg"
  expect_code 2 "--export onto the design as $target"
  expect_message "--export '$target' is the design file" "--export onto the design as $target"
  cmp -s "$here/../../demos/snowflake.json" "$work/design.svg" || fail "--export onto $target: the design was changed"
  echo "ok: --export onto the design as $target is refused"
done

# --recover opens the newest recovery file, which is the run's design: --screenshot onto it, or onto
# the file its design saves to, is refused as onto the design.
state="$work/state"
mkdir -p "$state/fraktalas"
kept="$state/fraktalas/recovery-3-20270101T000000Z.json"
touch -d @1 "$work/snow.json"  # the origin's stamp: its size and 1 s in nanoseconds
{ sed '$d' "$work/snow.json"
  printf ', "origin": {"path": "%s", "size": %s, "modified": 1000000000}}\n' "$work/snow.json" "$(stat -c %s "$work/snow.json")"
} >"$kept"
cp "$kept" "$work/kept-before.json"
for target in "$kept" "$work/snow.json"; do
  code=0
  XDG_STATE_HOME="$state" timeout 20 "$program" --headless --recover --script "$work/save.txt" \
    --screenshot "$target" 2>"$work/stderr" || code=$?
  expect_code 2 "--screenshot onto what --recover opened ($target)"
  cmp -s "$work/kept-before.json" "$kept" || fail "--screenshot onto $target: the recovery file was changed"
  cmp -s "$here/../../demos/snowflake.json" "$work/snow.json" || fail "--screenshot onto $target: the design was changed"
done
expect_message "--screenshot '$work/snow.json' is the design file" "--screenshot onto the design --recover saves to"
echo "ok: --screenshot onto the recovery file --recover opens, or the design it saves to, is refused"
