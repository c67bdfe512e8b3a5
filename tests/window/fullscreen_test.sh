#!/usr/bin/env bash
# Full screen under a window manager: --fullscreen covers the 1280x1024 display with the picture
# at scale 2 and the status strip under it (at text scale 1, in the letterbox) between black bars,
# the arrow drawn where the pointer is; Alt+Enter goes back to a 1280x996 window, and the program
# goes on.
# Usage: fullscreen_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1" openbox
start_display
openbox >/dev/null 2>&1 &
background_pids+=($!)
sleep 1

start_program --fullscreen
sleep 0.5
[ "$(window_size)" = 1280x1024 ] || fail "full screen window is $(window_size)"

# Picture pixel (520, 250) is display pixel (1040, 14 + 500): the arrow's tip.
xdotool mousemove 1040 514
sleep 0.3
import -window root "$work/root.png"
[ -n "${FRAKTALAS_SCREENSHOT_DIR:-}" ] && cp "$work/root.png" "$FRAKTALAS_SCREENSHOT_DIR/fullscreen.png"
[ "$(root_pixel 1042 520)" = "srgb(255,255,255)" ] || fail "no arrow body below the pointer"
[ "$(root_pixel 1040 514)" = "srgb(0,0,0)" ] || fail "no arrow outline at the pointer"
for y in 0 13 1010 1023; do
  [ "$(root_pixel 640 $y)" = "srgb(0,0,0)" ] || fail "bar row $y is not black"
done
[ "$(convert "$work/root.png" -crop 1280x960+0+14 -colorspace Gray -threshold 1% -format '%[fx:mean>0]' info:)" = 1 ] ||
  fail "the picture is black"

xdotool key alt+Return
for _ in $(seq 30); do [ "$(window_size)" = 1280x996 ] && break; sleep 0.1; done
[ "$(window_size)" = 1280x996 ] || fail "after Alt+Enter the window is $(window_size)"
kill -0 "$program_pid" || fail "Alt+Enter ended the run"

xdotool mousemove --window "$window" 10 10
end_with_break
echo "ok: full screen, letterboxed, arrow at the pointer; Alt+Enter back to a window"
