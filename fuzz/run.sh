#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a bounded time, each from a working corpus that
# starts as its seeds; new inputs stay in the build folder, a crash or broken property is kept in
# BUILD/fuzz-artifacts/ and fails the run.
# Usage: fuzz/run.sh BUILD_DIR [SECONDS_PER_TARGET]
set -euo pipefail
build=$1
seconds=${2:-60}
failed=()
mkdir -p "$build/fuzz-artifacts"
for program in "$build"/fuzz/fuzz_*; do
  [ -x "$program" ] || continue
  target=${program##*/fuzz_}
  corpus=$build/fuzz-corpus/$target
  mkdir -p "$corpus"
  while read -r seed; do
    [ -n "$seed" ] || continue
    if [ -d "$seed" ]; then cp -n "$seed"/* "$corpus"/ 2>/dev/null || true; else cp -n "$seed" "$corpus"/; fi
  done <"$build/fuzz/seeds-$target.txt"
  echo "fuzz: $target for $seconds s"
  if ! "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build/fuzz-artifacts/$target-" "$corpus" 2>"$build/fuzz-$target.log"; then
    failed+=("$target")
    tail -n 30 "$build/fuzz-$target.log"
  fi
  grep -E '^stat::(number_of_executed_units|new_units_added)|Done [0-9]+ runs' "$build/fuzz-$target.log" || true
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz: failed: ${failed[*]} (inputs in $build/fuzz-artifacts/)"; exit 1; }
echo "fuzz: every target ran clean"
