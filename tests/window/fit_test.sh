#!/usr/bin/env bash
# On a 1280x1024 desktop --scale 3 does not fit: the window opens at the largest factor that fits
# with openbox's frame (just under 2, with the status strip under it) and says so on standard
# error; the window asks the window manager for at least
# the picture and the strip, 640x516, and under openbox a resize to less stops there.
# Usage: fit_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1" openbox xprop
start_display
openbox >/dev/null 2>&1 &
background_pids+=($!)
sleep 1

start_program --scale 3
sleep 0.5
size=$(window_size)
(( ${size%x*} > 1200 && ${size#*x} <= 1024 - 20 )) || fail "--scale 3 gave a $size window"
grep -q "^fraktalas: --scale 3 does not fit the desktop (1280x1024); using 1\.9[0-9]*$" "$work/stderr" ||
  fail "no notice of the lowered scale"
xprop -id "$window" WM_NORMAL_HINTS | grep -q "minimum size: 640 by 516" || fail "no minimum size hint"

xdotool windowsize "$window" 300 200
sleep 0.5
size=$(window_size)
[ "${size%x*}" -ge 640 ] && [ "${size#*x}" -ge 516 ] || fail "the window shrank to $size"

end_with_break
echo "ok: --scale 3 opened just under scale 2 with a notice; the window stays at least 640x516 ($size)"
