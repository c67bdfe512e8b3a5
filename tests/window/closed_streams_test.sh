#!/usr/bin/env bash
# Started with standard error closed, the window runs as with it open: its
# messages do not reach the display's connection, which would then hang, and SIGTERM ends it in
# order. Headless, a start with all three closed leaves the saved design and the screenshot clean.
# Usage: closed_streams_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1"
start_display

cp "$here/../../demos/snowflake.json" "$work/snow.json"
printf 'key Ctrl+Z\nwait 2\nkey Ctrl+S\nwait 2\nkey Ctrl+Z\nwait 2\n' >"$work/script.txt"
code=0
timeout 20 "$program" --headless --verbose --script "$work/script.txt" --screenshot "$work/headless.png" \
  "$work/snow.json" <&- >&- 2>&- || code=$?
[ "$code" = 0 ] || fail "headless with the streams closed: exit code $code"
! grep -q "title" "$work/snow.json" || fail "headless: a message went into the saved design"
[ "$(head -c 8 "$work/headless.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "headless: no screenshot"
echo "ok: headless with the streams closed"

# --verbose writes a title on standard error at every change.
"$program" --verbose --screenshot "$work/shot.png" "$work/snow.json" </dev/null >/dev/null 2>&- &
program_pid=$!
await_window window '^fraktalas( - |$)' 10 "the window with standard error closed"
xdotool mousemove --window "$window" 600 400
xdotool key ctrl+z
wait_until 10 "the window did not take Ctrl+Z" title_ends "undid vector"
kill -TERM "$program_pid"
wait_for_exit 10
[ "$exit_code" = 0 ] || fail "the window with standard error closed: SIGTERM gave exit code $exit_code"
[ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the window: no screenshot"
echo "ok: the window with standard error closed takes keys and ends on SIGTERM"
