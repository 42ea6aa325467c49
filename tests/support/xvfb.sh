# Sourced by the tests that drive the real program: a private X server for each test.
# The sourcing script defines fail MESSAGE, which must not return.

# The tests find windows by their English titles ("About Velox") whatever language the machine
# running them speaks; the translations have tests of their own (tests/i18n).
export LANGUAGE=en

xvfb_pid=""
xvfb_watchdog_pid=""

# start_xvfb DIR [WIDTHxHEIGHTxDEPTH]: starts Xvfb on a display number that it picks itself (so
# tests running side by side never collide), keeping its log and number in DIR, and exports
# DISPLAY. Should the test be killed (a ctest timeout) before it can stop the server, a watchdog
# stops it, so no server outlives its test.
start_xvfb() {
    local dir=$1 screen=${2:-1024x768x24}
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
    xvfb_pid=$!
    local test_pid=$$ server_pid=$xvfb_pid
    (
        while kill -0 "$test_pid" 2>/dev/null; do sleep 1; done
        kill "$server_pid" 2>/dev/null
    ) </dev/null >/dev/null 2>&1 &
    xvfb_watchdog_pid=$!
    local i
    for i in $(seq 100); do
        [ -s "$dir/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(cat "$dir/xvfb.log")"
        sleep 0.1
    done
    [ -s "$dir/display" ] || fail "Xvfb gave no display number within 10 s: $(cat "$dir/xvfb.log")"
    DISPLAY=":$(head -n1 "$dir/display")"
    export DISPLAY
}

# stop_xvfb: stops the server and its watchdog, if started, and waits for them.
stop_xvfb() {
    local pid
    for pid in "$xvfb_watchdog_pid" "$xvfb_pid"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    xvfb_pid=""
    xvfb_watchdog_pid=""
}
