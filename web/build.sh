#!/usr/bin/env bash
# make web: what the browser build needs, its libraries (kept in build-web/deps once built), then
# the game's page into build-web/.
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=${WEB_DIR:-build-web}
JOBS=${JOBS:-4}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
web/install.sh
JOBS=$JOBS web/deps.sh "$OUT/deps"
emcmake cmake -S . -B "$OUT/game" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DSINKHOLE_WEB_DEPS="$(cd "$OUT/deps" && pwd)" >"$OUT/configure.log" 2>&1 || { cat "$OUT/configure.log"; exit 1; }
cmake --build "$OUT/game" -j "$JOBS" --target sinkhole
cp "$OUT"/game/page/{index.html,sinkhole.js,sinkhole.wasm,sinkhole.data} "$OUT/"
echo "web: the page is in $OUT/ (make web-serve serves it)"
