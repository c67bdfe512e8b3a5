#!/usr/bin/env bash
# SIGTERM and SIGINT end a headless run in order, as in the window: exit code 0 and the last
# screen written.
# Usage: signals_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/cli_session.sh" "$1"
set -m  # background jobs of their own, which do not ignore SIGINT

printf 'move 100 100\nwait 1000000000\n' >"$work/long.txt"
for signal in TERM INT; do
  rm -f "$work/shot.png"
  "$program" --headless --script "$work/long.txt" --screenshot "$work/shot.png" 2>"$work/stderr" &
  pid=$!
  cleanup_hooks+=("kill -KILL $pid 2>/dev/null")
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "SIG$signal: the run ended before the signal"
  kill -s "$signal" "$pid"
  code=timeout
  for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then code=0; wait "$pid" || code=$?; break; fi
    sleep 0.1
  done
  expect_code 0 "SIG$signal"
  is_png "$work/shot.png" || fail "SIG$signal: no screenshot"
  echo "ok: SIG$signal ends the run with exit code 0 and the screenshot"
done
