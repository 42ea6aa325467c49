#!/usr/bin/env bash
# GIF size and encoding time of a recorded crossing: Velox's file against Debian's ffmpeg
# re-encoding the very same frames (checked frame by frame with framemd5), at zoom 1 and 2, a
# crossing at 0.6c with --every 4; and the time Velox takes to write it without a window,
# against an older build when BEFORE names its program. ffmpeg is installed here if missing,
# never by the tests.
# Usage: bench/gif/run.sh [rounds, default 5]   BUILD_DIR (default build), BEFORE (a Velox)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
rounds=${1:-5}
cmake --build "$build" --target Velox >/dev/null
velox=$PWD/$build/Velox
if ! command -v ffmpeg >/dev/null; then
    sudo=""
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get install -y --no-install-recommends ffmpeg >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
figures=(--speed 0.6 --frames 3000 --every 4)

# The median of the wall times, in seconds, of running "$@" rounds times.
median_time() {
    local times=()
    for _ in $(seq "$rounds"); do
        local start end
        start=$(date +%s.%N)
        "$@" >/dev/null
        end=$(date +%s.%N)
        times+=("$(echo "$end - $start" | bc)")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}

printf '%-6s %12s %12s %8s %s\n' zoom velox ffmpeg ratio "same frames"
for zoom in 1 2; do
    "$velox" "${figures[@]}" --zoom "$zoom" --record "$work/velox.gif"
    # ffmpeg at its best for these frames: a palette of exactly their colours, no dithering,
    # only the changed rectangle of each frame stored.
    ffmpeg -v error -y -i "$work/velox.gif" -filter_complex \
        "[0:v]split[a][b];[a]palettegen=stats_mode=full[p];[b][p]paletteuse=dither=none:diff_mode=rectangle" \
        "$work/ffmpeg.gif"
    for gif in velox ffmpeg; do
        ffmpeg -v error -i "$work/$gif.gif" -pix_fmt rgb24 -f framemd5 - | grep -v '^#' |
            cut -d, -f6 >"$work/$gif.md5"
    done
    same=no
    cmp -s "$work/velox.md5" "$work/ffmpeg.md5" && same="yes ($(wc -l <"$work/velox.md5") frames)"
    ours=$(stat -c %s "$work/velox.gif")
    theirs=$(stat -c %s "$work/ffmpeg.gif")
    printf '%-6s %12s %12s %8s %s\n' "$zoom" "$ours" "$theirs" \
        "$(echo "scale=3; $ours / $theirs" | bc)" "$same"
done

echo
echo "Writing the zoom 2 GIF without a window, median of $rounds (s):"
echo "  this build: $(median_time "$velox" "${figures[@]}" --zoom 2 --record "$work/t.gif")"
if [ -n "${BEFORE:-}" ]; then
    echo "  BEFORE:     $(median_time "$BEFORE" "${figures[@]}" --zoom 2 --record "$work/t.gif")"
fi
