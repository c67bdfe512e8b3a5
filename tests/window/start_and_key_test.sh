#!/usr/bin/env bash
# The real window under Xvfb: at --scale 1 and at the default scale (the largest that fits a
# 1280x1024 desktop is 2) its size is 640x480 times the scale, it shows a picture, and Ctrl+C
# followed by any key ends the run with exit code 0.
# Usage: start_and_key_test.sh PATH_TO_fraktalas
set -euo pipefail

program=$(realpath "$1")
for tool in Xvfb xdotool xwininfo xwd convert; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (tools/ensure-deps.sh)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; [ -s "$work/stderr" ] && sed 's/^/  stderr: /' "$work/stderr"; exit 1; }

# Xvfb chooses a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$work/display")"

# Waits up to $2 seconds for the process $1 to end; prints its exit code.
wait_for_exit() {
  local pid=$1 tenths=$(( $2 * 10 ))
  for _ in $(seq "$tenths"); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" && echo 0 || echo $?; return; }
    sleep 0.1
  done
  echo timeout
}

check_window() {
  local scale=$1; shift
  "$program" "$@" 2>"$work/stderr" &
  program_pid=$!
  local window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^fraktalas$' 2>/dev/null | head -n1) || true
    [ -n "$window" ] && break
    kill -0 "$program_pid" 2>/dev/null || fail "$* ended before its window showed"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window named fraktalas with $*"

  local width height
  width=$(xwininfo -id "$window" | awk '/Width:/ {print $2}')
  height=$(xwininfo -id "$window" | awk '/Height:/ {print $2}')
  [ "$width" = $((640 * scale)) ] && [ "$height" = $((480 * scale)) ] ||
    fail "window is ${width}x${height} with '$*', expected $((640 * scale))x$((480 * scale))"

  sleep 0.5  # a few frames
  xwd -silent -id "$window" | convert xwd:- "$work/shot-$scale.png"
  [ -n "${FRAKTALAS_SCREENSHOT_DIR:-}" ] && cp "$work/shot-$scale.png" "$FRAKTALAS_SCREENSHOT_DIR/"
  local size lit
  size=$(convert "$work/shot-$scale.png" -format '%wx%h' info:)
  [ "$size" = "${width}x${height}" ] || fail "screenshot is $size"
  lit=$(convert "$work/shot-$scale.png" -colorspace Gray -threshold 1% -format '%[fx:mean>0]' info:)
  [ "$lit" = 1 ] || fail "the window shows nothing but black with '$*'"

  # The keyboard goes to the window under the pointer; there is no window manager.
  xdotool mousemove --window "$window" 10 10
  xdotool key ctrl+c
  sleep 0.3
  xdotool key space
  local code
  code=$(wait_for_exit "$program_pid" 10)
  program_pid=""
  [ "$code" = 0 ] || fail "Ctrl+C and a key with '$*' gave exit code $code"
  echo "ok: '$*' opened a ${width}x${height} window and ended with exit code 0"
}

check_window 1 --scale 1
check_window 2
