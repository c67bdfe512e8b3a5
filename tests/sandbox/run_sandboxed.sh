#!/bin/sh
# Runs a test program in the sandbox ROOT: its own HOME, XDG folders and working folder, so that
# nothing it writes (recovery files, designs, pictures, caches) reaches the user's home or the
# source tree.
# Usage: run_sandboxed.sh ROOT PROGRAM [ARGUMENTS...]
set -eu
root=$1
shift
mkdir -p "$root/home" "$root/state" "$root/config" "$root/data" "$root/cache" "$root/work"
export HOME="$root/home" XDG_STATE_HOME="$root/state" XDG_CONFIG_HOME="$root/config" \
  XDG_DATA_HOME="$root/data" XDG_CACHE_HOME="$root/cache"
cd "$root/work"
exec "$@"
