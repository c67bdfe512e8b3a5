#!/usr/bin/env bash
# Builds the page with emscripten, in the web preset's tree (build/web-build, the page in
# build/web): for `make web` and for the browser tests, which share that one build. The font
# converter is built for this machine inside that tree (host-tools/), and so is the one-thread
# page (single/, web/CMakeLists.txt). One build at a time: `make test` builds the page while the
# browser tests' first step (web.build) waits here for it.
# Usage: web/build.sh SOURCE_DIR
set -euo pipefail
cd "$1"
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
command -v emcc >/dev/null || { echo "FAIL: emscripten is missing (tools/ensure-deps.sh web)"; exit 1; }
mkdir -p build
exec 9>build/web-build.lock
flock 9
[ -f build/web-build/CMakeCache.txt ] || cmake --preset web >/dev/null
cmake --build --preset web -j "${JOBS:-2}"
