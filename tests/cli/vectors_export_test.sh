#!/usr/bin/env bash
# --export NAME.vectors.json and NAME.csv write the figure's exact vectors, one a line, whole or
# not at all; picture settings are refused with exit code 2.
# Usage: vectors_export_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/cli_session.sh" "$1"
demos=$here/../../demos

run --export "$work/dragon.vectors.json" "$demos/dragon.json"
expect_code 0 "the dragon's vectors"
[ "$(grep -c '^    \[' "$work/dragon.vectors.json")" = 4096 ] || fail "the dragon's vectors: not 4096 vectors"
grep -qxF '  "vectorCount": 4096,' "$work/dragon.vectors.json" || fail "the dragon's vectors: no count"
echo "ok: the dragon's vectors"

run --export "$work/dragon.csv" "$demos/dragon.json"
expect_code 0 "the dragon's table"
[ "$(head -1 "$work/dragon.csv")" = "x1,y1,x2,y2,colour" ] || fail "the dragon's table: no header"
[ "$(wc -l <"$work/dragon.csv")" = 4097 ] || fail "the dragon's table: not 4096 rows"
echo "ok: the dragon's table"

run --export "$work/fit.csv" --fit "$demos/dragon.json"
expect_code 2 "a picture setting"
expect_message "holds the vectors alone" "a picture setting"
[ ! -e "$work/fit.csv" ] || fail "a picture setting: a file was written"
echo "ok: a picture setting"
