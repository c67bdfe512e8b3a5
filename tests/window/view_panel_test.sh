#!/usr/bin/env bash
# The view beside the picture: Ctrl+L widens the window by the picture's width and the panel
# shows the design's figure; the wheel over it zooms and a drag pans it, neither reaching the
# element editor (no vector is drawn), while a drag the editor began and lets go over it draws
# its vector; Ctrl+E writes what it shows; the next run opens with the view as this one left it, and
# its 640x480 picture beside the view is pixel for pixel the headless screenshot of the same
# script; Ctrl+L closes it and the window is as wide as before.
# Usage: view_panel_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1" md5sum compare
# Wide enough for a window of scale 2 and a panel as wide as its picture.
start_display 2600x1100
# The view's being open is kept here between the runs.
export XDG_CONFIG_HOME="$work/config"
cp "$(dirname "$0")/../../demos/tree.json" "$work/tree.json"
design="$work/tree.json"
cd "$work"
# A vector more, "Vykdyk", the figure waiting for its click; the arrow at the corner, on black.
printf 'move 110 250\ndown\nmove 190 250\nup\nkey m\nkey v\nwait 2\nmove 639 479\nwait 2\n' > figure.txt
"$program" --headless --script figure.txt --screenshot headless.png "$design" ||
  fail "the headless run failed"

# The panel's part of the window (right of the picture, above its lines of facts) into $1.
panel_shot() {
  xwd -silent -id "$window" |
    convert xwd:- -crop "$(( width - 40 ))x$(( height - 60 ))+$width+0" +repage "$1"
}
panel_lit() {
  panel_shot panel.png
  awk -v b="$(convert panel.png -colorspace gray -format "%[fx:mean]" info:)" \
    'BEGIN { exit !(b > 0.02) }'
}
panel_changed() { panel_shot now.png; ! cmp -s <(md5sum < now.png) <(md5sum < whole.png); }
picture_is_headless() {
  xwd -silent -id "$window" | convert xwd:- -crop 1280x960+0+0 +repage -sample 50% picture.png
  [ "$(compare -metric AE headless.png picture.png null: 2>&1)" = 0 ]
}
width_is() { [ "$(window_size)" = "$1" ]; }
width_is_not() { [ "$(window_size)" != "$1" ]; }

start_program "$design"
wait_until 10 "the design did not open" title_has "element 4/50, contour 1, 5 passes, D 1.977"
closed=$(window_size)
width=${closed%x*} height=${closed#*x}

xdotool key --window "$window" ctrl+l
wait_until 10 "Ctrl+L left the window at $closed" width_is_not "$closed"
opened=$(window_size)
[ "${opened%x*}" -eq $(( width * 2 )) ] || fail "the window opened to $opened, not twice $closed"
wait_until 60 "the panel shows no figure" panel_lit
panel_shot whole.png

xdotool mousemove --window "$window" $(( width * 3 / 2 )) $(( height / 3 ))
for _ in 1 2 3 4 5 6; do xdotool click --window "$window" 4; done
wait_until 30 "the wheel over the panel changed nothing" panel_changed
xdotool mousedown --window "$window" 1
xdotool mousemove --window "$window" $(( width * 3 / 2 + 80 )) $(( height / 3 + 50 ))
xdotool mouseup --window "$window" 1
xdotool key --window "$window" Home
wait_until 10 "the drag or Home reached the editor" \
  title_has "element 4/50, contour 1, 5 passes, D 1.977 - view opened"
# Ctrl+E with the view open writes what it shows, at its size.
xdotool key --window "$window" ctrl+e
wait_until 60 "Ctrl+E did not say it exported the view" title_has "exported tree.svg and tree.png (the view"
shown=$(identify -format %wx%h tree.png)
[ "$shown" != 2560x1920 ] && [ "${shown%x*}" -le "$width" ] ||
  fail "Ctrl+E's PNG is $shown, not the view's size"
# A drag that the editor begins in the field and lets go over the view draws its vector.
xdotool mousemove --window "$window" 400 400 mousedown --window "$window" 1
xdotool mousemove --window "$window" 600 420
xdotool mousemove --window "$window" $(( width * 3 / 2 )) $(( height / 3 ))
xdotool mouseup --window "$window" 1
wait_until 10 "a drag let go over the view drew no vector" title_has "element 5/50"
end_with_break

# The next run opens with the view; the picture beside it is the headless screenshot's.
start_program --script figure.txt "$design"
wait_until 10 "the next run opened at $(window_size), not $opened" width_is "$opened"
wait_until 60 "beside the view the picture is not the headless screenshot" picture_is_headless
end_with_break

start_program "$design"
wait_until 10 "the third run did not open at $opened" width_is "$opened"
xdotool key --window "$window" ctrl+l
wait_until 10 "closed, the window is not $closed" width_is "$closed"
wait_until 10 "no word of the view closed" title_has "view closed"
end_with_break
echo "ok: the view opened to $opened, showed the tree, zoomed and panned without a vector drawn, and closed to $closed"
