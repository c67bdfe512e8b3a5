#!/usr/bin/env bash
# Losing the display ends the run in order: the connection closed from outside (xkill) and the X
# server ending both give the program's own message, exit code 1 and the screenshot of the last
# screen, not Xlib's message and exit.
# Usage: display_lost_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1" xkill

check_end() {
  local how=$1
  wait_for_exit 10
  [ "$exit_code" = 1 ] || fail "$how: exit code $exit_code, expected 1"
  grep -q "^fraktalas: the display went away" "$work/stderr" || fail "$how: no message"
  ! grep -q "X connection to" "$work/stderr" || fail "$how: Xlib's own message"
  [ "$(convert "$work/shot.png" -format '%wx%h' info: 2>/dev/null)" = 640x480 ] || fail "$how: no screenshot"
  [ -n "${FRAKTALAS_SCREENSHOT_DIR:-}" ] && cp "$work/shot.png" "$FRAKTALAS_SCREENSHOT_DIR/display-lost.png"
  rm -f "$work/shot.png"
  echo "ok: $how ends the run with exit code 1 and the screenshot"
}

start_display
start_program --scale 1 --screenshot "$work/shot.png"
wait_until 10 "the window shows nothing but black" is_lit
xkill -id "$window" >/dev/null
check_end "xkill"

start_program --scale 1 --screenshot "$work/shot.png"
wait_until 10 "the window shows nothing but black" is_lit
kill "${background_pids[0]}"
check_end "the X server ending"
