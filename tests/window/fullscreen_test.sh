#!/usr/bin/env bash
# Full screen under a window manager: --fullscreen covers the 1280x1024 display with the picture
# at scale 2 and the status strip under it (at text scale 1, in the letterbox) between black bars,
# the arrow drawn where the pointer is; Alt+Enter goes back to a 1280x996 window, and the program
# goes on.
# Usage: fullscreen_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1" openbox
start_display
start_window_manager

start_program --fullscreen
wait_until 10 "the full screen window is not 1280x1024" has_size 1280x1024

# Picture pixel (520, 250) is display pixel (1040, 14 + 500): the arrow's tip.
xdotool mousemove 1040 514
arrow_at_pointer() {
  import -window root "$work/root.png"
  [ "$(root_pixel 1042 520)" = "srgb(255,255,255)" ] && [ "$(root_pixel 1040 514)" = "srgb(0,0,0)" ]
}
wait_until 10 "no arrow at the pointer (its outline at 1040,514, its body at 1042,520)" arrow_at_pointer
[ -n "${FRAKTALAS_SCREENSHOT_DIR:-}" ] && cp "$work/root.png" "$FRAKTALAS_SCREENSHOT_DIR/fullscreen.png"
for y in 0 13 1010 1023; do
  [ "$(root_pixel 640 $y)" = "srgb(0,0,0)" ] || fail "bar row $y is not black"
done
[ "$(convert "$work/root.png" -crop 1280x960+0+14 -colorspace Gray -threshold 1% -format '%[fx:mean>0]' info:)" = 1 ] ||
  fail "the picture is black"

xdotool key alt+Return
wait_until 10 "after Alt+Enter the window is not 1280x996" has_size 1280x996
kill -0 "$program_pid" || fail "Alt+Enter ended the run"

xdotool mousemove --window "$window" 10 10
end_with_break
echo "ok: full screen, letterboxed, arrow at the pointer; Alt+Enter back to a window"
