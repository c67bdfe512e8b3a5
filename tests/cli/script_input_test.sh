#!/usr/bin/env bash
# What --script reads: a regular file or standard input (-), at most 64 MiB. Devices, pipes, files
# that are too large and files that cannot be read end the run at once with exit code 2 and the
# reason; bad input in a message is escaped and cut, so the terminal sees no control bytes and a
# huge bad word gives a short message.
# Usage: script_input_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/cli_session.sh" "$1"

mkfifo "$work/pipe"
truncate -s $((64 * 1024 * 1024 + 1)) "$work/large.txt"
refused() {  # CASE PATH REASON
  run --headless --script "$2"
  expect_code 2 "$1"
  expect_message "$2: cannot read the script: $3" "$1"
  echo "ok: $1"
}
refused "an endless device" /dev/zero "it is not a regular file"
refused "a pipe with no writer" "$work/pipe" "it is not a regular file"
refused "a file over 64 MiB" "$work/large.txt" "it is larger than 64 MiB"
refused "a read error" /proc/self/mem "Input/output error"

code=0
timeout 20 "$program" --headless --script - </dev/zero 2>"$work/stderr" || code=$?
expect_code 2 "endless standard input"
expect_message "standard input: cannot read the script: it is larger than 64 MiB" "endless standard input"
echo "ok: endless standard input"

code=0
printf 'move 3 4\ndown\nup\n' | timeout 20 "$program" --headless --script - --screenshot "$work/in.png" \
  2>"$work/stderr" || code=$?
expect_code 0 "a script on standard input"
is_png "$work/in.png" || fail "a script on standard input: no screenshot"
echo "ok: a script on standard input"

bad() {  # CASE FILE_CONTENTS EXPECTED_MESSAGE
  printf '%s' "$2" >"$work/bad.txt"
  run --headless --script "$work/bad.txt"
  expect_code 2 "$1"
  expect_message "$3" "$1"
  ! LC_ALL=C grep -q '[^[:print:]]' "$work/stderr" || fail "$1: the message holds control bytes"
  [ "$(wc -c <"$work/stderr")" -lt 300 ] || fail "$1: the message is $(wc -c <"$work/stderr") bytes long"
  echo "ok: $1"
}
bad "terminal escapes" $'move 1 1\n\e]0;owned\a\e[2J\n' "bad.txt:2: unknown event '\\x1b]0;owned\\x07\\x1b[2J'"
bad "a control byte" $'key a\x01b\n' "bad.txt:1: unknown key 'a\\x01b'"
printf 'key a\0b # more\n' >"$work/nul.txt"
run --headless --script "$work/nul.txt"
expect_code 2 "a NUL byte"
expect_message "nul.txt:1: unknown key 'a\\x00b'" "a NUL byte"
echo "ok: a NUL byte"
bad "a huge bad word" "wait $(head -c 10000000 /dev/zero | tr '\0' 'x')" \
  "bad.txt:1: the number of readings is not a whole number: 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx'... (10000000 bytes)"
bad "a huge unknown key" "key $(head -c 60000000 /dev/zero | tr '\0' 'x')" \
  "bad.txt:1: unknown key 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx'... (60000000 bytes)"

run --headless --script "$(printf 'no\033[2Jsuch')"
expect_code 2 "an escaped file name"
expect_message "no\\x1b[2Jsuch: cannot read the script: No such file or directory" "an escaped file name"
echo "ok: an escaped file name"

run --headless --script "$work/bad.txt" $'--sca\x1ble=3'
expect_code 2 "an escaped option"
expect_message "unknown option '--sca\\x1ble=3'" "an escaped option"
echo "ok: an escaped option"
