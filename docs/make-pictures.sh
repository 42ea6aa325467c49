#!/usr/bin/env bash
# Makes the pictures the README and the guides show, from the program itself, so that they show
# what Velox draws today. Each is a window-less run (--frames), the same file on every run.
#   docs/make-pictures.sh           builds build/Velox if needed, writes docs/pictures/*.png
#   VELOX=path/to/Velox docs/make-pictures.sh   uses that program instead
set -euo pipefail
cd "$(dirname "$0")/.."

velox=${VELOX:-build/Velox}
if [ -z "${VELOX:-}" ]; then
    [ -f build/CMakeCache.txt ] ||
        cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build --target Velox >/dev/null
fi

out=docs/pictures
mkdir -p "$out"
# Frame 1200 at 0.6c: the ship's clocks stand over the parked ones, as the class sees them.
"$velox" --frames 1200 --zoom 2 --save-picture "$out/scene.png"
"$velox" --frames 1200 --zoom 2 --theme light --save-picture "$out/scene-light.png"
# Frame 1500: half-way through the crossing, the lag and both lines of simultaneity in view.
"$velox" --frames 1500 --save-diagram "$out/diagram.png"
"$velox" --frames 1500 --save-diagram "$out/diagram-ship.png" --diagram-frame ship
"$velox" --frames 1500 --save-diagram "$out/worksheet.png" --diagram-blank
ls "$out"/*.png
