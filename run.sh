#!/usr/bin/env bash
# Installs what building and running need, builds Velox and starts it. A first build here leaves
# the tests and benchmarks out (./test.sh builds them).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh run
options=()
[ -f build/CMakeCache.txt ] || options=(-DBUILD_TESTING=OFF -DVELOX_BUILD_BENCH=OFF)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build build --target Velox
exec build/Velox "$@"
