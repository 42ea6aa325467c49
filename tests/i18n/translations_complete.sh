#!/usr/bin/env bash
# Fails if a text the program shows has no finished translation in a .ts file: runs lupdate over
# the program's sources into copies of the .ts files, as the update_translations target would
# write them, and counts what is left unfinished there (lrelease must agree).
# Usage: translations_complete.sh LUPDATE LRELEASE SOURCE_LIST "LUPDATE OPTIONS" TS_FILE...
set -euo pipefail
lupdate=$1 lrelease=$2 source_list=$3 options=$4
shift 4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in "$@"; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    # shellcheck disable=SC2086 # the options are words for lupdate
    "$lupdate" $options "@$source_list" -ts "$copy" >"$work/lupdate.log" 2>&1 ||
        { cat "$work/lupdate.log"; exit 1; }
    report=$("$lrelease" "$copy" -qm "$work/out.qm" 2>&1) || { echo "$report"; exit 1; }
    # lrelease counts a text with an empty translation as "untranslated", one with a draft
    # translation as "unfinished"; both carry the unfinished mark in the file.
    unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
    if grep -Eq '[1-9][0-9]* unfinished|Ignored [1-9][0-9]* untranslated' <<<"$report"; then
        unfinished=$((unfinished > 0 ? unfinished : 1))
    fi
    if [ "$unfinished" -ne 0 ]; then
        echo "$(basename "$ts"): $unfinished text(s) without a finished translation:"
        # Each unfinished message: its source line comes just before the translation line.
        grep -B1 'type="unfinished"' "$copy" | sed -n 's|.*<source>\(.*\)</source>.*|    \1|p'
        status=1
    else
        echo "$(basename "$ts"): complete"
    fi
done
if [ "$status" -ne 0 ]; then
    echo "Run 'cmake --build build --target update_translations' and translate the new texts"
    echo "in the .ts files under i18n/ (Qt Linguist, or by hand; remove type=\"unfinished\")."
fi
exit "$status"
