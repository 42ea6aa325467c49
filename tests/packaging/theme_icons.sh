#!/usr/bin/env bash
# The theme icons show the program icon: the 32 x 32 PNG is the icon pixel for pixel, each larger
# PNG is it enlarged by a whole factor with every pixel a sharp square block, and the scalable
# SVG, drawn at 32 x 32, looks like it (its edges are smoothed, so a few pixels may differ).
#   theme_icons.sh <icon.xpm> <directory with SIZExSIZE/NAME.png> <icon.svg>
set -euo pipefail
xpm=$1
png_dir=$2
svg=$3
scratch=$(mktemp -d "${TMPDIR:-/tmp}/velox-icons.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# differing A B [FUZZ]: how many pixels differ, colours within FUZZ counting as equal.
differing() {
    compare -metric AE -fuzz "${3:-0}" "$1" "$2" null: 2>&1 || true
}

[ "$(identify -format '%wx%h' "$xpm")" = 32x32 ] || fail "$xpm is not 32 x 32"
name=$(basename "$svg" .svg)
for size in 32 64 128 256; do
    png="$png_dir/${size}x${size}/$name.png"
    [ -f "$png" ] || fail "missing $png"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "$png is not $size x $size"
    expected="$scratch/expected-$size.png"
    convert "$xpm" -sample "${size}x${size}" "$expected"
    n=$(differing "$png" "$expected")
    [ "$n" = 0 ] || fail "$png: $n pixels differ from the icon enlarged without smoothing"
done

drawn="$scratch/svg-32.png"
rsvg-convert --width 32 --height 32 --background-color white "$svg" -o "$drawn"
# The SVG follows the design: an unrelated picture, the icon mirrored or only its sky and ground
# all differ in more than 250 of the 1024 pixels.
n=$(differing "$drawn" "$xpm" 25%)
[ "$n" -le 128 ] || fail "$svg drawn at 32 x 32 differs from the icon in $n of 1024 pixels"
echo "PNGs at 32, 64, 128, 256 match the icon exactly; the SVG differs in $n of 1024 pixels"
