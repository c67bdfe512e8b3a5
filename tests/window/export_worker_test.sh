#!/usr/bin/env bash
# The real window while Ctrl+E writes a full figure (50 x 5094 vectors) on its worker: the title
# says "exporting..." at once, the window answers (Ctrl+Z is handled and its frame shown) before
# the files are there, a second Ctrl+E says that one is running, and the files are the design as
# it was at Ctrl+E. A run ended by SIGTERM while it exports waits for whole files.
# Usage: export_worker_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1" rsvg-convert cmp
start_display

write_full_figure "$work/full.json"
"$program" --export "$work/expected.png" "$work/full.json" || fail "the command line did not export full.json"

title_now() { xdotool getwindowname "$window"; }
# Waits up to $2 seconds for a title that ends in $1.
expect_event() {
  local wanted=$1 shown=""
  for _ in $(seq $(( ${2:-10} * 10 ))); do
    shown=$(title_now)
    [[ "$shown" == *" - $wanted" ]] && return
    sleep 0.1
  done
  fail "the title is '$shown', expected it to end in ' - $wanted'"
}
shot() { xwd -silent -id "$window" | convert xwd:- "$work/$1.png"; }
still_exporting() { [ ! -e "$work/$1.png" ] || fail "the export of $1 ended before $2: no test of the window meanwhile"; }

start_program "$work/full.json"
xdotool mousemove --window "$window" 600 400  # the keyboard goes to the window under the pointer
expect_event "opened full.json"
shot before
xdotool key ctrl+e
expect_event "exporting full.svg and full.png..."
xdotool key ctrl+z
expect_event "undid vector" 5
still_exporting full "Ctrl+Z was handled"
new_frame() { shot after; ! cmp -s "$work/before.png" "$work/after.png"; }
wait_until 10 "the window showed no new frame after Ctrl+Z" new_frame
still_exporting full "the frame was shown"
xdotool key ctrl+e
expect_event "still exporting full.svg and full.png" 5
expect_event "exported full.svg and full.png" 120
[ "$(rsvg-convert "$work/full.svg" | identify -format '%wx%h' -)" = 854x640 ] || fail "full.svg does not render"
cmp -s "$work/full.png" "$work/expected.png" || fail "full.png is not the design as it was at Ctrl+E"
end_with_break
echo "ok: the window answered while Ctrl+E wrote a full figure"

rm -rf "$XDG_STATE_HOME"  # the design that the break kept, which the next title would tell of
start_program "$work/full.json"
xdotool mousemove --window "$window" 600 400
expect_event "opened full.json"
xdotool key ctrl+e
expect_event "exporting full-2.svg and full-2.png..."
kill -TERM "$program_pid"
wait_for_exit 120
[ "$exit_code" = 0 ] || fail "SIGTERM while exporting gave exit code $exit_code"
cmp -s "$work/full-2.png" "$work/expected.png" || fail "the run that ended while exporting left no whole full-2.png"
[ "$(rsvg-convert "$work/full-2.svg" | identify -format '%wx%h' -)" = 854x640 ] || fail "full-2.svg does not render"
leftover=$(find "$work" -maxdepth 1 -name '.full*')
[ -z "$leftover" ] || fail "temporary files left: $leftover"
echo "ok: a run ended while exporting waited for whole files"
