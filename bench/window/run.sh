#!/usr/bin/env bash
# Builds the window benchmark and runs it on a private Xvfb server; presents are counted from
# outside the program with count_presents.py (python3-xlib).
# Usage: bench/window/run.sh [rounds, default 5] [milliseconds per measurement, default 1000]
# BUILD_DIR names the build directory (default: build). BEFORE_BUILD_DIR may name a second one,
# configured from an older checkout with this benchmark copied in: its window_bench runs in the
# same server right after, so that before and after are measured side by side.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target window_bench

work=$(mktemp -d)
# -displayfd lets the server pick a free display number; -noreset keeps it from resetting when a
# short-lived client (the present counter) is the last to leave.
# Large enough for the window at zoom 4 (2164 x 1153).
Xvfb -displayfd 3 -screen 0 2400x1300x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
# Debian's interpreter, which has python3-xlib, whatever python3 comes first on the PATH.
run() {
    XVFB_PID=$xvfb COUNT_PRESENTS="/usr/bin/python3 $PWD/bench/window/count_presents.py" \
        DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb \
        "$1/bench/window/window_bench" "${@:2}"
}
if [ -n "${BEFORE_BUILD_DIR:-}" ]; then
    cmake --build "$BEFORE_BUILD_DIR" --target window_bench
    echo "== after ($build)"
    run "$build" "$@"
    echo "== before ($BEFORE_BUILD_DIR)"
    run "$BEFORE_BUILD_DIR" "$@"
else
    run "$build" "$@"
fi
