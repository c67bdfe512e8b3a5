#!/usr/bin/env bash
# The program installed into a DESTDIR finds its window module there (in ../lib/fraktalas beside
# its bin/) and opens its window under Xvfb; Ctrl+C and a key end it with exit code 0.
# Usage: installed_window_test.sh BUILD_DIR
set -euo pipefail
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
prefix=/opt/fraktalas-test
DESTDIR="$staging" cmake --install "$1" --prefix "$prefix" >/dev/null
installed="$staging$prefix/bin/fraktalas"

source "$(dirname "$0")/../window/xvfb_session.sh" "$installed"
trap 'cleanup; rm -rf "$staging"' EXIT
start_display
start_program --scale 1
[ "$(window_size)" = 640x516 ] || fail "the installed program's window is $(window_size)"
end_with_break
echo "ok: the program installed under $prefix opened its window"
