#!/usr/bin/env bash
# An install into a DESTDIR writes exactly the expected files; from there the program tells its
# version, plays a demo headless into a picture, opens a demo design and saves designs; each icon
# has its size, the MIME package builds a database that tells the saved designs by name and by
# content, the menu entry opens them, and `make uninstall`'s script removes it all again.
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

# The designs that the installed program saves, under its default name and under a name of the
# person's, are known to GLib and xdg-mime; so is a design without a name, by its "format" field;
# other JSON stays JSON. The menu entry is the default application for designs.
mkdir -p "$work/saves" "$work/config" "$work/applications"
printf 'key Ctrl+S\nwait 1\n' >"$work/save.txt"
(cd "$work/saves" && "$root/bin/fraktalas" --headless --script "$work/save.txt" &&
  "$root/bin/fraktalas" --headless --script "$work/save.txt" tree.json) || fail "the installed program did not save"
cp "$work/saves/design.fraktalas.json" "$work/saves/spiral"
printf '{"format": "other", "version": 1}\n' >"$work/saves/other.json"
cp "$root/share/applications/$app_id.desktop" "$work/applications/"
update-desktop-database "$work/applications" || fail "update-desktop-database failed"
in_sandbox() { HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work" XDG_DATA_DIRS="$work:/usr/share" "$@"; }
for file in design.fraktalas.json tree.json spiral other.json; do
  expected=application/x-fraktalas-design+json
  [ "$file" = other.json ] && expected=application/json
  type=$(in_sandbox gio info -a standard::content-type "$work/saves/$file" | sed -n 's/^ *standard::content-type: //p')
  [ "$type" = "$expected" ] || fail "GLib takes $file for $type"
  type=$(in_sandbox xdg-mime query filetype "$work/saves/$file")
  [ "$type" = "$expected" ] || fail "xdg-mime takes $file for $type"
done
default=$(in_sandbox xdg-mime query default application/x-fraktalas-design+json)
[ "$default" = "$app_id.desktop" ] || fail "the default application for designs is '$default'"
grep -qx 'Exec=fraktalas %f' "$work/applications/$app_id.desktop" || fail "the entry does not open the file it is given"

grep -qx "$prefix/bin/fraktalas" "$build/install_manifest.txt" || fail "no install manifest"
(cd "$build" && DESTDIR="$work/root" cmake -P "$here/../../cmake/Uninstall.cmake" >/dev/null)
[ -z "$(find "$root" -type f)" ] || fail "uninstall left $(find "$root" -type f | head -n1)"
echo "ok: $(wc -l <"$work/expected") files installed, run from there and removed again"
