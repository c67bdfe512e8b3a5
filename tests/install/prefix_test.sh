#!/usr/bin/env bash
# An install into a prefix of one's own: `make install` hands a PREFIX with spaces and quotes to
# cmake whole, and an install into a prefix with spaces that holds another package's MIME files
# (with or without their database), undone by `make uninstall`'s script, leaves every file of the
# prefix as it found it, the desktop's caches too.
# Usage: prefix_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The Makefile's recipes with a cmake that only writes down its arguments, one a line.
prefix="$work/a prefix with 'quotes' and \"more\""
mkdir "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s/arguments"\n' "$work" >"$work/bin/cmake"
chmod +x "$work/bin/cmake"
PATH="$work/bin:$PATH" make -s -C "$source" install PREFIX="$prefix" DEPS=true >/dev/null
grep -qxF -- "-DCMAKE_INSTALL_PREFIX=$prefix" "$work/arguments" ||
  fail "make install gave cmake the prefix as: $(grep -A3 -- -DCMAKE "$work/arguments" | tr '\n' ' ')"
echo "ok: make install hands cmake a prefix with spaces and quotes whole"

# Every path under the prefix, with each file's bytes.
contents() {
  (cd "$1" && find . -type d | LC_ALL=C sort && find . ! -type d -print0 | LC_ALL=C sort -z | xargs -0r md5sum --)
}
prefix="$work/dir with spaces"
mime="$prefix/share/mime"
for database in without with; do
  rm -rf "$prefix"
  mkdir -p "$mime/packages"
  cat >"$mime/packages/other.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-other-thing">
    <comment>Another package's files</comment>
    <glob pattern="*.otherthing"/>
  </mime-type>
</mime-info>
EOF
  if [ $database = with ]; then update-mime-database "$mime" 2>/dev/null; fi
  contents "$prefix" >"$work/before"
  cmake --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log"; fail "the install into '$prefix' failed"; }
  [ -x "$prefix/bin/fraktalas" ] || fail "the install into '$prefix' has no program"
  grep -qx 'application/x-fraktalas-design+json' "$mime/types" ||
    fail "the install did not make the MIME database again"
  (cd "$build" && cmake -DCMAKE_INSTALL_PREFIX="$prefix" -P "$source/cmake/Uninstall.cmake" >"$work/uninstall.log") ||
    { cat "$work/uninstall.log"; fail "the uninstall from '$prefix' failed"; }
  contents "$prefix" >"$work/after"
  diff -u "$work/before" "$work/after" ||
    fail "the uninstall left the prefix with another package's MIME files $database a database otherwise"
  echo "ok: an install into a prefix with spaces and another package's MIME files $database a database is undone whole"
done
