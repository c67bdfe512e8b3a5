#!/usr/bin/env bash
# One journey through the real window at the default scale (2 on a 1280x1024 desktop), driven by
# xdotool: drag a vector in the element field, open "Meniu", run "Vykdyk", look at the figure,
# watch the palette flow, click back to the editor, then Esc, t and the closing wipe. Each
# checkpoint is a screenshot of the window, checked where a person would look.
# Usage: journey_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1" compare od
start_display

scale=2
timeout=20  # seconds for any one checkpoint; a loaded sanitizer build is slow

# Window pixel at the centre of picture pixel v (either axis).
to_window() { echo $(( $1 * scale + scale / 2 )); }

# Takes a screenshot of the window as raw RGB, $work/$1.rgb; keep_shot makes a PNG of it.
shoot() {
  xwd -silent -id "$window" | convert xwd:- -depth 8 "rgb:$work/$1.rgb"
  shot=$1
}
keep_shot() {  # the picture and the strip under it
  local height=$(( $(stat -c %s "$work/$shot.rgb") / (3 * 640 * scale) ))
  convert -size $(( 640 * scale ))x$height -depth 8 "rgb:$work/$shot.rgb" "$work/$shot.png"
  [ -z "${FRAKTALAS_SCREENSHOT_DIR:-}" ] || cp "$work/$shot.png" "$FRAKTALAS_SCREENSHOT_DIR/journey-$shot.png"
}

# The colour "R,G,B" of picture pixel (x, y) in the last screenshot.
colour() {
  local offset=$(( ( $(to_window "$2") * 640 * scale + $(to_window "$1") ) * 3 ))
  od -An -tu1 -j "$offset" -N3 "$work/$shot.rgb" | awk '{print $1 "," $2 "," $3}'
}
is() { [ "$(colour "$1" "$2")" = "$3" ]; }
is_not() { [ "$(colour "$1" "$2")" != "$3" ]; }

# Takes screenshots named $1 until the check $2 (a function) passes on one; fails after the
# timeout with the text $3.
wait_for() {
  local name=$1 check=$2 what=$3 deadline=$(( SECONDS + timeout ))
  while true; do
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended while waiting for $what"
    shoot "$name"
    "$check" && break
    [ "$SECONDS" -lt "$deadline" ] || { keep_shot; fail "no $what within ${timeout}s (screenshot $name)"; }
    sleep 0.02
  done
  keep_shot
}

# Pointer moves, presses and releases at picture pixels.
point() { xdotool mousemove --window "$window" "$(to_window "$1")" "$(to_window "$2")"; sleep 0.05; }
click_at() { point "$1" "$2"; xdotool mousedown 1; sleep 0.05; xdotool mouseup 1; }

# The default palette as shown; the arrow's shaft and the figure of a one-vector element are
# blue, arrow heads and menu boxes light cyan, the grid's lines dark grey and its boxes green.
black=0,0,0 blue=0,0,170 green=0,170,0 dark_grey=85,85,85 light_cyan=85,255,255
yellow=255,255,85 white=255,255,255
default_colours=" 0,0,0 0,0,170 0,170,0 0,170,170 170,0,0 170,0,170 170,85,0 170,170,170 85,85,85 85,85,255 85,255,85 85,255,255 255,85,85 255,85,255 255,255,85 255,255,255 "

# --- The editor, and a vector dragged from (105, 209) to (185, 209) ---
start_program
# The picture at the window's top, the status strip under it.
[ "$(window_size)" = 1280x996 ] || fail "the window is $(window_size), expected 1280x996 at scale 2"

editor_shown() { is 540 46 "$light_cyan"; }  # the top line of the "Meniu" button
wait_for editor editor_shown "editor screen"

# The press starts a rubber band at the snapped start (110, 210), a white dot left of the
# pointer's arrow; the moves and the release may then come as fast as they like, but the program
# keeps only the newest position: the pointer leaves once the release is taken, when the arrow's
# shaft is drawn.
point 105 209
xdotool mousedown 1
band_started() { is 110 210 "$white"; }
wait_for band band_started "rubber band from (110, 210)"
for x in 115 125 135 145 155 165 175 185; do point "$x" 209; done
xdotool mouseup 1
shaft_shown() { local x; for x in 120 130 140 150 160 170; do is "$x" 210 "$blue" || return 1; done; }
wait_for shaft shaft_shown "arrow's shaft from (110, 210)"
point 600 300  # off the arrow, outside the field

# Snapped to (110, 210)-(190, 210): a blue shaft along y = 210 and a light cyan head just
# before x = 190.
arrow_shown() {
  local x
  for x in 120 130 140 150 160 170 178; do is "$x" 210 "$blue" || return 1; done
  for x in 182 184 186; do
    is "$x" 209 "$light_cyan" && is "$x" 210 "$light_cyan" && is "$x" 211 "$light_cyan" || return 1
  done
  is 120 206 "$green" && is 120 214 "$green"  # the grid's boxes just above and below: a thin line
}
wait_for arrow arrow_shown "arrow from (110, 210) to (190, 210)"

# --- "Meniu", then "Vykdyk" ---
click_at 540 55
menu_open() { is 540 142 "$light_cyan" && is 540 160 "$light_cyan" && is 540 238 "$light_cyan"; }
wait_for menu menu_open "drop-down menu"

click_at 540 150

# The figure of a one-vector element on the default contour is the contour itself: the line
# from (80, 440) to (580, 50), alone on black.
on_line() {  # picture x on the line, y within a pixel of it
  local x=$1 y=$(( 440 - (390 * ($1 - 80) + 250) / 500 )) d
  for d in 0 -1 1; do is_not "$x" $(( y + d )) "$black" && return 0; done
  return 1
}
# The pointer waits for the next click where the last one was, its tip at (540, 150): outline,
# then body, down the arrow's second column.
pointer_at_menu_click() {
  is 540 150 "$black" && is 541 151 "$black" && is 541 152 "$white" && is 540 152 "$black" &&
    is 542 152 "$black"
}
figure_shown() {
  local x
  for x in 80 130 180 230 280 330 380 430 480 530 580; do on_line "$x" || return 1; done
  is 540 46 "$black" && is 10 10 "$black" && is 230 230 "$black" && is 450 450 "$black" &&
    pointer_at_menu_click
}
wait_for figure figure_shown "figure of Vykdyk, with the pointer at (540, 150)"
is 330 245 "$blue" || fail "the figure is $(colour 330 245), not blue, before the animation"

# Apart from the pointer, the same picture as the headless back end draws for the same input,
# each pixel a 2x2 block.
cat >"$work/figure.script" <<'EOF'
move 105 205
down
move 185 205
up
move 540 55
down
up
move 540 150
down
up
EOF
"$program" --headless --script "$work/figure.script" --screenshot "$work/reference.png" ||
  fail "the headless reference run failed"
convert "$work/reference.png" -scale 200% "$work/reference-2x.png"
convert "$work/figure.png" -crop 1280x960+0+0 +repage -fill black \
  -draw "rectangle $(( 540 * scale )),$(( 150 * scale )) $(( 550 * scale - 1 )),$(( 166 * scale - 1 ))" \
  "$work/figure-no-pointer.png"
differing=$(compare -metric AE "$work/reference-2x.png" "$work/figure-no-pointer.png" null: 2>&1) || true
[ "$differing" = 0 ] || fail "the window's figure differs from the headless one in $differing pixels"

# --- The palette animation: one click starts it, the figure changes colour, the background not ---
click_at 600 300
figure_colour=$blue
cycled() {
  local c
  c=$(colour 330 245)
  [ "$c" != "$figure_colour" ] && [[ "$default_colours" != *" $c "* ]] && is 330 300 "$black" || return 1
  figure_colour=$c
}
wait_for palette1 cycled "cycled colour on the figure"
first_colour=$figure_colour
wait_for palette2 cycled "second cycled colour on the figure"
on_line 130 && on_line 530 || fail "the figure is gone during the animation"
echo "palette: $first_colour, then $figure_colour"

# --- Another click: the editor again, grid, "Meniu" and the arrow as drawn ---
click_at 600 300
# The default palette is back: the grid's dark grey lines, the arrow's blue and light cyan.
editor_back() { editor_shown && arrow_shown && is 230 230 "$dark_grey" && is 540 142 "$black"; }
wait_for editor_again editor_back "editor with the arrow after the animation"

# --- Esc asks, t confirms, the wipe sweeps the screen, the run ends with exit code 0 ---
xdotool key Escape
# The dialog: the yellow "T" of "Taip", its shadow strips black over the grid.
dialog_shown() { is 235 230 "$yellow" && is 383 245 "$black" && is 300 253 "$black"; }
wait_for dialog dialog_shown "quit dialog"
xdotool key t
# Part way through: the field's top and bottom rows and the "Meniu" button black, the middle of
# the field not yet wiped.
wiping() {
  local x
  for x in 30 130 230 330 430; do is "$x" 10 "$black" && is "$x" 440 "$black" || return 1; done
  is 540 46 "$black" && is_not 230 230 "$black"
}
wait_for wipe wiping "closing wipe in progress"
wait_for_exit "$timeout"
[ "$exit_code" = 0 ] || fail "the run ended with exit code $exit_code after Esc and t"
echo "ok: drag, Meniu, Vykdyk, figure, palette animation, editor again, quit with the wipe"
