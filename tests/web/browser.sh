# Shared by the browser tests and bench/web-page: Chromium's binary in CHROMIUM, playwright-core
# in FRAKTALAS_NODE_DIR, and the page's server on 127.0.0.1 on a free port. Sourced.
web_tests=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
web_root=$(realpath "$web_tests/../..")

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

# playwright-core goes under build/ of the source tree (FRAKTALAS_NODE_DIR), installed from the
# lock file once and again when the lock changes; the scripts load it from there.
export FRAKTALAS_NODE_DIR=${FRAKTALAS_NODE_DIR:-$web_root/build/web-node}
mkdir -p "$FRAKTALAS_NODE_DIR"
(
  flock 9
  if ! cmp -s "$web_tests/package-lock.json" "$FRAKTALAS_NODE_DIR/node_modules/.fraktalas-lock"; then
    cp "$web_tests/package.json" "$web_tests/package-lock.json" "$FRAKTALAS_NODE_DIR/"
    (cd "$FRAKTALAS_NODE_DIR" && npm ci --no-audit --no-fund --loglevel=error --cache "$FRAKTALAS_NODE_DIR/npm-cache")
    cp "$web_tests/package-lock.json" "$FRAKTALAS_NODE_DIR/node_modules/.fraktalas-lock"
  fi
) 9>"$FRAKTALAS_NODE_DIR/.lock"

# start_server PAGE_DIR WORK_DIR: sets server_pid (the caller stops it) and address.
start_server() {
  node "$web_root/web/serve.mjs" "$1" 0 >"$2/address" &
  server_pid=$!
  for _ in $(seq 100); do [ -s "$2/address" ] && break; sleep 0.1; done
  [ -s "$2/address" ] || { echo "FAIL: the server did not start"; exit 1; }
  address=$(head -n1 "$2/address")
}
