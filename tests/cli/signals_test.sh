#!/usr/bin/env bash
# SIGHUP, SIGINT, SIGQUIT, SIGTERM and SIGPIPE end a headless run in order, as in the window: exit
# code 0 and the last screen written. An export that a signal ends (SIGKILL too) leaves nothing
# behind.
# Usage: signals_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/cli_session.sh" "$1"
set -m  # background jobs of their own, which do not ignore SIGINT

# Waits up to 10 s for the run to end; sets code to its exit code or "timeout".
await() {
  code=timeout
  for _ in $(seq 100); do
    if ! kill -0 "$1" 2>/dev/null; then code=0; wait "$1" || code=$?; break; fi
    sleep 0.1
  done
}

# Whether run $1 has a handler of its own for signal $2 (SigCgt in /proc/PID/status).
has_handler() {
  local mask
  mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (( (16#$mask >> ($(kill -l "$2") - 1)) & 1 ))
}
# Whether export $1 has drawn for a while: half a second of processor time (utime + stime).
is_drawing() {
  local fields
  read -ra fields <<<"$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null)" || return 1
  [ "${#fields[@]}" -gt 12 ] && (( fields[11] + fields[12] >= $(getconf CLK_TCK) / 2 ))
}

# The runs side by side, one per signal in signals, each with its own standard error: started
# records the one just started; signal_all sends each its signal once READY PID SIGNAL holds for
# every one, within 20 s (failing with "WHAT SIGNAL: the NOUN ended before the signal" when one
# has ended already); awaited waits for one.
declare -A pids
started() {
  pids[$1]=$!
  cleanup_hooks+=("kill -KILL ${pids[$1]} 2>/dev/null")
}
signal_all() {
  local signal ready=$3
  for signal in "${signals[@]}"; do
    for _ in $(seq 400); do
      "$ready" "${pids[$signal]}" "$signal" && break
      kill -0 "${pids[$signal]}" 2>/dev/null || fail "$1SIG$signal: the $2 ended before the signal"
      sleep 0.05
    done
    "$ready" "${pids[$signal]}" "$signal" || fail "$1SIG$signal: the $2 was not ready in 20 s ($ready)"
  done
  for signal in "${signals[@]}"; do
    kill -0 "${pids[$signal]}" 2>/dev/null || fail "$1SIG$signal: the $2 ended before the signal"
    kill -s "$signal" "${pids[$signal]}"
  done
}
awaited() {
  await "${pids[$1]}"
  cp "$work/stderr-$1" "$work/stderr"
}

printf 'move 100 100\nwait 1000000000\n' >"$work/long.txt"
signals=(HUP INT QUIT TERM PIPE)
for signal in "${signals[@]}"; do
  "$program" --headless --script "$work/long.txt" --screenshot "$work/shot-$signal.png" 2>"$work/stderr-$signal" &
  started "$signal"
done
signal_all "" run has_handler
for signal in "${signals[@]}"; do
  awaited "$signal"
  expect_code 0 "SIG$signal"
  is_png "$work/shot-$signal.png" || fail "SIG$signal: no screenshot"
  echo "ok: SIG$signal ends the run with exit code 0 and the screenshot"
done

# An export that a signal ends leaves neither the picture nor a temporary file beside it. The
# largest PNG takes seconds to draw and compress (the longest GIF is written in a fraction of one).
cp "$here/../../demos/snowflake.json" "$work/snow.json"
signals=(TERM INT KILL)
for signal in "${signals[@]}"; do
  mkdir "$work/out-$signal"
  "$program" --export "$work/out-$signal/large.png" --size 10000 "$work/snow.json" 2>"$work/stderr-$signal" &
  started "$signal"
done
signal_all "--export and " export is_drawing
for signal in "${signals[@]}"; do
  awaited "$signal"
  [ "$code" != timeout ] || fail "--export and SIG$signal: it did not end"
  [ -z "$(ls -A "$work/out-$signal")" ] || fail "--export and SIG$signal: left $(ls -A "$work/out-$signal")"
  echo "ok: --export ended by SIG$signal leaves nothing"
done
