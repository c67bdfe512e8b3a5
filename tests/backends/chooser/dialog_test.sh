#!/usr/bin/env bash
# The desktop's file chooser answered under Xvfb, as a person would with the keyboard: zenity's
# save-as dialog starts in the folder with the suggested name, so Enter gives both; its open
# dialog takes a typed path; Esc cancels. Then the same through the XDG desktop portal (its GTK
# back end on a private D-Bus session), with no zenity on PATH. The driver polls every 10 ms
# throughout, so the caller's loop was never held up.
# Usage: dialog_test.sh PATH_TO_chooser_driver
source "$(dirname "$0")/../../window/xvfb_session.sh" "$1" openbox zenity dbus-run-session
start_display
start_window_manager

# A home of its own, and no session bus: GTK keeps its recent files there, the portal is not tried.
mkdir -p "$work/home" "$work/runtime" "$work/designs" "$work/bin"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config"
export XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
unset DBUS_SESSION_BUS_ADDRESS
echo '{}' >"$work/designs/tree; mine.json"

# Starts the driver with the given arguments and waits for a dialog titled $1.
open_dialog() {
  local title=$1
  shift
  "$program" "$@" >"$work/answer" 2>"$work/stderr" &
  driver_pid=$!
  await_window dialog "^$title\$" 15 "the dialog '$title' for '$*'"
  expect_ready "$dialog"  # GTK fills the dialog in after it maps it
}

# Waits for the driver's answer and checks it is $1; the driver polled while the dialog was open.
expect_answer() {
  wait_until 10 "the driver did not end" eval '! kill -0 "$driver_pid" 2>/dev/null'
  wait "$driver_pid" || fail "the driver failed"
  [ "$(head -n1 "$work/answer")" = "$1" ] || fail "the answer is '$(head -n1 "$work/answer")', expected '$1'"
  polls=$(sed -n 's/^polls //p' "$work/answer")
  [ "$polls" -gt 20 ] || fail "the driver polled only $polls times while the dialog was open"
}

open_dialog "fraktalas: save the design as" save "$work/designs" mine.fraktalas.json
xwd -root -silent | convert xwd:- "$work/save-dialog.png"
xdotool key Return
expect_answer "chosen $work/designs/mine.fraktalas.json"

open_dialog "fraktalas: open a design" open "$work/designs"
xdotool type --delay 20 "$work/designs/tree; mine.json"
xdotool key Return
expect_answer "chosen $work/designs/tree; mine.json"

open_dialog "fraktalas: open a design" open "$work/designs"
xdotool key Escape
expect_answer "cancelled"

# The portal: D-Bus starts xdg-desktop-portal and its GTK back end; zenity is not on the PATH.
for tool in xdotool seq sleep head sed xwd convert cmp mv rm; do ln -s "$(command -v "$tool")" "$work/bin/"; done
export -f fail open_dialog await_window expect_answer wait_until drawn_still has_focus expect_ready
export work program
XDG_CURRENT_DESKTOP=GNOME dbus-run-session -- env PATH="$work/bin" /bin/bash -c '
  open_dialog "fraktalas: save the design as" save "$work/designs" portal.fraktalas.json
  xdotool key Return
  expect_answer "chosen $work/designs/portal.fraktalas.json"' 2>"$work/portal.log" ||
  { sed 's/^/  portal: /' "$work/portal.log" | tail -n 20; fail "the portal's dialog"; }
echo "ok: zenity's dialogs saved as, opened a typed path and cancelled; the portal's saved as"
