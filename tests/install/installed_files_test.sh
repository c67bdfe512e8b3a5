#!/usr/bin/env bash
# An install into a DESTDIR writes exactly the expected files; from there the program tells its
# version, plays a demo headless into a picture and opens a demo design; each icon has its size,
# the MIME package builds a database that tells design files by name and by content, and `make
# uninstall`'s script removes it all again.
# Usage: installed_files_test.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 app_id=$2 version=$3
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix=/opt/fraktalas-test
DESTDIR="$work/root" cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
  { cat "$work/install.log"; fail "the install failed"; }
root="$work/root$prefix"

(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) >"$work/found"
grep -v '^#' "$here/expected_files.txt" | sed "s/APP_ID/$app_id/" | LC_ALL=C sort >"$work/expected"
diff -u "$work/expected" "$work/found" || fail "the installed files differ from expected_files.txt"

[ "$("$root/bin/fraktalas" --version)" = "fraktalas $version" ] || fail "--version of the installed program"
"$root/bin/fraktalas" --headless --script "$root/share/fraktalas/demos/tree.txt" \
  --screenshot "$work/tree.png" || fail "the installed program did not play the tree demo"
[ "$(convert "$work/tree.png" -format '%wx%h' info:)" = 640x480 ] || fail "the demo's picture"
echo "wait 1" >"$work/wait.txt"
"$root/bin/fraktalas" --headless --verbose --script "$work/wait.txt" \
  "$root/share/fraktalas/demos/snowflake.json" 2>"$work/titles" || fail "the snowflake's design"
grep -q "element 4/50, contour 3, 4 passes, D 1.246 - opened snowflake.json" "$work/titles" ||
  fail "the installed program did not open the snowflake's design: $(cat "$work/titles")"

for icon in "$root"/share/icons/hicolor/*/apps/fraktalas.png; do
  size=$(basename "$(dirname "$(dirname "$icon")")")
  [ "$(convert "$icon" -format '%wx%h' info:)" = "$size" ] || fail "$icon is not $size"
done

cp -r "$root/share/mime" "$work/mime"
XDG_DATA_HOME="$work" update-mime-database "$work/mime" 2>"$work/mime.err" || fail "update-mime-database failed"
[ ! -s "$work/mime.err" ] || { cat "$work/mime.err"; fail "update-mime-database warned"; }
grep -qx 'application/x-fraktalas-design+json' "$work/mime/types" || fail "the MIME type is unknown"
grep -qx 'application/x-fraktalas-design+json application/json' "$work/mime/subclasses" ||
  fail "a design is not a kind of JSON"

# A design is known by its name, or without one by its "format" field.
printf '{\n  "format": "fraktalas-design",\n  "version": 1\n}\n' >"$work/spiral.fraktalas.json"
cp "$work/spiral.fraktalas.json" "$work/spiral"
for file in spiral.fraktalas.json spiral; do
  type=$(XDG_DATA_HOME="$work" XDG_DATA_DIRS="$work:/usr/share" gio info -a standard::content-type \
         "$work/$file" | sed -n 's/^ *standard::content-type: //p')
  [ "$type" = application/x-fraktalas-design+json ] || fail "$file is taken for $type"
done

grep -qx "$prefix/bin/fraktalas" "$build/install_manifest.txt" || fail "no install manifest"
(cd "$build" && DESTDIR="$work/root" cmake -P "$here/../../cmake/Uninstall.cmake" >/dev/null)
[ -z "$(find "$root" -type f)" ] || fail "uninstall left $(find "$root" -type f | head -n1)"
echo "ok: $(wc -l <"$work/expected") files installed, run from there and removed again"
