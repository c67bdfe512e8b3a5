#!/usr/bin/env bash
# SIGHUP, SIGINT, SIGQUIT, SIGTERM and SIGPIPE end the window's run in order: exit code 0, the
# screenshot written and the unsaved design kept in a recovery file that standard error names. A
# session bus that accepts and never answers holds the window back from none of it, and a stop
# signal ends a start that waits for a display that never answers.
# Usage: signals_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/xvfb_session.sh" "$1" openbox
start_display
start_window_manager
set -m  # the program in a job of its own, which does not ignore SIGINT

export XDG_STATE_HOME="$work/state"
cp "$here/../../demos/snowflake.json" "$work/snow.json"
for signal in HUP INT QUIT TERM PIPE; do
  rm -f "$work/shot.png"
  start_program --screenshot "$work/shot.png" "$work/snow.json"
  xdotool mousemove --window "$window" 600 400
  xdotool key ctrl+z
  for _ in $(seq 50); do
    xdotool getwindowname "$window" | grep -q 'undid vector' && break
    sleep 0.1
  done
  kill -s "$signal" "$program_pid"
  wait_for_exit 10
  [ "$exit_code" = 0 ] || fail "SIG$signal: exit code $exit_code"
  [ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "SIG$signal: no screenshot"
  kept=$(grep -o "kept in [^;]*" "$work/stderr" | sed 's/^kept in //') || fail "SIG$signal: no recovery file named"
  [ -f "$kept" ] || fail "SIG$signal: $kept is not there"
  echo "ok: SIG$signal ends the window's run with exit code 0, the screenshot and $(basename "$kept")"
done

# Starts silent_socket.py with $2... and waits for its first line, which it sets silent_line to;
# its output goes on in $work/$1.out.
start_silent_socket() {
  local out="$work/$1.out"
  python3 "$here/silent_socket.py" "${@:2}" >"$out" &
  background_pids+=($!)
  for _ in $(seq 100); do [ -s "$out" ] && break; sleep 0.1; done
  silent_line=$(head -n1 "$out")
  [ -n "$silent_line" ] || fail "silent_socket.py ${*:2} did not start"
}

start_silent_socket bus unix "$work/bus"
rm -f "$work/shot.png"
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus" start_program --screenshot "$work/shot.png" "$work/snow.json"
kill -s TERM "$program_pid"
wait_for_exit 10
[ "$exit_code" = 0 ] || fail "SIGTERM with a silent session bus: exit code $exit_code"
[ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "a silent session bus: no screenshot"
echo "ok: a session bus that never answers: the window opened and SIGTERM ended the run with exit code 0"

start_silent_socket display x11
DISPLAY="127.0.0.1:$silent_line" "$program" --scale 1 2>"$work/stderr" &
program_pid=$!
for _ in $(seq 100); do grep -q connected "$work/display.out" && break; sleep 0.1; done
grep -q connected "$work/display.out" || fail "the program did not connect to the silent display"
kill -0 "$program_pid" 2>/dev/null || fail "the start on a silent display ended by itself"
kill -s TERM "$program_pid"
wait_for_exit 10
[ "$exit_code" = $((128 + 15)) ] || fail "SIGTERM while the start waits for the display: exit code $exit_code"
echo "ok: SIGTERM ends a start that waits for a display that never answers"
