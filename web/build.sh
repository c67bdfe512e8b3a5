#!/usr/bin/env bash
# Builds the page with emscripten: for `make web` and for the browser tests.
# Usage: web/build.sh SOURCE_DIR PSF2CPP BUILD_DIR OUT_DIR
set -euo pipefail
source_dir=$1 psf2cpp=$2 build_dir=$3 out_dir=$4
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
command -v emcmake >/dev/null || { echo "FAIL: emscripten is missing (tools/ensure-deps.sh)"; exit 1; }
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  emcmake cmake -S "$source_dir/web" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release \
    -DFRAKTALAS_PSF2CPP="$psf2cpp" -DFRAKTALAS_WEB_OUT="$out_dir" >/dev/null
fi
cmake --build "$build_dir" -j "${JOBS:-2}"
