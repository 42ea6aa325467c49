#!/usr/bin/env bash
# Builds the page's folder of static files with emscripten into BUILD_DIR (build-web by
# default) and prints the folder's path. Usage: web/build.sh [BUILD_DIR]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$source_dir/build-web}
# em++'s JavaScript optimizer needs acorn, which Debian keeps where node does not look.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# A unity build (each library's files compiled a few at a time as one unit): the JSON library's
# templates, which the lesson files share, are compiled once per batch, not once per file.
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    emcmake cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DVELOX_BUILD_GUI=OFF -DBUILD_TESTING=OFF -DVELOX_BUILD_BENCH=OFF -DCMAKE_UNITY_BUILD=ON >&2
fi
cmake --build "$build_dir" >&2
echo "$build_dir/web/site"
