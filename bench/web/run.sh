#!/usr/bin/env bash
# The page's benchmark (bench.html in the page's folder) in headless Chromium, beside the native
# scene_bench, on the same machine in the same run. Needs the browser tests' npm packages
# (ctest -R web_page installs them) and the desktop build (build/).
# Then the page's processor time in Chromium at the default pace against a minimal page that
# puts a same-sized picture at every animation frame, in alternating rounds (web_power.js).
# Usage: bench/web/run.sh [rounds, default 5] [seconds per measurement, default 6]
# BUILD_DIR names the build directory (default: build); BEFORE_SITE may name an older build's
# page folder, measured in the same rounds.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
cmake --build "$build" --target scene_bench >/dev/null
site=$(web/build.sh "$build/emscripten")

echo "== Native scene_bench"
"$build/bench/scene_bench" --benchmark_filter='AnimateStep|RecordedStep' --benchmark_min_time=1 \
    2>/dev/null | grep -E 'AnimateStep|RecordedStep'
echo "== WebAssembly in Chromium (microseconds per step; steps and refreshes per second)"
NODE_PATH="$build/tests/web/npm/node_modules" node bench/web/web_bench.js "$site"
echo "== The page at the default pace against a minimal page, Chromium's processor time"
NODE_PATH="$build/tests/web/npm/node_modules" node bench/web/web_power.js "$site" \
    "$PWD/bench/web/minimal.html" "${1:-5}" "${2:-6}"
