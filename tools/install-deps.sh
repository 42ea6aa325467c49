#!/usr/bin/env bash
# Installs the Debian packages Velox needs, and only those that are missing, so a second run costs
# a few dpkg queries and no network.
#   tools/install-deps.sh run   what building and running the program need (./run.sh)
#   tools/install-deps.sh web   what building and serving the page need (./run.sh web)
#   tools/install-deps.sh       that and everything the tests and benchmarks need (./test.sh, CI)
set -euo pipefail

build_and_run=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev libxcb1-dev libxcb-shm0-dev
    qt6-tools-dev qt6-l10n-tools libgif-dev
    # Lesson files are JSON; its header-only parser serves the page as well.
    nlohmann-json3-dev
    fonts-dejavu-core
)
# The page: emscripten compiles it, python3 converts its translations and serves it.
web=(emscripten python3 nlohmann-json3-dev)
tests=(
    libgtest-dev libgmock-dev libbenchmark-dev
    # ./test.sh compiles through it, so that a second run compiles only what changed.
    ccache
    qt6-translations-l10n
    xvfb xauth xdotool x11-utils imagemagick xclip
    desktop-file-utils appstream dpkg-dev file librsvg2-bin lintian
    valgrind gdb libx11-dev
    python3-xlib
    # A screen reader's view: the AT-SPI bus and a client, under a D-Bus session of the test's.
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus-daemon
    # Wayland end-to-end: a compositor on its X11 backend inside Xvfb, and Qt's Wayland platform.
    weston qt6-wayland
    # The page's browser tests: headless Chromium, driven from node by npm's puppeteer-core.
    chromium nodejs
)

case "${1:-all}" in
    run) packages=("${build_and_run[@]}") ;;
    web) packages=("${web[@]}") ;;
    all) packages=("${build_and_run[@]}" "${web[@]}" "${tests[@]}") ;;
    *)
        echo "usage: $0 [run|all]" >&2
        exit 2
        ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Node from another source may bring its own npm; Debian's is needed only where none is.
if [ "${1:-all}" = all ] && ! command -v npm >/dev/null; then missing+=(npm); fi
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
else
    sudo=""
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
