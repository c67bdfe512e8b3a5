#!/usr/bin/env bash
# One browser test of the page in headless Chromium (TEST_test.mjs beside this script), the page
# served from 127.0.0.1 on a free port with the cross-origin isolation headers; the server is
# stopped by its process id. The fit and touch tests' screenshots go to web-shots/ beside PAGE_DIR.
# Usage: page_test.sh NATIVE_FRAKTALAS PAGE_DIR TEST
set -euo pipefail
native=$(realpath "$1")
page_dir=$(realpath "$2")
test=$3
[ -f "$page_dir/fraktalas.wasm" ] || { echo "FAIL: no page in $page_dir"; exit 1; }
source "$(dirname "$0")/browser.sh"

work=$(mktemp -d)
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# The page's files and a script with a bad line, served together.
mkdir "$work/site"
ln -s "$page_dir"/* "$work/site/"
printf 'move 10 10\nmove 20\n' >"$work/site/bad-line.txt"
start_server "$work/site" "$work"
node "$web_tests/${test}_test.mjs" "$address" "$native" "$work" "$web_root/demos" "$page_dir/../web-shots"
