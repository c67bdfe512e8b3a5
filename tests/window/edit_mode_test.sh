#!/usr/bin/env bash
# The real window: Ctrl+D enters the element's edit mode, Tab picks the arrowhead's middle vector,
# f mirrors it, Esc returns to the element editor and Ctrl+S saves the design with the mirrored
# middle; the title says each step.
# Usage: edit_mode_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1"
start_display

cp "$here/../../gallery/sierpinski-arrowhead.json" "$work/arrow.json"
start_program "$work/arrow.json"
xdotool mousemove --window "$window" 600 400  # the keyboard goes to the window under the pointer
expect_title "fraktalas - arrow.json - element 3/50, contour 1, 7 passes, D 1.585 - opened arrow.json"
xdotool key ctrl+d
expect_title "fraktalas - arrow.json - editing the element - vector 1 of 3: grows, mirrored"
xdotool key Tab
expect_title "fraktalas - arrow.json - editing the element - vector 2 of 3: grows"
xdotool key f
expect_title "fraktalas - arrow.json* - editing the element - vector 2 of 3: grows, mirrored"
xdotool key Escape
expect_title "fraktalas - arrow.json* - element 3/50, contour 1, 7 passes, D 1.585"
xdotool key ctrl+s
expect_title "fraktalas - arrow.json - element 3/50, contour 1, 7 passes, D 1.585 - saved arrow.json"
end_with_break
[ "$(grep -c '"mirrored": true' "$work/arrow.json")" = 3 ] || fail "the saved design lacks the mirrored middle"
echo "ok: Ctrl+D, Tab, f and Esc mirrored the arrowhead's middle, and Ctrl+S saved it"
