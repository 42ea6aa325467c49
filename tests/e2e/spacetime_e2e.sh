#!/usr/bin/env bash
# The spacetime diagram panel in the real program on a private Xvfb server, driven with real key
# presses: F3 opens it, it draws the crossing and follows the animation, View > Ship frame (by
# its access keys) redraws it in the ship frame and View > Parked frame brings the first picture
# back, and Esc still ends the program with status 0.
#
#   spacetime_e2e.sh <Velox>
set -uo pipefail

velox=$1
work=$(mktemp -d)
velox_pid=""
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

cleanup() {
    [ -n "$velox_pid" ] && kill "$velox_pid" 2>/dev/null
    stop_xvfb
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Pixels of the panel's screenshot near the moving clocks' blue (#0072b2).
blue_pixels() {
    convert "$1" -fuzz 20% -fill black +opaque "#0072b2" -fill white -opaque "#0072b2" \
        -format "%[fx:round(mean*w*h)]" info:
}

# Number of pixels that differ between two screenshots.
differing_pixels() {
    compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

shoot() {
    sleep 0.5  # the panel repaints at most every 25 ms; leave it ample time on a loaded machine
    import -window "$panel" "$work/$1.png" || fail "cannot take a screenshot of the panel"
}

focus_main() {
    xdotool windowfocus --sync "$window" || fail "cannot focus the Velox window"
}

start_xvfb "$work" 1280x800x24
"$velox" >"$work/velox.out" 2>"$work/velox.err" &
velox_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velox$' | head -n1)
[ -n "$window" ] || fail "no Velox window appeared"
focus_main
sleep 0.5

xdotool key F3
panel=$(timeout 20 xdotool search --sync --onlyvisible --name '^Spacetime diagram$' | head -n1)
[ -n "$panel" ] || fail "F3 opened no spacetime diagram"

shoot running1
sleep 1
shoot running2
[ "$(blue_pixels "$work/running1.png")" -gt 50 ] || fail "no moving clocks' worldlines drawn"
[ "$(differing_pixels "$work/running1.png" "$work/running2.png")" -gt 0 ] ||
    fail "the diagram does not follow the animation"

focus_main
xdotool key Pause
shoot parked
focus_main
xdotool key alt+v h
shoot ship
focus_main
xdotool key alt+v k
shoot parked_again
[ "$(differing_pixels "$work/parked.png" "$work/ship.png")" -gt 500 ] ||
    fail "View > Ship frame did not redraw the diagram"
[ "$(blue_pixels "$work/ship.png")" -gt 50 ] || fail "no moving clocks' worldlines in the ship frame"
[ "$(differing_pixels "$work/parked.png" "$work/parked_again.png")" -eq 0 ] ||
    fail "View > Parked frame did not bring the paused parked-frame picture back"

focus_main
xdotool key Escape
for _ in $(seq 100); do
    kill -0 "$velox_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$velox_pid" 2>/dev/null && fail "Velox still runs after Esc"
wait "$velox_pid"
status=$?
velox_pid=""
[ "$status" -eq 0 ] || fail "Velox ended with status $status: $(cat "$work/velox.err")"
echo "spacetime diagram panel: opened, followed, switched frames"
