#!/usr/bin/env bash
# The window fits the desktop under a window manager, its frame counted: on 1280x1024 and on a
# 1366x768 laptop screen it opens larger than scale 1 (where no whole factor above 1 fits, at a
# broken one), the window with its frame inside the screen and the status strip's two lines in
# view under the picture; full screen at 1366x768 fills the height with the picture and the strip.
# FRAKTALAS_SCREENSHOT_DIR, if set, receives the screenshots.
# Usage: desktop_fit_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1" openbox xprop import

# The window's place on the display and its frame: sets left top width height and the frame's
# frame_left frame_right frame_top frame_bottom.
read_geometry() {
  eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {print "left=" $4}
    /Absolute upper-left Y:/ {print "top=" $4} /Width:/ {print "width=" $2} /Height:/ {print "height=" $2}')"
  local extents
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r frame_left frame_right frame_top frame_bottom <<<"${extents:-0,0,0,0}"
}

# Waits for the window to keep its size for half a second (the frame comes, then the resize).
settle() {
  local last="" now
  for _ in $(seq 50); do
    now=$(window_size)
    [ "$now" = "$last" ] && return
    last=$now
    sleep 0.5
  done
}

# The strip's second line shows: some pixel of its text, in the window's last 16 rows, is lit.
strip_in_view() {
  local bottom=$(( top + height ))
  [ "$(convert "$work/root.png" -crop "${width}x14+${left}+$(( bottom - 16 ))" -colorspace Gray \
        -threshold 30% -format '%[fx:maxima>0]' info:)" = 1 ]
}

for desktop in 1366x768 1280x1024; do
  start_display "$desktop"
  openbox >/dev/null 2>&1 &
  openbox_pid=$!
  background_pids+=($openbox_pid)
  sleep 1
  start_program
  settle
  sleep 0.5
  read_geometry
  import -window root "$work/root.png"
  [ -n "${FRAKTALAS_SCREENSHOT_DIR:-}" ] && cp "$work/root.png" "$FRAKTALAS_SCREENSHOT_DIR/desktop-$desktop.png"
  screen_w=${desktop%x*} screen_h=${desktop#*x}
  [ "$frame_top" -gt 0 ] || fail "no frame on $desktop: is openbox running?"
  (( left - frame_left >= 0 && top - frame_top >= 0 &&
     left + width + frame_right <= screen_w && top + height + frame_bottom <= screen_h )) ||
    fail "on $desktop the window ${width}x${height}+$left+$top with its frame" \
         "($frame_left,$frame_right,$frame_top,$frame_bottom) leaves the screen"
  (( width > 640 * 13 / 10 )) || fail "on $desktop the window is only ${width}x${height}"
  (( width * 3 / 4 + 36 <= height )) || fail "on $desktop ${width}x${height} leaves no room for the strip"
  strip_in_view || fail "on $desktop the strip's second line is not in view"
  echo "  $desktop: window ${width}x${height} at $left,$top, frame $frame_left,$frame_right,$frame_top,$frame_bottom"
  end_with_break
  kill "$openbox_pid" 2>/dev/null || true
done

# Full screen at 1366x768: the picture at the largest factor, its height all but the strip's.
start_display 1366x768
openbox >/dev/null 2>&1 &
background_pids+=($!)
sleep 1
start_program --fullscreen
settle
import -window root "$work/root.png"
[ -n "${FRAKTALAS_SCREENSHOT_DIR:-}" ] && cp "$work/root.png" "$FRAKTALAS_SCREENSHOT_DIR/fullscreen-1366x768.png"
[ "$(window_size)" = 1366x768 ] || fail "full screen is $(window_size)"
# The picture is 976x732 at (195, 0), the strip under it: the Meniu button (picture 500..580 x
# 46..64) at 957..1079 x 70..98, the strip's text in the last 36 rows, black bars beside.
lit() {
  convert "$work/root.png" -crop "$1" -colorspace Gray -threshold 30% -format '%[fx:maxima>0]' info:
}
[ "$(lit 110x20+962+74)" = 1 ] || fail "no Meniu button where the largest factor puts it"
[ "$(lit 900x30+200+736)" = 1 ] || fail "no strip under the picture"
[ "$(lit 190x768+0+0)" = 0 ] && [ "$(lit 190x768+1176+0)" = 0 ] || fail "the bars beside the picture are not black"
end_with_break
echo "ok: the window fits 1366x768 and 1280x1024 with its frame and the strip; full screen fills 1366x768"
