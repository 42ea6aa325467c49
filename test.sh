#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test with ctest: first in an
# ordinary build (build/), then again with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize/), where any report fails the run.
#   ./test.sh           both runs
#   ./test.sh --quick   the ordinary run only
# Compiles go through ccache where it is installed (tools/install-deps.sh installs it), so a rerun
# compiles only what changed; a first run on a fresh machine gets nothing from it. What shortens
# that first run: line tables only (-g1) for the test programs and the whole sanitizer build, and
# ctest starting the longest tests first (their COST), the package's Release build and the page's
# emscripten build each with nothing beside it (their PROCESSORS).
set -euo pipefail
cd "$(dirname "$0")"

quick=false
[ "${1:-}" = "--quick" ] && quick=true

tools/install-deps.sh
jobs=$(nproc)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

echo "== Ordinary build"
# Tests and benchmarks on, also where ./run.sh configured build/ without them.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DVELOX_BUILD_BENCH=ON -DVELOX_TESTS_LINE_TABLES_ONLY=ON "${launcher[@]}"
cmake --build build -j "$jobs"
# The page's folder is built with emscripten by its own browser test (label web), in
# build/emscripten.
ctest --test-dir build --output-on-failure -j "$jobs"

$quick && exit 0

echo "== Sanitizer build"
# Line tables only (-g1): the sanitizers' reports name files and lines with them, and full debug
# information cost 29 % of a widget test file's compile time (16.0 s of CPU against 11.4 s).
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELOX_SANITIZE=ON \
    -DVELOX_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" "${launcher[@]}"
cmake --build build-sanitize -j "$jobs"
supp="$PWD/tests/sanitizers"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The page's browser test compares the page with the program, and the package test makes its own
# Release build, not a sanitized one: the ordinary run has done both.
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE web -E '^packaging[.]deb$'
