#!/usr/bin/env bash
# The element editor's files in the real window under Xvfb: Ctrl+O opens a design through zenity's
# dialog while the window goes on drawing, Ctrl+Z takes the opening back, Ctrl+Shift+S saves as,
# a design dragged onto the window opens it; as a user who cannot write the design's folder,
# Ctrl+S of a changed demo asks where and saves there; with no zenity and no portal the title
# says the other ways. FRAKTALAS_SCREENSHOT_DIR, if set, receives the screenshots.
# Usage: file_chooser_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1" openbox zenity setpriv
start_display
start_window_manager

# A home of its own and no session bus: zenity keeps its recent files there, no portal is tried.
mkdir -p "$work/home" "$work/designs" "$work/bin"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_STATE_HOME="$work/home/.local/state"
unset DBUS_SESSION_BUS_ADDRESS
demos="$here/../../demos"
cp "$demos/snowflake.json" "$work/designs/snow.json"
cp "$demos/tree.json" "$work/designs/tree.json"

# Waits for a dialog titled $1, sets dialog to its id and waits until it is drawn and has the
# keyboard (GTK fills the dialog in after it maps it).
expect_dialog() {
  await_window dialog "^$1\$" 15 "the dialog '$1'"
  xdotool windowmove "$dialog" 660 0  # beside the program's window, which stays in sight
  expect_ready "$dialog"
}
# A picture to look at, not a check: a window that goes while the root is read (the drag's icon)
# makes xwd fail, so it tries again.
shoot() {
  for _ in 1 2 3; do
    xwd -root -silent 2>/dev/null | convert xwd:- "$work/$1.png" 2>/dev/null && break
    sleep 0.3
  done
  [ -n "${FRAKTALAS_SCREENSHOT_DIR:-}" ] && cp "$work/$1.png" "$FRAKTALAS_SCREENSHOT_DIR/" 2>/dev/null || true
}
give_keys_to_window() { xdotool windowactivate --sync "$window" 2>/dev/null || true; xdotool mousemove --window "$window" 600 400; }
# Whether the window's picture has changed since the first look, taken in $work/a.png.
field_differs() {
  xwd -silent -id "$window" | convert xwd:- "$work/b.png"
  ! cmp -s <(convert "$work/a.png" rgb:-) <(convert "$work/b.png" rgb:-)
}

# The program's window below the drag source and left of the dialogs.
start_program --scale 1 "$work/designs/snow.json"
xdotool windowmove "$window" 0 400
expect_title "fraktalas - snow.json - element 4/50, contour 3, 4 passes, D 1.246 - opened snow.json"
give_keys_to_window
xdotool key ctrl+o
expect_dialog "fraktalas: open a design"
expect_title "fraktalas - snow.json - element 4/50, contour 3, 4 passes, D 1.246 - choose a design to open"
shoot open-dialog
xwd -silent -id "$window" | convert xwd:- "$work/a.png"
wait_until 20 "the window's clock stood still while the dialog was open" field_differs
xdotool type --delay 20 "$work/designs/tree.json"
xdotool key Return
expect_title "fraktalas - tree.json - element 4/50, contour 1, 5 passes, D 1.977 - opened tree.json"
shoot opened
give_keys_to_window
xdotool key ctrl+z
expect_title "fraktalas - snow.json - element 4/50, contour 3, 4 passes, D 1.246 - undid opening tree.json"

xdotool key ctrl+shift+s
expect_dialog "fraktalas: save the design as"
shoot save-dialog
xdotool key ctrl+a
xdotool type --delay 20 "copy.fraktalas.json"
xdotool key Return
# The first save of a new file says its folder, home as ~.
designs_shown=$work/designs
[[ "$designs_shown" == "$HOME"/* ]] && designs_shown="~${designs_shown#"$HOME"}"
expect_title "fraktalas - copy.fraktalas.json - element 4/50, contour 3, 4 passes, D 1.246 - saved copy.fraktalas.json in $designs_shown"
cmp -s "$work/designs/copy.fraktalas.json" "$work/designs/snow.json" || fail "the copy differs from snow.json"

/usr/bin/python3 "$here/drag_source.py" "$work/designs/tree.json" "$work/drag.state" 2>"$work/drag.log" &
background_pids+=($!)
await_window source_window '^drag source$' 10 "the drag source" "$work/drag.log"
rm -f "$work/last-look.ppm"
wait_until 20 "the drag source was not drawn" drawn_still "$source_window"
drag_says() { grep -qx "$1" "$work/drag.state" 2>/dev/null; }
# The drag starts once the pointer has gone far enough with the button held; then the pointer goes
# over the window until the window takes the file.
xdotool mousemove --window "$source_window" 100 50 mousedown 1
for _ in $(seq 200); do
  drag_says begun && break
  xdotool mousemove_relative 2 2
  sleep 0.05
done
drag_says begun || fail "the drag did not start: $(cat "$work/drag.log")"
for _ in $(seq 200); do
  drag_says accepted && break
  xdotool mousemove --window "$window" $((300 + RANDOM % 20)) 300
  sleep 0.05
done
drag_says accepted || fail "the window did not take the dragged file"
xdotool mouseup 1
expect_title "fraktalas - tree.json - element 4/50, contour 1, 5 passes, D 1.977 - opened tree.json"
shoot dropped
give_keys_to_window
end_with_break

# The installed demos are read-only to their user: Ctrl+S asks where. Root writes anywhere, so as
# root the program runs as nobody.
as_user=()
[ "$(id -u)" = 0 ] && as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
mkdir -p "$work/demos" "$work/user"
cp "$demos/tree.json" "$work/demos/tree.json"
chmod 755 "$work" "$work/demos"
chmod 777 "$work/user"
chmod 644 "$work/demos/tree.json"
[ "$(id -u)" = 0 ] && chown nobody "$work/user"
"${as_user[@]}" env HOME="$work/user" XDG_CONFIG_HOME="$work/user/.config" XDG_DATA_HOME="$work/user/.local/share" \
  XDG_CACHE_HOME="$work/user/.cache" XDG_STATE_HOME="$work/user/.local/state" \
  "$program" --scale 1 "$work/demos/tree.json" 2>"$work/stderr" &
program_pid=$!
await_window window '^fraktalas - tree' 10 "the window as another user"
xdotool windowmove "$window" 0 400
give_keys_to_window
xdotool key ctrl+z
expect_title "fraktalas - tree.json* - element 3/50, contour 1, 5 passes, D 2.022 - undid vector"
xdotool key ctrl+s
expect_dialog "fraktalas: save the design as"
expect_title "fraktalas - tree.json* - element 3/50, contour 1, 5 passes, D 2.022 - tree.json is read-only: choose where to save"
shoot read-only-save
xdotool key ctrl+a
xdotool type --delay 20 "$work/user/tree-mine.fraktalas.json"
xdotool key Return
user_shown=$work/user
[[ "$user_shown" == "$HOME"/* ]] && user_shown="~${user_shown#"$HOME"}"
expect_title "fraktalas - tree-mine.fraktalas.json - element 3/50, contour 1, 5 passes, D 2.022 - saved tree-mine.fraktalas.json in $user_shown"
cmp -s "$demos/tree.json" "$work/demos/tree.json" || fail "the read-only demo changed"
give_keys_to_window
end_with_break

# No zenity on the PATH and no portal: the title names the other ways, standard error says why.
for tool in xdotool seq sleep head rm; do ln -s "$(command -v "$tool")" "$work/bin/"; done
PATH="$work/bin" start_program --scale 1 "$work/designs/snow.json"
give_keys_to_window
xdotool key ctrl+o
expect_title "fraktalas - snow.json - element 4/50, contour 3, 4 passes, D 1.246 - no file chooser: drop a design on the window or name it on the command line"
grep -q "no file chooser: .*zenity" "$work/stderr" || fail "standard error does not say why"
shoot no-chooser
end_with_break
echo "ok: Ctrl+O opened through zenity, Ctrl+Z took it back, Ctrl+Shift+S saved as, a drop opened, a read-only demo saved elsewhere, the title named the other ways"
