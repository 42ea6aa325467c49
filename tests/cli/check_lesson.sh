#!/usr/bin/env bash
# velox --check-lesson end to end: one table row per lesson file (a base lesson with one fault
# put in), checking the status and that each fault gives exactly one line naming its line and
# field. Usage: check_lesson.sh VELOX LESSONS_DIR
set -uo pipefail
velox=$1
lessons=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

cat >"$work/base.json" <<'LESSON'
{
  "version": 1,
  "name": "base",
  "title": {"en": "Base", "de": "Basis"},
  "steps": [
    {
      "setup": {"speed": 0.3, "frame": 50},
      "ask": {
        "question": {"en": "How large is the lag?"},
        "number": {"answer": 100, "tolerance": 1, "unit": "ns", "reading": "lag"}
      },
      "reveal": {"frame": 60, "explanation": {"en": "v L / c^2"}}
    }
  ]
}
LESSON

failures=0
# status | what stdout (status 0) or the one line of stderr must match | lesson argument | the
# sed expression that puts the fault into the base lesson (none: the argument as it is).
cases=$(cat <<'TABLE'
0|^@/l\.json: no problem found; every answer agrees with the scene$|@/l.json|
0|^lag: no problem found|lag|none
0|^time-dilation: no problem found|time-dilation|none
0|no problem found|LESSONS/gamma-near-c.json|none
1|^@/l\.json:10: not valid JSON: syntax error|@/l.json|s/"tolerance": 1,/"tolerance": 1,,/
1|^@/l\.json:10: steps\[0\]\.ask\.number\.colour: unknown field \(known here: answer, tolerance|@/l.json|s/"unit": "ns",/"unit": "ns", "colour": "red",/
1|^@/l\.json:7: steps\[0\]\.setup\.speed: is 1\.5, out of range \(0\.01 to 0\.999\)$|@/l.json|s/"speed": 0.3/"speed": 1.5/
1|^@/l\.json:12: steps\[0\]\.reveal\.frame: must be a whole frame from 1 to 32759$|@/l.json|s/"frame": 60/"frame": 40000/
1|^@/l\.json:4: title: lacks the English text \("en"\)$|@/l.json|s/"en": "Base", //
1|^@/l\.json:2: version: is 7: the file is for a later Velox|@/l.json|s/"version": 1/"version": 7/
1|^@/l\.json:10: steps\[0\]\.ask\.number\.answer: is 75, but the scene reads lag = 100\.06|@/l.json|s/"answer": 100/"answer": 75/
1|^@/l\.json:7: steps\[0\]\.setup: the crossing at 0\.3c does not reach frame 30000$|@/l.json|s/"frame": 50/"frame": 30000/;s/"frame": 60/"frame": 30001/
1|^@/l\.json: is larger than a lesson file can be \(1024 KiB\)$|@/l.json|10MB
1|^lagg: is no built-in lesson \(there are: contraction, gamma-near-c, lag, |lagg|none
1|^@/none\.json: cannot be read: No such file or directory$|@/none.json|none
2|^velox: --check-lesson takes no other option|lag --speed 0.3|none
TABLE
)

while IFS='|' read -r status pattern argument fault; do
    rm -f "$work/l.json"
    case "$fault" in
        none) ;;
        10MB) truncate -s 10M "$work/l.json" ;;
        *) sed -e "$fault" "$work/base.json" >"$work/l.json" ;;
    esac
    argument=${argument//@/$work}
    argument=${argument//LESSONS/$lessons}
    pattern=${pattern//@/$work}
    # shellcheck disable=SC2086 # the argument column may hold several words
    "$velox" --check-lesson $argument >"$work/out" 2>"$work/err"
    got=$?
    if [ "$status" = 0 ]; then shown="$work/out"; else shown="$work/err"; fi
    lines=$(wc -l <"$shown")
    if [ "$got" != "$status" ] || [ "$lines" != 1 ] || ! grep -Eq -- "$pattern" "$shown"; then
        echo "FAIL: --check-lesson $argument (${fault:-as is}): status $got (want $status), $lines line(s):"
        cat "$work/out" "$work/err"
        failures=$((failures + 1))
    fi
done <<<"$cases"

[ "$failures" -eq 0 ] && echo "all --check-lesson cases pass"
exit $((failures > 0))
