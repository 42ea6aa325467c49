#!/usr/bin/env bash
# Builds the window benchmark and runs it on a private Xvfb server.
# Usage: bench/window/run.sh [rounds, default 10] [milliseconds per measurement, default 1000]
# BUILD_DIR names the build directory (default: build).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target window_bench

work=$(mktemp -d)
# -displayfd lets the server pick a free display number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
XVFB_PID=$xvfb DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb \
    "$build/bench/window/window_bench" "$@"
