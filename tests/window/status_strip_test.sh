#!/usr/bin/env bash
# The status strip in the real window: under the picture at --scale 1 and at scale 2 (on a desktop
# with room for the strip at text scale 2), in the letterbox of a full screen, and not at all with
# --no-status; the 640x480 picture stays pixel for pixel the headless screenshot of the same
# script. In full screen Ctrl+S says "saved" in the strip, and a window closed with unsaved work
# stays for a moment saying where the work is kept.
# Usage: status_strip_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1" openbox compare
cd "$work"

# A vector, "Vykdyk", the figure waiting for its click; the arrow at the corner, on black.
printf 'move 110 250\ndown\nmove 190 250\nup\nkey m\nkey v\nwait 2\nmove 639 479\nwait 2\n' > figure.txt
"$program" --headless --script figure.txt --screenshot headless.png || fail "the headless run failed"

white="255,255,255" grey="170,170,170"
# The rightmost x (-1: none) in rows y0..y1 of the PNG whose colour is $4.
rightmost() {
  convert "$1" -crop "$(( $(convert "$1" -format %w info:) ))x$(( $3 - $2 + 1 ))+0+$2" +repage \
    -fill black +opaque "rgb($4)" -trim -format '%[fx:page.x + w - 1]' info: 2>/dev/null || echo -1
}
# How many pixels of the picture in a screenshot, at $2 times, from ($3, $4), differ from the
# headless screenshot.
picture_difference() {
  convert "$1" -crop "$(( 640 * $2 ))x$(( 480 * $2 ))+$3+$4" +repage -sample "$(( 100 / $2 ))%" picture.png
  compare -metric AE headless.png picture.png null: 2>&1 || true
}
# Shots taken with the command after the five arguments, until the picture is the headless
# screenshot's, for up to 30 s: a loaded machine may take a while to play the script to its end.
same_picture() {
  local shot=$1 scale=$2 x=$3 y=$4 what=$5 differ="" end=$(( SECONDS + 30 ))
  shift 5
  while :; do
    "$@" "$shot"
    differ=$(picture_difference "$shot" "$scale" "$x" "$y")
    [ "$differ" = 0 ] && return 0
    [ "$SECONDS" -lt "$end" ] || break
    sleep 0.2
  done
  fail "$what: $differ picture pixels differ from the headless screenshot"
}
root_shot() { import -window root "$1"; }
# Whether line 1 or 2 of the strip with text scale t from row y ends where its n characters end;
# sets mismatch to what it found when not.
line_ends_at() {
  local shot=$1 top=$2 t=$3 line=$4 chars=$5 colour=$6 end
  local y0=$(( top + (line == 1 ? 2 : 20) * t )) end
  end=$(rightmost "$shot" "$y0" $(( y0 + 16 * t - 1 )) "$colour")
  local first=$(( 4 * t + (chars - 1) * 8 * t )) last=$(( 4 * t + chars * 8 * t - 1 ))
  mismatch="line $line ends at x $end, expected $chars characters ($first..$last)"
  [ "$end" -ge "$first" ] && [ "$end" -le "$last" ]
}
line_ends() { line_ends_at "$@" || fail "$7: $mismatch"; }

window_shot() {
  xwd -silent -id "$window" | convert xwd:- "$1"
  [ -n "${FRAKTALAS_SCREENSHOT_DIR:-}" ] && cp "$1" "$FRAKTALAS_SCREENSHOT_DIR/strip-$1"
  return 0
}

figure_keys="a click or any key moves the colours"
start_display 1920x1200
for scale in 1 2; do
  start_program --scale $scale --script figure.txt
  expected="$(( 640 * scale ))x$(( 516 * scale ))"
  [ "$(window_size)" = "$expected" ] || fail "--scale $scale: the window is $(window_size), expected $expected"
  same_picture "scale-$scale.png" $scale 0 0 "--scale $scale" window_shot
  line_ends "scale-$scale.png" $(( 480 * scale )) $scale 2 ${#figure_keys} "$grey" "--scale $scale"
  line_ends "scale-$scale.png" $(( 480 * scale )) $scale 1 47 "$white" "--scale $scale"
  xdotool mousemove --window "$window" 10 10
  end_with_break
done
start_program --scale 1 --no-status --script figure.txt
[ "$(window_size)" = 640x480 ] || fail "--no-status: the window is $(window_size)"
same_picture no-status.png 1 0 0 "--no-status" window_shot
xdotool mousemove --window "$window" 10 10
end_with_break

start_display 1280x1024
start_window_manager
start_program --fullscreen --script figure.txt
same_picture full.png 2 0 14 "full screen" root_shot
[ -n "${FRAKTALAS_SCREENSHOT_DIR:-}" ] && cp full.png "$FRAKTALAS_SCREENSHOT_DIR/strip-full.png"
line_ends full.png 974 1 2 ${#figure_keys} "$grey" "full screen"

# Back in the editor, a vector and Ctrl+S: the strip says so.
at() { xdotool mousemove $(( $1 * 2 )) $(( 14 + $2 * 2 )); sleep 0.1; }
at 300 300; xdotool click 1
wait_until 10 "a click on the figure did not move the colours" title_has "colours moving"
xdotool click 1
wait_until 10 "a click on the moving colours did not return to the editor" title_has "element 1/50"
# A drag from (105, 129): the press is taken when the band starts at its snapped start, white; the
# program keeps only the newest position, so the move waits for it.
band_at() {
  import -window root band.png &&
    [ "$(convert band.png -format "%[pixel:p{$(( $1 * 2 )),$(( 14 + $2 * 2 ))}]" info:)" = "srgb(255,255,255)" ]
}
drag() {
  at "$1" "$2"; xdotool mousedown 1
  wait_until 10 "the press at ($1, $2) started no band" band_at "$3" "$4"
  at "$5" "$2"; xdotool mouseup 1
}
drag 105 129 110 130 190
wait_until 10 "the drag drew no vector" title_has "element 2/50"
xdotool key ctrl+s
wait_until 10 "Ctrl+S wrote nothing" test -f design.fraktalas.json
folder_shown=$(pwd)
[[ "$folder_shown" == "$HOME"/* ]] && folder_shown="~${folder_shown#"$HOME"}"
saved_line="design.fraktalas.json - element 2/50, contour 1, 3 passes, D unbounded - saved design.fraktalas.json in $folder_shown"
saved_strip() { import -window root saved.png && line_ends_at saved.png 974 1 1 ${#saved_line} "$white"; }
wait_until 10 "after Ctrl+S the strip does not say saved" saved_strip
[ -n "${FRAKTALAS_SCREENSHOT_DIR:-}" ] && cp saved.png "$FRAKTALAS_SCREENSHOT_DIR/strip-saved.png"

# One more vector, unsaved, and the window closed: it stays saying where the work is kept.
drag 105 169 110 170 190
wait_until 10 "the second drag drew no vector" title_has "element 3/50"
xdotool key alt+F4
# The closing strip, shot while the program still runs.
closing_keys="the window closes | fraktalas --recover opens the kept design"
closing_strip() {
  kept=$(ls "$XDG_STATE_HOME"/fraktalas/recovery-*.json 2>/dev/null | tail -n1)
  [ -n "$kept" ] || { mismatch="no recovery file"; return 1; }
  closing_line="kept in $kept - design.fraktalas.json* - element 3/50, contour 1, 3 passes"
  import -window root closing.png && kill -0 "$program_pid" 2>/dev/null &&
    line_ends_at closing.png 974 1 1 ${#closing_line} "$white" && line_ends_at closing.png 974 1 2 ${#closing_keys} "$grey"
}
wait_until 10 "the window went at once or its strip did not say where the work is kept" closing_strip
[ -n "${FRAKTALAS_SCREENSHOT_DIR:-}" ] && cp closing.png "$FRAKTALAS_SCREENSHOT_DIR/strip-closing.png"
wait_for_exit 10
[ "$exit_code" = 0 ] || fail "the close gave exit code $exit_code"
echo "ok: the strip at scale 1, 2 and in full screen, the picture as headless; Ctrl+S said saved; the close said where"
