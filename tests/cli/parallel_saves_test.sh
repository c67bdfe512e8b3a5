#!/usr/bin/env bash
# Many runs at once in one folder, none given a design name, each saving with Ctrl+S and exporting
# with Ctrl+E: every run lands on disk under a name of its own (design.fraktalas.json, design-2.fraktalas.json, ...;
# fraktalas-figure.svg and .png, -2, ...), and each title names the file that holds its design.
# Usage: parallel_saves_test.sh PATH_TO_fraktalas
source "$(dirname "$0")/cli_session.sh" "$1"

runs=16
mkdir "$work/room"
end_of() { echo $((50 + 20 * ($1 % 16 + 1))); }
for i in $(seq "$runs"); do
  # Each run draws a vector of its own length, so that every design differs.
  printf 'move 50 250\ndown\nmove %d 250\nup\nwait 2\nkey Ctrl+E\nwait 2\nkey Ctrl+S\nwait 2\n' "$(end_of "$i")" \
    >"$work/script-$i.txt"
done
pids=()
for i in $(seq "$runs"); do
  (cd "$work/room" && exec timeout 60 "$program" --headless --verbose --script "$work/script-$i.txt" 2>"$work/stderr-$i") &
  pids+=($!)
done
for i in $(seq "$runs"); do
  wait "${pids[$((i - 1))]}" || fail "run $i: exit code $? ($(cat "$work/stderr-$i"))"
done

saved=$(cat "$work"/stderr-* | grep -o 'saved design[-0-9]*\.fraktalas\.json' | sort -u | wc -l)
[ "$saved" = "$runs" ] || fail "$saved distinct names saved by $runs runs"
designs=$(ls "$work/room"/design*.fraktalas.json | wc -l)
[ "$designs" = "$runs" ] || fail "$designs design files for $runs runs"
for i in $(seq "$runs"); do
  name=$(grep -o 'saved design[-0-9]*\.fraktalas\.json' "$work/stderr-$i" | tail -n1 | sed 's/^saved //')
  grep -q "\[50, 250, $(end_of "$i"), 250\]" "$work/room/$name" || fail "run $i: $name does not hold its design"
done
echo "ok: $runs runs saved $runs designs under names of their own"

exported=$(cat "$work"/stderr-* | grep -o 'exported fraktalas-figure[-0-9]*\.svg' | sort -u | wc -l)
[ "$exported" = "$runs" ] || fail "$exported distinct figure names exported by $runs runs"
for extension in svg png; do
  pictures=$(ls "$work/room"/fraktalas-figure*.$extension | wc -l)
  [ "$pictures" = "$runs" ] || fail "$pictures .$extension files for $runs runs"
done
[ -z "$(ls -A "$work/room" | grep '^\.')" ] || fail "a temporary file was left: $(ls -A "$work/room")"
echo "ok: $runs runs exported $runs figures under names of their own"
