#!/usr/bin/env bash
# Builds the window benchmark and runs it on a private Xvfb server; presents are counted from
# outside the program with count_presents.py (python3-xlib).
# Usage: bench/window/run.sh [--wayland] [rounds, default 5] [milliseconds per measurement, default 1000]
# --wayland runs it on a private headless weston instead, whose processor time takes the X
# server's place, and then runs Velox itself there to count what it hands the compositor
# (WAYLAND_DEBUG, count_wayland_damage.py) and how much memory it keeps resident.
# BUILD_DIR names the build directory (default: build). BEFORE_BUILD_DIR may name a second one,
# configured from an older checkout with this benchmark copied in: its window_bench runs in the
# same server right after, so that before and after are measured side by side.
set -euo pipefail
cd "$(dirname "$0")/../.."
wayland=false
if [ "${1:-}" = --wayland ]; then
    wayland=true
    shift
fi
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target window_bench Velox

work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
if $wayland; then
    # The pixman renderer composites as a desktop compositor does; with the headless backend's
    # default renderer (none) weston 10's desktop shell never calls a client's frame back, and
    # Qt stops painting a window whose frame callback is late.
    chmod 700 "$work"
    XDG_RUNTIME_DIR=$work weston --backend=headless-backend.so --use-pixman --socket=wl-bench \
        --width=2400 --height=1300 --idle-time=0 >"$work/weston.log" 2>&1 &
    server=$!
    for _ in $(seq 100); do
        [ -S "$work/wl-bench" ] && break
        sleep 0.1
    done
    [ -S "$work/wl-bench" ] || { echo "weston did not start:" >&2; cat "$work/weston.log" >&2; exit 1; }
    export XDG_RUNTIME_DIR=$work WAYLAND_DISPLAY=wl-bench QT_QPA_PLATFORM=wayland
    unset DISPLAY
else
    # -displayfd lets the server pick a free display number; -noreset keeps it from resetting
    # when a short-lived client (the present counter) is the last to leave.
    # Large enough for the window at zoom 4 (2164 x 1153).
    Xvfb -displayfd 3 -screen 0 2400x1300x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
    server=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    # Debian's interpreter, which has python3-xlib, whatever python3 comes first on the PATH.
    export COUNT_PRESENTS="/usr/bin/python3 $PWD/bench/window/count_presents.py"
    export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
fi
# XVFB_PID is the name older builds' window_bench reads (BEFORE_BUILD_DIR).
run() {
    SERVER_PID=$server XVFB_PID=$server "$1/bench/window/window_bench" "${@:2}"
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

# Velox on its own for 8 s at the default pace: its resident memory at the end, and how much of
# that is the mapped files of Mesa's OpenGL; under Wayland also what each commit hands the
# compositor.
if $wayland; then
    WAYLAND_DEBUG=1 "$build/Velox" 2>"$work/protocol.log" >/dev/null &
else
    "$build/Velox" >/dev/null 2>&1 &
fi
velox=$!
sleep 8
resident=$(awk '/^VmRSS/ {print $2}' "/proc/$velox/status")
mesa=$(awk '/^[0-9a-f]+-/ {file = $6} /^Rss:/ && file ~ /libLLVM|_dri\.so|libEGL|libgallium|libglapi/ {s += $2} END {print s + 0}' \
    "/proc/$velox/smaps")
kill "$velox"
wait "$velox" || true
echo "== Velox alone, default pace"
if $wayland; then
    /usr/bin/python3 bench/window/count_wayland_damage.py "$work/protocol.log" 2
fi
echo "resident: $((resident / 1024)) MB, of it $((mesa / 1024)) MB Mesa's OpenGL" \
    "(libLLVM, the DRI driver, EGL)"
