#!/usr/bin/env bash
# The command line end to end: the built program with no display at all, one table row per
# command line, checking its exit status, its one line on stderr (or stdout) and the files it
# leaves. Usage: velox_cli.sh VELOX
set -uo pipefail
velox=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

failures=0
# status | pattern that stderr (status 1, 2) or stdout (status 0) must match | files left, sorted
# | arguments. @ stands for a fresh empty folder. Arguments may start with ulimit=N (the file
# size limit, KiB), stdout=closed or stdout=pipe (read by a program that reads nothing).
cases=$(cat <<'TABLE'
0|^Velox 1\.4$||--version
0|^Velox 1\.4$||-v
0|--save-picture <FILE\.png>||--help
0|^Usage: velox||-h
0||a.png|--frames 0 --save-picture @/a.png
0||a.png|--speed 0.01 --frames 5 --save-picture @/a.png
0||a.png|--speed 0.999 --frames 5 --save-picture @/a.png
0||a.png|--zoom 1 --frames 1 --save-picture @/a.png --theme dark
0||a.png|--zoom 8 --frames 1 --save-picture @/a.png --theme light
0||a.png|--size 1x1 --frames 3 --save-picture @/a.png
0||a.png|--size 1024x1024 --frames 1 --save-picture @/a.png
0||a.gif|--pace 25 --frames 8 --every 8 --record @/a.gif
0||a.gif|--pace max --frames 8 --every 1 --record @/a.gif
0||a.csv a.gif a.png|--frames 8 --record @/a.gif --save-picture @/a.png --save-readings @/a.csv
0||a.csv|--frames 0 --save-readings @/a.csv
0||a.gif a.png|--pace 6400 --frames 8 --record @/a.gif --save-picture @/a.png
0||a.svg|--frames 300 --save-diagram @/a.svg
0||a.csv a.png|--frames 300 --scene-frame ship --save-picture @/a.png --save-readings @/a.csv
0||a.csv|--frames 30 --speed 0.999 --seen --save-readings @/a.csv
2|^velox: --scene-frame accepts parked or ship||--frames 1 --save-picture @/a.png --scene-frame boat
2|^velox: --scene-frame accepts parked or ship||--scene-frame Ship
0||a.PNG|--frames 300 --speed 0.9 --save-diagram @/a.PNG --diagram-frame ship
0||a.png a.svg|--frames 0 --save-picture @/a.png --save-diagram @/a.svg --diagram-frame parked
2|^velox: --save-diagram accepts a file name ending in \.svg or \.png||--frames 1 --save-diagram @/a.pdf
2|^velox: --diagram-frame accepts parked or ship||--frames 1 --save-diagram @/a.svg --diagram-frame boat
2|^velox: --diagram-frame applies to --save-diagram||--frames 1 --save-picture @/a.png --diagram-frame ship
0||a.svg|--frames 300 --save-diagram @/a.svg --diagram-background none --diagram-blank
0||a.png|--frames 300 --save-diagram @/a.png --diagram-blank --diagram-frame ship
2|^velox: --diagram-setup applies to --save-diagram||--diagram-setup @/s.json --frames 1 --save-picture @/a.png
2|^velox: --speed does not go with --diagram-setup||--diagram-setup @/s.json --speed 0.5 --save-diagram @/a.svg
2|^velox: --diagram-frame does not go with --diagram-setup||--diagram-setup @/s.json --diagram-frame ship --save-diagram @/a.svg
2|^velox: --diagram-background accepts none||--frames 1 --save-diagram @/a.svg --diagram-background white
2|^velox: --diagram-blank applies to --save-diagram||--frames 1 --save-picture @/a.png --diagram-blank
0||a.svg|--frames 300 --save-diagram @/a.svg --diagram-grid --diagram-frame ship
2|^velox: --diagram-grid applies to --save-diagram||--frames 1 --save-picture @/a.png --diagram-grid
2|^velox: --diagram-background applies to --save-diagram||--frames 1 --save-picture @/a.png --diagram-background none
1|^velox: cannot write '@/no/a\.svg': No such file or directory$||--frames 1 --save-picture @/a.png --save-diagram @/no/a.svg
2|^velox: --speed accepts a number from 0\.01 to 0\.999||--speed 0.0099 --frames 1 --save-picture @/a.png
2|^velox: --speed accepts||--speed 1 --frames 1 --save-picture @/a.png
2|^velox: --speed accepts||--speed nan --frames 1 --save-picture @/a.png
2|^velox: --speed accepts||--speed 0,5
2|^velox: --speed needs a value: a number||--frames 1 --save-picture @/a.png --speed
2|^velox: --pace accepts 25 to 6400 frames per second, or max||--pace 24
2|^velox: --pace accepts||--pace 6401
2|^velox: --pace accepts||--pace fast
2|^velox: --zoom accepts a whole number from 1 to 8||--zoom 0
2|^velox: --zoom accepts||--zoom 9 --frames 1 --save-picture @/a.png
2|^velox: --zoom accepts 1 to 2 at --size 4096x10||--zoom 3 --size 4096x10 --frames 1 --save-picture @/a.png
2|^velox: --theme accepts dark or light||--theme blue
2|^velox: --frames accepts a whole number from 0 to 1000000||--frames -1 --save-picture @/a.png
2|^velox: --frames accepts||--frames 1000001 --save-picture @/a.png
2|^velox: --frames accepts||--frames 1.5 --save-picture @/a.png
2|^velox: --size accepts a size from 1x1 to 4096x4096||--size 0x279 --frames 1 --save-picture @/a.png
2|^velox: --size accepts||--size 4097x279 --frames 1 --save-picture @/a.png
2|^velox: --size accepts||--size 541 --frames 1 --save-picture @/a.png
2|^velox: --every accepts a whole number from 1 to the number of --frames||--frames 4 --every 5 --record @/a.gif
2|^velox: --every accepts||--frames 4 --every 0 --record @/a.gif
2|^velox: --record needs --frames of at least --every \(4\)||--frames 3 --record @/a.gif
2|^velox: --every applies to --record||--frames 4 --every 2 --save-picture @/a.png
2|^velox: --frames needs a file to write||--frames 10
2|^velox: files are written after --frames N steps||--save-picture @/a.png
2|^velox: --save-picture accepts a file name||--frames 1 --save-picture=
2|^velox: unknown option '--bogus'||--bogus --frames 1 --save-picture @/a.png
2|^velox: unknown option '-x'||-x
2|^velox: unexpected argument 'extra'||extra
2|^velox: --paused takes no value||--paused=yes
1|^velox: cannot write '@/no/a\.png'||--frames 1 --save-picture @/no/a.png
1|^velox: cannot write '@/no/a\.gif'||--frames 8 --record @/no/a.gif --save-picture @/a.png
1|^velox: cannot write '@/no/a\.png'||--frames 8 --record @/a.gif --save-picture @/no/a.png --save-readings @/a.csv
1|^velox: cannot write '@/no/a\.csv'||--frames 8 --record @/a.gif --save-picture @/a.png --save-readings @/no/a.csv
0|PNG||--frames 1 --save-picture -
0|^frame,velocity,|a.png|--frames 3 --save-readings - --save-picture @/a.png
0|^GIF89a|a.csv|--frames 8 --record - --save-readings @/a.csv
0|^<\?xml||--frames 8 --save-diagram -
1|^velox: cannot write '/dev/null': not a regular file \(name - writes to standard output\)$||--frames 1 --save-picture /dev/null
1|^velox: cannot write '@/fifo': not a regular file|fifo|--frames 8 --save-readings @/a.csv --record @/fifo
1|^velox: cannot write '@': not a regular file||--frames 1 --save-readings @
0||a.csv link|--frames 2 --save-readings @/link
2|^velox: --save-picture and --save-readings name the same file '-'||--frames 1 --save-picture - --save-readings -
2|^velox: --record and --save-readings name the same file '@/same'||--frames 8 --record @/same --save-readings @/same
2|^velox: --save-picture and --save-diagram name the same file '@/\./x\.png'||--frames 1 --save-picture @/x.png --save-diagram @/./x.png
2|^velox: --save-picture and --save-readings name the same file '@/a\.csv'|link|--frames 1 --save-readings @/a.csv --save-picture @/link
2|^velox: the files could take up to 140\.6 GiB, more than 4 GiB||--frames 1000000 --every 1 --record @/a.gif
2|^velox: the files could take up to 4\.1 GiB, more than 4 GiB||--size 4096x4096 --zoom 2 --frames 256 --every 4 --record @/a.gif
0||a.gif|--size 4096x4096 --zoom 2 --frames 1 --every 1 --record @/a.gif
2|^velox: --save-picture is given more than once||--frames 1 --save-picture @/a.png --save-picture @/b.png
2|^velox: --save-diagram is given more than once||--frames 1 --save-diagram @/a.svg --save-diagram @/b.svg
2|^velox: --speed is given more than once||--speed 0.5 --speed=0.7 --frames 1 --save-picture @/a.png
2|^velox: --frames is given more than once||--frames 1 --frames 2 --save-picture @/a.png
2|^velox: --theme is given more than once||--theme dark --theme dark
2|^velox: unknown option '--x'||--x
2|^velox: unknown option '-xq'||-xq
2|^velox: unknown option '--aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…' \(see||--aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
2|^velox: unexpected argument 'bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb…' \(see||bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
2|^velox: --save-picture and --save-readings name the same file '-'||--frames 1 --save-readings - --save-picture /dev/stdout
2|^velox: --save-picture and --save-readings name the same file '@/\./a\.csv'|link|--frames 1 --save-picture @/link --save-readings @/./a.csv
1|^velox: cannot write '@/a\.png': File too large$||ulimit=8 --frames 2 --size 1024x1024 --zoom 2 --save-picture @/a.png
1|^velox: cannot write '@/a\.png': File too large$|old.csv|ulimit=8 --frames 2 --size 1024x1024 --zoom 2 --save-readings @/old.csv --save-picture @/a.png
1|^velox: cannot write '@/a\.gif': File too large$|old.csv|ulimit=16 --frames 200 --every 1 --record @/a.gif --save-readings @/old.csv
1|^velox: cannot write '@/a\.csv': File too large$|old.png|ulimit=8 --frames 2000 --save-readings @/a.csv --save-picture @/old.png
1|^velox: cannot write '-': the program reading standard output has closed it$||stdout=pipe --frames 2000 --save-readings -
1|^velox: cannot write '/dev/stdout': standard output is not a regular file here \(name - writes to it\)$||stdout=pipe --frames 1 --save-picture /dev/stdout
1|^velox: cannot write '-': standard output is closed$||stdout=closed --frames 1 --save-readings - --save-picture @/a.png
1|^velox: cannot write '/dev/stdout': standard output is closed$||stdout=closed --frames 1 --save-picture /dev/stdout
TABLE
)

row=0
while IFS='|' read -r want pattern files args; do
    row=$((row + 1))
    dir="$work/$row"
    mkdir -p "$dir"
    # Special targets some rows name: a FIFO, and a link to a file still to be written.
    [[ $args == *@/fifo* ]] && mkfifo "$dir/fifo"
    [[ $args == *@/link* ]] && ln -s a.csv "$dir/link"
    # Files a failing row must leave as they were.
    for old in $(grep -o '@/old\.[a-z]*' <<<"$args"); do echo old >"$dir/${old#@/}"; done
    read -r -a argv <<<"${args//@/$dir}"
    limit=""
    output=file
    while [[ ${argv[0]} == ulimit=* || ${argv[0]} == stdout=* ]]; do
        [[ ${argv[0]} == ulimit=* ]] && limit=${argv[0]#ulimit=}
        [[ ${argv[0]} == stdout=* ]] && output=${argv[0]#stdout=}
        argv=("${argv[@]:1}")
    done
    run=("$velox" "${argv[@]}")
    [ -z "$limit" ] || run=(bash -c 'ulimit -f "$0" && exec "$@"' "$limit" "${run[@]}")
    case $output in
        file) "${run[@]}" >"$work/out" 2>"$work/err"; status=$? ;;
        closed) "${run[@]}" >&- 2>"$work/err"; status=$? ;;
        pipe) "${run[@]}" 2>"$work/err" | head -c0; status=${PIPESTATUS[0]} ;;
    esac
    pattern=${pattern//@/$dir}
    if [ "$want" = 0 ]; then shown="$work/out"; else shown="$work/err"; fi
    left=$(cd "$dir" && ls -A | sort | tr '\n' ' ' | sed 's/ $//')
    problem=""
    [ "$status" = "$want" ] || problem+=" status $status, wanted $want;"
    if [ -n "$pattern" ] && ! grep -Eq -- "$pattern" "$shown"; then
        problem+=" output does not match '$pattern';"
    fi
    if [ "$want" != 0 ] && [ "$(wc -l <"$work/err")" != 1 ]; then
        problem+=" stderr has $(wc -l <"$work/err") lines, wanted 1;"
    fi
    [ "$left" = "$files" ] || problem+=" files left: '$left', wanted '$files';"
    for old in "$dir"/old.*; do
        [ ! -e "$old" ] || [ "$(cat "$old")" = old ] || problem+=" ${old##*/} was replaced;"
    done
    if [ -n "$problem" ]; then
        echo "FAIL velox $args:$problem"
        sed 's/^/    stderr: /' "$work/err"
        failures=$((failures + 1))
    fi
done <<<"$cases"

# --diagram-setup: the saved diagram in the setup's frame with its events, after its frame number
# of steps; a bad setup is one line naming its place, and nothing is written.
dir="$work/setup"
mkdir -p "$dir"
cat >"$dir/lab.json" <<'JSON'
{"velox_diagram_setup": 1, "diagram_frame_beta": 0.5, "speed": 0.8, "frame": 300,
 "events": [{"name": "A", "parked_x_m": 10, "parked_ct_m": 20},
            {"name": "K", "parked_x_m": -5, "parked_ct_m": 90}]}
JSON
sed 's/"name": "K"/"name": "A"/' "$dir/lab.json" >"$dir/twice.json"
"$velox" --diagram-setup "$dir/lab.json" --save-diagram "$dir/lab.svg" 2>"$work/err"
"$velox" --frames 300 --speed 0.8 --save-diagram "$dir/plain.svg" 2>>"$work/err"
if [ "$(grep -o '<rect class="own-event"' "$dir/lab.svg" | wc -l)" != 2 ] || cmp -s "$dir/lab.svg" "$dir/plain.svg"; then
    echo "FAIL --diagram-setup: the events or the frame are not in the diagram: $(cat "$work/err")"
    failures=$((failures + 1))
fi
"$velox" --diagram-setup "$dir/lab.json" --save-diagram "$dir/lab.png" 2>"$work/err" ||
    { echo "FAIL --diagram-setup with a PNG: $(cat "$work/err")"; failures=$((failures + 1)); }
for bad in "twice.json|^velox: $dir/twice\.json:3: events\[1\]\.name: names an event twice$" \
           "none.json|^velox: $dir/none\.json: cannot be read"; do
    "$velox" --diagram-setup "$dir/${bad%%|*}" --save-diagram "$dir/bad.svg" 2>"$work/err"
    status=$?
    if [ "$status" = 0 ] || [ -e "$dir/bad.svg" ] || [ "$(wc -l <"$work/err")" != 1 ] ||
        ! grep -Eq -- "${bad#*|}" "$work/err"; then
        echo "FAIL --diagram-setup ${bad%%|*}: status $status, $(cat "$work/err")"
        failures=$((failures + 1))
    fi
done

# A file name that is not UTF-8 keeps its bytes, in the file written and in the message.
dir="$work/bytes"
mkdir -p "$dir"
LC_ALL=C.UTF-8 "$velox" --frames 1 --save-picture "$dir/"$'\xff'".png" 2>"$work/err"
if [ ! -s "$dir/"$'\xff'".png" ]; then
    echo "FAIL a name with byte 0xFF: not written under its own bytes ($(ls "$dir" | od -c | head -1))"
    failures=$((failures + 1))
fi
LC_ALL=C.UTF-8 "$velox" --frames 1 --save-picture "$dir/no/"$'\xff'".png" 2>"$work/err"
if ! grep -q "cannot write '$dir/no/"$'\xff'".png'" "$work/err"; then
    echo "FAIL a name with byte 0xFF: the message does not name it: $(od -c "$work/err" | head -3)"
    failures=$((failures + 1))
fi

# --save-diagram takes such a name as the other outputs do, and a link so named is followed
# when two outputs are compared.
LC_ALL=C.UTF-8 "$velox" --frames 1 --save-diagram "$dir/"$'\xfe'".svg" 2>"$work/err"
if [ ! -s "$dir/"$'\xfe'".svg" ]; then
    echo "FAIL --save-diagram with byte 0xFE: not written: $(cat "$work/err")"
    failures=$((failures + 1))
fi
ln -s a.csv "$dir/"$'\xfd'
LC_ALL=C.UTF-8 "$velox" --frames 1 --save-picture "$dir/"$'\xfd' --save-readings "$dir/a.csv" \
    2>"$work/err"
if [ $? != 2 ] || ! grep -q "name the same file" "$work/err"; then
    echo "FAIL a link named with byte 0xFD and the file it names, given as two outputs: $(cat "$work/err")"
    failures=$((failures + 1))
fi

# SIGTERM or SIGINT (Ctrl+C) in the middle of a long run: the run ends as the signal ends a
# program, and the file being written beside its target goes with it. Job control keeps SIGINT
# from being ignored by the background run, as it is in a script without it.
set -m
for signal in TERM INT; do
    dir="$work/signal-$signal"
    mkdir -p "$dir"
    "$velox" --frames 1000000 --save-readings "$dir/a.csv" 2>"$work/err" &
    pid=$!
    for _ in $(seq 100); do [ -n "$(ls -A "$dir")" ] && break; sleep 0.05; done
    started=$(ls -A "$dir")
    kill -"$signal" "$pid"
    wait "$pid"
    status=$?
    wanted=$((128 + $(kill -l "$signal")))
    if [ -z "$started" ] || [ "$status" != "$wanted" ] || [ -n "$(ls -A "$dir")" ]; then
        echo "FAIL SIG$signal mid-run: status $status (wanted $wanted), left '$(ls -A "$dir")' of '$started'"
        failures=$((failures + 1))
    fi
done 2>/dev/null  # the shell's notes on the jobs it ended
set +m

# On a terminal the progress line is ended before a message, which then starts its own line.
if command -v script >/dev/null; then
    dir="$work/progress"
    mkdir -p "$dir"
    script -qec "bash -c 'ulimit -f 2048 && exec \"\$0\" --frames 1000000 --save-readings \"\$1\"' \
        '$velox' '$dir/a.csv'" /dev/null >"$work/tty" 2>&1
    if ! grep -q $'left\r*$' "$work/tty" || ! grep -q $'^velox: cannot write .*File too large\r*$' "$work/tty"; then
        echo "FAIL the message after the progress line is not on a line of its own:"
        od -c "$work/tty" | tail -4
        failures=$((failures + 1))
    fi
fi

echo "$row command lines, $failures failed"
[ "$failures" = 0 ]
