#!/usr/bin/env bash
# A demo played in the window keeps to its waits: its readings come at about 500 a second, so
# the tree demo (some 3600 readings) still shows the element editor two seconds in, where at full
# speed it would long have reached its figure; the figure then comes within half a minute, and
# the window is the user's.
# Usage: demo_pace_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1"
start_display
demo="$here/../../demos/tree.txt"

# True when the "Meniu" button's frame (picture pixels 500..580 x 47..64) shows anything.
menu_shown() {
  xwd -silent -id "$window" | convert xwd:- -crop 80x18+500+47 -colorspace Gray -threshold 1% \
    -format '%[fx:mean>0]' info: | grep -qx 1
}

start_program --scale 1 --script "$demo"
sleep 2
menu_shown || fail "two seconds in, the demo no longer shows the element editor"
for _ in $(seq 300); do
  menu_shown || break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended during the demo"
  sleep 0.1
done
menu_shown && fail "the demo did not reach its figure in 30 seconds"
echo "ok: the tree demo showed the editor after 2 s and its figure by ${SECONDS} s"
end_with_break
