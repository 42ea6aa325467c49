#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test with ctest: first in an
# ordinary build (build/), then again with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize/), where any report fails the run.
#   ./test.sh           both runs
#   ./test.sh --quick   the ordinary run only
# Compiles go through ccache where it is installed (tools/install-deps.sh installs it), so a rerun
# compiles only what changed; a first run on a fresh machine gets nothing from it. What shortens
# that first run: both builds are unity builds (each target's files compiled a few at a time as
# one unit, so Qt's and GoogleTest's headers are parsed and their templates instantiated once per
# batch, not once per file), the ordinary build is the Release build the Debian package is made
# from (so the package test packages it instead of building the program once more), line tables
# only (-g1) for the test programs and the whole sanitizer build, the sanitizer build compiled
# beside the ordinary build and tests, its test programs each run whole in a few shards (not a
# process per test), and ctest starting the longest tests first (their COST), the page's
# emscripten build with nothing beside it (its PROCESSORS).
set -euo pipefail
cd "$(dirname "$0")"

quick=false
[ "${1:-}" = "--quick" ] && quick=true

tools/install-deps.sh
jobs=$(nproc)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

if ! $quick; then
    # Line tables only (-g1): the sanitizers' reports name files and lines with them, and full
    # debug information cost 29 % of a widget test file's compile time (16.0 s of CPU against
    # 11.4 s). -O1 for the code under test, the level AddressSanitizer's authors advise:
    # optimising the instrumented code is most of the compile time. The test programs' own files
    # at -O0: the widget tests' files (app_tests, in unity batches) took 113 s of CPU at -O1 and
    # 55 s at -O0, against 187 s one file at a time at -O1.
    sanitize_config=(-S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
        -DVELOX_SANITIZE=ON -DVELOX_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
        -DCMAKE_UNITY_BUILD=ON -DVELOX_TESTS_OPTIMIZATION=-O0 -DVELOX_TESTS_WHOLE_PROGRAMS=ON
        "${launcher[@]}")
    # Configured and built from the start, beside the ordinary build and tests, at the lowest
    # priority, so that it mostly takes the time the processors would otherwise idle: while the
    # ordinary build links and while tests wait for windows, servers and the browser. Its own
    # process group (job control, set -m), so that an early end of this script stops all of it,
    # but not a session of its own: where the kernel groups processes by session for scheduling
    # (autogroup), a new session would share the processors equally with this one, whatever its
    # niceness.
    mkdir -p build-sanitize
    sanitizer_log=build-sanitize/build.log
    set -m
    nice -n 19 bash -c 'cmake "$@" && cmake --build build-sanitize -j '"$jobs" \
        configure "${sanitize_config[@]}" >"$sanitizer_log" 2>&1 &
    sanitizer_build=$!
    set +m
    trap 'kill -- -$sanitizer_build 2>/dev/null || true' EXIT
fi

echo "== Ordinary build"
# Release, as users and packagers build it, with debug information in the program (the memcheck
# test reads a variable of the running program with gdb); tests and benchmarks on, also where
# ./run.sh configured build/ without them.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O3 -DNDEBUG -g" \
    -DCMAKE_UNITY_BUILD=ON -DBUILD_TESTING=ON -DVELOX_BUILD_BENCH=ON -DVELOX_TESTS_LINE_TABLES_ONLY=ON \
    -DVELOX_TESTS_OPTIMIZATION=-O1 "${launcher[@]}"
cmake --build build -j "$jobs"

echo "== Ordinary tests"
# The page's folder is built with emscripten by its own browser test (label web), in
# build/emscripten.
ctest --test-dir build --output-on-failure -j "$jobs"

$quick && exit 0

echo "== Sanitizer build"
# Nothing else needs the processors now (lowering the niceness back needs root; CI's is).
renice -n 0 -g "$sanitizer_build" >/dev/null 2>&1 || true
status=0
wait "$sanitizer_build" || status=$?
trap - EXIT
tail -n 3 "$sanitizer_log"
if [ "$status" -ne 0 ]; then
    grep -E -m 40 "error|FAILED" "$sanitizer_log" >&2 || tail -n 40 "$sanitizer_log" >&2
    echo "the sanitizer build failed (status $status); its whole log: $sanitizer_log" >&2
    exit 1
fi
echo "== Sanitizer tests"
supp="$PWD/tests/sanitizers"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The page's browser test compares the page with the program, and the package test packages the
# Release build, not a sanitized one: the ordinary run has done both.
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE web -E '^packaging[.]deb$'
