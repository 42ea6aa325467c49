# Sourced by the packaging tests: a scratch directory, a private X server and the program under
# test, all removed when the test exits, however it exits.
set -euo pipefail

scratch=$(mktemp -d "${TMPDIR:-/tmp}/velox-pkg.XXXXXX")
program_pid=""
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

cleanup() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    stop_xvfb
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# start_program COMMAND...: runs the program in the background on the private display, with
# nothing from the calling environment choosing another platform or scale.
start_program() {
    env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_ENABLE_HIGHDPI_SCALING \
        -u QT_SCREEN_SCALE_FACTORS "$@" >"$scratch/program.log" 2>&1 &
    program_pid=$!
}

# wait_window TITLE: prints the id of the visible window with exactly this title, once it exists.
wait_window() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1) ||
        fail "no window named '$1' within 20 s; program output: $(cat "$scratch/program.log")"
    [ -n "$id" ] || fail "no window named '$1'"
    echo "$id"
}

# wait_window_gone WINDOW_ID
wait_window_gone() {
    local i
    for i in $(seq 100); do
        xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
        # An unmapped window is gone for the user too.
        xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.1
    done
    fail "window $1 still shown after 10 s"
}

# press WINDOW_ID KEYS...: gives the window the keyboard focus (there is no window manager to do
# it) and types the keys as real key events.
press() {
    local id=$1
    shift
    xdotool windowfocus --sync "$id"
    xdotool key --delay 100 "$@"
}

# wait_program_exit [WHAT]: waits up to 10 s for the program to end and fails unless its status
# is 0; WHAT says what should have ended it.
wait_program_exit() {
    local i status=0 what=${1:-}
    for i in $(seq 100); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && fail "the program did not end within 10 s${what:+ $what}"
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$scratch/program.log")"
}
