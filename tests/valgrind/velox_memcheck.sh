#!/usr/bin/env bash
# Runs the real program under valgrind's memcheck on a private Xvfb server (no window manager) for
# a few thousand animation steps, with speed keys, Help > Readme and Help > About opened with their
# access keys and closed while the animation runs behind them, and Esc at the end. Fails unless
# memcheck reports nothing (the reports of Qt and the system libraries listed in qt.supp aside)
# and the program ends with status 0.
#
#   velox_memcheck.sh <Velox> <close_window> <qt.supp>
#
# The number of steps is read from the running program with gdb through valgrind's gdbserver.
set -uo pipefail

velox=$1
close_window=$2
suppressions=$3
readonly steps_per_phase=1000
work=$(mktemp -d)
valgrind_pid=""
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

cleanup() {
    [ -n "$valgrind_pid" ] && kill "$valgrind_pid" 2>/dev/null
    stop_xvfb
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    [ -f "$work/memcheck.log" ] && tail -n 150 "$work/memcheck.log" >&2
    exit 1
}

# The animation steps the program has run so far.
steps_run() {
    gdb -batch -nx -q "$velox" \
        -ex "target remote | vgdb --pid=$valgrind_pid" \
        -ex "thread 1" -ex "frame function main" \
        -ex "print form.idle_->stepsRun_" -ex "detach" 2>/dev/null |
        sed -n 's/^\$[0-9]* = \([0-9][0-9]*\)$/\1/p'
}

# Waits until the program has run at least $1 steps.
wait_for_steps() {
    local target=$1 steps=""
    for _ in $(seq 60); do
        steps=$(steps_run)
        [ -n "$steps" ] || fail "cannot read the step count"
        [ "$steps" -ge "$target" ] && return 0
        sleep 2
    done
    fail "only $steps of $target steps after two minutes"
}

# wait_window TITLE: prints the id of the visible window with exactly this title.
wait_window() {
    local id
    id=$(timeout 90 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1)
    [ -n "$id" ] || fail "no window named '$1'"
    echo "$id"
}

window_shown() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'
}

wait_window_gone() {
    for _ in $(seq 100); do
        window_shown "$1" || return 0
        sleep 0.2
    done
    fail "window $1 still shown"
}

# press WINDOW KEYS...: gives the window the keyboard focus (no window manager does it) and types
# the keys as real key events.
press() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window" || fail "cannot focus window $window"
    xdotool key --delay 250 "$@"
}

start_xvfb "$work"
valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --num-callers=40 \
    --suppressions="$suppressions" --gen-suppressions=all --child-silent-after-fork=yes -v \
    --log-file="$work/memcheck.log" "$velox" >"$work/velox.out" 2>&1 &
valgrind_pid=$!

main=$(wait_window Velox)
wait_for_steps "$steps_per_phase"
press "$main" Home Left Left Page_Down Up End Page_Up Right Down

press "$main" alt+h r
readme=$(wait_window ReadMe)
wait_for_steps $((2 * steps_per_phase))
press "$readme" h e l l o Return Escape
sleep 1
window_shown "$readme" || fail "Esc closed the ReadMe window"
# Without a window manager only the window's own close request can close it.
"$close_window" "$readme" || fail "cannot ask the ReadMe window to close"
wait_window_gone "$readme"

press "$main" alt+h a
about=$(wait_window "About Velox")
wait_for_steps $((3 * steps_per_phase))
press "$about" Escape
wait_window_gone "$about"

press "$main" Home Down Page_Down
wait_for_steps $((4 * steps_per_phase))
steps=$(steps_run)

press "$main" Escape
# memcheck's leak search at exit takes a while.
for _ in $(seq 600); do
    kill -0 "$valgrind_pid" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$valgrind_pid" 2>/dev/null && fail "the program did not end on Esc"
wait "$valgrind_pid"
status=$?
valgrind_pid=""

log="$work/memcheck.log"
echo "steps run: $steps"
grep -E 'ERROR SUMMARY|definitely lost|possibly lost' "$log" | sed 's/^==[0-9]*== *//' | sort -u
echo "suppressions used:"
grep 'used_suppression' "$log" | sed 's/^.*used_suppression: */  /'
if [ "$status" -ne 0 ]; then
    # An error is ours when, below the allocator and the C runtime, the first frame is one of our
    # functions rather than one of a library's.
    ours=$(awk '
        function finish() { if (decided == 1) n++ }
        /^==[0-9]+== [^ ]/ { finish(); decided = 0; next }
        /^==[0-9]+== +(at|by) / {
            if (decided) next
            if ($0 ~ /velox::| main \(main\.cpp:/) decided = 1
            else if ($0 ~ /\(in \// && $0 !~ /vgpreload|\/libc\.so|\/ld-linux|\/libstdc\+\+/) decided = 2
        }
        END { finish(); print n + 0 }' "$log")
    fail "exit status $status (99: memcheck found errors, $ours of them in our own code)"
fi
grep -q 'ERROR SUMMARY: 0 errors' "$log" || fail "memcheck reported errors"
echo "passed"
