#!/usr/bin/env bash
# --info prints a design's numbers on standard output, headless: the dimension, the vectors of each
# pass, the figure drawn; --json the same for programs. Bad options and designs exit with 2.
# Usage: info_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/cli_session.sh" "$1"
demos=$here/../../demos

info() {  # CASE EXPECTED_LINE ARGUMENTS...
  local case=$1 line=$2
  shift 2
  code=0
  timeout 20 "$program" "$@" >"$work/out" 2>"$work/stderr" || code=$?
  expect_code 0 "$case"
  [ ! -s "$work/stderr" ] || fail "$case: said something on standard error"
  grep -qxF -- "$line" "$work/out" || { sed 's/^/  out: /' "$work/out"; fail "$case: no line '$line'"; }
  echo "ok: $case"
}
info "the dragon's dimension" "dimension 2.000 (similarity: the D with the sum of ratio^D = 1)" --info "$demos/dragon.json"
info "the dragon's last pass" "  pass 12: 4096 vectors" --info "$demos/dragon.json"
info "the exact Koch element" "dimension 1.262 (similarity: the D with the sum of ratio^D = 1)" --info "$here/exact_koch.json"
info "--passes for the design's count" "drawn 256 vectors" --info --passes=4 "$here/exact_koch.json"
info "the same as JSON" '  "vectorsDrawn": 4096,' --json "$demos/dragon.json" --info

bad() {  # CASE MESSAGE ARGUMENTS...
  local case=$1 message=$2
  shift 2
  run "$@"
  expect_code 2 "$case"
  expect_message "$message" "$case"
  echo "ok: $case"
}
bad "no design" "--info needs a design file" --info
bad "an option of another command" "'--headless' does not go with --info" --info --headless "$demos/dragon.json"
bad "passes out of range" "--passes wants a whole number from 0 to 32767, not '99999'" --info --passes 99999 "$demos/dragon.json"
bad "a design that cannot be read" "nothing.json: cannot read" --info "$work/nothing.json"
