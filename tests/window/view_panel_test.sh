#!/usr/bin/env bash
# The view beside the picture: Ctrl+L widens the window by the picture's width and the panel
# shows the design's figure; the wheel over it zooms and a drag pans it, neither reaching the
# element editor (no vector is drawn); the next run opens with the view as this one left it, and
# its 640x480 picture beside the view is pixel for pixel the headless screenshot of the same
# script; Ctrl+L closes it and the window is as wide as before.
# Usage: view_panel_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1" md5sum compare
# Wide enough for a window of scale 2 and a panel as wide as its picture.
start_display 2600x1100
# The view's being open is kept here between the runs.
export XDG_CONFIG_HOME="$work/config"
design="$(realpath "$(dirname "$0")/../../demos/tree.json")"
cd "$work"
# A vector more, "Vykdyk", the figure waiting for its click; the arrow at the corner, on black.
printf 'move 110 250\ndown\nmove 190 250\nup\nkey m\nkey v\nwait 2\nmove 639 479\nwait 2\n' > figure.txt
"$program" --headless --script figure.txt --screenshot headless.png "$design" ||
  fail "the headless run failed"

# Waits up to $2 seconds for the shell condition $1.
wait_until() {
  for _ in $(seq $(( $2 * 10 ))); do eval "$1" && return 0; sleep 0.1; done
  return 1
}
# The mean brightness (0..1) and a checksum of the window's rectangle W H X Y.
crop() { xwd -silent -id "$window" | convert xwd:- -crop "$1x$2+$3+$4" +repage "$5"; }
brightness() { convert "$1" -colorspace gray -format "%[fx:mean]" info:; }

# Waits up to ten seconds for the title to hold $1.
expect_title_with() {
  title_end=$1
  wait_until '[[ "$(xdotool getwindowname "$window")" == *"$title_end"* ]]' 10 ||
    fail "the title is '$(xdotool getwindowname "$window")', not holding '$title_end'"
}

start_program "$design"
expect_title_with "element 4/50, contour 1, 5 passes, D 1.977 - opened tree.json"
closed=$(window_size)
width=${closed%x*} height=${closed#*x}

xdotool key --window "$window" ctrl+l
wait_until '[ "$(window_size)" != "$closed" ]' 10 || fail "Ctrl+L left the window at $closed"
opened=$(window_size)
[ "${opened%x*}" -eq $(( width * 2 )) ] || fail "the window opened to $opened, not twice $closed"

panel_brightness() { crop $(( width - 40 )) $(( height - 60 )) "$width" 0 "$work/panel.png"; brightness "$work/panel.png"; }
wait_until 'awk -v b="$(panel_brightness)" "BEGIN { exit !(b > 0.02) }"' 60 ||
  fail "the panel shows no figure (brightness $(panel_brightness))"
crop $(( width - 40 )) $(( height - 60 )) "$width" 0 "$work/whole.png"

xdotool mousemove --window "$window" $(( width * 3 / 2 )) $(( height / 3 ))
for _ in 1 2 3 4 5 6; do xdotool click --window "$window" 4; done
changed() { crop $(( width - 40 )) $(( height - 60 )) "$width" 0 "$work/now.png"; ! cmp -s <(md5sum < "$work/now.png") <(md5sum < "$work/whole.png"); }
wait_until changed 30 || fail "the wheel over the panel changed nothing"
xdotool mousedown --window "$window" 1
xdotool mousemove --window "$window" $(( width * 3 / 2 + 80 )) $(( height / 3 + 50 ))
xdotool mouseup --window "$window" 1
xdotool key --window "$window" Home
expect_title_with "element 4/50, contour 1, 5 passes, D 1.977 - view opened: wheel zooms, drag pans, + - passes, Home fits"
end_with_break

# The next run opens with the view; the picture beside it is the headless screenshot's.
start_program --script figure.txt "$design"
wait_until '[ "$(window_size)" = "$opened" ]' 10 || fail "the next run opened at $(window_size), not $opened"
picture_difference() {
  xwd -silent -id "$window" | convert xwd:- -crop 1280x960+0+0 +repage -sample 50% picture.png
  compare -metric AE headless.png picture.png null: 2>&1 || true
}
wait_until '[ "$(picture_difference)" = 0 ]' 60 ||
  fail "beside the view $(picture_difference) picture pixels differ from the headless screenshot"
end_with_break

start_program "$design"
wait_until '[ "$(window_size)" = "$opened" ]' 10 || fail "the third run opened at $(window_size), not $opened"

xdotool key --window "$window" ctrl+l
wait_until '[ "$(window_size)" = "$closed" ]' 10 || fail "closed, the window is $(window_size), not $closed"
expect_title_with "element 4/50, contour 1, 5 passes, D 1.977 - view closed"
end_with_break
echo "ok: the view opened to $opened, showed the tree, zoomed and panned without a vector drawn, and closed to $closed"
