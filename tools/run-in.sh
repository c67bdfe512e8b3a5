#!/usr/bin/env bash
# `make run`: starts the program in RUN_DIR (made if missing), so that the files it writes into
# its working folder (Ctrl+S and Ctrl+E without a design, --screenshot with a relative name) land
# there and not in the source tree. An argument, or the value of a --name=value, that names an
# existing file relative to FROM_DIR (where make runs) is given as an absolute path; other
# relative names are taken in RUN_DIR.
# Usage: tools/run-in.sh RUN_DIR FROM_DIR PROGRAM [ARGUMENTS...]
set -euo pipefail
run_dir=$1 from_dir=$2 program=$3
shift 3

absolute() {
  if [[ "$1" != /* && -e "$from_dir/$1" ]]; then echo "$from_dir/$1"; else echo "$1"; fi
}
arguments=()
for argument in "$@"; do
  if [[ "$argument" == --*=* ]]; then
    arguments+=("${argument%%=*}=$(absolute "${argument#*=}")")
  elif [[ "$argument" == -* ]]; then
    arguments+=("$argument")
  else
    arguments+=("$(absolute "$argument")")
  fi
done
mkdir -p "$run_dir"
cd "$run_dir"
echo "fraktalas: running in $run_dir"
exec "$program" "${arguments[@]}"
