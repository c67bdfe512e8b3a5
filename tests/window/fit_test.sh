#!/usr/bin/env bash
# On a 1280x1024 desktop --scale 3 does not fit: the window opens at the largest factor that fits
# with openbox's frame (just under 2, with the status strip under it) and says so on standard
# error; the window asks the window manager for at least
# the picture and the strip, 640x516, and under openbox a resize to less stops there.
# Usage: fit_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1" openbox xprop
start_display
start_window_manager

start_program --scale 3
fitted_size() {
  local size
  size=$(window_size)
  (( ${size%x*} > 1200 && ${size#*x} <= 1024 - 20 ))
}
wait_until 10 "--scale 3 gave a $(window_size) window" fitted_size
size=$(window_size)
grep -q "^fraktalas: --scale 3 does not fit the desktop (1280x1024); using 1\.9[0-9]*$" "$work/stderr" ||
  fail "no notice of the lowered scale"
xprop -id "$window" WM_NORMAL_HINTS | grep -q "minimum size: 640 by 516" || fail "no minimum size hint"

xdotool windowsize "$window" 300 200
wait_until 10 "a resize to 300x200 did not stop at 640x516" has_size 640x516
size=$(window_size)

end_with_break
echo "ok: --scale 3 opened just under scale 2 with a notice; the window stays at least 640x516 ($size)"
