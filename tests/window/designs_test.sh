#!/usr/bin/env bash
# The real window with a design file: it opens the design, Ctrl+Z and Ctrl+S act in the element
# editor and the title tells of them, and closing the window with unsaved changes (Alt+F4 under
# a window manager, which asks the window to close) keeps them in a recovery file under
# $XDG_STATE_HOME/fraktalas/ that --recover opens again, and Ctrl+S then saves to snow.json, which has
# not changed since; Ctrl+S of a design in a read-only folder asks where to save.
# Usage: designs_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1" openbox
start_display
start_window_manager

export XDG_STATE_HOME="$work/state"
demos="$here/../../demos"
cp "$demos/snowflake.json" "$work/snow.json"

elements() { grep -c '^    \[' <(sed -n '/"element"/,/\]$/p' "$1"); }

start_program "$work/snow.json"
expect_title "fraktalas - snow.json - element 4/50, contour 3, 4 passes, D 1.246 - opened snow.json"
xdotool mousemove --window "$window" 600 400  # the keyboard goes to the window under the pointer
xdotool key ctrl+z
expect_title "fraktalas - snow.json* - element 3/50, contour 3, 4 passes, D 1.543 - undid vector"
xdotool key ctrl+s
expect_title "fraktalas - snow.json - element 3/50, contour 3, 4 passes, D 1.543 - saved snow.json"
[ "$(elements "$work/snow.json")" = 3 ] || fail "the saved file holds $(elements "$work/snow.json") element vectors"
xdotool key ctrl+z
expect_title "fraktalas - snow.json* - element 2/50, contour 3, 4 passes, D 1.652 - undid vector"

xdotool key alt+F4
wait_for_exit 10
[ "$exit_code" = 0 ] || fail "closing the window gave exit code $exit_code"
kept=$(ls "$XDG_STATE_HOME/fraktalas/"recovery-*.json 2>/dev/null | tail -n1)
[ -n "$kept" ] || fail "no recovery file under $XDG_STATE_HOME/fraktalas"
grep -q "kept in $kept" "$work/stderr" || fail "standard error does not name $kept"
[ "$(elements "$kept")" = 2 ] || fail "the recovery file holds $(elements "$kept") element vectors"
[ "$(elements "$work/snow.json")" = 3 ] || fail "the close changed the saved file"

printf 'wait 2\n' > "$work/wait.txt"
"$program" --headless --script "$work/wait.txt" --recover --verbose 2>"$work/recovered" ||
  fail "--recover failed: $(cat "$work/recovered")"
grep -q "title: fraktalas - snow.json\* - element 2/50, contour 3, 4 passes, D 1.652 - recovered from $(basename "$kept"); Ctrl+S saves to snow.json" \
  "$work/recovered" || fail "--recover showed: $(cat "$work/recovered")"
[ "$(ls "$XDG_STATE_HOME/fraktalas/" | wc -l)" = 1 ] || fail "a headless run wrote a recovery file"
# The recovered design remembers its file, which has not changed since: Ctrl+S writes there.
printf 'key Ctrl+S\nwait 2\n' > "$work/save.txt"
"$program" --headless --script "$work/save.txt" --recover --verbose 2>"$work/recovered" ||
  fail "--recover and Ctrl+S failed: $(cat "$work/recovered")"
grep -q "title: fraktalas - snow.json - element 2/50, contour 3, 4 passes, D 1.652 - saved snow.json" "$work/recovered" ||
  fail "--recover and Ctrl+S showed: $(cat "$work/recovered")"
[ "$(elements "$work/snow.json")" = 2 ] || fail "Ctrl+S after --recover did not write snow.json"
# Ctrl+S of a design in a read-only folder asks where to save instead, and with no file chooser
# (headless) says the other way; nothing is written. Root writes anywhere, so as root the program
# runs as nobody.
mkdir "$work/readonly"
cp "$demos/snowflake.json" "$work/readonly/snow.json"
chmod 755 "$work"
chmod 666 "$work/readonly/snow.json"  # the folder, not the file, is what refuses
chmod 555 "$work/readonly"
printf 'key Ctrl+Z\nwait 2\nkey Ctrl+S\nwait 3\n' > "$work/save.txt"
as_user=()
[ "$(id -u)" = 0 ] && as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
"${as_user[@]}" "$program" --headless --script "$work/save.txt" --verbose "$work/readonly/snow.json" \
  2>"$work/readonly.err" || fail "the run with a read-only folder failed: $(cat "$work/readonly.err")"
grep -q "title: .* - snow.json is read-only: choose where to save" "$work/readonly.err" ||
  fail "no 'read-only' title: $(cat "$work/readonly.err")"
grep -q "title: .* - no file chooser: quit and run fraktalas --recover NEW.json to save it there" "$work/readonly.err" ||
  fail "no title for the missing chooser: $(cat "$work/readonly.err")"
cmp -s "$demos/snowflake.json" "$work/readonly/snow.json" || fail "the failed save changed the file"
[ "$(ls -A "$work/readonly")" = snow.json ] || fail "the failed save left a file: $(ls -A "$work/readonly")"
chmod 755 "$work/readonly"

echo "ok: the design opened, Ctrl+Z and Ctrl+S acted, the close kept $(basename "$kept"), --recover opened it and saved to snow.json"
