# Shared by the tests of the program's command line: the program under test, a scratch folder
# removed at the end, a run that records its exit code and standard error, and failing with both.
# Source it with the program's path as $1.
set -euo pipefail

program=$(realpath "$1")
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
work=$(mktemp -d)
cleanup_hooks=()
cleanup() {
  for hook in "${cleanup_hooks[@]}"; do eval "$hook" || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; [ -s "$work/stderr" ] && sed 's/^/  stderr: /' "$work/stderr"; exit 1; }

# Runs the program with a time limit; sets code to its exit code (124 when it did not end).
run() {
  code=0
  timeout 20 "$program" "$@" 2>"$work/stderr" || code=$?
}

expect_code() { [ "$code" = "$1" ] || fail "$2: exit code $code, expected $1"; }
expect_message() { grep -qF -- "$1" "$work/stderr" || fail "$2: no message '$1'"; }
is_png() { [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]; }
