#!/usr/bin/env bash
# SIGHUP, SIGINT, SIGQUIT, SIGTERM and SIGPIPE end the window's run in order: exit code 0, the
# screenshot written and the unsaved design kept in a recovery file that standard error names.
# Usage: signals_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1" openbox
start_display
start_window_manager
set -m  # the program in a job of its own, which does not ignore SIGINT

export XDG_STATE_HOME="$work/state"
cp "$here/../../demos/snowflake.json" "$work/snow.json"
for signal in HUP INT QUIT TERM PIPE; do
  rm -f "$work/shot.png"
  start_program --screenshot "$work/shot.png" "$work/snow.json"
  xdotool mousemove --window "$window" 600 400
  xdotool key ctrl+z
  for _ in $(seq 50); do
    xdotool getwindowname "$window" | grep -q 'undid vector' && break
    sleep 0.1
  done
  kill -s "$signal" "$program_pid"
  wait_for_exit 10
  [ "$exit_code" = 0 ] || fail "SIG$signal: exit code $exit_code"
  [ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "SIG$signal: no screenshot"
  kept=$(grep -o "kept in [^;]*" "$work/stderr" | sed 's/^kept in //') || fail "SIG$signal: no recovery file named"
  [ -f "$kept" ] || fail "SIG$signal: $kept is not there"
  echo "ok: SIG$signal ends the window's run with exit code 0, the screenshot and $(basename "$kept")"
done
