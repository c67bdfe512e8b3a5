#!/usr/bin/env bash
# Losing the display ends the run in order: the connection closed from outside (xkill), the X
# server ending and the window destroyed by another client (xdotool windowclose) all give the
# program's own message, exit code 1 and the screenshot of the last screen, not Xlib's message and
# exit. The window destroyed during Ctrl+E keeps the unsaved design and waits for whole files.
# Usage: display_lost_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1" xkill rsvg-convert cmp

check_end() {
  local how=$1
  wait_for_exit 10
  [ "$exit_code" = 1 ] || fail "$how: exit code $exit_code, expected 1"
  grep -q "^fraktalas: the display went away" "$work/stderr" || fail "$how: no message"
  ! grep -q "X connection to\|X Error of failed request" "$work/stderr" || fail "$how: Xlib's own message"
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

# A full figure, which Ctrl+E is still writing when the window goes.
write_full_figure "$work/full.json"
# Waits up to ten seconds for a title that ends in $1.
expect_event() {
  local shown=""
  for _ in $(seq 500); do
    shown=$(xdotool getwindowname "$window")
    [[ "$shown" == *" - $1" ]] && return
    sleep 0.02
  done
  fail "the title is '$shown', expected it to end in ' - $1'"
}
start_program --scale 1 --screenshot "$work/shot.png" "$work/full.json"
xdotool mousemove --window "$window" 300 300  # the keyboard goes to the window under the pointer
expect_event "opened full.json"
xdotool key ctrl+z
expect_event "undid vector"
xdotool key ctrl+e
expect_event "exporting full.svg and full.png..."
xdotool windowclose "$window"
check_end "the window destroyed by another client"
grep -q "^fraktalas: finishing full.svg and full.png before the run ends" "$work/stderr" ||
  fail "the export had ended before the window went: its wait is not shown"
kept=$(grep -o "kept in [^;]*" "$work/stderr" | sed 's/^kept in //') || fail "no recovery file named"
[ -f "$kept" ] || fail "the recovery file $kept is not there"
"$program" --export "$work/expected.png" "$kept" || fail "the recovery file does not export"
cmp -s "$work/full.png" "$work/expected.png" || fail "full.png is not whole or not the design of Ctrl+E"
[ "$(rsvg-convert "$work/full.svg" | identify -format '%wx%h' -)" = 854x640 ] || fail "full.svg does not render"
echo "ok: the window destroyed during Ctrl+E kept $(basename "$kept") and waited for whole files"

# Last: the display is gone after it.
start_program --scale 1 --screenshot "$work/shot.png"
wait_until 10 "the window shows nothing but black" is_lit
kill "${background_pids[0]}"
check_end "the X server ending"
