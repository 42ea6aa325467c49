#!/usr/bin/env bash
# Installs what building and running need, builds Velox and starts it. A first build here leaves
# the tests and benchmarks out (./test.sh builds them).
#   ./run.sh [velox options]   the desktop program
#   ./run.sh web               builds the page's folder (build-web/web/site) and serves it on
#                              http://localhost:8080/ until Ctrl+C
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = web ]; then
    tools/install-deps.sh web
    site=$(web/build.sh)
    echo "Velox in the browser: http://localhost:8080/ (the folder: $site; Ctrl+C stops)"
    exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$site"
fi
tools/install-deps.sh run
options=()
[ -f build/CMakeCache.txt ] || options=(-DBUILD_TESTING=OFF -DVELOX_BUILD_BENCH=OFF)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O3 -DNDEBUG -g" "${options[@]}" >/dev/null
cmake --build build --target Velox
exec build/Velox "$@"
