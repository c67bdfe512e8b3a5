#!/usr/bin/env bash
# The real window under Xvfb: at --scale 1 and at the default scale (the largest that fits a
# 1280x1024 desktop is 2) its size is 640x480 times the scale and the status strip under it (36
# rows at scale 1; at scale 2 the desktop leaves room for a strip at text scale 1), it shows a
# picture, and Ctrl+C followed by any key ends the run with exit code 0.
# Usage: start_and_key_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1"
start_display

check_window() {
  local expected=$1 scale=$2; shift 2
  start_program "$@"
  local size
  size=$(window_size)
  [ "$size" = "$expected" ] || fail "window is $size with '$*', expected $expected"

  wait_until 10 "the window shows nothing but black with '$*'" is_lit "shot-$scale"
  [ -n "${FRAKTALAS_SCREENSHOT_DIR:-}" ] && cp "$work/shot-$scale.png" "$FRAKTALAS_SCREENSHOT_DIR/"
  [ "$(convert "$work/shot-$scale.png" -format '%wx%h' info:)" = "$size" ] || fail "screenshot size"

  # With no window manager the keyboard goes to the window under the pointer.
  xdotool mousemove --window "$window" 10 10
  end_with_break
  echo "ok: '$*' opened a $size window and ended with exit code 0"
}

check_window 640x516 1 --scale 1
check_window 1280x996 2
