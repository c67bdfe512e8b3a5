#!/usr/bin/env bash
# The page in headless Chromium (page_test.mjs), served from 127.0.0.1 on a free port; the
# server is stopped by its process id. Installs playwright-core from the lock file when missing.
# Usage: page_test.sh NATIVE_FRAKTALAS PAGE_DIR
set -euo pipefail
here=$(dirname "$(realpath "$0")")
native=$(realpath "$1")
page_dir=$(realpath "$2")
root=$(realpath "$here/../..")

# Debian's chromium package puts a wrapper script on PATH; playwright needs the binary itself.
chromium_binary() {
  local candidate
  for candidate in $(dpkg -L chromium 2>/dev/null | grep -E '/chromium$'); do
    [ -f "$candidate" ] && [ -x "$candidate" ] && head -c 4 "$candidate" | grep -q ELF && { echo "$candidate"; return; }
  done
  command -v chromium || true
}
CHROMIUM=$(chromium_binary)
[ -n "$CHROMIUM" ] || { echo "FAIL: chromium is missing (tools/ensure-deps.sh)"; exit 1; }
export CHROMIUM
[ -f "$page_dir/fraktalas.wasm" ] || { echo "FAIL: no page in $page_dir"; exit 1; }

if ! cmp -s "$here/package-lock.json" "$here/node_modules/.fraktalas-lock"; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$here/package-lock.json" "$here/node_modules/.fraktalas-lock"
fi

work=$(mktemp -d)
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

node "$root/web/serve.mjs" "$page_dir" 0 >"$work/address" &
server_pid=$!
for _ in $(seq 100); do [ -s "$work/address" ] && break; sleep 0.1; done
[ -s "$work/address" ] || { echo "FAIL: the server did not start"; exit 1; }

node "$here/page_test.mjs" "$(head -n1 "$work/address")" "$native" "$work" "$root/demos"
