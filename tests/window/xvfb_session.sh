# Shared by the window tests: a private Xvfb display, the program under test started on it, and
# cleaning up after both. Source it with the program's path as $1.
set -euo pipefail

program=$(realpath "$1")
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
# A sanitizer build of the program checks for leaks at exit; the system's D-Bus library is not ours.
export LSAN_OPTIONS="suppressions=$here/leak_suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

for tool in Xvfb xdotool xwininfo xwd convert "${@:2}"; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (tools/ensure-deps.sh)"; exit 1; }
done

work=$(mktemp -d)
# A window run that ends with unsaved changes keeps them here, not in the user's state folder.
export XDG_STATE_HOME="$work/state"
background_pids=()
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  for pid in "${background_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; [ -s "$work/stderr" ] && sed 's/^/  stderr: /' "$work/stderr"; exit 1; }

# Xvfb chooses a free display itself and writes its number to fd 3. $1: its size (1280x1024).
# -noreset: by default the server resets when its last client leaves, and a program started in
# that moment finds no display.
start_display() {
  rm -f "$work/display"  # a second display's number is not the first one's, still in the file
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  background_pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
  export DISPLAY=":$(head -n1 "$work/display")"
}

# Runs the command after $1 and $2 every tenth of a second until it succeeds, for up to $1
# seconds; then fails saying $2.
wait_until() {
  local seconds=$1 what=$2
  shift 2
  for _ in $(seq $(( seconds * 10 ))); do
    "$@" && return
    sleep 0.1
  done
  "$@" || fail "$what, after $seconds s"
}

# Starts openbox and waits until it manages the display (it names itself on the root window).
start_window_manager() {
  command -v xprop >/dev/null || fail "xprop is missing (tools/ensure-deps.sh)"
  openbox >"$work/openbox.log" 2>&1 &
  background_pids+=($!)
  wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  for _ in $(seq 300); do wm_runs && return; sleep 0.1; done
  sed 's/^/  openbox: /' "$work/openbox.log"
  fail "openbox did not take the display $DISPLAY in 30 s"
}

# Whether window $1 has the keyboard.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# Whether window $1 is drawn and still: of more than one colour, and the same as at the last look.
drawn_still() {
  xwd -silent -id "$1" 2>/dev/null | convert xwd:- "$work/look.ppm" 2>/dev/null || return 1
  local same=1
  cmp -s "$work/look.ppm" "$work/last-look.ppm" || same=0
  mv "$work/look.ppm" "$work/last-look.ppm"
  [ "$same" = 1 ] && [ "$(convert "$work/last-look.ppm" -format %k info:)" -gt 1 ]
}

# Waits until window $1 is drawn and still and has the keyboard: a dialog then takes what is typed.
expect_ready() {
  rm -f "$work/last-look.ppm"
  wait_until 20 "the window $1 was not drawn" drawn_still "$1"
  wait_until 10 "the window $1 did not get the keyboard" has_focus "$1"
}

# Whether the window shows more than black; the look is kept in $work/${1:-lit}.png.
is_lit() {
  xwd -silent -id "$window" 2>/dev/null | convert xwd:- "$work/${1:-lit}.png" 2>/dev/null &&
    [ "$(convert "$work/${1:-lit}.png" -colorspace Gray -threshold 1% -format '%[fx:mean>0]' info:)" = 1 ]
}

# Whether the window is $1 large.
has_size() { [ "$(window_size)" = "$1" ]; }

# Whether the window's title ends in $1, holds $1.
title_ends() { [[ "$(xdotool getwindowname "$window" 2>/dev/null)" == *"$1" ]]; }
title_has() { [[ "$(xdotool getwindowname "$window" 2>/dev/null)" == *"$1"* ]]; }

# Waits up to $3 seconds for a shown window whose name matches the pattern $2 and sets the
# variable named $1 to its id; fails saying that $4 did not show (with the text of the file $5, if
# given), at once when the program under test ends meanwhile.
await_window() {
  local into=$1 pattern=$2 seconds=$3 what=$4 log=${5:-} found=""
  for _ in $(seq $(( seconds * 10 ))); do
    found=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1) || true
    if [ -n "$found" ]; then
      printf -v "$into" %s "$found"
      return
    fi
    if [ -n "${program_pid:-}" ] && ! kill -0 "$program_pid" 2>/dev/null; then
      fail "the program ended before $what showed"
    fi
    sleep 0.1
  done
  fail "$what did not show in $seconds s${log:+: $(cat "$log" 2>/dev/null)}"
}

# Starts the program with the given options and sets window to its window's id.
start_program() {
  "$program" "$@" 2>"$work/stderr" &
  program_pid=$!
  window=""
  await_window window '^fraktalas( - |$)' 10 "the window of '$*'"
}

# Waits up to ten seconds for the window's title to be $1.
expect_title() {
  local wanted=$1 shown=""
  for _ in $(seq 100); do
    shown=$(xdotool getwindowname "$window")
    [ "$shown" = "$wanted" ] && return
    sleep 0.1
  done
  fail "the title is '$shown', expected '$wanted'"
}

window_size() { xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }

# Waits up to $1 seconds for the program to end; sets exit_code to its exit code or "timeout".
wait_for_exit() {
  exit_code=timeout
  for _ in $(seq $(( $1 * 10 ))); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      exit_code=0
      wait "$program_pid" || exit_code=$?
      program_pid=""
      return
    fi
    sleep 0.1
  done
}

# Ctrl+C asks to break at any stage of the run; then any key ends it.
end_with_break() {
  xdotool key ctrl+c
  wait_until 10 "Ctrl+C gave no break" title_has "break: any key ends the run"
  xdotool key space
  wait_for_exit 10
  [ "$exit_code" = 0 ] || fail "Ctrl+C and a key gave exit code $exit_code"
}

# The colour of a pixel of the whole display, as srgb(R,G,B).
root_pixel() {
  [ -s "$work/root.png" ] || fail "no screenshot"
  convert "$work/root.png" -format "%[pixel:p{$1,$2}]" info:
}

# A design whose figure is full: a 50-vector zigzag on a fan of 50 contour vectors at 3 passes,
# every figure cut at 5094 vectors. Written to $1.
write_full_figure() {
  awk 'BEGIN {
    printf "{\"format\": \"fraktalas-design\", \"version\": 1, \"iterationCount\": 3,\n\"element\": [";
    for (k = 1; k <= 50; ++k)
      printf "%s[%d, %d, %d, %d]", (k > 1 ? ", " : ""), 20 * (k - 1), ((k - 1) % 2 ? -20 : 0), 20 * k, (k % 2 ? -20 : 0);
    printf "],\n\"contour\": [";
    for (s = 1; s <= 50; ++s) {
      t = 0.05 * (s - 1);
      printf "%s[%.3f, %.3f, %.3f, %.3f]", (s > 1 ? ", " : ""), 320 - 250 * cos(t), 240 + 195 * sin(t + 1),
             320 + 250 * cos(t), 240 - 195 * sin(t + 1);
    }
    printf "]}\n";
  }' >"$1"
}
