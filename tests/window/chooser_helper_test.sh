#!/usr/bin/env bash
# The window with a zenity of the test's own on the PATH and no session bus, as on a desktop whose
# chooser helper misbehaves: one that ignores SIGTERM does not hold the end of the run (it is
# killed, with what it started), one that fails with escape codes in its errors has them escaped
# on standard error, and the answer of a 64 KiB path is cut in the title and on standard error.
# With a session bus that takes the connection and never answers, Ctrl+O gives up on the portal
# and runs zenity with an address that fails at once, since its GTK would wait for that bus too.
# Usage: chooser_helper_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1"
start_display
mkdir -p "$work/bin" "$work/runtime"
export PATH="$work/bin:$PATH" XDG_RUNTIME_DIR="$work/runtime"
unset DBUS_SESSION_BUS_ADDRESS

# $1 is the body of the zenity that Ctrl+O starts.
fake_zenity() { printf '#!/bin/sh\n%s\n' "$1" >"$work/bin/zenity"; chmod +x "$work/bin/zenity"; }
open_with_ctrl_o() {
  start_program --scale 1
  xdotool mousemove --window "$window" 300 300  # the keyboard goes to the window under the pointer
  xdotool key ctrl+o
}
# Waits up to ten seconds for a line of standard error that matches $1.
expect_error() {
  for _ in $(seq 100); do grep -q -- "$1" "$work/stderr" && return; sleep 0.1; done
  fail "standard error has no line like '$1'"
}
end_with_term() {
  kill -s TERM "$program_pid"
  wait_for_exit 10
  [ "$exit_code" = 0 ] || fail "SIGTERM gave exit code $exit_code"
}

fake_zenity "trap '' TERM
sleep 100000 &
echo \$\$ \$! >'$work/helper'
while :; do wait; done"
open_with_ctrl_o
for _ in $(seq 100); do [ -s "$work/helper" ] && break; sleep 0.1; done
read -r helper started <"$work/helper" || fail "the helper did not start"
end_with_term
# Gone, or ended and not yet reaped by whoever takes orphans.
running() { [ -e "/proc/$1/stat" ] && ! sed -E 's/.*\) //' "/proc/$1/stat" 2>/dev/null | grep -q '^Z'; }
for pid in "$helper" "$started"; do
  for _ in $(seq 100); do running "$pid" || break; sleep 0.1; done
  ! running "$pid" || fail "process $pid of the helper is still running"
done
echo "ok: a helper that ignores SIGTERM was killed, with what it started, and the run ended"

fake_zenity 'printf "zenity: \033[31mred\033]0;pwned\007\n" >&2; exit 5'
open_with_ctrl_o
expect_error "no file chooser: "
grep -qF 'zenity failed (exit code 5): zenity: \x1b[31mred\x1b]0;pwned\x07' "$work/stderr" ||
  fail "the helper's errors are not shown escaped"
! LC_ALL=C grep -q '[[:cntrl:]]' "$work/stderr" || fail "raw control bytes on standard error"
end_with_term
echo "ok: the helper's errors reached standard error escaped"

head -c 65535 /dev/zero | tr '\0' a >"$work/long"
fake_zenity "printf '/%s.json\n' \"\$(cat '$work/long')\""
open_with_ctrl_o
expect_error ": cannot read: File name too long"
title=$(xdotool getwindowname "$window")
[[ "$title" =~ " - not opened: a"+"... ("[0-9]+" bytes): cannot read: File name too long"$ ]] ||
  fail "the title is not cut: ${title:0:200}"
[ "${#title}" -lt 1000 ] || fail "the title holds ${#title} bytes"
[ "$(awk '/cannot read/ {print length($0)}' "$work/stderr")" -lt 5000 ] || fail "standard error is not cut"
grep -qE '^fraktalas: /a+\.\.\. \([0-9]+ bytes\): cannot read: File name too long$' "$work/stderr" ||
  fail "standard error does not show the cut path"
end_with_term
echo "ok: a 64 KiB path was cut in the title and on standard error"

python3 "$here/silent_socket.py" unix "$work/bus" >"$work/silent.out" &
background_pids+=($!)
for _ in $(seq 100); do [ -s "$work/silent.out" ] && break; sleep 0.1; done
[ -s "$work/silent.out" ] || fail "no silent session bus"
cp "$here/../../demos/tree.json" "$work/tree.json"
fake_zenity "echo \"\$DBUS_SESSION_BUS_ADDRESS\" >'$work/zenity-bus'; echo '$work/tree.json'"
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus" open_with_ctrl_o
expect_title "fraktalas - tree.json - element 4/50, contour 1, 5 passes, D 1.977 - opened tree.json"
[ "$(cat "$work/zenity-bus")" = disabled: ] || fail "zenity ran with the session bus $(cat "$work/zenity-bus")"
grep -q connected "$work/silent.out" || fail "the portal's chooser did not try the bus"
end_with_term
echo "ok: with a silent session bus, Ctrl+O gave up on the portal and zenity kept off the bus"
