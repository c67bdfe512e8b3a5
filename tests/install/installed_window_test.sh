#!/usr/bin/env bash
# The program installed into a DESTDIR finds its window module there (in ../lib/fraktalas beside
# its bin/) and opens its window under Xvfb, whose class is the menu entry's StartupWMClass, so that
# a dock groups the window with its entry; Ctrl+C and a key end it with exit code 0.
# Usage: installed_window_test.sh BUILD_DIR
set -euo pipefail
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
prefix=/opt/fraktalas-test
DESTDIR="$staging" cmake --install "$1" --prefix "$prefix" >/dev/null
installed="$staging$prefix/bin/fraktalas"

source "$(dirname "$0")/../window/xvfb_session.sh" "$installed" xprop
trap 'cleanup; rm -rf "$staging"' EXIT
start_display
start_program --scale 1
[ "$(window_size)" = 640x516 ] || fail "the installed program's window is $(window_size)"
entry_class=$(sed -n 's/^StartupWMClass=//p' "$staging$prefix"/share/applications/*.desktop)
window_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
[ -n "$entry_class" ] && [ "$window_class" = "$entry_class" ] ||
  fail "the window's class '$window_class' is not the entry's StartupWMClass '$entry_class'"
end_with_break
echo "ok: the program installed under $prefix opened its window"
