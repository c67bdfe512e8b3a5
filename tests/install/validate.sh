#!/usr/bin/env bash
# An installed file checked by its own tool, which must find nothing to say about it: not an
# error, a warning, nor a hint or a pedantic note.
# Usage: validate.sh desktop|metainfo|man FILE
set -uo pipefail
kind=$1 file=$2
out=$(mktemp)
trap 'rm -f "$out" "$out.page"' EXIT
case $kind in
  desktop) desktop-file-validate "$file" >"$out" 2>&1 ;;
  metainfo) appstreamcli validate --no-net --pedantic --no-color "$file" >"$out" 2>&1 &&
              sed -i '/^✔ Validation was successful\.\?$/d; /^$/d' "$out" ;;
  # The page goes to standard output; groff's and man's warnings to standard error.
  man) MANWIDTH=80 man --warnings -l "$file" >"$out.page" 2>"$out" &&
         grep -q '^SYNOPSIS' "$out.page" || echo "no SYNOPSIS in the rendered page" >>"$out" ;;
  *) echo "unknown kind $kind"; exit 2 ;;
esac
status=$?
if [ $status -ne 0 ] || [ -s "$out" ]; then
  echo "FAIL: $kind $file (exit code $status):"
  cat "$out"
  exit 1
fi
echo "ok: $kind $file"
