#!/usr/bin/env bash
# Drives the real Velox program on a private Xvfb server with real key presses (XTEST) and reads
# its pixels from screenshots.
#
#   velox_e2e.sh <case> <Velox> <scene_probe>
#   cases: scene        the picture at start and after Home, then Esc ends with status 0
#          space        the space bar ends the program with status 0
#          alt-f4       Alt+F4 ends it with status 0
#          file-exit    File > Exit, chosen with the keyboard, ends it with status 0
#          no-display   without any display the program says so in one line and returns 1
#          readings     P freezes the picture; the copied readings agree with its pixels; "."
#                       steps one frame on and "," back to the same picture and readings
#          environments the same for every start-up environment where no window can be had:
#                       no X server, a malformed DISPLAY, an unknown or compositor-less
#                       platform, an 8-bit X display
#          spacetime    F3 opens the spacetime diagram docked beside the scene, which follows the
#                       animation; View > Ship frame redraws it, View > Parked frame brings the
#                       paused picture back
#          classroom    --zoom 2 --theme light: a white scene twice the size; File > Save picture
#          speed-field  --readings, Ctrl+L, 0.8 typed, Enter: Copy readings (Ctrl+C) gives v/c 0.8
#          fullscreen-esc  --fullscreen, then Esc leaves full screen and the animation runs on;
#                       Esc once more ends the program with status 0
#          screen-reader  through the AT-SPI bridge (run under dbus-run-session): the readings
#                       tell their values as the panel shows them, a step is announced, the
#                       frame choices are radio buttons, the panels' buttons take the focus
#          about-enter  Alt+H, A opens About; Return, as it opens, presses OK and closes it
#          wayland-fullscreen  under weston: F2, F3, F11, Esc leaves Velox running, its window no
#                       larger than before F11 (skipped, status 77, when weston
#                       cannot start)
#          diagram-events  an event chosen from the diagram's list and the same event clicked on
#                       its mark copy the same readings; with a second event the copied interval
#                       agrees with the copied coordinates in both frames
#          ship-frame   F7 draws the scene in the ship's frame: paused, the screen shows exactly
#                       the --scene-frame ship picture of the copied frame, and the copied
#                       readings are the ship frame's; F7 again brings the parked frame back,
#                       the screen showing the canvas Ctrl+S saves
#          diagram-lab  keyboard only: from Event A, Shift+Tab reaches the drawing; arrows and
#                       Enter place two events on a light line (the copied interval is 0), "]"
#                       moves the diagram's frame (the copied coordinates change, the interval
#                       stays 0), Delete removes the last chosen event
#          lesson       a 1024x600 screen, in German, keys only: --lesson time-dilation pauses
#                       at its frame; a choice made with the arrows and Space, the answer given
#                       with its access key; the scene runs to the deciding frame and stops
#          paused-relayout  paused, F2 F2 (the Readings panel opened and closed) lays the scene out
#                       again; on a 24-bit screen, where the scene goes straight into the window,
#                       the screen shows exactly the picture Ctrl+S saves
set -uo pipefail

case_name=$1
velox=$2
probe=$3
work=$(mktemp -d)
# What the user set in Velox (text size, panel placement) never changes what a test sees.
export VELOX_SETTINGS="$work/velox.conf"
velox_pid=""
atspi_pid=""
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"

weston_pid=""
cleanup() {
    [ -n "$velox_pid" ] && kill "$velox_pid" 2>/dev/null
    [ -n "$atspi_pid" ] && kill "$atspi_pid" 2>/dev/null
    # Before its X server goes: weston outliving it spins and is never waited for.
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    stop_xvfb
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Starts Velox with the given arguments and waits for its window; sets window, win_x, win_y,
# win_w, win_h.
start_velox() {
    "$velox" "$@" >"$work/velox.out" 2>"$work/velox.err" &
    velox_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velox$' | head -n1)
    [ -n "$window" ] || fail "no Velox window appeared"
    local info
    info=$(xwininfo -id "$window")
    win_x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    win_y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    win_w=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    win_h=$(awk '/^ *Height:/ {print $2}' <<<"$info")
    # No window manager: give the window the keyboard focus ourselves.
    xdotool windowfocus --sync "$window" || fail "cannot focus the Velox window"
    sleep 0.5
}

# Waits for Velox to end and checks its exit status.
expect_exit_status() {
    local expected=$1
    for _ in $(seq 100); do
        kill -0 "$velox_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$velox_pid" 2>/dev/null && fail "Velox still runs"
    wait "$velox_pid"
    local status=$?
    velox_pid=""
    [ "$status" -eq "$expected" ] || fail "exit status $status, expected $expected"
}

screenshot() {
    import -window root "$work/$1.png" || fail "no screenshot"
}

# The widest ship seen in a few screenshots: one taken while the ship leaves or re-enters the
# scene shows less of it, or none.
face_width() {
    local best=-1 width
    for i in $(seq 8); do
        screenshot "faces$i"
        if width=$("$probe" face-width "$work/faces$i.png" $scene); then
            [ "$width" -gt "$best" ] && best=$width
        fi
        sleep 0.15
    done
    echo "$best"
}

# Measures the face width until it lies within lo..hi, for a few seconds at most: a key sent a
# moment ago may not have been handled yet on a busy machine. Prints the last width measured.
settled_face_width() {
    local lo=$1 hi=$2 width
    for _ in $(seq 5); do
        width=$(face_width)
        [ "$width" -ge "$lo" ] && [ "$width" -le "$hi" ] && break
    done
    echo "$width"
}

# The readings Velox copies (Edit > Copy readings, Ctrl+C), once the clipboard holds a text
# containing $1 (any text when none is given).
copy_readings() {
    local want=${1:-frame} text
    for _ in $(seq 50); do
        xdotool key ctrl+c
        sleep 0.1
        text=$(xclip -o -selection clipboard 2>/dev/null) && [[ "$text" == *"$want"* ]] &&
            { echo "$text"; return 0; }
    done
    return 1
}

# reading NAME TEXT: the value of one reading in the copied text.
reading() {
    awk -F'\t' -v name="$1" '$1 == name {print $2}' <<<"$2"
}

# Finds the scene in a screenshot of the window; sets sx, sy, sw, sh.
locate_scene() {
    screenshot start
    local scene
    scene=$("$probe" locate "$work/start.png" "$win_x" "$win_y" "$win_w" "$win_h") ||
        fail "cannot find the scene"
    read -r sx sy sw sh <<<"$scene"
}

# crop NAME: the scene part of screenshot NAME, as NAME-scene.png.
crop() {
    convert "$work/$1.png" -crop "${sw}x${sh}+${sx}+${sy}" +repage "$work/$1-scene.png" ||
        fail "cannot crop $1"
}

# Pixels of the panel's screenshot near the moving clocks' blue (#0072b2).
blue_pixels() {
    convert "$1" -fuzz 20% -fill black +opaque "#0072b2" -fill white -opaque "#0072b2" \
        -format "%[fx:round(mean*w*h)]" info:
}

# Number of pixels that differ between two screenshots.
differing_pixels() {
    compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

# The docked panel's part of the window: right of the 541-pixel scene, between the menu bar and
# the status bar ($panel_area, set once the panel is open).
# After F3: waits until the window has grown by the docked diagram, and sets panel_area to it.
wait_for_docked_diagram() {
    local win_w win_h
    for _ in $(seq 50); do
        win_w=$(xwininfo -id "$window" | awk '/^ *Width:/ {print $2}')
        [ "$win_w" -gt 700 ] && break
        sleep 0.1
    done
    [ "$win_w" -gt 700 ] || fail "F3 opened no spacetime diagram beside the scene"
    win_h=$(xwininfo -id "$window" | awk '/^ *Height:/ {print $2}')
    panel_area="$((win_w - 545))x$((win_h - 44))+545+22"
}

shoot_panel() {
    sleep 0.5  # the panel repaints at most every 200 ms; leave it ample time on a loaded machine
    import -window "$window" "$work/$1-window.png" || fail "cannot take a screenshot of the window"
    convert "$work/$1-window.png" -crop "$panel_area" +repage "$work/$1.png" ||
        fail "cannot crop the panel"
}

# save_picture NAME: File > Save picture (Ctrl+S) to NAME in the work folder; waits for the file.
save_picture() {
    xdotool key ctrl+s
    sleep 1.5
    xdotool key ctrl+a
    xdotool type --delay 20 "$work/$1"
    xdotool key Return
    for _ in $(seq 50); do [ -f "$work/$1" ] && break; sleep 0.1; done
}

focus_main() {
    xdotool windowfocus --sync "$window" || fail "cannot focus the Velox window"
}

case "$case_name" in
    scene)
        start_xvfb "$work"
        start_velox
        screenshot start
        scene=$("$probe" locate "$work/start.png" "$win_x" "$win_y" "$win_w" "$win_h") ||
            fail "cannot find the scene"
        echo "scene at $scene (window $win_x $win_y $win_w $win_h)"
        "$probe" static "$work/start.png" $scene || fail "static scene"
        width=$(settled_face_width 76 84)
        echo "moving face width at 0.6c: $width"
        [ "$width" -ge 76 ] && [ "$width" -le 84 ] || fail "face width $width, expected about 80"
        xdotool key Home
        width=$(settled_face_width 2 7)
        echo "moving face width at 0.999c: $width"
        [ "$width" -ge 2 ] && [ "$width" -le 7 ] || fail "face width $width, expected about 4"
        screenshot after_home
        "$probe" static "$work/after_home.png" $scene || fail "static scene after Home"
        xdotool key Escape
        expect_exit_status 0
        ;;
    space | alt-f4)
        start_xvfb "$work"
        start_velox
        if [ "$case_name" = space ]; then xdotool key space; else xdotool key alt+F4; fi
        expect_exit_status 0
        ;;
    file-exit)
        start_xvfb "$work"
        start_velox
        xdotool key alt+f
        sleep 0.5
        xdotool key e
        expect_exit_status 0
        ;;
    readings)
        start_xvfb "$work"
        start_velox
        screenshot start
        scene=$("$probe" locate "$work/start.png" "$win_x" "$win_y" "$win_w" "$win_h") ||
            fail "cannot find the scene"
        read -r sx sy sw sh <<<"$scene"
        # Far enough for the whole ship to be in the scene.
        sleep 2
        xdotool key p
        sleep 0.5
        copied=$(copy_readings) || fail "nothing copied"
        echo "$copied"
        frame=$(reading frame "$copied")
        [ "$(reading v_over_c "$copied")" = 0.6 ] || fail "v_over_c in: $copied"
        # Frame n shows parked time n + 1 ns (to the last bits of n * 1e-9 s in ns).
        awk -v t="$(reading parked_clock "$copied")" -v n="$frame" \
            'BEGIN {d = t - (n + 1); exit !(d < 1e-6 && d > -1e-6)}' || fail "parked_clock: $copied"
        [ "$(grep -c $'\t' <<<"$copied")" -eq 14 ] || fail "not fourteen readings: $copied"
        screenshot paused
        crop paused
        width=$("$probe" face-width "$work/paused.png" $scene) || fail "ship not wholly in the scene"
        drawn=$(reading rear_face_width "$copied")
        echo "face width: $width on screen, $drawn copied"
        [ $((width - drawn)) -le 1 ] && [ $((drawn - width)) -le 1 ] ||
            fail "face width $width on screen, $drawn in the readings"

        xdotool key period
        stepped=$(copy_readings "frame	$((frame + 1))	") || fail "no step forward"
        xdotool key comma
        back=$(copy_readings "frame	$frame	") || fail "no step back"
        [ "$back" = "$copied" ] || fail "readings after . and , differ: $back"
        screenshot back
        crop back
        differing=$(compare -metric AE "$work/paused-scene.png" "$work/back-scene.png" null: 2>&1)
        echo "pixels differing after . and ,: $differing"
        [ "$differing" = 0 ] || fail "$differing pixels differ after stepping forward and back"
        ;;
    window-repair | window-repair-requests)
        # The running scene reaches the window straight from its canvas, past Qt's own copy of
        # the window: from memory shared with the X server, or (window-repair-requests) in
        # requests that carry the pixels. Paused, the window must show the frame on the canvas
        # also after another window covered it and went away (the X server then asks for it
        # again, and Velox paints it from the canvas), not an older frame. The repair may put
        # new stars into the damaged area (single pixels); an older frame would show the clocks
        # elsewhere, hundreds of pixels.
        [ "$case_name" = window-repair-requests ] && export QT_XCB_NO_MITSHM=1
        start_xvfb "$work"
        start_velox
        locate_scene
        sleep 1.5
        xdotool key p
        copy_readings >/dev/null || fail "no readings copied after pausing"
        screenshot paused
        crop paused
        xmessage -geometry "$((sw - 40))x$((sh - 40))+$((sx + 20))+$((sy + 20))" "covering" &
        cover=$!
        sleep 1
        kill "$cover"
        wait "$cover" 2>/dev/null
        sleep 0.5
        screenshot repaired
        crop repaired
        differing=$(differing_pixels "$work/paused-scene.png" "$work/repaired-scene.png")
        echo "pixels differing after another window covered the scene and left: $differing"
        [ "$differing" -le 500 ] || fail "the repaired window shows another frame: $differing pixels differ"
        xdotool key Escape
        expect_exit_status 0
        ;;
    ship-frame)
        start_xvfb "$work"
        start_velox
        locate_scene
        xdotool key F7
        sleep 1.5
        xdotool key p
        sleep 0.5
        copied=$(copy_readings "scene_frame	ship") || fail "no readings of the ship's frame copied"
        echo "$copied"
        frame=$(reading frame "$copied")
        [ "$(reading rear_clock "$copied")" = "$(reading front_clock "$copied")" ] ||
            fail "the ship's clocks disagree in its own frame: $copied"
        [ "$(reading ship_length "$copied")" = 200 ] || fail "ship_length: $copied"
        screenshot paused
        crop paused
        "$velox" --frames "$frame" --scene-frame ship --save-picture "$work/ship.png" ||
            fail "no picture of the ship's frame written"
        differing=$(differing_pixels "$work/paused-scene.png" "$work/ship.png")
        echo "pixels differing from the --scene-frame ship picture of frame $frame: $differing"
        [ "$differing" = 0 ] || fail "$differing pixels differ from the ship frame's picture"
        xdotool key F7
        back=$(copy_readings "scene_frame	parked") || fail "F7 again: no parked readings"
        [ "$(reading frame "$back")" = "$frame" ] || fail "the frame moved on while paused: $back"
        # The window's own stars depend on its layout passes: the parked picture is checked
        # against the one Ctrl+S saves of the canvas, which must be the one on screen again.
        sleep 0.5
        screenshot parked
        crop parked
        save_picture saved.png
        [ -f "$work/saved.png" ] || fail "Ctrl+S saved no picture"
        differing=$(differing_pixels "$work/parked-scene.png" "$work/saved.png")
        echo "pixels differing from the saved parked picture: $differing"
        [ "$differing" = 0 ] || fail "$differing pixels differ from the parked frame's canvas"
        [ "$(differing_pixels "$work/saved.png" "$work/ship.png")" -gt 1000 ] ||
            fail "the parked picture is the ship frame's"
        ;;
    paused-relayout)
        start_xvfb "$work" 1280x1024x24
        start_velox
        locate_scene
        sleep 1
        xdotool key p
        copy_readings >/dev/null || fail "no readings copied after pausing"
        for key in F2 F2; do
            xdotool key "$key"
            sleep 1
        done
        screenshot relaid
        crop relaid
        save_picture saved.png
        [ -f "$work/saved.png" ] || fail "no picture was saved"
        differing=$(differing_pixels "$work/relaid-scene.png" "$work/saved.png")
        echo "pixels differing between the screen and the saved picture after F2 F2: $differing"
        [ "$differing" = 0 ] || fail "the screen shows another picture than the canvas: $differing"
        focus_main
        xdotool key Escape
        expect_exit_status 0
        ;;
    classroom)
        # Full screen is the window manager's to grant, and Xvfb runs none; the widget tests
        # cover F11. Here: the zoomed light scene on a real X server, and File > Save picture.
        start_xvfb "$work" 1280x1024x24
        start_velox --zoom 2 --theme light --paused
        [ "$win_w" = 1082 ] || fail "window $win_w wide at zoom 2, expected 1082"
        screenshot zoomed
        white=$(convert "$work/zoomed.png" -crop 1082x500+"$win_x"+$((win_y + 40)) \
            -format '%[fx:mean]' info:)
        echo "mean brightness of the zoomed light scene: $white"
        awk -v w="$white" 'BEGIN { exit !(w > 0.95) }' || fail "the light scene is not white"
        save_picture saved.png
        size=$(identify -format '%w %h' "$work/saved.png") || fail "no picture was saved"
        echo "saved picture: $size"
        [ "$size" = "1082 558" ] || fail "saved picture $size, expected 1082 558"
        xdotool key Escape
        expect_exit_status 0
        ;;
    spacetime)
        start_xvfb "$work" 1280x800x24
        start_velox
        xdotool key F3
        # Docked: the window grows by the panel's width.
        wait_for_docked_diagram
        shoot_panel running1
        sleep 1
        shoot_panel running2
        [ "$(blue_pixels "$work/running1.png")" -gt 50 ] || fail "no moving clocks' worldlines drawn"
        [ "$(differing_pixels "$work/running1.png" "$work/running2.png")" -gt 0 ] ||
            fail "the diagram does not follow the animation"
        focus_main
        xdotool key Pause
        shoot_panel parked
        focus_main
        xdotool key alt+v h
        shoot_panel ship
        focus_main
        xdotool key alt+v k
        shoot_panel parked_again
        [ "$(differing_pixels "$work/parked.png" "$work/ship.png")" -gt 500 ] ||
            fail "View > Ship frame did not redraw the diagram"
        [ "$(blue_pixels "$work/ship.png")" -gt 50 ] || fail "no moving clocks' worldlines in the ship frame"
        [ "$(differing_pixels "$work/parked.png" "$work/parked_again.png")" -eq 0 ] ||
            fail "View > Parked frame did not bring the paused parked-frame picture back"
        focus_main
        xdotool key Escape
        expect_exit_status 0
        ;;
    speed-field)
        # Keys only: Ctrl+L puts the focus into the Readings panel's v/c field wherever it was.
        start_xvfb "$work"
        start_velox --readings
        xdotool key ctrl+l
        # A floating panel is a window of its own: wait for it to take the keyboard.
        for _ in $(seq 30); do
            [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = Readings ] && break
            sleep 0.1
        done
        sleep 0.3
        xdotool type --delay 50 0.8
        xdotool key Return
        copied=$(copy_readings $'v_over_c\t0.8\t') || fail "v/c 0.8 not in the copied readings"
        echo "$copied"
        xdotool key ctrl+l
        sleep 0.3
        xdotool type --delay 50 7
        xdotool key Return
        sleep 0.3
        [ "$(reading v_over_c "$(copy_readings)")" = 0.8 ] || fail "a refused 7 changed the speed"
        ;;
    lesson)
        export LANGUAGE=de
        start_xvfb "$work" 1024x600x24
        start_velox --lesson time-dilation
        # The question has the focus; Esc would give it back to the scene, so copying waits.
        for _ in $(seq 50); do
            [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = Velox ] && break
            sleep 0.1
        done
        sleep 0.5
        xdotool key Tab Down space
        # "Antw&orten": the answer button's access key in German.
        xdotool key alt+o
        # At 200 steps a second the 1000 frames to the deciding one take 5 s.
        sleep 7
        xdotool key Escape
        copied=$(copy_readings) || fail "no readings copied after the reveal"
        [ "$(reading frame "$copied")" = 1200 ] ||
            fail "the reveal did not stop at frame 1200: $(reading frame "$copied")"
        [ "$(reading v_over_c "$copied")" = 0.6 ] || fail "the lesson's speed is not 0.6c"
        ;;
    screen-reader)
        [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no D-Bus session: run under dbus-run-session"
        start_xvfb "$work"
        /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
        atspi_pid=$!
        # Qt's bridge is on whenever an accessibility bus is there, not only when a screen
        # reader asked for it before Velox started.
        export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
        start_velox --readings
        sleep 1.5  # a crossing under way, the clocks past their start
        # Debian's interpreter, which has python3-pyatspi, whatever python3 comes first.
        /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/screen_reader.py" ||
            fail "what a screen reader hears"
        ;;
    diagram-events)
        start_xvfb "$work" 1280x800x24
        start_velox
        sleep 2  # a crossing long enough for pulses and ticks
        xdotool key Pause
        xdotool key F3
        # Docked: the window grows by the panel's width, and the panel's keys reach it there.
        wait_for_docked_diagram
        # Tall enough for the whole panel, so that no scrolling hides the drawing's lower part.
        xdotool windowsize --sync "$window" "$(xwininfo -id "$window" | awk '/^ *Width:/ {print $2}')" 760
        wait_for_docked_diagram
        focus_main
        xdotool key alt+a Home Down Down Down
        # Chosen once the copied readings name it, whenever a loaded machine handles the keys.
        focus_main
        listed=$(copy_readings event_a_t) || fail "the keys chose no event"
        # The chosen event's mark is a black disc: the first thing below the title bar and the
        # frame buttons that stays black once thin strokes are worn away; its middle.
        mark=""
        for _ in $(seq 10); do
            shoot_panel chosen
            mark=$(convert "$work/chosen.png" -fill white +opaque black -morphology Dilate Disk:2 txt:- |
                awk -F'[,: ]+' '/#000000/ && $2 > 50 && (!n || $2 < top + 12) {
                        if (!n) top = $2; x += $1; y += $2; n++}
                    END {if (n) printf "%d %d\n", x / n + 0.5, y / n + 0.5}')
            [ -n "$mark" ] && break
        done
        [ -n "$mark" ] || fail "no mark on the chosen event"
        focus_main
        xdotool key alt+a Home  # none chosen
        read -r mark_x mark_y <<<"$mark"
        xdotool mousemove --window "$window" "$((mark_x + 545))" "$((mark_y + 22))" click 1
        sleep 0.5
        focus_main
        clicked=$(copy_readings event_a_t) || fail "clicking the mark chose no event"
        [ "$(grep '^event_a_' <<<"$clicked")" = "$(grep '^event_a_' <<<"$listed")" ] ||
            fail "the clicked event (at $mark) differs from the listed one: $clicked / $listed"
        focus_main
        xdotool key alt+b Down Down Down Down Down Down Down
        sleep 0.5
        focus_main
        both=$(copy_readings interval) || fail "no interval with two events"
        echo "$both" | grep -E '^(event|interval)'
        awk -F'\t' '{v[$1] = $2}
            END {
                c = 0.299792458  # metres per nanosecond
                s = (c * (v["event_b_t"] - v["event_a_t"]))^2 - (v["event_b_x"] - v["event_a_x"])^2
                p = (c * (v["event_b_t_prime"] - v["event_a_t_prime"]))^2 - (v["event_b_x_prime"] - v["event_a_x_prime"])^2
                tol = 1e-6 * (1 + (s < 0 ? -s : s))
                d1 = s - v["interval"]; d2 = p - v["interval"]
                exit !((d1 < 0 ? -d1 : d1) < tol && (d2 < 0 ? -d2 : d2) < tol && v["event_b_t"] != v["event_a_t"])
            }' <<<"$both" || fail "the copied interval disagrees with the copied coordinates"
        # The keyboard is in the docked panel, where Esc gives it back to the scene; then Esc ends.
        focus_main
        xdotool key Escape
        sleep 0.3
        xdotool key Escape
        expect_exit_status 0
        ;;
    diagram-lab)
        start_xvfb "$work" 1280x800x24
        start_velox
        sleep 1
        xdotool key Pause
        xdotool key F3
        wait_for_docked_diagram
        focus_main
        xdotool key alt+a shift+Tab
        sleep 0.3
        shoot_panel empty
        # The cursor shows in the middle; A there, then B four steps right and four up.
        xdotool key Right Return Right Right Right Right Up Up Up Up Return
        focus_main
        placed=$(copy_readings own_interval) || fail "the keys placed no two events"
        echo "$placed" | grep '^own_'
        [ "$(reading own_interval "$placed")" = 0 ] || fail "events on a light line read no zero interval"
        shoot_panel placed
        [ "$(differing_pixels "$work/empty.png" "$work/placed.png")" -gt 50 ] ||
            fail "the placed events are not drawn"
        a_parked=$(reading own_A_ct_parked "$placed")
        xdotool key bracketright
        sleep 1  # the glide to 0.01c takes a fifth of a second
        focus_main
        boosted=$(copy_readings own_interval) || fail "no readings after the boost"
        [ "$(reading own_A_ct_parked "$boosted")" = "$a_parked" ] || fail "the boost moved event A"
        [ "$(reading own_A_ct "$boosted")" != "$(reading own_A_ct "$placed")" ] ||
            fail "] did not move the diagram's frame"
        [ "$(reading own_interval "$boosted")" = 0 ] || fail "the interval changed with the frame"
        xdotool key Delete
        focus_main
        for _ in $(seq 20); do
            left=$(copy_readings own_A_ct)
            grep -q '^own_B_' <<<"$left" || break
            sleep 0.1
        done
        grep -q '^own_B_' <<<"$left" && fail "Delete did not remove event B"
        focus_main
        xdotool key Escape
        sleep 0.3
        xdotool key Escape
        expect_exit_status 0
        ;;
    no-display)
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$velox" >"$work/out" 2>"$work/err"
        status=$?
        [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
        [ "$(wc -l <"$work/err")" -eq 1 ] || fail "stderr: $(cat "$work/err")"
        grep -q '^cannot open a display: ' "$work/err" || fail "stderr: $(cat "$work/err")"
        ;;
    environments)
        # name | environment given to the program (env arguments)
        empty_runtime="$work/runtime"
        mkdir -m 700 "$empty_runtime"
        start_xvfb "$work" 640x480x8
        eight_bit=$DISPLAY
        while IFS='|' read -r name settings; do
            # shellcheck disable=SC2086 # settings is a list of env arguments
            env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE $settings "$velox" \
                >"$work/out" 2>"$work/err"
            status=$?
            [ "$status" -eq 1 ] || fail "$name: exit status $status, expected 1: $(cat "$work/err")"
            [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: stderr: $(cat "$work/err")"
            grep -q '^cannot open a display: ' "$work/err" || fail "$name: stderr: $(cat "$work/err")"
            echo "$name: $(cat "$work/err")"
        done <<EOF_TABLE
no X server|DISPLAY=:77
malformed DISPLAY|DISPLAY=not-a-display
unknown platform|DISPLAY=$eight_bit QT_QPA_PLATFORM=nonsense
Wayland without a compositor|QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$empty_runtime
8-bit display|DISPLAY=$eight_bit
EOF_TABLE
        ;;
    fullscreen-esc)
        start_xvfb "$work" 1024x600x24
        start_velox --fullscreen
        xdotool key Escape
        sleep 1
        kill -0 "$velox_pid" 2>/dev/null || fail "Esc in full screen ended Velox"
        first=$(reading frame "$(copy_readings)") || fail "nothing copied"
        sleep 0.5
        later=$(reading frame "$(copy_readings)") || fail "nothing copied"
        echo "frames after leaving full screen: $first, then $later"
        [ "$later" != "$first" ] || fail "the animation stopped after Esc (frame $first)"
        xdotool key Escape
        expect_exit_status 0
        ;;
    about-enter)
        # Help > About by its access keys; Return, with the window just opened, presses OK.
        start_xvfb "$work"
        start_velox
        xdotool key alt+h a
        about=$(timeout 10 xdotool search --sync --onlyvisible --name '^About Velox$' | head -n1)
        [ -n "$about" ] || fail "Alt+H, A opened no About window"
        xdotool key Return
        for _ in $(seq 50); do
            xwininfo -id "$about" 2>/dev/null | grep -q 'IsViewable' || break
            sleep 0.1
        done
        xwininfo -id "$about" 2>/dev/null | grep -q 'IsViewable' &&
            fail "Return left the About window open"
        kill -0 "$velox_pid" 2>/dev/null || fail "Velox ended"
        xdotool windowfocus --sync "$window"
        xdotool key Escape
        expect_exit_status 0
        ;;
    wayland-fullscreen)
        # Under weston (its X11 backend in Xvfb, so keys can be sent): F2, F3, F11, Esc leaves
        # Velox running, its window back no larger than before F11.
        start_xvfb "$work" 1400x900x24
        export XDG_RUNTIME_DIR="$work/runtime"
        mkdir -m 700 "$XDG_RUNTIME_DIR"
        weston --backend=x11-backend.so --socket=wl-velox --width=1280 --height=720 \
            --idle-time=0 >"$work/weston.log" 2>&1 &
        weston_pid=$!
        for _ in $(seq 100); do
            [ -S "$XDG_RUNTIME_DIR/wl-velox" ] && break
            sleep 0.1
        done
        if ! [ -S "$XDG_RUNTIME_DIR/wl-velox" ]; then
            echo "weston did not start: $(tail -n3 "$work/weston.log")"
            exit 77
        fi
        # Weston draws its desktop a moment after its socket appears.
        sleep 3
        xdotool mousemove 20 690
        # Below weston's own panel (its clock changes): what differs from the bare desktop is
        # the Velox window.
        desktop_box() {
            import -window root "$work/$1.png"
            convert "$work/bare.png" "$work/$1.png" -compose difference -composite \
                -crop 1280x680+0+40 +repage -colorspace gray -threshold 1% -trim \
                -format '%wx%h%O' info:
        }
        import -window root "$work/bare.png"
        WAYLAND_DISPLAY=wl-velox QT_QPA_PLATFORM=wayland "$velox" >"$work/velox.out" \
            2>"$work/velox.err" &
        velox_pid=$!
        # Until the window is on weston's desktop (a loaded machine may take several seconds).
        wait_for_window() {
            local box
            for _ in $(seq 60); do
                box=$(desktop_box "$1")
                [ "$box" != "1x1-1-1" ] && { echo "$box"; return; }
                kill -0 "$velox_pid" 2>/dev/null || break
                sleep 0.5
            done
            echo "$box"
        }
        wait_for_window shown >/dev/null
        kill -0 "$velox_pid" 2>/dev/null || fail "Velox did not start: $(cat "$work/velox.err")"
        # Weston gives the keyboard to the window clicked.
        xdotool mousemove 640 300 click 1
        sleep 0.5
        xdotool key p F2 F3
        sleep 1.5
        # Out of the picture, but still over weston's desktop: the keyboard stays with Velox.
        xdotool mousemove 20 690
        sleep 0.5
        before=$(wait_for_window before)
        xdotool key F11
        sleep 1.5
        xdotool key Escape
        sleep 1.5
        kill -0 "$velox_pid" 2>/dev/null ||
            fail "Velox ended on leaving full screen: $(tail -n2 "$work/velox.err")"
        after=$(wait_for_window after)
        echo "window on weston's desktop before F11: $before, after Esc: $after"
        # Back in a plain window no larger than before (the window the fault left was the full
        # screen's size plus the panels'). Where it lands, and whether the panels' added height
        # is given back at once, varies with weston's timing.
        read -r w h _ <<<"$(echo "$after" | sed 's/[x+]/ /g')"
        read -r before_w before_h _ <<<"$(echo "$before" | sed 's/[x+]/ /g')"
        [ "$w" -le "$before_w" ] && [ "$h" -le "$before_h" ] ||
            fail "the window came back as $after, larger than $before"
        kill "$velox_pid"
        wait "$velox_pid" 2>/dev/null
        velox_pid=""
        ;;
    *)
        fail "unknown case $case_name"
        ;;
esac
echo "passed: $case_name"
