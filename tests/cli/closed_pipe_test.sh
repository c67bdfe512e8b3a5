#!/usr/bin/env bash
# A write to a closed pipe is not fatal: with standard error going into a reader that has gone, a
# headless run goes on to its end, exit code 0 and the last screen written.
# Usage: closed_pipe_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/cli_session.sh" "$1"

# Every title goes to standard error; the reader takes the first line and goes.
printf 'key Ctrl+Z\nwait 300000\nkey Ctrl+Y\nwait 300000\nkey Ctrl+Z\nwait 2\n' >"$work/titles.txt"
rm -f "$work/shot.png"
set +o pipefail
"$program" --headless --script "$work/titles.txt" --verbose --screenshot "$work/shot.png" 2>&1 >/dev/null | head -n1 >"$work/first"
code=${PIPESTATUS[0]}
set -o pipefail
expect_code 0 "standard error into a closed pipe"
grep -q "title: fraktalas" "$work/first" || fail "the reader did not get the first title"
is_png "$work/shot.png" || fail "standard error into a closed pipe: no screenshot"
echo "ok: standard error into a closed pipe: the run goes on to its end, exit code 0 and the screenshot"
