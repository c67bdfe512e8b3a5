#!/usr/bin/env bash
# CPack makes a Debian package of the build: it holds the same files as an install, and its
# dependencies, found by dpkg-shlibdeps, name the SDL2, libpng, Cairo and giflib libraries.
# Usage: package_test.sh BUILD_DIR APP_ID PREFIX
set -euo pipefail
build=$1 app_id=$2 prefix=$3
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
package=$(ls "$work"/fraktalas_*.deb)

dpkg-deb -c "$package" | awk '$1 !~ /^d/ {print $6}' | sed "s|^\./${prefix#/}/||" | LC_ALL=C sort >"$work/found"
grep -v '^#' "$here/expected_files.txt" | sed "s/APP_ID/$app_id/" | LC_ALL=C sort >"$work/expected"
diff -u "$work/expected" "$work/found" || fail "the package's files differ from expected_files.txt"

depends=$(dpkg-deb -f "$package" Depends)
for library in libsdl2-2.0-0 libpng16-16 libcairo2 libgif7 libc6; do
  [[ "$depends" == *"$library"* ]] || fail "Depends: $depends names no $library"
done
[ "$(dpkg-deb -f "$package" Package)" = fraktalas ] || fail "the package's name"
echo "ok: $(basename "$package"), Depends: $depends"
