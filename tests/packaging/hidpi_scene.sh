#!/usr/bin/env bash
# With QT_SCALE_FACTOR=2 the scene keeps its 541 x 279 logical pixels (one pixel is one metre)
# and is shown enlarged without blur: every logical pixel becomes a 2 x 2 block of one colour,
# and the parked faces' one-pixel outline is two device pixels wide.
#   hidpi_scene.sh <path to Velox>
source "$(dirname "$0")/x_session.sh"
program=$1
scale=2
scene_w=541
scene_h=279

start_xvfb "$scratch" 1600x1200x24
start_program env QT_SCALE_FACTOR=$scale "$program"
win=$(wait_window Velox)
# Time for the first layout and some frames.
sleep 1
shot="$scratch/screen.png"
import -window root "$shot"
eval "$(xdotool getwindowgeometry --shell "$win")"
press "$win" Escape
wait_program_exit

[ "$WIDTH" -eq $((scene_w * scale)) ] ||
    fail "window is $WIDTH device pixels wide, expected $((scene_w * scale))"
window="$scratch/window.png"
convert "$shot" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$window"

# The scene is the one tall band of rows that are mostly black, between the light menu bar and
# the light status bar: each row is squeezed to one pixel whose brightness is the share of
# non-black pixels in it.
read -r scene_top scene_rows < <(
    convert "$window" -fill white +opaque black -scale "1x${HEIGHT}!" -depth 8 txt:- |
        awk -F'[,:() ]+' 'NR > 1 { print $2, $4 }' |
        awk '$2 < 128 { if (!run) start = $1; run++; next }
             { if (run > best) { best = run; best_start = start } run = 0 }
             END { if (run > best) { best = run; best_start = start } print best_start, best }')
[ "$scene_rows" -eq $((scene_h * scale)) ] ||
    fail "scene is $scene_rows device pixels high, expected $((scene_h * scale))"

# The left parked face: the circle inscribed in the box (170, 169)-(270, 269).
face="$scratch/face.png"
convert "$window" -crop "$((100 * scale))x$((100 * scale))+$((170 * scale))+$((scene_top + 169 * scale))" \
    +repage "$face"
colours=$(convert "$face" -depth 8 txt:- | awk 'NR > 1 { print $3 }' | sort -u | tr '\n' ' ')
[ "$colours" = "#000000 #FFFFFF " ] ||
    fail "the parked face should hold only black and white, found: ${colours:0:120}"
blocky="$scratch/blocky.png"
convert "$face" -sample 50% -sample 200% "$blocky"
unlike=$(compare -metric AE "$face" "$blocky" null: 2>&1) || true
[ "$unlike" = "0" ] || fail "$unlike device pixels of the face differ from their 2 x 2 block"

# outline_run NAME X Y DX DY: reads the device pixels from the logical pixel (X, Y), just outside
# the outline, across it in the direction (DX, DY), and expects on both device lines of the logical
# line black, then white for exactly $scale device pixels, then black.
outline_run() {
    local name=$1 x=$2 y=$3 dx=$4 dy=$5
    local w=$(((dx * 2 + 1) * scale)) h=$(((dy * 2 + 1) * scale))
    local strip
    strip=$(convert "$window" -crop "${w}x${h}+$((x * scale))+$((scene_top + y * scale))" +repage \
        $([ "$dy" -eq 1 ] && echo -transpose) -depth 8 txt:- |
        awk -F'[,: ]+' 'NR > 1 { match($0, /#[0-9A-F]+/); c = substr($0, RSTART, RLENGTH)
                                 row[$2] = row[$2] (c == "#000000" ? "b" : c == "#FFFFFF" ? "w" : "?") }
                        END { for (r in row) print row[r] }' | sort -u | tr '\n' ' ')
    [ "$strip" = "bbwwbb " ] ||
        fail "$name of the face: device lines across the outline read '$strip', expected 'bbwwbb'"
}
# Leftmost point: logical column 170 on the centre row 219, walked rightwards from column 169.
outline_run "left edge" 169 219 1 0
# Lowest point: logical row 268 in the centre column 220, walked downwards from row 267.
outline_run "bottom edge" 220 267 0 1

echo "scene ${WIDTH}x${scene_rows} device pixels at scale $scale; parked face outline crisp, $scale device pixels wide"
