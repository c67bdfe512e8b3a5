#!/usr/bin/env bash
# The two ends of the sandbox fixture. "record" notes, before the first test, the recovery files in
# the state folder of the environment that ctest runs in and what git status says of the source
# tree (ignored files too); "check", after the last test, fails if either has changed. `make test`
# runs ctest with HOME and the XDG folders under the build tree, so there the check sees exactly
# what a test wrote outside its sandbox, whatever else the user runs meanwhile.
# Usage: sandbox_check.sh record|check SOURCE_DIR NOTES_DIR
set -euo pipefail
mode=$1 source=$2 notes=$3

state="${XDG_STATE_HOME:-}"
[[ "$state" == /* ]] || state="${HOME:-/nonexistent}/.local/state"
snapshot() {
  echo "state folder $state/fraktalas:"
  ls -A "$state/fraktalas" 2>/dev/null || true
  if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "git status of $source:"
    git -C "$source" status --porcelain --ignored --untracked-files=normal
  fi
}

mkdir -p "$notes"
case $mode in
  record) snapshot >"$notes/before" ;;
  check)
    snapshot >"$notes/after"
    diff -u "$notes/before" "$notes/after" ||
      { echo "FAIL: the test run wrote outside its sandboxes (lines marked + above)"; exit 1; }
    echo "ok: nothing new in $state/fraktalas or in the source tree" ;;
  *) echo "usage: $0 record|check SOURCE_DIR NOTES_DIR" >&2; exit 2 ;;
esac
