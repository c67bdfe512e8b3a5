#!/usr/bin/env bash
# Builds the page with emscripten, in the web preset's tree (build/web-build, the page in
# build/web): for `make web` and for the browser tests, which share that one build. The glyph
# table comes from the release preset's font converter, which is built first.
# Usage: web/build.sh SOURCE_DIR
set -euo pipefail
cd "$1"
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
command -v emcc >/dev/null || { echo "FAIL: emscripten is missing (tools/ensure-deps.sh web)"; exit 1; }
[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build --preset release --target psf2cpp -j "${JOBS:-2}" >/dev/null
[ -f build/web-build/CMakeCache.txt ] || cmake --preset web >/dev/null
cmake --build --preset web -j "${JOBS:-2}"
